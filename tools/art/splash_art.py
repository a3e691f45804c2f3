"""Sprites of the splash screen: the game's logo (two dresses facing off on a
runway inside a heart, a gold star between them) and its title "RUNWAY DUEL"
in the game's stroke letters. Called from generate.main()."""

# The dress of the menu's glyph, in a 100 x 100 box.
DRESS = "M38,12 L44,12 L50,20 L56,12 L62,12 L64,36 L60,44 L84,88 Q50,96 16,88 L40,44 L36,36Z"


def write_splash(G):
    P, OUT = G.P, G.OUT
    d = "splash"

    def dress(cx, cy, s, col):
        w = 8 / s
        t = "translate(%s,%s) scale(%s)" % (G.f(cx - 50 * s), G.f(cy - 50 * s), G.f(s))
        return G.g([G.path(DRESS, G.lin([(0, G.shade(col, 0.3)), (1, col)]), OUT, w),
                    G.path("M36,40 L64,40", None, P["gold"], w * 1.6),
                    G.path("M30,80 Q50,86 70,80", None, G.shade(col, -0.2), w * 0.8),
                    G.path("M44,50 L30,82", None, "#FFFFFF", w * 0.9, opacity=0.45)], transform=t)

    logo = [G.path(G.heart_d(360, 322, 262), G.shade(P["berry"], -0.3), None, transform="translate(0,12)"),
            G.path(G.heart_d(360, 322, 262), G.lin([(0, P["blush"]), (1, P["rose"])]), OUT, 8),
            G.path(G.heart_d(360, 322, 226), None, "#FFFFFF", 6, opacity=0.6),
            # the runway, running from the front of the heart to the back
            G.poly([(292, 470), (428, 470), (390, 262), (330, 262)], G.lin([(0, P["berry"]), (1, P["wine"])]), OUT, 6),
            G.line(360, 280, 360, 452, P["butter"], 6, opacity=0.7),
            dress(240, 320, 2.4, P["rose"]), dress(480, 320, 2.4, P["lavender"]),
            G.star(360, 150, 62, 28, G.lin([(0, "#FFF1B8"), (1, P["gold"])]), 7),
            G.path(G.sparkle_d(170, 170, 30), "#FFFFFF", OUT, 3), G.path(G.sparkle_d(560, 190, 24), "#FFFFFF", OUT, 3),
            G.path(G.sparkle_d(590, 470, 18), "#FFFFFF", OUT, 3)]
    G.save(d, "SplashLogo", 720, 640, logo)
    G.save(d, "SplashTitle", 900, 330, G.word("RUNWAY", 450, 100, 120, P["butter"], 24) +
           G.word("DUEL", 450, 250, 120, "#FFFFFF", 24))

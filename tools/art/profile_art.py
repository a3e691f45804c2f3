"""Sprites of the profile screen: the player portraits (resources loaded by path,
framed in gold so they never pass for a rival's), the menu's profile button and
its offer bubble, the carousel's step arrows, the pager dots and tip cards, and
the music slider's rail and knob. Called from generate.main()."""


def write_profile(G):
    P, OUT, UW, f = G["P"], G["OUT"], G["UW"], G["f"]
    circ, rect, path, g, lin, shade = G["circ"], G["rect"], G["path"], G["g"], G["lin"], G["shade"]
    save, avatar, HAIRC, AV = G["save"], G["avatar"], G["HAIRC"], G["AV"]
    star, round_btn, white_line, pill, sparkle_d = G["star"], G["round_btn"], G["white_line"], G["pill"], G["sparkle_d"]

    # The player portraits: looks no rival has, in a gold ring with a star at the top.
    players = [("fair", "honey", "pony", P["rose"], P["mint"]), ("deep", "auburn", "bun", P["teal"], P["lilac"]),
               ("light", "black", "curly", P["coral"], P["sky"]), ("brown", "pink", "fringe", P["lavender"], P["butter"]),
               ("tan", "lilac", "long", P["emerald"], P["blush"]), ("rosy", "blonde", "bob", P["navy"], P["peach"])]
    for i, (sk, hc, style, top, bg) in enumerate(players, 1):
        parts = avatar(sk, HAIRC[hc], style, top, bg, i + 20, variant=(i + 1) % 2)
        if style in ("bob", "curly"):
            for base in (HAIRC["brown"], HAIRC["lilac"], HAIRC["black"]):
                if base != HAIRC[hc]:
                    parts = G["recolor_hair"](parts, base, HAIRC[hc])
        parts += [circ(130, 130, 124, None, P["gold"], 7), circ(130, 130, 128, None, OUT, 3),
                  star(130, 12, 16, 7, P["gold"], 3)]
        save(G["AVATARS"], "Player_%02d" % i, AV, AV, parts)

    d = "profile"
    person = [circ(100, 78, 26, "#FFFFFF", OUT, 5),
              path("M52,150 C52,112 148,112 148,150Z", "#FFFFFF", OUT, 5)]
    save(d, "Btn_Profile", 200, 200, round_btn(100, 88, P["berry"], person))
    save(d, "OfferBubble", 420, 170, [rect(10, 16, 400, 120, 40, shade(P["butter"], -0.25), None),
                                      rect(10, 8, 400, 120, 40, P["butter"], OUT, UW),
                                      path("M330,126 L360,164 L300,128Z", P["butter"], OUT, UW),
                                      rect(300, 120, 44, 10, 0, P["butter"], None),
                                      path(sparkle_d(30, 20, 16), "#FFFFFF", OUT, 2)])
    save(d, "Btn_Left", 160, 160, round_btn(80, 70, P["rose"], white_line("M92,50 L62,80 L92,110", 12)))
    save(d, "Btn_Right", 160, 160, round_btn(80, 70, P["rose"], white_line("M68,50 L98,80 L68,110", 12)))
    save(d, "Dot", 60, 60, [circ(30, 30, 24, "#FFFFFF", OUT, 4), circ(24, 22, 7, "#FFFFFF", None, opacity=0.6)])
    save(d, "NameFieldBg", 760, 150, [rect(8, 14, 744, 126, 40, shade(P["blush"], -0.3), None),
                                      rect(8, 8, 744, 126, 40, P["cream"], OUT, UW),
                                      rect(30, 24, 700, 18, 9, "#FFFFFF", None, opacity=0.7)])
    save(d, "TipCard", 820, 420, [rect(10, 18, 800, 392, 50, shade(P["lilac"], -0.3), None),
                                  rect(10, 10, 800, 392, 50, lin([(0, "#FFFFFF"), (1, P["ivory"])]), OUT, UW),
                                  rect(40, 36, 740, 14, 7, P["blush"], None)] +
         [star(x, y, r, r * 0.46, P["gold"], 3) for x, y, r in [(770, 370, 16), (52, 372, 11)]])
    # The slider is a world sprite at 100 px per unit: a rail 5.6 units wide, a knob of 0.9.
    save(d, "SliderRail", 560, 60, [rect(4, 14, 552, 40, 20, shade(P["lilac"], -0.3), None),
                                    rect(4, 8, 552, 40, 20, lin([(0, P["lilac"]), (1, P["lavender"])]), OUT, 4)])
    save(d, "SliderKnob", 90, 90, [circ(45, 50, 38, shade(P["rose"], -0.3), None),
                                   circ(45, 45, 38, lin([(0, shade(P["rose"], 0.3)), (1, P["rose"])]), OUT, 4),
                                   g(G["white_line"]("M33,45 L57,45", 6))])
    save(d, "Btn_Save", 420, 160, pill(10, 10, 400, 130, P["teal"]))

"""Sprites of the theme wheel, its surprise control on the mode list, and the title animation.

Called from generate.py's main() with the generator module itself, so that these sprites share
its helpers, palette and run-wide names and gradient ids (they are written after every other
sprite, so the others stay byte-identical).
"""
import math

TILE_W, TILE_H = 320, 440


def write_wheel(G):
    P, OUT = G.P, G.OUT
    d = "wheel"

    def tile_art(frame, inner, picture):
        return G.card(TILE_W, TILE_H, frame, inner, 40) + [
            G.circ(160, 172, 112, G.shade(inner, -0.08), None, opacity=0.9),
            G.g(picture, transform="translate(40,52)"),
            G.rect(40, 318, 240, 74, 37, G.shade(frame, -0.45), OUT, 3)]

    # pictures drawn in a 240x240 box
    rings = [G.circ(92, 132, 52, None, OUT, 22), G.circ(92, 132, 52, None, P["gold"], 12),
             G.circ(148, 132, 52, None, OUT, 22), G.circ(148, 132, 52, None, P["gold"], 12),
             G.path("M92,80 A52,52 0 0 1 144,132", None, P["gold"], 12),
             G.poly([(128, 58), (168, 58), (180, 44), (148, 30), (116, 44)], P["sky"], OUT, 4),
             G.path(G.heart_d(120, 206, 20), P["rose"], OUT, 3), G.path(G.sparkle_d(200, 50, 16), P["butter"], OUT, 2)]
    flower = []
    for k in range(8):
        flower.append(G.ell(120, 62, 22, 46, [P["rose"], P["butter"]][k % 2], OUT, 3, transform="rotate(%d 120 120)" % (k * 45)))
    flower += [G.circ(120, 120, 34, P["coral"], OUT, 4), G.circ(120, 120, 20, None, "#FFFFFF", 5),
               G.line(120, 100, 120, 140, "#FFFFFF", 5), G.line(120, 120, 106, 134, "#FFFFFF", 5), G.line(120, 120, 134, 134, "#FFFFFF", 5),
               G.path(G.heart_d(40, 40, 12), P["mint"], OUT, 2), G.path(G.heart_d(206, 210, 12), P["lavender"], OUT, 2)]
    cup = [G.ell(120, 196, 96, 22, P["lilac"], OUT, 4),
           G.path("M52,96 L188,96 L176,176 Q120,204 64,176Z", G.lin([(0, "#FFFFFF"), (1, P["blush"])]), OUT, 4),
           G.path("M186,112 Q226,112 222,142 Q218,168 178,166", None, OUT, 14), G.path("M186,112 Q226,112 222,142 Q218,168 178,166", None, P["blush"], 6),
           G.path("M70,118 L170,118", None, P["rose"], 8), G.path(G.heart_d(120, 148, 14), P["rose"], OUT, 2)]
    for x in (88, 120, 152):
        cup.append(G.path("M%d,78 Q%d,58 %d,42 Q%d,26 %d,12" % (x, x - 12, x, x + 12, x), None, P["lavender"], 6, opacity=0.8))
    dumbbell = [G.rect(56, 110, 128, 20, 10, P["silver"], OUT, 4),
                G.rect(24, 70, 34, 100, 12, P["rose"], OUT, 4), G.rect(4, 86, 24, 68, 10, G.shade(P["rose"], -0.2), OUT, 4),
                G.rect(182, 70, 34, 100, 12, P["rose"], OUT, 4), G.rect(212, 86, 24, 68, 10, G.shade(P["rose"], -0.2), OUT, 4),
                G.ell(96, 34, 14, 34, "#FFFFFF", OUT, 4, transform="rotate(-12 96 34)"),
                G.ell(144, 34, 14, 34, "#FFFFFF", OUT, 4, transform="rotate(12 144 34)"),
                G.ell(96, 38, 6, 22, P["blush"], None, transform="rotate(-12 96 38)"),
                G.ell(144, 38, 6, 22, P["blush"], None, transform="rotate(12 144 38)"),
                G.path("M60,200 L180,200", None, P["teal"], 10), G.path(G.sparkle_d(204, 206, 14), P["butter"], OUT, 2)]
    ball = [G.line(120, 0, 120, 34, P["silver"], 5), G.circ(120, 124, 88, P["night"], OUT, 4)]
    for k in range(-3, 4):
        hh = math.sqrt(88 ** 2 - (k * 24) ** 2)
        ball += [G.line(120 + k * 24, 124 - hh, 120 + k * 24, 124 + hh, P["lavender"], 3),
                 G.line(120 - hh, 124 + k * 24, 120 + hh, 124 + k * 24, P["lavender"], 3)]
    ball += [G.circ(92, 94, 18, "#FFFFFF", None, opacity=0.75), G.path(G.sparkle_d(212, 40, 18), P["butter"], None),
             G.path(G.sparkle_d(26, 206, 14), P["rose"], None), G.path(G.sparkle_d(214, 214, 10), P["mint"], None)]
    bee = [G.ell(84, 92, 40, 28, "#FFFFFF", OUT, 4, opacity=0.9, transform="rotate(-25 84 92)"),
           G.ell(150, 86, 40, 28, "#FFFFFF", OUT, 4, opacity=0.9, transform="rotate(25 150 86)"),
           G.ell(120, 150, 70, 52, P["gold"], OUT, 4),
           G.path("M96,104 Q86,150 96,196", None, OUT, 14), G.path("M134,100 Q124,150 134,200", None, OUT, 14),
           G.circ(176, 140, 28, P["gold"], OUT, 4), G.circ(184, 134, 6, OUT, None),
           G.path("M168,114 Q160,86 146,76", None, OUT, 4), G.path("M184,114 Q190,86 204,78", None, OUT, 4),
           G.circ(146, 76, 6, OUT, None), G.circ(204, 78, 6, OUT, None),
           G.path("M40,162 L52,150 L64,162", None, OUT, 6), G.path("M18,214 Q60,190 92,214", None, P["teal"], 6, opacity=0.8)]
    tiles = [("Theme_Wedding", P["blush"], P["cream"], rings), ("Theme_Hippie", P["coral"], P["butter"], flower),
             ("Theme_CoffeeParty", P["lavender"], P["cream"], cup), ("Theme_GymBunny", P["teal"], P["mint"], dumbbell),
             ("Theme_PartyMonster", P["night"], P["lilac"], ball), ("Theme_BusyBee", P["gold"], P["ivory"], bee)]
    for name, frame, inner, pic in tiles:
        G.save(d, name, TILE_W, TILE_H, tile_art(frame, inner, pic))

    # The mark on a tile that was not drawn: a plum veil with a soft cross.
    G.save(d, "TileMark", TILE_W, TILE_H, [
        G.rect(8, 8, TILE_W - 16, TILE_H - 22, 40, "#1E1024", None, opacity=0.55),
        G.path("M110,150 L210,250 M210,150 L110,250", None, "#FFFFFF", 16, opacity=0.55)])
    # The running light: a gold frame with bulbs, a little larger than a tile.
    bw, bh = TILE_W + 40, TILE_H + 40
    bulbs = []
    for k in range(7):
        x = 34 + k * (bw - 68) / 6.0
        bulbs += [G.circ(x, 16, 9, P["butter"], OUT, 2.5), G.circ(x, bh - 16, 9, P["butter"], OUT, 2.5)]
    for k in range(1, 9):
        y = 16 + k * (bh - 32) / 9.0
        bulbs += [G.circ(16, y, 9, P["butter"], OUT, 2.5), G.circ(bw - 16, y, 9, P["butter"], OUT, 2.5)]
    G.save(d, "WheelBorder", bw, bh, [
        G.rect(10, 10, bw - 20, bh - 20, 48, None, OUT, 24), G.rect(10, 10, bw - 20, bh - 20, 48, None, P["gold"], 14),
        G.rect(10, 10, bw - 20, bh - 20, 48, None, "#FFFFFF", 3, opacity=0.6)] + bulbs)
    # The flash that bursts from the border when it stops.
    G.save(d, "WheelFlash", 400, 400, G.rays(200, 200, 200, 16, P["butter"], 0.6) + G.glow(200, 200, 150) + [
        G.path(G.sparkle_d(200, 200, 120, 0.18), "#FFFFFF", None, opacity=0.9)])
    # The board behind the tiles.
    G.save(d, "WheelBoard", 1100, 1060, [
        G.rect(6, 18, 1088, 1036, 70, G.shade(P["berry"], -0.35), None),
        G.rect(6, 6, 1088, 1036, 70, G.lin([(0, G.shade(P["berry"], 0.2)), (1, P["berry"])]), OUT, G.UW),
        G.rect(30, 30, 1040, 988, 54, G.lin([(0, P["lilac"]), (1, P["lavender"])]), OUT, 3),
        G.rect(70, 44, 960, 12, 6, "#FFFFFF", None, opacity=0.45)])
    G.save(d, "Btn_Spin", 420, 160, G.pill(10, 8, 400, 136, P["gold"], col2=G.shade(P["gold"], -0.05)) +
           [G.path(G.sparkle_d(50, 50, 14), "#FFFFFF", None), G.path(G.sparkle_d(372, 110, 10), "#FFFFFF", None)])
    # The mode list's surprise control.
    G.save(d, "Btn_Surprise", 620, 140, G.pill(10, 8, 600, 118, P["butter"], col2=P["gold"]) +
           [G.star(66, 66, 34, 15, P["rose"], 3), G.star(556, 66, 30, 13, P["lavender"], 3)])
    G.save(d, "BG_ThemeWheel", G.BW, G.BH, G.sky("#FCE3EC", "#D9C4F2") + G.rays(562, 880, 1500, 18, "#FFFFFF", 0.16, 5) +
           G.scatter(G.spark("#FFFFFF", 10, 26, 0.8), 30, 31) +
           G.scatter(lambda x, y, r: G.star(x, y, r.uniform(12, 24), None, P["butter"], 3), 10, 32))


def write_title(G):
    P, OUT = G.P, G.OUT
    d = "title"
    G.save(d, "BG_Title", G.BW, G.BH, G.sky("#FDE4EE", "#C9B2EE") + G.rays(562, 760, 1600, 20, "#FFFFFF", 0.14) +
           G.scatter(lambda x, y, r: G.path(G.heart_d(x, y, r.uniform(12, 30)), P["blush"], None, opacity=0.55), 22, 41) +
           G.scatter(G.spark("#FFFFFF", 8, 22, 0.8), 26, 42))
    heart = [G.path(G.heart_d(400, 250, 200), G.lin([(0, P["blush"]), (1, P["rose"])]), OUT, 8),
             G.path(G.heart_d(400, 250, 170), None, "#FFFFFF", 6, opacity=0.55)]
    G.save(d, "TitleLogo", 800, 520, heart + G.word("RUNWAY", 400, 214, 104, P["butter"], 22) +
           G.word("DUEL", 400, 356, 104, "#FFFFFF", 22))
    G.save(d, "Tool_Lipstick", 120, 260, [
        G.rect(26, 150, 68, 100, 10, P["gold"], OUT, 4), G.rect(34, 104, 52, 50, 6, P["silver"], OUT, 4),
        G.path("M40,104 L40,40 Q60,8 80,28 L80,104Z", P["red"], OUT, 4), G.path("M50,44 L50,94", None, "#FFFFFF", 5, opacity=0.6)])
    def brush(col, tip, w_tip):
        return [G.rect(52, 120, 24, 132, 10, col, OUT, 4), G.rect(48, 92, 32, 34, 4, P["silver"], OUT, 4),
                G.path("M48,92 Q%d,30 64,8 Q%d,30 80,92Z" % (64 - w_tip, 64 + w_tip), tip, OUT, 4)]
    G.save(d, "Tool_Brush1", 128, 260, brush(P["lavender"], P["blush"], 30))
    G.save(d, "Tool_Brush2", 128, 260, brush(P["night"], G.shade(P["golddk"], 0.3), 18))
    G.save(d, "Tool_Pencil", 80, 280, [
        G.rect(24, 40, 32, 220, 6, P["navy"], OUT, 4), G.poly([(24, 40), (56, 40), (40, 6)], P["peach"], OUT, 4),
        G.poly([(34, 18), (46, 18), (40, 6)], OUT, None), G.rect(24, 236, 32, 24, 4, P["silver"], OUT, 3)])
    G.save(d, "Tool_PolishBrush", 140, 220, [
        G.rect(46, 20, 48, 70, 10, P["night"], OUT, 4),
        G.path("M22,130 Q22,92 48,90 L92,90 Q118,92 118,130 L118,190 Q118,212 96,212 L44,212 Q22,212 22,190Z", P["rose"], OUT, 4),
        G.rect(36, 110, 14, 70, 7, "#FFFFFF", None, opacity=0.45)])
    G.save(d, "TitleCurtain", G.BW, 760, [
        G.rect(0, 40, G.BW, 720, 0, G.lin([(0, P["berry"]), (1, P["wine"])]), None),
        G.path("M0,40 " + " ".join("Q%d,110 %d,40" % (x + 70, x + 140) for x in range(0, G.BW, 140)), None, OUT, 10),
        G.path("M0,40 " + " ".join("Q%d,110 %d,40" % (x + 70, x + 140) for x in range(0, G.BW, 140)), None, P["gold"], 16)] +
           [G.circ(x + 70, 82, 10, P["gold"], OUT, 2.5) for x in range(0, G.BW, 140)] +
           G.scatter(G.spark("#FFFFFF", 8, 18, 0.5), 14, 43, 0, 160, G.BW, 740))

"""Sprites of the make-up studio: the room, the face, the bowl and its mixing
frames, the spoon and the brush, the mask stamps and their panel icons, and
the menu's studio button. Called from generate.py's main() with the generator
module, whose drawing helpers and palette it uses."""


def write_studio(G):
    P, OUT, UW, MW = G.P, G.OUT, G.UW, G.MW
    save, rect, circ, ell, path, poly, g, lin, shade = G.save, G.rect, G.circ, G.ell, G.path, G.poly, G.g, G.lin, G.shade
    d = "studio"

    # The room: a lilac wall, a vanity mirror ringed with bulbs, a table.
    bulbs = []
    for i in range(7):
        x = 232 + i * 110
        bulbs += [circ(x, 330, 26, P["butter"], OUT, UW), circ(x - 7, 322, 8, "#FFFFFF", None, opacity=0.7)]
    for i in range(6):
        y = 440 + i * 120
        bulbs += [circ(172, y, 26, P["butter"], OUT, UW), circ(953, y, 26, P["butter"], OUT, UW)]
    save(d, "BG_Studio", 1125, 2000, [
        rect(0, 0, 1125, 2000, 0, lin([(0, P["lilac"]), (1, shade(P["lilac"], 0.35))]), None),
        [rect(0, y, 1125, 6, 0, "#FFFFFF", None, opacity=0.25) for y in range(90, 1400, 160)],
        rect(172, 330, 781, 860, 80, P["berry"], OUT, UW),
        rect(212, 370, 701, 780, 60, lin([(0, "#FFFFFF"), (1, P["sky"])]), OUT, UW * 0.75),
        path("M300,1100 L520,420 L600,420 L380,1100 Z", "#FFFFFF", None, opacity=0.35),
        bulbs,
        rect(-20, 1390, 1165, 70, 30, shade(P["blush"], -0.2), OUT, UW),
        rect(0, 1450, 1125, 550, 0, lin([(0, P["blush"]), (1, shade(P["blush"], -0.12))]), OUT, UW),
        [path(G.sparkle_d(x, y, r), "#FFFFFF", None, opacity=0.6) for x, y, r in
         [(90, 210, 20), (1040, 160, 16), (70, 1290, 14), (1060, 1250, 18)]],
    ])

    # The model's face, eyes closed, hair wrapped in a towel.
    skin, sh = G.SKIN["fair"]
    save(d, "StudioFace", 620, 760, [
        ell(310, 700, 200, 90, skin, OUT, MW),                       # shoulders
        rect(250, 560, 120, 140, 40, sh, OUT, MW),                     # neck
        ell(118, 400, 30, 56, sh, OUT, MW), ell(502, 400, 30, 56, sh, OUT, MW),  # ears
        ell(310, 380, 210, 260, skin, OUT, MW),                        # face
        path("M100,260 Q110,40 310,40 Q510,40 520,260 Q470,160 310,170 Q150,160 100,260 Z", P["white"], OUT, MW),
        path("M150,150 Q310,90 470,150", None, G.OUT_SOFT, 3),
        path("M180,400 Q220,430 260,400", None, OUT, 5), path("M360,400 Q400,430 440,400", None, OUT, 5),
        path("M185,352 Q220,335 255,350", None, "#5A3A2E", 6), path("M365,350 Q400,335 435,352", None, "#5A3A2E", 6),
        path("M300,430 Q290,480 310,490", None, sh, 4),
        path("M262,540 Q310,575 358,540 Q310,556 262,540 Z", "#D98C8C", OUT, 3),
        circ(190, 470, 30, P["blush"], None, opacity=0.6), circ(430, 470, 30, P["blush"], None, opacity=0.6),
    ])

    save(d, "StudioBowl", 420, 260, [
        ell(210, 236, 170, 18, shade(P["lilac"], -0.3), None, opacity=0.6),
        path("M20,70 Q30,230 210,236 Q390,230 400,70 Z", lin([(0, P["sky"]), (1, shade(P["sky"], -0.15))]), OUT, UW),
        ell(210, 70, 190, 44, shade(P["sky"], 0.4), OUT, UW),
        ell(210, 74, 164, 32, shade(P["sky"], -0.35), None),
        path("M60,120 Q80,190 150,210", None, "#FFFFFF", 8, opacity=0.5),
    ])
    # The mixture in the bowl, from loose ingredients to a smooth mask, in
    # each jar's colour (light, dark); the mint set keeps the plain names.
    def mixes(light, dark):
        return [
            [ell(180, 40, 130, 24, P["butter"], None), circ(120, 36, 18, light, OUT, 3), circ(220, 32, 16, light, OUT, 3),
             circ(270, 46, 14, dark, OUT, 3), ell(160, 50, 30, 10, "#FFFFFF", None, opacity=0.8)],
            [ell(180, 40, 140, 26, shade(light, 0.2), None), circ(130, 36, 14, dark, OUT, 3),
             circ(240, 42, 12, P["butter"], OUT, 3), path("M90,40 Q180,20 270,44", None, "#FFFFFF", 5, opacity=0.6)],
            [ell(180, 40, 150, 28, light, None), path("M70,40 Q130,20 180,40 Q230,60 290,38", None, dark, 6),
             circ(200, 34, 9, P["butter"], None)],
            [ell(180, 40, 156, 30, lin([(0, shade(light, 0.3)), (1, light)]), None),
             path("M110,40 Q150,18 190,36 Q220,50 250,34", None, shade(dark, 0.2), 6),
             ell(150, 32, 30, 8, "#FFFFFF", None, opacity=0.7)],
        ]
    jars = [("", P["mint"], P["emerald"]), ("_Rose", P["blush"], P["rose"]), ("_Gold", P["butter"], P["gold"])]
    for i, parts in enumerate(mixes(*jars[0][1:]), 1):
        save(d, "StudioMix%d" % i, 360, 80, parts)

    save(d, "StudioSpoon", 130, 440, [
        ell(65, 90, 52, 80, shade(P["peach"], -0.25), OUT, UW),
        ell(65, 86, 36, 60, shade(P["peach"], -0.4), None),
        rect(52, 160, 26, 270, 13, lin([(0, P["peach"]), (1, shade(P["peach"], -0.3))]), OUT, UW),
        ell(55, 60, 10, 22, "#FFFFFF", None, opacity=0.5),
    ])
    # The brush's tip is at the top (tipY in the scene), in each jar's colour.
    def brush(suffix, light):
        save(d, "StudioBrush" + suffix, 110, 440, [
            path("M25,110 Q20,30 55,8 Q90,30 85,110 Z", light, OUT, UW),
            path("M40,90 Q38,40 55,22", None, "#FFFFFF", 4, opacity=0.7),
            rect(28, 104, 54, 46, 6, P["silver"], OUT, UW),
            rect(38, 146, 34, 284, 17, lin([(0, P["rose"]), (1, P["berry"])]), OUT, UW),
            circ(55, 408, 7, "#FFFFFF", None, opacity=0.6),
        ])
    brush("", jars[0][1])

    masks = [("Mint", P["mint"], P["emerald"]), ("Rose", P["blush"], P["rose"]), ("Gold", P["butter"], P["gold"])]
    for name, light, dark in masks:
        save(d, "StudioMask_" + name, 120, 120, [
            circ(60, 60, 58, dark, None, opacity=0.3), circ(60, 60, 48, light, None, opacity=0.55),
            circ(60, 60, 34, light, None, opacity=0.5)])
        save(d, "Icon_Mask_" + name, 150, 150, [
            rect(30, 58, 90, 76, 18, light, OUT, UW), rect(22, 36, 106, 30, 12, dark, OUT, UW),
            ell(75, 96, 26, 16, dark, None, opacity=0.5), path(G.sparkle_d(110, 110, 10), "#FFFFFF", None)])

    # The menu's studio button: a round button with a brush on it.
    save(d, "Icon_Studio", 150, 150, [
        circ(75, 80, 66, shade(P["teal"], -0.3), None),
        circ(75, 73, 66, lin([(0, shade(P["teal"], 0.3)), (1, P["teal"])]), OUT, UW),
        g([path("M60,30 Q56,12 75,4 Q94,12 90,30 Z", "#FFFFFF", OUT, 3),
           rect(64, 30, 22, 14, 3, P["silver"], OUT, 3), rect(69, 44, 12, 76, 6, "#FFFFFF", OUT, 3)],
          transform="rotate(35 75 75)"),
        circ(48, 98, 14, P["mint"], OUT, 3),
    ])

    # The other jars' mixes and brushes. Their gradient ids are taken back
    # afterwards, so the sprites written after them keep theirs.
    mark = G._GID[0]
    for suffix, light, dark in jars[1:]:
        for i, parts in enumerate(mixes(light, dark), 1):
            save(d, "StudioMix%d%s" % (i, suffix), 360, 80, parts)
        brush(suffix, light)
    G._GID[0] = mark

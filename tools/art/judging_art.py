"""Sprites of the judging's result added after the first set: the draw's ribbon and the
fills of the running-total bars on the judging panel. Called from generate.main()."""


def write_judging_result(G):
    P, OUT, UW = G["P"], G["OUT"], G["UW"]
    rect, path, g, save, shade = G["rect"], G["path"], G["g"], G["save"], G["shade"]
    ribbon, heart_d, sparkle_d, star = G["ribbon"], G["heart_d"], G["sparkle_d"], G["star"]

    d = "judging"
    # The draw: the winner panels' ribbon in teal, two hearts (one each) where a crown would be.
    dp = [g(ribbon(800, 200, P["teal"]), transform="translate(0,100)"),
          path(heart_d(350, 70, 42), P["rose"], OUT, UW), path(heart_d(450, 70, 42), P["lavender"], OUT, UW),
          star(400, 30, 18, 8, P["gold"], 3)]
    dp += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(200, 60, 18), (600, 60, 18), (120, 130, 10), (680, 130, 10)]]
    save(d, "DrawPanel", 800, 300, dp)
    # Bar fills: no outline, since the bar scales them along x.
    for n, col in (("JudgeBarFill1", P["rose"]), ("JudgeBarFill2", P["lavender"])):
        save(d, n, 228, 32, [rect(0, 0, 228, 32, 16, shade(col, -0.15), None), rect(10, 5, 208, 7, 3.5, "#FFFFFF", None, opacity=0.5)])

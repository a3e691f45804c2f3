"""Sprites of the daily task board on the versus screen: the board's open
button, its panel and close button, the task cards, the progress bar and its
fill, the claim button, the claimed mark and the ready-to-claim badge. Called from generate.main()."""


def write_tasks(G):
    P, OUT, UW = G["P"], G["OUT"], G["UW"]
    circ, rect, path, lin, shade = G["circ"], G["rect"], G["path"], G["lin"], G["shade"]
    save, round_btn, white_line, pill, star = G["save"], G["round_btn"], G["white_line"], G["pill"], G["star"]

    d = "tasks"
    # The open button: a clipboard with three ticks.
    board = [rect(62, 44, 76, 96, 12, "#FFFFFF", OUT, 5), rect(84, 34, 32, 18, 6, P["butter"], OUT, 4)]
    for y in (72, 98, 124):
        board += [path("M76,%d L84,%d L96,%d" % (y, y + 8, y - 6), None, P["teal"], 7)]
    save(d, "Btn_Tasks", 200, 200, round_btn(100, 88, P["teal"], board))
    save(d, "Btn_CloseTasks", 160, 160, round_btn(80, 70, P["coral"], white_line("M58,48 L102,92 M102,48 L58,92", 12)))
    save(d, "TaskBoardBg", 960, 1280, [rect(12, 24, 936, 1244, 60, shade(P["lavender"], -0.35), None),
                                       rect(12, 12, 936, 1244, 60, P["cream"], OUT, UW),
                                       rect(40, 40, 880, 150, 44, lin([(0, shade(P["berry"], 0.25)), (1, P["berry"])]), OUT, UW)])
    save(d, "TaskCardBg", 860, 300, [rect(8, 16, 844, 276, 40, shade(P["blush"], -0.3), None),
                                     rect(8, 8, 844, 276, 40, "#FFFFFF", OUT, UW)])
    save(d, "TaskBarBg", 520, 56, [rect(4, 4, 512, 48, 24, shade(P["lavender"], 0.5), OUT, 4)])
    save(d, "TaskBarFill", 520, 56, [rect(4, 4, 512, 48, 24, lin([(0, shade(P["mint"], 0.3)), (1, P["emerald"])]), OUT, 4)])
    save(d, "Btn_Claim", 260, 120, pill(6, 6, 248, 100, P["emerald"]))
    save(d, "TaskClaimed", 260, 120, pill(6, 6, 248, 100, shade(P["lavender"], -0.1), shine=False)
         + white_line("M100,58 L120,78 L160,38", 12))
    save(d, "TaskStar", 80, 80, [star(40, 42, 34, 15, P["gold"], 4)])
    # The badge on the open button while a task is ready to claim: a coral dot with a "!".
    save(d, "TaskBadge", 72, 72, [circ(36, 38, 30, shade(P["coral"], -0.3), None), circ(36, 36, 30, P["coral"], OUT, 4),
                                  path("M36,18 L36,40", None, "#FFFFFF", 9), circ(36, 52, 5, "#FFFFFF", None)])

"""Sprites of the kept looks: the round button that opens "My looks" (a
framed picture of a dress), the placeholder of a look whose picture is
missing, and the frame drawn over each thumbnail. Called from generate.py's
main() with the generator module, whose drawing helpers and palette it uses."""


def dress_d(cx, top, h):
    """A dress outline: bodice and a flared skirt, `h` tall from `top`."""
    w = h * 0.5
    return ("M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z"
            % (cx - w * 0.22, top, cx - w * 0.2, top + h * 0.35, cx - w * 0.5, top + h * 0.7, cx - w * 0.62,
               top + h, cx + w * 0.62, top + h, cx + w * 0.2, top + h * 0.35, cx + w * 0.5, top + h * 0.7,
               cx + w * 0.22, top))


def write_looks(G):
    P, OUT, UW = G.P, G.OUT, G.UW
    save, rect, circ, path, line, lin, shade = G.save, G.rect, G.circ, G.path, G.line, G.lin, G.shade
    d = "looks"

    # The menu's and the result screen's button: a berry round with a framed dress.
    col = P["berry"]
    save(d, "Icon_Looks", 150, 150, [
        circ(75, 80, 66, shade(col, -0.3), None),
        circ(75, 73, 66, lin([(0, shade(col, 0.3)), (1, col)]), OUT, UW),
        rect(44, 30, 62, 84, 8, "#FFFFFF", OUT, 3),
        rect(52, 38, 46, 68, 4, P["blush"], OUT, 2),
        path(dress_d(75, 44, 56), P["rose"], OUT, 2.5),
        circ(75, 42, 5, P["peach"], OUT, 2),
        circ(104, 34, 9, P["butter"], OUT, 2.5),
    ])

    # A look without its picture: a blush card, a dashed empty frame and a
    # pale dress where the model would stand.
    w, h = 360, 640
    dashes = []
    for x in range(40, w - 40, 36):
        dashes += [line(x, 40, min(x + 20, w - 40), 40, P["berry"], 5), line(x, h - 40, min(x + 20, w - 40), h - 40, P["berry"], 5)]
    for y in range(40, h - 40, 36):
        dashes += [line(40, y, 40, min(y + 20, h - 40), P["berry"], 5), line(w - 40, y, w - 40, min(y + 20, h - 40), P["berry"], 5)]
    save(d, "LookPlaceholder", w, h, [
        rect(0, 0, w, h, 28, lin([(0, "#FFFFFF"), (1, P["blush"])]), OUT, UW),
        dashes,
        circ(180, 170, 42, "#FFFFFF", P["berry"], 5, opacity=0.8),
        path(dress_d(180, 220, 330), "#FFFFFF", P["berry"], 5, opacity=0.8),
        line(150, 140, 210, 200, P["berry"], 7), line(210, 140, 150, 200, P["berry"], 7),
    ])

    # Over each thumbnail: a plum frame, open in the middle, with a pill at
    # the foot for the outcome's word.
    fw, fh = 300, 534
    save(d, "LookFrame", fw, fh, [
        rect(4, 4, fw - 8, fh - 8, 6, None, OUT, 8),
        rect(11, 11, fw - 22, fh - 22, 4, None, "#FFFFFF", 3, opacity=0.8),
        rect(fw / 2 - 80, 492 - 28, 160, 56, 28, OUT, "#FFFFFF", 3, opacity=0.85),
    ])

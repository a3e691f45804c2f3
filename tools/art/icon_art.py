"""The desktop icon of Runway Duel: the menu logo's heart with a pale dress, on a rounded tile.

Called by generate.py last; writes desktop/runway-duel.svg. The build rasterises it into
the PNG sizes of the icon theme (tools/art/icon_png.cpp), so only the SVG is kept.
"""
import os

SIZE = 256


def write_icon(G):
    P, OUT = G.P, G.OUT
    S = SIZE
    tile = [G.rect(10, 18, S - 20, S - 24, 54, G.shade(P["lavender"], -0.3), None),
            G.rect(10, 10, S - 20, S - 24, 54, G.lin([(0, P["lilac"]), (1, P["lilac"])]), OUT, 8),
            G.rays(128, 124, 104, 12, "#FFFFFF", 0.28, -90),
            G.rect(44, 22, S - 88, 12, 6, "#FFFFFF", None, opacity=0.45)]
    heart = [G.path(G.heart_d(128, 134, 96), G.lin([(0, P["blush"]), (1, P["rose"])]), OUT, 9),
             G.path(G.heart_d(128, 134, 80), None, "#FFFFFF", 6, opacity=0.6),
             G.g([G.path("M38,12 L44,12 L50,20 L56,12 L62,12 L64,36 L60,44 L84,88 Q50,96 16,88 L40,44 L36,36Z",
                         P["cream"], OUT, 6),
                  G.path("M36,40 L64,40", None, P["gold"], 9),
                  G.path("M30,80 Q50,86 70,80", None, P["blush"], 5)], transform="translate(63,65) scale(1.3)")]
    shine = [G.star(196, 58, 34, 15, P["gold"], 6),
             G.path(G.sparkle_d(56, 60, 18), "#FFFFFF", OUT, 4),
             G.path(G.sparkle_d(206, 194, 14), "#FFFFFF", OUT, 4)]
    d = os.path.join(G.ROOT, "desktop")
    G.save(d, "runway-duel", S, S, tile + heart + shine)

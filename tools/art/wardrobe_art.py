"""The grown wardrobe: every styling category holds COUNT pieces. The first
pieces of each category (drawn in generate.py) keep their names, drawings and
crops; the ones after them are colour, metal, stone and print variants of
those shapes, plus a few new shapes where a category had few. Called last from
generate.py's main(), so the gradient ids of every earlier sprite stay as they
were.

Each new piece is named after its category with the next number
(Necklace_08, ...), so the unlock keys of the first pieces never move."""
import math
import re

COUNT = 24  # pieces per category, and dresses per dress set

# Metals: (main, dark) colours; gold is the first pieces' own.
GOLD, GOLD_DK = "#F2C14E", "#C98E2A"
SILVER, SILVER_DK = "#DDE3EE", "#A9B3C6"
ROSE_GOLD, ROSE_GOLD_DK = "#F4B6A6", "#C9857A"

_HEX = re.compile(r"#[0-9A-Fa-f]{6}")


def recolour(G, parts, cmap):
    """The parts with every colour in cmap (upper-case hex) swapped; the
    outlines and everything else stay."""
    m = {k.upper(): v for k, v in cmap.items()}
    return [_HEX.sub(lambda x: m.get(x.group(0).upper(), x.group(0)), s) for s in G.flat(parts)]


def to_silver(extra=None):
    return {GOLD: SILVER, GOLD_DK: SILVER_DK, **(extra or {})}


def to_rose_gold(extra=None):
    return {GOLD: ROSE_GOLD, GOLD_DK: ROSE_GOLD_DK, **(extra or {})}


def tone(G, base, new, ks):
    """Map base and its shades (shade(base, k) for k in ks) onto new's."""
    out = {base: new}
    for k in ks:
        out[G.shade(base, k)] = G.shade(new, k)
    return out


# ---------------------------------------------------------------- hair
def hair_space_buns(G, c):  # two high buns
    return [G.bun(244, 70, 34, c), G.bun(356, 70, 34, c), G.hair_cap(c, 300, top=62),
            G.path("M236,150 Q230,176 240,198", None, c, 4), G.path("M364,150 Q370,176 360,198", None, c, 4)]


def hair_side_pony(G, c, tie):  # low ponytail over the right shoulder, tied with a ribbon
    tail = G.path(G.spath([(372, 170), (396, 210), (410, 290), (414, 380), (404, 470, "c"), (388, 420),
                           (386, 330), (378, 260), (360, 220, "c")]), c, G.OUT)
    return [tail, G.path("M400,250 Q408,340 400,440", None, G.shade(c, 0.3), 3), G.hair_cap(c, 286, "sweep", top=60),
            G.rect(364, 206, 30, 16, 6, tie, G.OUT, 3, transform="rotate(30 379 214)")]


def hair_pixie(G, c):  # short crop with a swept fringe
    l = [(300, 58, "c"), (256, 62), (224, 92), (214, 140), (218, 196, "c"), (232, 190, "c"), (236, 150, "c"), (300, 120, "c")]
    parts = [G.path(G.sympath(l), c, G.OUT),
             G.path(G.spath([(236, 152, "c"), (260, 110), (310, 96), (356, 108), (368, 140, "c"), (330, 122), (282, 126)]),
                    G.shade(c, 0.12), G.OUT, 3)]
    parts += G.mir(G.path("M226,110 Q218,150 222,184", None, G.shade(c, 0.3), 3))
    return parts


def hair_twin_braids(G, c, tie):  # two braids over the shoulders
    parts = []
    for side in (-1, 1):
        x0 = 300 + side * 70
        for i in range(7):
            y = 230 + i * 38
            x = x0 + side * (8 + 4 * math.sin(i * 0.7))
            parts.append(G.ell(x - 6, y, 15, 20, c, G.OUT, 3, transform="rotate(%d %s %s)" % (-22 * side, G.f(x - 6), G.f(y))))
            parts.append(G.ell(x + 6, y + 18, 15, 20, G.shade(c, 0.08), G.OUT, 3,
                               transform="rotate(%d %s %s)" % (22 * side, G.f(x + 6), G.f(y + 18))))
        parts.append(G.circ(x0 + side * 10, 504, 9, tie, G.OUT, 3))
    parts.append(G.hair_cap(c, 300))
    return parts


def hair(G):
    """(name, drawing, mode group) of every hair style in panel and list order;
    the mode groups are contiguous, so a mode's starting range is one run."""
    H = G.HAIRC
    old = {i + 1: fn for i, fn in enumerate(G.HAIRS)}
    new = {
        11: lambda: old[1](H["blonde"]), 12: lambda: old[2](H["black"]), 13: lambda: old[3](H["honey"]),
        14: lambda: old[4](H["auburn"]),
        15: lambda: old[5](H["chestnut"]), 16: lambda: old[6](H["black"]), 17: lambda: hair_side_pony(G, H["auburn"], G.P["gold"]),
        18: lambda: hair_space_buns(G, H["pink"]), 19: lambda: old[7](H["auburn"]), 20: lambda: old[8](H["black"]),
        21: lambda: hair_pixie(G, H["blonde"]), 22: lambda: hair_twin_braids(G, H["brown"], G.P["rose"]),
        23: lambda: old[9](H["honey"]), 24: lambda: old[10](H["lilac"]),
    }
    order = [("bridal", [1, 2, 3, 4, 11, 12, 13, 14]), ("festive", [5, 15, 6, 16, 17]),
             ("party", [18, 7, 19, 20, 8]), ("any", [9, 10, 21, 22, 23, 24])]
    out = []
    for group, nums in order:
        for n in nums:
            out.append(("Hair_%02d" % n, old.get(n) if n <= 10 else new[n], group))
    return out


# ---------------------------------------------------------------- make-up
EYESHADES = [  # (top, bottom, wing, glitter, lower)
    ("#C9F0FF", "#3A8FD8", False, None, None), ("#E0F4D0", "#6DBE5A", True, None, None),
    ("#FCE3C0", "#C9783A", False, "#FFFFFF", None), ("#DDE7FF", "#4B5A9A", False, None, "#4B5A9A"),
    ("#F9D7F0", "#B04FA0", True, "#FFFFFF", None), ("#FFF4D6", "#F2C14E", False, None, "#C98E2A"),
    ("#D4F1F4", "#2E9AA8", True, None, None), ("#EAD9C8", "#8A5A40", False, None, None),
    ("#F3C9C1", "#C0504A", True, None, "#C0504A"), ("#E6E0F8", "#7B62C9", False, "#FFFFFF", None),
    ("#FFE3F1", "#F472B6", False, None, "#F472B6"), ("#D8F5E8", "#3FA37E", False, "#F2C14E", None),
    ("#F2E6D9", "#5A3A2E", True, None, None), ("#FFE9D1", "#F08A24", False, None, None),
    ("#E3E8EE", "#6F7C93", True, "#FFFFFF", None), ("#F6D2D9", "#8E2B4F", False, None, "#8E2B4F"),
]

LIPSTICKS = [  # (colour, gloss, line)
    ("#E85D75", False, None), ("#F26A1B", True, None), ("#9B2335", False, None), ("#C2185B", True, None),
    ("#D9826B", False, None), ("#B01E2E", False, "#4A2545"), ("#FF9E6B", True, None), ("#B5651D", False, None),
    ("#E04E39", True, None), ("#8E4585", False, None), ("#FFB6C1", True, "#E0708E"), ("#A0522D", True, None),
    ("#CC3366", False, "#8E2B4F"), ("#FF4F8B", True, None), ("#5C1A33", False, None), ("#DA70D6", True, None),
]


# ---------------------------------------------------------------- jewellery
def star_path(G, cx, cy, r1, r2):
    return "M" + " L".join("%s,%s" % (G.f(x), G.f(y)) for x, y in G.star_pts(cx, cy, r1, r2)) + "Z"


def necklace_star(G, metal, star):
    return [G.outlined(G.NECK_CHAIN, metal, 1.6), G.path(star_path(G, 300, 364, 15, 7), star, G.OUT, 2.5)]


def necklace_beads(G, cols):
    parts = []
    for i in range(15):
        t = -1.3 + i * 0.186
        parts.append(G.circ(300 + 25 * math.sin(t), 300 + 50 * math.cos(t * 1.1), 5, cols[i % len(cols)], G.OUT, 2))
    return parts


def necklace_cameo(G, ribbon, cameo):
    return [G.path("M281,288 Q300,298 319,288 L319,298 Q300,308 281,298Z", ribbon, G.OUT, 2.5),
            G.ell(300, 312, 11, 14, cameo, G.OUT, 2.5), G.ell(300, 312, 6, 8, G.shade(cameo, -0.2), None)]


def necklaces(G):
    P, N = G.P, G.necklace
    rc = lambda k, m: (lambda: recolour(G, N(k), m), G.NECK_CROP[k])
    crop_chain = [266, 292, 68, 92]
    return [
        rc(2, to_silver({P["red"]: P["navy"], P["emerald"]: P["sky"]})),
        rc(3, to_rose_gold({P["rose"]: P["red"]})),
        rc(4, to_silver({P["red"]: P["teal"]})),
        rc(5, {P["silver"]: GOLD}),
        rc(6, to_silver({P["teal"]: P["berry"]})),
        rc(7, to_silver({P["emerald"]: P["sky"], P["red"]: P["navy"]})),
        (lambda: [G.pearls_arc([(300 + 23 * math.sin(-1.2 + i * 0.2), 300 + 46 * math.cos((-1.2 + i * 0.2) * 1.15))
                                for i in range(13)], 4.2, P["blush"]), G.gem(300, 358, 6, P["rose"])], G.NECK_CROP[1]),
        rc(2, to_rose_gold({P["red"]: P["teal"], P["emerald"]: P["butter"]})),
        rc(4, to_rose_gold({P["red"]: P["emerald"]})),
        rc(6, {P["teal"]: P["red"]}),
        rc(7, to_rose_gold({P["emerald"]: P["sky"], P["red"]: P["blush"]})),
        rc(3, to_silver({P["rose"]: P["sky"]})),
        (lambda: necklace_star(G, GOLD, P["butter"]), crop_chain),
        (lambda: necklace_beads(G, [P["coral"], P["butter"], P["mint"], P["sky"], P["lavender"]]), [266, 292, 68, 66]),
        (lambda: necklace_cameo(G, P["night"], P["ivory"]), [274, 280, 52, 52]),
        (lambda: necklace_star(G, SILVER, P["sky"]), crop_chain),
        (lambda: necklace_beads(G, [P["navy"], P["teal"], P["emerald"]]), [266, 292, 68, 66]),
    ]


def earring_flower(G, petal, heart):
    x, y = G.A["lobe_l"]
    e = [G.circ(x + 6 * math.cos(a), y + 6 * math.sin(a), 4.2, petal, G.OUT, 1.8)
         for a in (math.radians(d) for d in range(0, 360, 72))]
    return G.mir(G.g(e + [G.circ(x, y, 3, heart, G.OUT, 1.6)]))


def earring_threader(G, metal, stone):
    x, y = G.A["lobe_l"]
    e = G.outlined("M%d,%d L%d,%d" % (x, y, x - 2, y + 46), metal, 1.8) + [G.gem(x - 2, y + 48, 4, stone), G.gem(x, y, 3, stone)]
    return G.mir(G.g(e))


def earring_charm_hoop(G, metal, charm):
    x, y = G.A["lobe_l"]
    e = G.outlined("M%d,%d A22,22 0 1 0 %d,%d" % (x - 1, y, x + 1, y), metal, 3) + [
        G.path("M%d,%d l5,-9 5,9 -5,9z" % (x - 5, y + 42), charm, G.OUT, 2)]
    return G.mir(G.g(e))


def earrings(G):
    P, E, C = G.P, G.earring, G.EAR_CROP
    rc = lambda k, m: (lambda: recolour(G, E(k), m), C[k])
    return [
        rc(2, to_silver()), rc(3, to_silver({P["red"]: P["sky"]})), rc(4, {P["silver"]: GOLD, P["sky"]: P["rose"]}),
        rc(5, to_silver({P["emerald"]: P["sky"]})), rc(6, to_silver({P["rose"]: P["lavender"]})),
        rc(7, to_silver({P["berry"]: P["teal"]})), rc(8, to_silver()),
        rc(2, to_rose_gold()), rc(3, to_rose_gold({P["red"]: P["emerald"]})), rc(5, to_rose_gold({P["emerald"]: P["red"]})),
        rc(7, to_rose_gold({P["berry"]: P["navy"]})),
        (lambda: G.mir(G.g(G.gem(G.A["lobe_l"][0], G.A["lobe_l"][1], 6, P["blush"]))), C[1]),
        (lambda: recolour(G, E(4), {P["silver"]: GOLD, P["sky"]: P["night"]}), C[4]),
        (lambda: earring_flower(G, P["butter"], P["rose"]), [214, 198, 30, 30]),
        (lambda: earring_threader(G, GOLD, P["red"]), [208, 200, 36, 66]),
        (lambda: earring_charm_hoop(G, SILVER, P["teal"]), [200, 196, 52, 64]),
    ]


def bag_tote(G, body, stripe):
    return [G.outlined("M392,872 Q400,832 420,832 Q440,832 448,872", G.OUT_SOFT, 3),
            G.path("M368,872 L472,872 L462,972 L378,972Z", body, G.OUT),
            G.path("M372,904 L468,904", None, stripe, 8), G.path("M375,930 L465,930", None, stripe, 8)]


def bag_bucket(G, body, cord):
    return [G.outlined("M404,852 Q420,830 436,852", cord, 3),
            G.path("M384,868 Q376,960 420,972 Q464,960 456,868 Q420,880 384,868Z", body, G.OUT),
            G.ell(420, 868, 36, 9, G.shade(body, -0.2), G.OUT, 3), G.circ(420, 892, 5, cord, G.OUT, 2)]


def bag_round(G, body, trim):
    return [G.outlined("M420,846 L420,880", trim, 3), G.circ(420, 916, 40, body, G.OUT),
            G.circ(420, 916, 28, None, trim, 3), G.circ(420, 916, 7, trim, G.OUT, 2)]


def bags(G):
    P, B, C = G.P, G.bag, G.BAG_CROP
    rc = lambda k, m: (lambda: recolour(G, B(k), m), C[k])
    rose = lambda new: tone(G, P["rose"], new, (-0.25,))
    mint = lambda new: tone(G, P["mint"], new, (0.3,))
    return [
        rc(1, {P["ivory"]: P["lilac"]}), rc(2, {**rose(P["teal"]), GOLD: SILVER}), rc(3, {P["berry"]: P["teal"], P["emerald"]: P["red"]}),
        rc(4, {P["night"]: P["wine"]}), rc(5, {**mint(P["lilac"]), P["butter"]: P["rose"]}),
        rc(6, to_silver({P["red"]: P["sky"]})), rc(7, {P["red"]: P["rose"], GOLD: SILVER}),
        rc(1, {P["ivory"]: P["butter"], P["blush"]: P["coral"]}), rc(2, {**rose(P["navy"]), GOLD_DK: SILVER_DK}),
        rc(3, {P["berry"]: P["rose"], GOLD: SILVER}), rc(4, {P["night"]: P["emerald"], P["silver"]: GOLD}),
        rc(5, {**mint(P["coral"]), P["butter"]: P["mint"]}), rc(6, to_rose_gold({P["red"]: P["emerald"]})),
        rc(7, {P["red"]: P["lavender"]}),
        (lambda: bag_tote(G, P["butter"], P["coral"]), [360, 824, 120, 156]),
        (lambda: bag_bucket(G, P["denim"], P["butter"]), [368, 824, 104, 156]),
        (lambda: bag_round(G, P["mint"], P["gold"]), [372, 840, 96, 124]),
    ]


BANGLES = [  # (colours, style, stones, stud)
    (["#F2C14E", "#D8435F", "#F2C14E"], "plain", None, None), (["#DDE3EE"] * 3, "plain", None, None),
    (["#F4B6A6", "#F4B6A6"], "studded", None, "#FFFFFF"), (["#3FA37E", "#F2C14E", "#3FA37E", "#F2C14E"], "plain", None, None),
    (["#DDE3EE"], "wide", ("#A7D8F2", "#4B5A9A"), None), (["#F4B6A6"], "wide", ("#EE7FA3", "#FFFFFF"), None),
    (["#A7D8F2", "#FFFFFF", "#A7D8F2"], "plain", None, None), (["#FFC9A8", "#F5867A", "#FFC9A8", "#F5867A", "#FFC9A8"], "plain", None, None),
    (["#3D3A6B", "#DDE3EE", "#3D3A6B"], "plain", None, None), (["#F2C14E", "#F2C14E"], "studded", None, "#D8435F"),
    (["#8E2B4F", "#F2C14E", "#8E2B4F"], "plain", None, None), (["#FFE7A3"] * 4, "plain", None, None),
    (["#5FBFB0", "#B5EAD7", "#5FBFB0", "#B5EAD7"], "plain", None, None), (["#3D3A6B"], "wide", ("#F2C14E", "#FFFFFF"), None),
    (["#EE7FA3", "#EE7FA3"], "studded", None, "#FFFFFF"), (["#D9C4F2", "#A58BDB", "#D9C4F2", "#A58BDB", "#D9C4F2"], "plain", None, None),
    (["#D8435F", "#FFFFFF", "#D8435F"], "plain", None, None),
]


def head_comb(G, petal, leaf):  # flower comb above the left ear
    parts = []
    for i, (x, y) in enumerate([(240, 104), (258, 88), (226, 124), (252, 116)]):
        parts += [G.circ(x, y, 12 if i < 2 else 9, petal if i % 2 == 0 else G.shade(petal, 0.3), G.OUT, 2.5),
                  G.circ(x, y, 4, G.P["gold"], None)]
    parts.append(G.ell(272, 104, 12, 5, leaf, G.OUT, 2, transform="rotate(-30 272 104)"))
    return parts


def head_butterflies(G, wing, body):
    parts = []
    for x, y, r in [(252, 96, 0), (300, 76, 10), (348, 96, 20)]:
        parts += [G.ell(x - 8, y, 9, 12, wing, G.OUT, 2.2, transform="rotate(%d %d %d)" % (-20 + r, x, y)),
                  G.ell(x + 8, y, 9, 12, G.shade(wing, 0.25), G.OUT, 2.2, transform="rotate(%d %d %d)" % (20 + r, x, y)),
                  G.ell(x, y, 2.5, 9, body, G.OUT, 1.6)]
    return parts


def head_bow_band(G, band, bow):
    return [G.path("M232,150 Q236,70 300,64 Q364,70 368,150", None, G.OUT, 11),
            G.path("M232,150 Q236,70 300,64 Q364,70 368,150", None, band, 7),
            G.path("M330,72 l-26,-18 l0,36z", bow, G.OUT, 3), G.path("M330,72 l26,-18 l0,36z", bow, G.OUT, 3),
            G.circ(330, 72, 7, G.shade(bow, -0.15), G.OUT, 2.5)]


def head_necklaces(G):
    P, H, C = G.P, G.head_necklace, G.HEAD_CROP
    rc = lambda k, m: (lambda: recolour(G, H(k), m), C[k])
    return [
        rc(1, to_silver({P["red"]: P["sky"]})), rc(2, {P["silver"]: GOLD, P["sky"]: P["red"]}),
        rc(3, to_silver({P["emerald"]: P["navy"], P["red"]: P["sky"]})),
        rc(4, {P["blush"]: P["sky"], P["butter"]: P["mint"], P["lilac"]: P["peach"]}),
        rc(5, to_silver({P["red"]: P["navy"]})), rc(6, {"#FFFFFF": P["blush"], P["rose"]: P["berry"]}),
        rc(7, {P["rose"]: P["teal"], P["butter"]: P["rose"]}),
        rc(1, to_rose_gold({P["red"]: P["emerald"]})), rc(2, {P["silver"]: ROSE_GOLD, P["sky"]: P["emerald"]}),
        rc(3, to_rose_gold({P["emerald"]: P["red"], P["red"]: P["teal"]})),
        rc(4, {P["blush"]: P["red"], P["butter"]: "#FFFFFF", P["lilac"]: P["rose"]}),
        rc(5, to_rose_gold({P["red"]: P["lavender"]})), rc(6, {"#FFFFFF": P["butter"], P["rose"]: P["sky"]}),
        rc(7, {P["rose"]: P["night"], P["butter"]: GOLD}),
        (lambda: head_comb(G, P["blush"], P["emerald"]), [204, 64, 100, 84]),
        (lambda: head_butterflies(G, P["lilac"], P["night"]), [226, 54, 148, 64]),
        (lambda: head_bow_band(G, P["red"], P["red"]), [224, 40, 152, 114]),
    ]


def nose_star(G, metal):
    return [G.path(star_path(G, 310, 222, 5.5, 2.4), metal, G.OUT, 1.6)]


def nose_double_hoop(G, metal):
    return G.outlined("M307,226 A7,7 0 1 0 316,220", metal, 2.2) + G.outlined("M305,229 A11,11 0 1 0 318,218", metal, 2.2)


def nose_spiral(G, metal, bead):
    return G.outlined("M310,222 q8,-6 10,2 q2,10 -10,10 q-12,-2 -8,-14", metal, 2.2) + [G.gem(312, 236, 2.6, bead)]


def nose_rings(G):
    P, N, C = G.P, G.nose_ring, G.NOSE_CROPS
    rc = lambda k, m: (lambda: recolour(G, N(k), m), C[k])
    return [
        rc(1, to_silver()), rc(2, {"#FFFFFF": P["red"]}), rc(3, to_silver({P["rose"]: P["sky"]})),
        rc(4, to_silver({P["red"]: P["sky"]})), rc(5, to_silver({P["red"]: P["navy"]})), rc(6, {P["silver"]: GOLD}),
        rc(1, to_rose_gold()), rc(2, {"#FFFFFF": P["sky"]}), rc(3, to_rose_gold({P["rose"]: P["emerald"]})),
        rc(4, to_rose_gold({P["red"]: P["emerald"]})), rc(5, to_rose_gold({P["red"]: P["emerald"]})),
        rc(6, {P["silver"]: ROSE_GOLD, "#FFFFFF": P["blush"]}),
        rc(3, {GOLD: P["night"], P["rose"]: P["butter"]}), rc(1, {GOLD: P["night"]}), rc(2, {"#FFFFFF": P["emerald"]}),
        (lambda: nose_star(G, GOLD), [298, 210, 24, 24]),
        (lambda: nose_double_hoop(G, SILVER), [290, 206, 44, 46]),
        (lambda: nose_spiral(G, GOLD, P["rose"]), [294, 206, 40, 42]),
    ]


# ---------------------------------------------------------------- dresses
# Two more colourings of each of a set's first eight dresses: the first keeps
# its shape, the second also takes another neckline (or sleeve), so the set
# gains shapes as well as colours.
DRESS_VARIANTS = {
    "Bridal": (["#FDE2E4", "#DCE8FA", "#FFE8B8", "#EBD9F5", "#D9F0E3", "#F8D0DC", "#FFF1C9", "#E3DAF5"],
               ["lilac", "butter", "peach", "sky", "mint", "#F8BBD0", "silver", "#F5E6A8"]),
    "Festive": (["berry", "navy", "emerald", "coral", "rose", "teal", "wine", "gold"],
                ["#F08A24", "#7B62C9", "#2E9AA8", "red", "lavender", "mint", "#C2185B", "sky"]),
    "Party": (["red", "teal", "silver", "coral", "wine", "gold", "emerald", "rose"],
              ["#F472B6", "lavender", "night", "mint", "sky", "#2E9AA8", "butter", "berry"]),
    "Street": (["red", "navy", "coral", "lilac", "emerald", "teal", "butter", "rose"],
               ["#C9783A", "butter", "night", "peach", "berry", "sky", "lavender", "mint"]),
    "Carpet": (["navy", "silver", "wine", "gold", "lilac", "red", "emerald", "night"],
               ["#F472B6", "teal", "#7B62C9", "#C2185B", "sky", "coral", "butter", "rose"]),
}
NECK_SWAP = {"sweet": "vneck", "vneck": "square", "boat": "scoop", "offsh": "sweet", "halter": "strapless",
             "strapless": "halter", "square": "boat", "scoop": "offsh"}
SLEEVE_SWAP = {None: "cap", "long": "bell", "bell": "long", "elbow": "short", "puff": "cap", "short": "elbow", "cap": None}


def dress_variants(G, mode, specs):
    cols_a, cols_b = DRESS_VARIANTS[mode]
    colour = lambda c: G.P.get(c, c)
    out = []
    for cols, reshape in ((cols_a, False), (cols_b, True)):
        for spec, c in zip(specs, cols):
            v = dict(spec, col=colour(c))
            if reshape:
                if spec.get("top"):
                    v["shoes"] = (spec.get("shoes") or ("heel", G.P["rose"]))[0], G.shade(colour(c), -0.2)
                elif spec.get("sleeve") or spec.get("neck") in (None, "boat", "scoop"):
                    v["sleeve"] = SLEEVE_SWAP.get(spec.get("sleeve"))
                    v["neck"] = NECK_SWAP.get(spec.get("neck") or "boat")
                else:
                    v["neck"] = NECK_SWAP.get(spec.get("neck") or "strapless")
                if v.get("neck") == "offsh":
                    v["sleeve"] = None
            out.append(v)
    return out


# ---------------------------------------------------------------- output
def write_wardrobe(G):
    """Draws every piece after the first ones, and records its crop (and for
    hair its mode group and panel order) in G.WEARABLES; then the panel marks."""
    write_panel_marks(G)
    for i, (name, fn, group) in enumerate(hair(G)):
        if name not in G.WEARABLES:
            G.save("wearables/hair", name, G.MW_, G.MH_, fn())
            G.WEARABLES[name] = {"category": "hair", "crop": G.HAIR_CROP}
        G.WEARABLES[name].update(group=group, order=i)
    simple = [
        ("eyeshade", "EyeShade", [(lambda a=a: G.eyeshade(a[0], a[1], a[2], a[3], a[4]), G.EYESHADE_CROP) for a in EYESHADES]),
        ("lipstick", "Lipstick", [(lambda a=a: G.lipstick(*a), G.LIP_CROP) for a in LIPSTICKS]),
        ("necklace", "Necklace", necklaces(G)), ("earrings", "Earring", earrings(G)), ("bag", "Bag", bags(G)),
        ("bangles", "Bangles", [(lambda a=a: G.bangle_stack(a[0], a[1], a[2] or (G.P["red"], G.P["emerald"]), a[3] or "#FFFFFF"),
                                 G.BANGLE_CROP) for a in BANGLES]),
        ("headnecklace", "HeadNecklace", head_necklaces(G)), ("nosering", "NoseRing", nose_rings(G)),
    ]
    for cat, stem, pieces in simple:
        first = sum(1 for v in G.WEARABLES.values() if v["category"] == cat)
        assert first + len(pieces) == COUNT, "%s: %d + %d pieces, not %d" % (stem, first, len(pieces), COUNT)
        for i, (fn, crop) in enumerate(pieces, first + 1):
            name = "%s_%02d" % (stem, i)
            G.save("wearables/" + cat, name, G.MW_, G.MH_, fn())
            G.WEARABLES[name] = {"category": cat, "crop": list(crop)}
    for mode, specs in G.DRESSES.items():
        dx, dy = G.DRESS_OFFSET[mode]
        tr = "translate(%s,%s)" % (G.f(round(-dx * 100)), G.f(round(dy * 100)))
        extra = dress_variants(G, mode, specs)
        assert len(specs) + len(extra) == COUNT
        for i, spec in enumerate(extra, len(specs) + 1):
            name = "Dress_%s_%02d" % (mode, i)
            G.save("wearables/dress/" + mode.lower(), name, G.MW_, G.MH_, [G.g(G.dress(spec), transform=tr)])
            G.WEARABLES[name] = {"category": "dress", "mode": mode, "crop": G.dress_crop(spec, mode)}


def write_panel_marks(G):
    """The item button's owned mark (a mint disc with a white tick) and the
    pill behind its "Tap to wear" hint."""
    P, OUT, UW = G.P, G.OUT, G.UW
    G.save("ui", "OwnedBadge", 60, 60, [G.circ(30, 32, 26, G.shade(P["teal"], -0.3), None),
                                       G.circ(30, 29, 26, P["teal"], OUT, 3),
                                       G.path("M18,30 L27,39 L43,21", None, "#FFFFFF", 6)])
    G.save("ui", "WearHintPill", 200, 60, G.pill(4, 4, 192, 48, P["berry"], 3))

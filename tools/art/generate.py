#!/usr/bin/env python3
"""Generate every SVG sprite of Runway Duel, plus assets/art/wearables.json.

Standard library only. Run from anywhere:  python3 tools/art/generate.py
The art is flat vector shapes with dark-plum outlines; see assets/art/STYLE.md.
Only SVG features that nanosvg (SDL2_image) rasterises are used: basic shapes,
paths, groups with transforms, fill/stroke/opacity and linear/radial gradients.
"""
import json
import math
import os
import random
import sys

import studio_art

import wheel_art
import profile_art
import tasks_art
import rival_art
import splash_art
import judging_art
import icon_art
import navigation_art
import wardrobe_art
import looks_art

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
AVATARS = os.path.join(ROOT, "assets", "resources", "BGs_Folder", "IconsAvatar")

# ---------------------------------------------------------------- palette
OUT = "#4A2545"        # dark plum outline, every sprite
OUT_SOFT = "#7A4A72"   # inner detail lines
P = {
    "blush": "#F9C6D3", "rose": "#EE7FA3", "berry": "#B8437A", "lilac": "#D9C4F2",
    "lavender": "#A58BDB", "mint": "#B5EAD7", "teal": "#5FBFB0", "sky": "#A7D8F2",
    "butter": "#FFE7A3", "peach": "#FFC9A8", "coral": "#F5867A", "gold": "#F2C14E",
    "golddk": "#C98E2A", "cream": "#FFF6EE", "white": "#FFFFFF", "night": "#3D3A6B",
    "red": "#D8435F", "wine": "#8E2B4F", "silver": "#DDE3EE", "denim": "#7FA3D6",
    "emerald": "#3FA37E", "navy": "#4B5A9A", "ivory": "#FFF9E8", "plum": OUT,
}
SKIN = {  # name: (fill, shade)
    "fair": ("#F8D8C2", "#EBB89D"), "light": ("#F2C7A5", "#DFA682"),
    "tan": ("#D9A077", "#C0845C"), "brown": ("#B9805E", "#9C6546"),
    "deep": ("#8A5A40", "#6F4430"), "rosy": ("#F5CDB8", "#E2A890"),
}
HAIRC = {
    "brown": "#6B4234", "black": "#2F2236", "blonde": "#F0CE8A", "auburn": "#A6543A",
    "pink": "#F29BC0", "lilac": "#B9A0E6", "chestnut": "#8A5236", "honey": "#D9A35B",
}
MW = 4      # outline width of the model and wearables (px at 100 px/unit)
UW = 4      # outline width of interface sprites (canvas px)


def shade(c, k):
    """Mix colour c toward black (k<0) or white (k>0) by |k|."""
    c = c.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    t = 255 if k > 0 else 0
    k = abs(k)
    r, g, b = (round(v + (t - v) * k) for v in (r, g, b))
    return "#%02X%02X%02X" % (r, g, b)


# ---------------------------------------------------------------- svg writing
def f(v):
    if isinstance(v, float):
        s = "%.1f" % v
        return s[:-2] if s.endswith(".0") else s
    return str(v)


_GRADS = {}    # gradient id -> definition; ids are unique across the run
_GID = [0]


def _stops(stops):
    out = ""
    for st in stops:
        o, c = st[0], st[1]
        a = ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else ""
        out += '<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, a)
    return out


def _gid():
    _GID[0] += 1
    return "g%d" % _GID[0]


def pct(v):
    """A fraction of the shape's box as a percentage: SDL_image's rasteriser
    reads a bare gradient number as user-space pixels, not as a fraction."""
    return f(round(v * 100, 1)) + "%"


def lin(stops, x1=0, y1=0, x2=0, y2=1):
    gid = _gid()
    _GRADS[gid] = ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                   % (gid, pct(x1), pct(y1), pct(x2), pct(y2), _stops(stops)))
    return "url(#%s)" % gid


def rad(stops, cx=0.5, cy=0.5, r=0.5):
    gid = _gid()
    _GRADS[gid] = ('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                   % (gid, pct(cx), pct(cy), pct(r), _stops(stops)))
    return "url(#%s)" % gid


def _attrs(fill, stroke, sw, extra):
    a = ' fill="%s"' % (fill or "none")
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    for k, v in extra.items():
        a += ' %s="%s"' % (k.replace("_", "-"), f(v) if isinstance(v, (int, float)) else v)
    return a


def path(d, fill=None, stroke=OUT, sw=MW, **kw):
    return '<path d="%s"%s/>' % (d, _attrs(fill, stroke, sw, kw))


def circ(cx, cy, r, fill=None, stroke=OUT, sw=MW, **kw):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), _attrs(fill, stroke, sw, kw))


def ell(cx, cy, rx, ry, fill=None, stroke=OUT, sw=MW, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), _attrs(fill, stroke, sw, kw))


def rect(x, y, w, h, rx=0, fill=None, stroke=OUT, sw=MW, **kw):
    r = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), r, _attrs(fill, stroke, sw, kw))


def line(x1, y1, x2, y2, stroke=OUT, sw=MW, **kw):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (f(x1), f(y1), f(x2), f(y2), _attrs(None, stroke, sw, kw))


def poly(pts, fill=None, stroke=OUT, sw=MW, **kw):
    s = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    return '<polygon points="%s"%s/>' % (s, _attrs(fill, stroke, sw, kw))


def pline(pts, stroke=OUT, sw=MW, **kw):
    s = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    return '<polyline points="%s"%s/>' % (s, _attrs(None, stroke, sw, kw))


def g(parts, transform=None, **kw):
    a = ' transform="%s"' % transform if transform else ""
    for k, v in kw.items():
        a += ' %s="%s"' % (k.replace("_", "-"), f(v) if isinstance(v, (int, float)) else v)
    return "<g%s>%s</g>" % (a, "".join(flat(parts)))


def flat(parts):
    out = []
    for p in parts:
        if isinstance(p, (list, tuple)):
            out.extend(flat(p))
        elif p:
            out.append(p)
    return out


NAMES = {}
WEARABLES = {}


def save(group_dir, name, w, h, parts):
    """Write one sprite; names are unique across the whole assets tree."""
    assert name not in NAMES, "duplicate sprite name " + name
    d = os.path.join(ART, group_dir) if not os.path.isabs(group_dir) else group_dir
    os.makedirs(d, exist_ok=True)
    body = "".join(flat(parts))
    used = [d_ for gid, d_ in sorted(_GRADS.items()) if "url(#%s)" % gid in body]
    defs = "<defs>%s</defs>" % "".join(used) if used else ""
    s = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
         % (w, h, w, h, defs, body))
    p = os.path.join(d, name + ".svg")
    with open(p, "w") as fh:
        fh.write(s)
    NAMES[name] = p


# ---------------------------------------------------------------- smooth paths
def spath(pts, closed=True):
    """Smooth (Catmull-Rom) path through pts; a point (x, y, 'c') is a corner."""
    P_ = [(p[0], p[1]) for p in pts]
    C_ = [len(p) > 2 for p in pts]
    n = len(P_)
    T = []
    for i in range(n):
        if C_[i] or (not closed and (i == 0 or i == n - 1)):
            T.append((0.0, 0.0))
        else:
            a, b = P_[(i - 1) % n], P_[(i + 1) % n]
            T.append(((b[0] - a[0]) / 2.0, (b[1] - a[1]) / 2.0))
    d = "M%s,%s" % (f(float(P_[0][0])), f(float(P_[0][1])))
    segs = n if closed else n - 1
    for i in range(segs):
        a, b = P_[i], P_[(i + 1) % n]
        ta, tb = T[i], T[(i + 1) % n]
        if ta == (0.0, 0.0) and tb == (0.0, 0.0):
            d += "L%s,%s" % (f(float(b[0])), f(float(b[1])))
            continue
        c1 = (a[0] + ta[0] / 3, a[1] + ta[1] / 3)
        c2 = (b[0] - tb[0] / 3, b[1] - tb[1] / 3)
        d += "C%s,%s %s,%s %s,%s" % tuple(f(float(v)) for v in (c1[0], c1[1], c2[0], c2[1], b[0], b[1]))
    return d + ("Z" if closed else "")


def mirror_pts(pts, cx=300):
    return [((2 * cx - p[0]),) + tuple(p[1:]) for p in pts]


def sym(left, cx=300):
    """Closed point list from a left half (top centre .. bottom centre)."""
    right = mirror_pts(left[1:-1], cx)[::-1]
    return list(left) + right


def sympath(left, cx=300):
    return spath(sym(left, cx))


def half_width(left, y, cx=300):
    """Half width of a symmetric shape at height y from its left side points."""
    side = [p for p in left if p[0] != cx]
    for a, b in zip(side, side[1:]):
        if min(a[1], b[1]) <= y <= max(a[1], b[1]) and a[1] != b[1]:
            t = (y - a[1]) / (b[1] - a[1])
            return cx - (a[0] + (b[0] - a[0]) * t)
    return 0


def cut_below(left, yc, sag=0, cx=300):
    """Left half of the part of a shape below height yc (for hem bands)."""
    out = [(cx, yc + sag, "c")]
    side = left[1:]
    for i in range(len(side) - 1):
        a, b = side[i], side[i + 1]
        if a[1] <= yc < b[1]:
            t = (yc - a[1]) / (b[1] - a[1])
            out.append((a[0] + (b[0] - a[0]) * t, yc, "c"))
            out.extend(side[i + 1:])
            return out
    return None


def cut_above(left, yc, sag=0, cx=300):
    """Left half of the part of a shape above height yc."""
    out = []
    for i in range(len(left) - 1):
        a, b = left[i], left[i + 1]
        out.append(a)
        if a[1] <= yc < b[1]:
            t = (yc - a[1]) / (b[1] - a[1])
            out.append((a[0] + (b[0] - a[0]) * t, yc, "c"))
            out.append((cx, yc + sag, "c"))
            return out
    return None


# ================================================================ THE MODEL
# Anchors in the 600x1400 model canvas (px, y down). Written once; STYLE.md
# repeats them. Left/right mean the viewer's left/right.
A = {
    "head_top": (300, 84), "hair_top": (300, 60), "hairline": (300, 122),
    "forehead": (300, 140), "brow_l": (268, 156), "brow_r": (332, 156),
    "eye_l": (268, 183), "eye_r": (332, 183), "nose_tip": (300, 224),
    "nostril_r": (309, 224), "lips": (300, 250), "chin": (300, 284),
    "ear_l": (226, 190), "ear_r": (374, 190), "lobe_l": (228, 213), "lobe_r": (372, 213),
    "neck_base": (300, 322), "shoulder_l": (222, 340), "shoulder_r": (378, 340),
    "waist": (300, 612), "hips": (300, 730), "wrist_l": (182, 785), "wrist_r": (418, 785),
    "hand_r": (420, 842), "feet": (300, 1362),
}

TORSO_L = [(300, 262, "c"), (283, 262, "c"), (282, 300), (262, 320), (232, 332), (220, 350),
           (226, 392), (229, 440), (240, 520), (256, 600), (248, 650), (230, 690), (224, 740),
           (226, 820), (234, 920), (240, 1010), (238, 1080), (246, 1180), (262, 1296), (266, 1318, "c"),
           (288, 1318, "c"), (290, 1250), (286, 1120), (288, 1010), (292, 900), (297, 810), (300, 796, "c")]

ARM_L = [(240, 336), (222, 336), (206, 350), (200, 390), (196, 480), (188, 600), (178, 700),
         (170, 790), (166, 822), (168, 852), (178, 874), (190, 868), (197, 842), (194, 800),
         (200, 700), (212, 600), (220, 500), (226, 420), (229, 392), (236, 372)]

FACE = [(300, 84), (346, 90), (370, 126), (370, 172), (362, 222), (340, 258), (300, 284), (260, 258),
        (238, 222), (230, 172), (230, 126), (254, 90)]

EYE_LID = "M252,184 Q268,168 284,183"          # upper lid of the left eye
EYE_WHITE = "M252,184 Q268,168 284,183 Q268,195 252,184Z"
LIP_UP = "M280,250 Q289,241 296,243 Q300,245 304,243 Q311,241 320,250 Q300,254 280,250Z"
LIP_LO = "M280,250 Q300,254 320,250 Q312,263 300,264 Q288,263 280,250Z"


def mir(parts_fn):
    """Draw a left-side element and its mirror image."""
    return [parts_fn, g([parts_fn], transform="translate(600,0) scale(-1,1)")]


def arm_parts(skin):
    fill = path(spath(ARM_L), skin, None)
    edge = path(spath(ARM_L[1:-1], closed=False), None)
    return [fill, edge]


def face_features(skin, sh, eye="#6B4A3A", brow="#5A3A2E", lips="#D98C8C", variant=0):
    parts = []
    # brows
    if variant == 0:
        b = path("M250,160 Q266,146 288,155", None, brow, 5)
    else:
        b = path("M249,161 Q262,149 289,153 L288,158 Q264,155 250,164Z", brow, brow, 2)
    parts += mir(b)
    # eyes
    eyel = [path(EYE_WHITE, "#FFFFFF", None), circ(268, 183, 6.5, eye, None), circ(268, 183, 3.2, "#2B1B2A", None),
            circ(270.5, 180.5, 1.8, "#FFFFFF", None),
            path(EYE_LID + " L286,180", None, OUT, 3.2),
            path("M256,189 Q268,195 281,189", None, sh, 1.6)]
    parts += mir(g(eyel))
    # nose
    if variant == 0:
        parts.append(path("M297,200 Q295,214 291,222 Q295,228 300,227 Q305,228 309,222", None, sh, 2.6))
    else:
        parts.append(path("M296,198 Q293,214 289,221 Q293,229 300,228 Q307,229 311,221", None, sh, 2.8))
        parts.append(circ(347, 232, 2, shade(sh, -0.3), None))  # beauty mark
    # lips (make-up layers draw over these exact shapes)
    parts.append(path(LIP_UP, lips, OUT, 2))
    parts.append(path(LIP_LO, shade(lips, 0.12), OUT, 2))
    parts.append(path("M283,250 Q300,253 317,250", None, OUT, 1.6))
    # blush
    parts += mir(ell(252, 222, 12, 7, "#F49CA8", None, opacity=0.35))
    return parts


def body_parts(skin, sh, eye, brow, lips, variant, slip="#FBE6DF", shoe="#E9A3A8", hair="#5A3A2E"):
    parts = []
    parts.append(path(sympath(TORSO_L), skin, OUT))
    # knees and collarbone hints
    parts += mir(path("M262,1010 Q268,1016 276,1010", None, sh, 2))
    parts += mir(path("M262,336 Q274,342 288,340", None, sh, 2))
    parts.append(path("M284,272 Q300,298 316,272 L316,292 Q300,306 284,292Z", sh, None, opacity=0.6))
    # slip: strapless bandeau one-piece with short legs, the model is never bare
    slip_l = [(300, 420, "c"), (270, 404), (234, 404, "c"), (232, 440), (242, 520), (259, 600),
              (244, 660), (228, 720), (227, 776, "c"), (295, 792, "c"), (300, 798, "c")]
    parts.append(path(sympath(slip_l), slip, OUT))
    parts.append(path("M238,412 Q270,410 300,426 Q330,410 362,412", None, shade(slip, -0.18), 2))
    parts += mir(arm_parts(skin))
    # shoes: plain pumps
    shoe_l = [(262, 1300), (290, 1300), (293, 1338), (286, 1364), (268, 1364), (259, 1338)]
    parts += mir(path(spath(shoe_l), shoe, OUT))
    # ears then head
    ear = path("M236,166 C220,156 212,176 217,194 C220,208 226,218 236,216Z", skin, OUT)
    parts += mir(ear)
    parts += mir(path("M230,176 Q222,186 228,200", None, sh, 2))
    parts.append(path(spath(FACE), skin, OUT))
    # short sleek base hair so a model without a hair item is not bald; every hair item covers it
    parts.append(path(spath([(232, 160), (228, 122), (242, 92), (270, 74), (300, 70), (330, 74), (358, 92), (372, 122),
                             (368, 160, "c"), (356, 126), (330, 112), (300, 120, "c"), (270, 112), (244, 126),
                             (232, 160, "c")]), hair, OUT))
    parts += face_features(skin, sh, eye, brow, lips, variant)
    return parts


def player_body():
    s, sh = SKIN["fair"]
    return body_parts(s, sh, "#7A5236", "#6B4234", "#DE8E8E", 0)


def rival_body():
    s, sh = SKIN["brown"]
    return body_parts(s, sh, "#3E2A22", "#2F2236", "#B4626A", 1, slip="#E9E0F5", shoe="#B98AD0", hair="#2F2236")


# ================================================================ HAIR
def hair_cap(c, part=300, fringe=None, top=58, hl=None):
    """Crown of hair over the head top, leaving forehead, face and ears clear."""
    hi = hl or shade(c, 0.28)
    dk = shade(c, -0.25)
    p = part
    outer = [(226, 170), (219, 128), (232, 88), (262, 66), (300, top), (338, 66), (368, 88), (381, 128), (374, 170)]
    inner = [(364, 152, "c"), (354, 126), (334, 112), (p + 6, 116), (p, 124, "c"), (p - 6, 116), (266, 112),
             (246, 126), (236, 152, "c")]
    if fringe == "straight":
        inner = [(368, 150, "c"), (364, 142, "c"), (236, 142, "c"), (232, 150, "c")]
    elif fringe == "sweep":
        inner = [(366, 152, "c"), (356, 122), (320, 108), (280, 118), (250, 136), (236, 152, "c")]
    parts = [path(spath(outer + inner), c, OUT)]
    # strands
    parts.append(path("M%d,%d Q%d,84 262,76" % (p - 8, 112, (p + 262) // 2 - 6), None, hi, 3))
    parts.append(path("M%d,%d Q%d,84 338,76" % (p + 8, 112, (p + 338) // 2 + 6), None, hi, 3))
    parts.append(path("M246,120 Q240,100 256,82", None, dk, 2.5))
    return parts


def side_lock(c, length=560, wave=0, side="l"):
    """Long hair falling beside the face and over the shoulder, outside lobes and neck."""
    w = wave
    pts = [(236, 130), (212, 160), (201 - w, 220), (197 + w, 300), (190 - w, 400), (196 + w, 480),
           (206, length - 30), (216, length, "c"), (234, length - 40), (238 - w, 460), (246 + w, 390),
           (258, 332), (264, 312), (279, 298), (270, 280), (252, 262), (232, 236), (217, 204), (222, 164)]
    pts = [p for p in pts if p[1] <= length or len(p) > 2]
    shp = path(spath(pts), c, OUT)
    hl = path("M214,190 Q206,%d %d,%d" % (length // 2, 204 + w, length - 60), None, shade(c, 0.28), 3)
    parts = [shp, hl]
    return parts if side == "l" else [g(parts, transform="translate(600,0) scale(-1,1)")]


def bun(cx, cy, r, c):
    return [circ(cx, cy, r, c, OUT), path("M%s,%s Q%s,%s %s,%s" % (cx - r * .7, cy, cx, cy - r * 1.1, cx + r * .7, cy),
                                          None, shade(c, -0.25), 3),
            path("M%s,%s Q%s,%s %s,%s" % (cx - r * .5, cy + r * .45, cx, cy - r * .2, cx + r * .6, cy + r * .3),
                 None, shade(c, 0.3), 3)]


def pearls_arc(pts, r=4.5, col="#FFFFFF"):
    return [circ(x, y, r, col, OUT, 2) for x, y in pts]


def hair_01(c=HAIRC["brown"]):  # bridal: high top bun, pearl pins, soft tendrils
    return [bun(300, 46, 36, c), hair_cap(c, 300, top=62),
            pearls_arc([(272, 30), (300, 18), (328, 30)], 5),
            path("M236,150 Q228,176 238,200 Q244,214 238,232", None, c, 4)]


def hair_02(c=HAIRC["blonde"]):  # bridal: side-swept chignon at the left of the neck
    sweep = path(spath([(226, 150), (206, 180), (198, 226), (210, 262), (240, 286, "c"), (250, 262),
                        (226, 236), (218, 200), (226, 168, "c")]), c, OUT)
    return [sweep, bun(232, 272, 30, c), bun(208, 246, 22, c), hair_cap(c, 332, "sweep"),
            pearls_arc([(212, 226), (222, 246), (250, 252)], 4)]


def hair_03(c=HAIRC["auburn"]):  # bridal: braided crown
    parts = [hair_cap(c, 300, top=62)]
    for i in range(11):
        a = math.radians(200 + i * 14)
        x, y = 300 + 86 * math.cos(a), 138 + 82 * math.sin(a)
        parts.append(ell(x, y, 17, 12, shade(c, 0.1), OUT, 3, transform="rotate(%d %s %s)" % (i * 14 - 70, f(x), f(y))))
    parts.append(path("M224,150 Q214,190 226,214", None, c, 4))
    parts.append(path("M376,150 Q386,190 374,214", None, c, 4))
    return parts


def hair_04(c=HAIRC["honey"]):  # bridal: half-up, long soft waves
    return [side_lock(c, 560, 6, "l"), side_lock(c, 560, 6, "r"), hair_cap(c, 300, top=60),
            path("M262,70 Q300,96 338,70", None, shade(c, -0.25), 3)]


def hair_05(c=HAIRC["black"]):  # festive: long braid over the left shoulder, gold tassel
    parts = [path(spath([(228, 140), (210, 170), (206, 230), (226, 270, "c"), (242, 262), (222, 222), (226, 170, "c")]), c, OUT)]
    for i in range(9):
        y = 270 + i * 40
        x = 234 + 10 * math.sin(i * 0.6)
        parts.append(ell(x - 7, y, 17, 22, c, OUT, 3, transform="rotate(-25 %s %s)" % (f(x - 7), f(y))))
        parts.append(ell(x + 7, y + 20, 17, 22, shade(c, 0.08), OUT, 3, transform="rotate(25 %s %s)" % (f(x + 7), f(y + 20))))
    parts.append(rect(222, 632, 26, 14, 4, P["gold"], OUT, 3))
    for i in range(5):
        parts.append(line(226 + i * 4.5, 646, 224 + i * 5.5, 690, P["gold"], 3))
    parts.append(path(spath([(372, 140), (388, 168), (384, 200), (376, 180, "c")]), c, OUT))
    parts.append(hair_cap(c, 300))
    parts.append(pearls_arc([(252, 92), (300, 76), (348, 92)], 4, P["gold"]))
    return parts


def hair_06(c=HAIRC["chestnut"]):  # festive: sleek centre part, side bun with a white flower string
    parts = [path(spath([(374, 150), (394, 180), (402, 226), (390, 262), (360, 286, "c"), (350, 262),
                         (374, 236), (382, 200), (374, 168, "c")]), c, OUT)]
    parts += bun(370, 268, 32, c)
    for i in range(9):
        a = math.radians(150 + i * 28)
        parts.append(circ(370 + 38 * math.cos(a), 268 + 38 * math.sin(a), 6, "#FFFFFF", OUT, 2))
    parts.append(hair_cap(c, 300))
    parts.append(circ(384, 150, 9, P["rose"], OUT, 2.5))
    return parts


def hair_07(c=HAIRC["black"]):  # party: big curly cloud
    parts = []
    pts = []
    for i in range(15):
        a = math.radians(160 + i * 15.7)
        pts.append((300 + 112 * math.cos(a), 168 + 112 * math.sin(a)))
    for x, y in [(196, 214), (200, 252), (404, 214), (400, 252)]:
        pts.append((x, y))
    for x, y in pts:
        parts.append(circ(x, y, 30, c, OUT, MW))
    for x, y in pts:
        parts.append(circ(x, y, 26, c, None))
    parts.append(hair_cap(c, 300, top=60))
    for x, y in pts[::2]:
        parts.append(path("M%s,%s q8,-10 16,0" % (f(x - 8), f(y)), None, shade(c, 0.3), 3))
    return parts


def hair_08(c=HAIRC["lilac"]):  # party: glossy bob with a straight fringe
    l = [(300, 56, "c"), (250, 62), (212, 100), (198, 160), (196, 220), (202, 270, "c"), (220, 276, "c"),
         (218, 200), (228, 150), (236, 142, "c"), (300, 142, "c")]
    parts = [path(sympath(l), c, OUT)]
    parts.append(path("M236,142 L364,142", None, shade(c, -0.25), 3))
    for x in (258, 280, 320, 342):
        parts.append(line(x, 118, x + 2, 140, shade(c, -0.2), 2.5))
    parts += mir(path("M214,110 Q204,170 208,240", None, shade(c, 0.35), 4))
    return parts


def hair_09(c=HAIRC["pink"]):  # any mode: high pony with a bow
    tail = path(spath([(318, 58), (360, 26), (404, 48), (424, 130), (426, 240), (414, 340), (420, 410, "c"),
                       (398, 360), (398, 250), (392, 150), (376, 92), (340, 74)]), c, OUT)
    parts = [tail, path("M404,120 Q414,230 404,340", None, shade(c, 0.3), 3), hair_cap(c, 300, top=60)]
    parts.append(path("M300,52 L272,34 L276,70Z", P["lilac"], OUT, 3))
    parts.append(path("M318,54 L346,36 L342,72Z", P["lilac"], OUT, 3))
    parts.append(circ(309, 54, 9, P["lavender"], OUT, 3))
    return parts


def hair_10(c=HAIRC["auburn"]):  # any mode: long straight curtains with a side part
    return [side_lock(c, 620, 0, "l"), side_lock(c, 620, 0, "r"), hair_cap(c, 276, "sweep", top=58)]


HAIRS = [hair_01, hair_02, hair_03, hair_04, hair_05, hair_06, hair_07, hair_08, hair_09, hair_10]
HAIR_CROP = [170, 0, 260, 300]


# ================================================================ MAKE-UP
SHADE_L = "M252,184 Q268,168 284,183 Q285,169 269,162 Q253,160 245,172Z"


def eyeshade(top, bottom, wing=False, glitter=None, lower=None):
    fill = lin([(0, top), (1, bottom)])
    part = [path(SHADE_L, fill, None, opacity=0.9)]
    if wing:
        part.append(path("M254,183 L238,172 L252,178Z", OUT, OUT, 2))
    part.append(path(EYE_LID + " L286,180", None, OUT, 3.4))
    if lower:
        part.append(path("M256,189 Q268,195 281,189", None, lower, 2.6))
    if glitter:
        for x, y in [(258, 170), (266, 166), (274, 168), (262, 175), (278, 175)]:
            part.append(circ(x, y, 1.6, glitter, None))
    return mir(g(part))


EYESHADES = [
    lambda: eyeshade("#F6C4D8", P["rose"]),
    lambda: eyeshade("#E7D8FA", P["lavender"], wing=True),
    lambda: eyeshade("#FFF1C4", "#E2B04A", glitter="#FFFFFF"),
    lambda: eyeshade("#C6EFE6", P["teal"], lower=P["teal"]),
    lambda: eyeshade("#B993B8", "#5B3458", wing=True, lower="#5B3458"),
    lambda: eyeshade("#FFE0CC", P["coral"], glitter="#FFF6D8"),
    lambda: eyeshade("#CFE6FA", "#6E9BD8", wing=True, glitter="#FFFFFF"),
    lambda: eyeshade("#F4D0E6", P["berry"], lower=P["gold"]),
]
EYESHADE_CROP = [236, 140, 128, 70]


def lipstick(c, gloss=False, line_col=None):
    parts = [path(LIP_UP, c, OUT, 2), path(LIP_LO, shade(c, 0.1), OUT, 2),
             path("M283,250 Q300,253 317,250", None, shade(c, -0.35), 1.8)]
    if gloss:
        parts.append(path("M292,256 Q300,259 308,256", None, "#FFFFFF", 2.4, opacity=0.8))
    if line_col:
        parts.append(path(LIP_UP.replace("Z", "") + " M280,250 Q288,263 300,264 Q312,263 320,250", None, line_col, 1.6))
    return parts


LIPSTICKS = [
    lambda: lipstick("#F08FB0", True), lambda: lipstick("#D8435F"), lambda: lipstick("#C97B70", True),
    lambda: lipstick("#A83A6E"), lambda: lipstick("#F5867A", True), lambda: lipstick("#7A2E5A", False, "#4A2545"),
    lambda: lipstick("#F7A8C8", True, "#D8608E"), lambda: lipstick("#B54B3E"),
]
LIP_CROP = [272, 228, 56, 44]


# ================================================================ JEWELLERY
def gem(x, y, r, c, sw=2):
    return [circ(x, y, r, c, OUT, sw), circ(x - r * .35, y - r * .35, r * .3, "#FFFFFF", None, opacity=0.8)]


def outlined(d, col, w):
    """A line with a dark outline: drawn twice."""
    return [path(d, None, OUT, w + 3), path(d, None, col, w)]


def nose_ring(kind):
    gd = P["gold"]
    if kind == 1:  # small hoop
        return outlined("M308,226 A7,7 0 1 0 316,220", gd, 2.6)
    if kind == 2:  # stud
        return gem(310, 222, 3.6, "#FFFFFF")
    if kind == 3:  # hoop with a bead
        return [outlined("M307,227 A9,9 0 1 0 317,219", gd, 2.6), gem(317, 236, 3.2, P["rose"])]
    if kind == 4:  # bridal nath with chain to the hair
        return [outlined("M306,226 A16,16 0 1 0 322,214", gd, 3),
                path("M322,214 Q350,200 366,160", None, gd, 1.8),
                pearls_arc([(338, 250), (326, 256), (312, 254)], 2.6),
                gem(334, 207, 3, P["red"])]
    if kind == 5:  # gem cluster stud
        return [gem(310, 221, 3.2, P["red"]), gem(315, 226, 2.4, P["gold"]), gem(305, 226, 2.4, P["gold"])]
    if kind == 6:  # silver ring with a pearl drop
        return [outlined("M307,227 A8,8 0 1 0 316,220", P["silver"], 2.6), gem(314, 240, 3, "#FFFFFF")]
    return []


NOSE_CROPS = {1: [292, 208, 40, 40], 2: [296, 210, 28, 28], 3: [292, 208, 44, 44], 4: [288, 150, 90, 120],
              5: [294, 208, 34, 32], 6: [292, 208, 40, 44]}


def earring(kind):
    """Left earring at lobe (228, 213); the right one is mirrored."""
    x, y = A["lobe_l"]
    gd, gdk = P["gold"], P["golddk"]
    if kind == 1:    # pearl studs
        e = gem(x, y, 6, "#FFFFFF")
    elif kind == 2:  # gold hoops
        e = outlined("M%d,%d A16,16 0 1 0 %d,%d" % (x - 1, y, x + 1, y), gd, 3.4)
    elif kind == 3:  # jhumka bells
        e = [line(x, y, x, y + 12, gd, 2.4), gem(x, y, 4, P["red"]),
             path("M%d,%d Q%d,%d %d,%d L%d,%d Z" % (x - 13, y + 34, x, y + 2, x + 13, y + 34, x - 13, y + 34), gd, OUT, 2.5),
             pearls_arc([(x - 10, y + 38), (x - 3, y + 40), (x + 4, y + 40), (x + 11, y + 38)], 2.6)]
    elif kind == 4:  # crystal drops
        e = [line(x, y, x, y + 20, P["silver"], 2.4), gem(x, y, 3.5, "#FFFFFF"),
             path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z" % (x, y + 18, x - 11, y + 34, x, y + 44, x + 11, y + 34, x, y + 18),
                  P["sky"], OUT, 2.5)]
    elif kind == 5:  # chandelier
        e = [gem(x, y, 4, gd), path("M%d,%d L%d,%d L%d,%d Z" % (x, y + 6, x - 14, y + 30, x + 14, y + 30), gd, OUT, 2.5),
             gem(x - 14, y + 36, 3.4, P["emerald"]), gem(x, y + 40, 3.8, P["emerald"]), gem(x + 14, y + 36, 3.4, P["emerald"])]
    elif kind == 6:  # heart dangles
        e = [line(x, y, x, y + 16, gd, 2.4),
             path("M%d,%d c-10,-8 -12,-18 -4,-20 c4,-1 4,3 4,3 c0,0 0,-4 4,-3 c8,2 6,12 -4,20z" % (x, y + 36),
                  P["rose"], OUT, 2.4)]
    elif kind == 7:  # tassels
        e = [gem(x, y, 4, gd), rect(x - 4, y + 6, 8, 8, 2, gd, OUT, 2)] + \
            [line(x - 4 + i * 2.7, y + 14, x - 5 + i * 3.3, y + 44, P["berry"], 2.2) for i in range(4)]
    elif kind == 8:  # star studs
        e = [path("M%d,%d l3,6 6,1 -5,4 2,7 -6,-4 -6,4 2,-7 -5,-4 6,-1z" % (x, y - 8), gd, OUT, 2)]
    else:
        return []
    return mir(g(e))


EAR_CROP = {1: [212, 198, 32, 32], 2: [206, 196, 44, 52], 3: [208, 198, 40, 58], 4: [210, 200, 36, 62],
            5: [206, 200, 44, 58], 6: [210, 200, 36, 50], 7: [212, 200, 32, 62], 8: [214, 198, 30, 32]}


NECK_CHAIN = "M278,300 Q281,342 300,348 Q319,342 322,300"


def necklace(kind):
    gd = P["gold"]
    if kind == 1:   # pearl strand with a drop
        pts = [(300 + 22 * math.sin(t), 304 + 42 * math.sin((t + 1.5708) / 2) ** 2) for t in []]
        pts = []
        for i in range(13):
            t = -1.2 + i * 0.2
            pts.append((300 + 23 * math.sin(t), 300 + 46 * math.cos(t * 1.15)))
        return [pearls_arc(pts, 4.2), gem(300, 358, 6, "#FFFFFF")]
    if kind == 2:   # gold choker with gems
        return [path("M283,284 Q300,294 317,284 L317,298 Q300,308 283,298Z", gd, OUT, 2.5),
                gem(300, 302, 4.5, P["red"]), gem(289, 298, 3, P["emerald"]), gem(311, 298, 3, P["emerald"])]
    if kind == 3:   # fine chain with a heart
        return [outlined(NECK_CHAIN, gd, 1.6),
                path("M300,372 c-14,-10 -16,-24 -6,-26 c4,-1 6,3 6,3 c0,0 2,-4 6,-3 c10,2 8,16 -6,26z", P["rose"], OUT, 2.5)]
    if kind == 4:   # layered festive gold with coins
        parts = [outlined("M276,300 Q279,352 300,358 Q321,352 324,300", gd, 3),
                 outlined("M272,304 Q274,388 300,398 Q326,388 328,304", gd, 3)]
        for i in range(7):
            t = -0.9 + i * 0.3
            parts += gem(300 + 26 * math.sin(t), 346 + 50 * math.cos(t) ** 2 - 2, 4.6, gd)
        parts += gem(300, 404, 8, P["red"])
        return parts
    if kind == 5:   # diamond collar
        parts = [path("M280,300 Q300,340 320,300 L326,308 Q300,358 274,308Z", P["silver"], OUT, 2.5)]
        for i in range(7):
            t = -0.9 + i * 0.3
            parts += gem(300 + 24 * math.sin(t), 318 + 24 * math.cos(t) ** 3, 3.6, "#FFFFFF")
        return parts
    if kind == 6:   # long chain with a teardrop gem
        return [outlined("M276,302 Q280,392 300,402 Q320,392 324,302", gd, 1.8),
                path("M300,402 Q288,418 300,432 Q312,418 300,402Z", P["teal"], OUT, 2.5)]
    if kind == 7:   # kundan bib
        parts = [path("M279,298 Q300,336 321,298 L330,312 Q300,372 270,312Z", gd, OUT, 2.5)]
        for i in range(5):
            t = -0.8 + i * 0.4
            parts += gem(300 + 22 * math.sin(t), 330 + 16 * math.cos(t) ** 2, 4, P["emerald"] if i % 2 else P["red"])
        parts += pearls_arc([(276, 322), (286, 338), (300, 346), (314, 338), (324, 322)], 2.6)
        return parts
    return []


NECK_CROP = {1: [266, 288, 68, 80], 2: [274, 276, 52, 40], 3: [268, 292, 64, 86], 4: [262, 290, 76, 124],
             5: [266, 292, 68, 70], 6: [266, 294, 68, 144], 7: [262, 292, 76, 74]}


def head_necklace(kind):
    gd = P["gold"]
    if kind == 1:   # maang tikka
        return [outlined("M300,100 L300,128", gd, 1.8), gem(300, 102, 3, gd),
                path("M300,126 Q288,136 300,150 Q312,136 300,126Z", gd, OUT, 2.5), gem(300, 138, 4.2, P["red"]),
                pearls_arc([(292, 152), (300, 156), (308, 152)], 2.4)]
    if kind == 2:   # silver tiara
        return [path("M242,104 Q300,84 358,104 L352,112 Q300,94 248,112Z", P["silver"], OUT, 2.5),
                path("M262,96 L272,70 L284,90 L300,58 L316,90 L328,70 L338,96 Q300,84 262,96Z", P["silver"], OUT, 2.5),
                gem(300, 80, 5, P["sky"]), gem(272, 84, 3, "#FFFFFF"), gem(328, 84, 3, "#FFFFFF")]
    if kind == 3:   # matha patti: chains along the hairline
        return [outlined("M236,150 Q246,118 300,108 Q354,118 364,150", gd, 1.8),
                outlined("M246,132 Q270,116 300,116 Q330,116 354,132", gd, 1.6),
                outlined("M300,108 L300,130", gd, 1.6),
                path("M300,128 Q290,138 300,150 Q310,138 300,128Z", gd, OUT, 2.5), gem(300, 139, 3.6, P["emerald"]),
                gem(250, 126, 3, P["red"]), gem(350, 126, 3, P["red"])]
    if kind == 4:   # flower crown
        parts = []
        for i in range(9):
            a = math.radians(200 + i * 17.5)
            x, y = 300 + 84 * math.cos(a), 150 + 74 * math.sin(a)
            col = [P["blush"], P["butter"], P["lilac"]][i % 3]
            parts += [circ(x, y, 11, col, OUT, 2.5), circ(x, y, 4, P["gold"], None)]
        return parts
    if kind == 5:   # golden crown
        return [path("M254,104 L250,62 L276,84 L300,52 L324,84 L350,62 L346,104 Q300,92 254,104Z", gd, OUT, 3),
                gem(300, 84, 5.5, P["red"]), gem(270, 94, 3.5, P["sky"]), gem(330, 94, 3.5, P["sky"]),
                circ(250, 60, 4, gd, OUT, 2), circ(300, 50, 4, gd, OUT, 2), circ(350, 60, 4, gd, OUT, 2)]
    if kind == 6:   # pearl forehead band
        pts = [(300 + 64 * math.sin(t / 10.0), 124 - 14 * math.cos(t / 10.0)) for t in range(-14, 15, 2)]
        return [pearls_arc(pts, 3.4), gem(300, 120, 5, P["rose"])]
    if kind == 7:   # jewelled headband
        return [path("M232,150 Q236,70 300,64 Q364,70 368,150", None, OUT, 11),
                path("M232,150 Q236,70 300,64 Q364,70 368,150", None, P["rose"], 7),
                gem(300, 64, 6, P["butter"]), gem(260, 80, 3.5, "#FFFFFF"), gem(340, 80, 3.5, "#FFFFFF")]
    return []


HEAD_CROP = {1: [276, 92, 48, 68], 2: [236, 50, 128, 70], 3: [230, 100, 140, 58], 4: [200, 60, 200, 110],
             5: [240, 40, 120, 72], 6: [230, 100, 140, 38], 7: [224, 54, 152, 100]}


BANGLE_COLS = {1: [P["gold"]] * 3, 2: [P["red"], P["gold"], P["red"], P["gold"]], 3: [P["silver"], P["silver"]],
               4: [P["mint"], P["gold"], P["mint"]], 5: [P["rose"], P["blush"], P["rose"], P["blush"], P["rose"]],
               6: [P["gold"]], 7: [P["lavender"], P["white"], P["lavender"]]}
BANGLE_STYLE = {3: "studded", 6: "wide"}


def bangle_stack(cols, style="plain", stones=(P["red"], P["emerald"]), stud="#FFFFFF"):
    """A stack of bangles on the left wrist (mirrored on the right), one per colour:
    plain, studded with two small stones, or wide with a row of three stones."""
    x, y = A["wrist_l"]
    n = len(cols)
    parts = []
    for i, c in enumerate(cols):
        yy = y - (n - 1) * 4.5 + i * 9
        w = 14 if style == "wide" else 7
        parts += outlined("M%d,%s A17,6 0 0 0 %d,%s" % (x - 17, f(yy), x + 17, f(yy)), c, w)
        if style == "wide":
            parts += [gem(x - 8, yy + 5, 3, stones[0]), gem(x, yy + 6, 3, stones[1]), gem(x + 8, yy + 5, 3, stones[0])]
        if style == "studded":
            parts += [gem(x - 6, yy + 5, 2.4, stud), gem(x + 6, yy + 5, 2.4, stud)]
    return mir(g(parts, transform="rotate(6 %d %d)" % (x, y)))


def bangles(kind):
    cols = BANGLE_COLS.get(kind)
    return bangle_stack(cols, BANGLE_STYLE.get(kind, "plain")) if cols else []


BANGLE_CROP = [150, 750, 64, 64]


def bag(kind):
    hx, hy = A["hand_r"]
    if kind == 1:   # pearl clutch held in the hand
        return [rect(378, 836, 90, 52, 16, P["ivory"], OUT), path("M378,856 Q423,878 468,856", None, OUT_SOFT, 2.5),
                gem(423, 866, 5, P["blush"])] + pearls_arc([(384 + i * 13, 892) for i in range(7)], 3)
    if kind == 2:   # top-handle handbag
        return [outlined("M404,870 Q404,848 414,852 M436,852 Q446,848 446,870", P["golddk"], 4),
                path("M374,872 L476,872 L486,968 Q425,978 364,968Z", P["rose"], OUT),
                path("M374,872 L425,904 L476,872", None, shade(P["rose"], -0.25), 3), gem(425, 904, 6, P["gold"])]
    if kind == 3:   # festive potli pouch
        return [outlined("M412,852 Q408,868 412,882 M428,852 Q432,868 428,882", P["gold"], 3),
                path("M392,900 Q380,960 420,968 Q460,960 448,900 Q434,884 420,886 Q406,884 392,900Z", P["berry"], OUT),
                path("M398,896 L442,896", None, P["gold"], 5), gem(420, 930, 7, P["gold"]),
                gem(404, 944, 3, P["emerald"]), gem(436, 944, 3, P["emerald"])]
    if kind == 4:   # night sequin mini bag with a chain
        parts = [outlined("M408,858 Q392,880 398,902 M432,858 Q448,880 442,902", P["silver"], 2.4),
                 rect(380, 900, 80, 60, 10, P["night"], OUT)]
        for i in range(12):
            parts.append(circ(390 + (i % 4) * 20, 912 + (i // 4) * 18, 4, P["silver"], None))
        return parts
    if kind == 5:   # street mini backpack held by its top loop
        return [outlined("M412,856 Q420,842 428,856", OUT_SOFT, 4),
                rect(376, 866, 88, 104, 26, P["mint"], OUT), rect(390, 916, 60, 42, 10, shade(P["mint"], 0.3), OUT, 3),
                line(390, 930, 450, 930, OUT_SOFT, 2.5), circ(420, 892, 6, P["butter"], OUT, 2.5)]
    if kind == 6:   # red carpet minaudiere
        return [path("M384,860 L456,860 L470,888 L442,920 L398,920 L370,888Z", P["gold"], OUT),
                path("M384,860 L420,890 L456,860 M370,888 L470,888", None, P["golddk"], 2.5), gem(420, 890, 6, P["red"])]
    if kind == 7:   # heart bag
        return [outlined("M410,862 Q420,846 430,862", P["gold"], 3),
                path("M420,964 C372,932 366,884 394,878 C408,876 416,884 420,892 C424,884 432,876 446,878 C474,884 468,932 420,964Z",
                     P["red"], OUT), path("M394,894 Q390,910 398,922", None, "#FFFFFF", 3, opacity=0.6)]
    return []


BAG_CROP = {1: [366, 820, 114, 86], 2: [356, 836, 138, 146], 3: [370, 840, 100, 136], 4: [370, 846, 100, 122],
            5: [366, 836, 108, 142], 6: [360, 846, 120, 84], 7: [360, 836, 120, 136]}


# ================================================================ DRESSES
WAIST = [(300, 612, "c"), (257, 612, "c")]
SKIRTS = {
    "ball": [(236, 660), (222, 720), (212, 800), (201, 872), (150, 1000), (95, 1180), (56, 1352, "c"), (180, 1372), (300, 1378, "c")],
    "aline": [(236, 660), (222, 720), (206, 850), (174, 1100), (144, 1356, "c"), (230, 1368), (300, 1372, "c")],
    "mermaid": [(236, 660), (222, 730), (226, 850), (236, 980), (238, 1060), (212, 1200), (150, 1360, "c"), (230, 1372), (300, 1376, "c")],
    "column": [(236, 660), (222, 730), (226, 850), (232, 1000), (238, 1200), (234, 1356, "c"), (300, 1362, "c")],
    "mini": [(236, 660), (220, 730), (204, 846, "c"), (300, 852, "c")],
    "flare": [(236, 660), (216, 730), (199, 834, "c"), (300, 844, "c")],
    "midi": [(236, 660), (220, 730), (199, 880), (180, 1070, "c"), (300, 1080, "c")],
    "pencil": [(236, 660), (222, 730), (226, 850), (234, 1000), (238, 1060, "c"), (300, 1064, "c")],
    "slim": [(236, 660), (222, 730), (225, 850), (231, 1000), (235, 1200), (238, 1330, "c"), (290, 1330, "c"),
             (291, 1200), (289, 1010), (295, 880), (300, 806, "c")],
    "wide": [(236, 660), (220, 730), (212, 900), (198, 1100), (188, 1336, "c"), (297, 1336, "c"), (298, 1100),
             (299, 880), (300, 812, "c")],
    "shorts": [(236, 660), (220, 730), (214, 824, "c"), (296, 828, "c"), (300, 812, "c")],
}
NECKS = {
    "strapless": [(300, 404, "c"), (262, 398), (224, 398, "c")],
    "sweet": [(300, 416, "c"), (284, 398), (260, 393), (224, 400, "c")],
    "vneck": [(300, 420, "c"), (270, 376), (264, 330, "c"), (248, 328, "c"), (240, 362), (224, 398, "c")],
    "boat": [(300, 328, "c"), (282, 316), (258, 324), (234, 332), (219, 344, "c")],
    "scoop": [(300, 374, "c"), (276, 362), (266, 330, "c"), (238, 336), (219, 346, "c")],
    "halter": [(300, 416, "c"), (290, 362), (286, 300, "c"), (276, 302, "c"), (262, 350), (224, 400, "c")],
    "offsh": [(300, 396, "c"), (250, 382), (194, 372, "c"), (192, 406, "c"), (224, 410, "c")],
    "square": [(300, 392, "c"), (262, 392, "c"), (262, 330, "c"), (244, 330, "c"), (236, 360), (224, 398, "c")],
}
SIDE = [(223, 398), (226, 440), (237, 520), (253, 600)]
SLEEVES = {
    "long": [(240, 334), (214, 336), (203, 350), (197, 390), (193, 480), (185, 600), (175, 700), (166, 782, "c"),
             (199, 788, "c"), (203, 700), (215, 600), (223, 500), (229, 420), (232, 392), (238, 368)],
    "bell": [(240, 334), (214, 336), (203, 350), (197, 390), (193, 480), (185, 600), (168, 700), (150, 772, "c"),
             (206, 782, "c"), (203, 700), (215, 600), (223, 500), (229, 420), (232, 392), (238, 368)],
    "elbow": [(240, 334), (214, 336), (203, 350), (197, 390), (193, 480), (184, 606, "c"), (214, 610, "c"),
              (223, 500), (229, 420), (232, 392), (238, 368)],
    "puff": [(242, 334), (220, 328), (196, 344), (188, 376), (196, 408, "c"), (231, 404, "c"), (236, 370)],
    "short": [(240, 334), (214, 336), (203, 350), (195, 400), (194, 452, "c"), (228, 452, "c"), (231, 400), (238, 368)],
    "cap": [(242, 334), (214, 334), (200, 350), (198, 382, "c"), (224, 388, "c"), (236, 366)],
}


def bodice_left(neck, bottom=628):
    top = NECKS[neck]
    side = SIDE if neck != "offsh" else SIDE[1:]
    pts = list(top) + list(side)
    if bottom <= 640:
        pts.append((254, bottom, "c"))
    else:
        pts += [(246, 650), (231, 690), (224, bottom, "c")]
    pts.append((300, bottom + 4, "c"))
    return pts


def dots_in(left, y0, y1, r, col, n, seed, stroke=None):
    rnd = random.Random(seed)
    out = []
    tries = 0
    while len(out) < n and tries < n * 20:
        tries += 1
        y = rnd.uniform(y0, y1)
        hw = half_width(left, y) - r - 6
        if hw <= 0:
            continue
        x = 300 + rnd.uniform(-hw, hw)
        out.append(circ(x, y, r, col, stroke, 1.6 if stroke else 0))
    return out


def tier(left, y, col, sw=3, sag=14):
    hw = half_width(left, y) - 2
    return path("M%s,%s Q300,%s %s,%s" % (f(300 - hw), f(y), f(y + sag * 2), f(300 + hw), f(y)), None, col, sw)


def hem_points(left, step=22):
    side = [p for p in left if p[0] != 300]
    xc, yc = side[-1][0], side[-1][1]
    yb = left[-1][1]
    n = max(2, int((300 - xc) * 2 / step))
    pts = []
    for i in range(n + 1):
        x = xc + (600 - 2 * xc) * i / n
        u = (x - 300) / (300 - xc)
        pts.append((x, yc + (yb - yc) * (1 - u * u)))
    return pts


def belt(col, bow=None, y=600, h=26):
    b = [path(sympath([(300, y, "c"), (256, y, "c"), (257, y + h, "c"), (300, y + h + 2, "c")]), col, OUT, 3)]
    if bow:
        bx, by = 300 + bow, y + h / 2
        b += [path("M%s,%s l-30,-16 l0,32z" % (f(bx), f(by)), col, OUT, 3),
              path("M%s,%s l30,-16 l0,32z" % (f(bx), f(by)), col, OUT, 3),
              path("M%s,%s l-10,50 l10,-6 l8,8z" % (f(bx), f(by)), col, OUT, 3),
              circ(bx, by, 8, shade(col, -0.12), OUT, 3)]
    return b


def shoes(kind, col):
    if kind == "sneaker":
        s = [path(spath([(255, 1298), (293, 1298), (297, 1340), (294, 1368, "c"), (258, 1368, "c"), (253, 1340)]), "#FFFFFF", OUT),
             path("M255,1352 L296,1352", None, col, 5), path("M262,1318 L286,1318", None, OUT_SOFT, 2.5)]
    elif kind == "boot":
        s = [path(spath([(242, 1170, "c"), (290, 1170, "c"), (291, 1300), (297, 1346), (294, 1368, "c"),
                         (258, 1368, "c"), (256, 1330), (254, 1250)]), col, OUT),
             path("M244,1190 L289,1190", None, shade(col, 0.3), 3)]
    else:  # heel in a colour
        s = [path(spath([(262, 1300), (290, 1300), (293, 1338), (286, 1364), (268, 1364), (259, 1338)]), col, OUT),
             path("M266,1326 Q277,1320 288,1326", None, shade(col, 0.35), 2.5)]
    return mir(g(s))


def sleeve_parts(kind, col, trim=None):
    if not kind:
        return []
    pts = SLEEVES[kind]
    s = [path(spath(pts), col, OUT)]
    if trim:
        cuff = [p for p in pts if len(p) > 2]
        if len(cuff) == 2:
            (x1, y1, _), (x2, y2, _) = cuff
            s += outlined("M%s,%s L%s,%s" % (f(x1 + 2), f(y1 - 6), f(x2 - 2), f(y2 - 6)), trim, 5)
    return mir(g(s))


def dress(spec):
    """Build a dress in the body frame from a spec dict."""
    col = spec["col"]
    c2 = spec.get("c2", shade(col, -0.15))
    trim = spec.get("trim")
    parts = []
    sk = WAIST + SKIRTS[spec["skirt"]]
    fill = lin([(0, shade(col, 0.12)), (1, shade(col, -0.06))]) if spec.get("grad", True) else col
    if spec.get("train"):
        parts.append(ell(300, 1356, 262, 34, shade(col, -0.05), OUT))
    if spec.get("scallop"):
        parts += [circ(x, y, 11, spec["scallop"], OUT, 3) for x, y in hem_points(sk, 20)]
    for pre in spec.get("under", []):
        parts += pre(sk)
    parts.append(path(sympath(sk), fill, OUT))
    for band in spec.get("bands", []):
        yb, bc = band
        cb = cut_below(sk, yb, sag=(sk[-1][1] - [p for p in sk if p[0] != 300][-1][1]))
        if cb:
            parts.append(path(sympath(cb), bc, OUT, 3))
    for deco in spec.get("skirt_deco", []):
        parts += deco(sk)
    if spec.get("sleeve") and spec.get("sleeve_under", True):
        parts += sleeve_parts(spec["sleeve"], spec.get("sleeve_col", col), trim)
    if spec.get("top"):
        parts += spec["top"](spec)
    else:
        bl = bodice_left(spec.get("neck", "strapless"), spec.get("bottom", 628))
        bfill = lin([(0, shade(col, 0.18)), (1, col)]) if spec.get("grad", True) else col
        parts.append(path(sympath(bl), spec.get("bodice_col", bfill), OUT))
        for deco in spec.get("bodice_deco", []):
            parts += deco(bl)
    if spec.get("belt"):
        parts += belt(*spec["belt"])
    for deco in spec.get("deco", []):
        parts += deco()
    if spec.get("shoes"):
        parts += shoes(*spec["shoes"])
    return parts


def sequins(col, y0, y1, n=40, r=3.2, seed=1, where="skirt"):
    return lambda L: dots_in(L, y0, y1, r, col, n, seed)


def tiers(ys, col, sag=12, sw=3):
    return lambda L: [tier(L, y, col, sw, sag) for y in ys]


def fringe(col, y0, y1, step=9):
    def fn(L):
        out = []
        hw = half_width(L, y0)
        x = 300 - hw + 6
        while x < 300 + hw - 4:
            out.append(line(x, y0, x - 2, y1, col, 3))
            x += step
        return out
    return fn


def lace_v(col):
    return lambda L: [path("M%d,%d Q300,%d %d,%d" % (300 - half_width(L, y), y, y + 30, 300 + half_width(L, y), y), None, col, 2.5)
                      for y in (900, 1010, 1120, 1230) if half_width(L, y) > 0]


def flowers(pts, c1, c2):
    out = []
    for x, y in pts:
        for k in range(5):
            a = math.radians(k * 72)
            out.append(circ(x + 7 * math.cos(a), y + 7 * math.sin(a), 6, c1, OUT, 2))
        out.append(circ(x, y, 4.5, c2, OUT, 1.6))
    return out


def bodice_lace(col):
    return lambda L: [path("M%d,%d Q300,%d %d,%d" % (300 - half_width(L, y), y, y + 14, 300 + half_width(L, y), y), None, col, 2)
                      for y in (450, 500, 550) if half_width(L, y) > 0]


def stripes(col, ys, sw=8):
    return lambda L: [line(300 - half_width(L, y) + 4, y, 300 + half_width(L, y) - 4, y, col, sw)
                      for y in ys if half_width(L, y) > 6]


def center_line(col, y0, y1, sw=3):
    return lambda *a: [line(300, y0, 300, y1, col, sw)]


def buttons(col, ys, x=300):
    return lambda *a: [circ(x, y, 4.5, col, OUT, 2) for y in ys]


def pleats(col, y0, y1, n=5, spread=22):
    return lambda L: [line(300 + (i - n // 2) * spread * 0.5, y0, 300 + (i - n // 2) * spread, y1, col, 2.5) for i in range(n)]


def pallu(col, border):
    """Sari drape from the left shoulder across to the right hip."""
    def fn(spec):
        d = "M236,332 L268,322 L382,612 L372,690 L338,700Z"
        return [path(d, col, OUT), path("M268,322 L382,612", None, border, 7), path("M236,332 L338,700", None, border, 7),
                path("M382,612 L372,690 L338,700", None, border, 6)] + \
               [circ(280 + i * 14, 430 + i * 36, 3.2, border, None) for i in range(6)]
    return fn


def dupatta(col, border):
    def fn():
        return [path("M222,340 Q300,470 380,720 L350,740 Q270,520 214,372Z", col, OUT, 3, opacity=0.55),
                path("M222,340 Q300,470 380,720", None, border, 4)]
    return fn


def jacket(col, inner, length=720, lapel=True, zip_=False):
    """Open jacket over a top: the inner top shows between the panels."""
    def fn(spec):
        inner_l = bodice_left("scoop", length - 10)
        parts = [path(sympath(inner_l), inner, OUT)]
        for dec in spec.get("inner_deco", []):
            parts += dec(inner_l)
        panel = [(262, 330), (238, 336), (219, 346, "c"), (223, 398), (226, 440), (237, 520), (253, 600),
                 (246, 650), (231, 690), (224, length, "c"), (282, length + 4, "c"), (280, 560), (274, 420)]
        if zip_:
            panel = panel[:10] + [(298, length + 4, "c"), (298, 332, "c"), (282, 320)]
        parts += mir(path(spath(panel), col, OUT))
        if lapel and not zip_:
            parts += mir(path("M264,330 L252,372 L270,380 L276,440", shade(col, -0.12), OUT, 3))
        if zip_:
            parts.append(line(300, 330, 300, length, OUT_SOFT, 3))
            parts += mir(path("M262,330 Q280,346 298,340", None, OUT, 3))
        parts += sleeve_parts("long", col, spec.get("trim"))
        return parts
    return fn


def hoodie(col, length=730):
    def fn(spec):
        bl = bodice_left("boat", length)
        parts = [path("M250,324 Q300,370 350,324 Q340,300 300,300 Q260,300 250,324Z", shade(col, -0.15), OUT),
                 path(sympath(bl), col, OUT),
                 path("M258,620 L342,620 L356,700 L244,700Z", shade(col, -0.08), OUT, 3),
                 path("M262,334 Q300,362 338,334", None, OUT_SOFT, 3),
                 line(288, 344, 286, 420, OUT_SOFT, 2.5), line(312, 344, 314, 420, OUT_SOFT, 2.5),
                 path(sympath([(300, length - 14, "c"), (225, length - 14, "c"), (224, length, "c"), (300, length + 4, "c")]),
                      shade(col, -0.12), OUT, 3)]
        parts += sleeve_parts("long", col, shade(col, -0.15))
        return parts
    return fn


def D(**kw):
    return kw


SEQ = lambda c, y0, y1, n=40, seed=1, r=3.2: (lambda L: dots_in(L, y0, y1, r, c, n, seed))

DRESSES = {
    "Bridal": [
        D(skirt="ball", neck="sweet", col=P["ivory"], belt=(P["silver"],), train=True,
          skirt_deco=[SEQ("#C9D3E6", 640, 1000, 50, 3)], bodice_deco=[bodice_lace("#E4DCCB")]),
        D(skirt="mermaid", neck="vneck", col="#FFFFFF", scallop="#F3EEE6", skirt_deco=[lace_v("#E6DED2")],
          bodice_deco=[bodice_lace("#E6DED2")]),
        D(skirt="aline", neck="boat", sleeve="long", sleeve_col="#FBF4EC", col=P["cream"], belt=(P["gold"],),
          bodice_deco=[SEQ("#E8DCC8", 340, 600, 30, 7, 2.4)], skirt_deco=[SEQ("#E8DCC8", 900, 1340, 40, 8, 2.4)]),
        D(skirt="ball", neck="offsh", col=P["blush"], belt=(shade(P["blush"], -0.1), 0),
          skirt_deco=[tiers([900, 1080, 1240], shade(P["blush"], -0.18))]),
        D(skirt="column", neck="halter", col=P["ivory"], train=True,
          skirt_deco=[SEQ("#D8C9A8", 620, 1340, 70, 5, 2.6)], bodice_deco=[SEQ("#D8C9A8", 420, 600, 20, 6, 2.6)]),
        D(skirt="ball", neck="strapless", col="#FFFFFF", belt=(P["sky"],),
          skirt_deco=[tiers([860, 1000, 1140, 1270], "#DCE4F0"), SEQ("#B9C8E4", 660, 1330, 60, 9, 2.6)]),
        D(skirt="midi", neck="square", sleeve="puff", col=P["cream"], belt=(P["rose"], 0), shoes=("heel", P["rose"]),
          skirt_deco=[SEQ(P["blush"], 660, 1040, 30, 11, 4)]),
        D(skirt="aline", neck="vneck", sleeve="bell", col=P["ivory"], sleeve_col="#FFFDF6",
          deco=[lambda: flowers([(262, 614), (300, 618), (338, 614)], P["blush"], P["gold"])],
          skirt_deco=[lace_v("#E9DFC9")]),
    ],
    "Festive": [
        D(skirt="aline", neck="sweet", sleeve="elbow", col=P["rose"], c2=P["gold"], trim=P["gold"],
          bands=[(1230, P["gold"]), (1290, P["berry"])], skirt_deco=[SEQ(P["gold"], 700, 1200, 50, 12, 3.4)],
          deco=[dupatta(P["butter"], P["gold"])], belt=(P["gold"],)),
        D(skirt="aline", neck="boat", sleeve="elbow", col=P["teal"], trim=P["gold"],
          bands=[(1200, P["gold"]), (1280, P["rose"])], skirt_deco=[tiers([760, 900, 1050], P["gold"], 10, 4)],
          deco=[dupatta(P["blush"], P["gold"])], belt=(P["gold"],)),
        D(skirt="column", neck="scoop", sleeve="short", col=P["red"], trim=P["gold"], bodice_col=P["gold"],
          bands=[(1300, P["gold"])], skirt_deco=[pleats(shade(P["red"], -0.25), 760, 1340, 5, 24)],
          top=None, deco=[lambda: pallu(P["red"], P["gold"])({})]),
        D(skirt="column", neck="scoop", sleeve="short", col=P["lavender"], trim=P["gold"], bodice_col=P["butter"],
          bands=[(1300, P["gold"])], skirt_deco=[pleats(shade(P["lavender"], -0.25), 760, 1340, 5, 24),
                                                SEQ(P["gold"], 700, 1280, 40, 14, 2.8)],
          deco=[lambda: pallu(P["lavender"], P["gold"])({})]),
        D(skirt="ball", neck="scoop", sleeve="long", col=P["mint"], trim=P["gold"], belt=(P["gold"],),
          bands=[(1250, P["gold"])], skirt_deco=[tiers([820, 980, 1120], P["gold"], 16, 3)]),
        D(skirt="wide", neck="boat", sleeve="elbow", col=P["butter"], trim=P["rose"], bottom=760,
          bodice_deco=[SEQ(P["rose"], 360, 740, 24, 15, 3.4)], bands=[], deco=[dupatta(P["rose"], P["gold"])]),
        D(skirt="aline", neck="vneck", sleeve="bell", col=P["coral"], trim=P["gold"], belt=(P["gold"],),
          skirt_deco=[tiers([760, 920, 1100, 1260], P["gold"], 12, 4), SEQ(P["butter"], 660, 1330, 40, 16, 3)]),
        D(skirt="ball", neck="halter", col=P["wine"], trim=P["gold"], belt=(P["gold"],),
          bands=[(1240, P["gold"]), (1300, P["rose"])], skirt_deco=[SEQ(P["gold"], 660, 1220, 80, 17, 3.4)],
          bodice_deco=[SEQ(P["gold"], 420, 600, 18, 18, 3)], deco=[dupatta(P["gold"], P["rose"])]),
    ],
    "Party": [
        D(skirt="mini", neck="vneck", col=P["silver"], shoes=("heel", P["night"]),
          skirt_deco=[SEQ("#FFFFFF", 620, 840, 40, 21, 3.4)], bodice_deco=[SEQ("#FFFFFF", 400, 600, 24, 22, 3.4)]),
        D(skirt="flare", neck="offsh", col=P["rose"], shoes=("heel", P["rose"]),
          skirt_deco=[tiers([700, 770], shade(P["rose"], -0.2), 10)]),
        D(skirt="mini", neck="square", col=P["gold"], shoes=("heel", P["golddk"]),
          skirt_deco=[fringe(P["golddk"], 700, 760), fringe(P["golddk"], 780, 846)],
          bodice_deco=[stripes(P["golddk"], [470, 540], 3)]),
        D(skirt="midi", neck="vneck", col=P["lilac"], shoes=("heel", P["lavender"]),
          skirt_deco=[lambda L: [path("M262,640 Q250,860 230,1060", None, "#FFFFFF", 4, opacity=0.5)]]),
        D(skirt="wide", neck="halter", col=P["night"], belt=(P["silver"],),
          skirt_deco=[SEQ(P["lilac"], 640, 1320, 50, 23, 2.6)], bodice_deco=[SEQ(P["lilac"], 420, 600, 16, 24, 2.6)]),
        D(skirt="pencil", neck="boat", sleeve="long", col=P["berry"], shoes=("heel", P["berry"]),
          deco=[lambda: [path("M300,330 L300,600", None, shade(P["berry"], 0.25), 3)]]),
        D(skirt="flare", neck="sweet", col=P["navy"], belt=(P["blush"], 0), shoes=("heel", P["blush"]),
          skirt_deco=[SEQ(P["butter"], 630, 830, 30, 25, 3)]),
        D(skirt="mini", col=P["night"], shoes=("heel", P["red"]),
          top=jacket(P["night"], P["red"], 720), inner_deco=[], deco=[buttons(P["gold"], [640, 690], 276)]),
    ],
    "Street": [
        D(skirt="slim", col=P["denim"], top=hoodie(P["lilac"]), shoes=("sneaker", P["lavender"]),
          skirt_deco=[lambda L: [line(252, 900, 256, 1300, shade(P["denim"], 0.25), 3), line(348, 900, 344, 1300, shade(P["denim"], 0.25), 3)]]),
        D(skirt="mini", col=P["berry"], top=jacket(P["denim"], "#FFFFFF", 700),
          inner_deco=[stripes(P["navy"], [400, 440, 480, 520, 560, 600, 640], 5)], shoes=("boot", P["night"])),
        D(skirt="mini", neck="square", col=P["denim"], sleeve="short", sleeve_col="#FFFFFF", shoes=("sneaker", P["red"]),
          bodice_deco=[stripes(P["red"], [350, 372], 4)], deco=[lambda: [rect(270, 470, 60, 50, 8, shade(P["denim"], 0.2), OUT, 3)],
                                                                 buttons(P["gold"], [400], 264), buttons(P["gold"], [400], 336)]),
        D(skirt="mini", neck="boat", sleeve="long", col=P["mint"], bottom=700, shoes=("boot", HAIRC["chestnut"]),
          bodice_deco=[stripes(shade(P["mint"], -0.15), [420, 470, 520, 570, 620], 4)]),
        D(skirt="wide", col="#6E6A8F", top=jacket(P["butter"], "#FFFFFF", 720), shoes=("sneaker", P["butter"])),
        D(skirt="mini", col=P["red"], top=jacket(P["night"], P["blush"], 700), shoes=("boot", P["night"]),
          skirt_deco=[lambda L: [line(300 - half_width(L, y), y, 300 + half_width(L, y), y, P["wine"], 4) for y in (730, 790)] +
                      [line(x, 700, x - 6, 846, P["wine"], 4) for x in (250, 300, 350)]]),
        D(skirt="slim", col=P["rose"], top=jacket(P["rose"], "#FFFFFF", 720, zip_=True), shoes=("sneaker", P["rose"]),
          skirt_deco=[lambda L: [line(230, 760, 238, 1320, "#FFFFFF", 5), line(370, 760, 362, 1320, "#FFFFFF", 5)]]),
        D(skirt="shorts", neck="boat", sleeve="short", col=P["denim"], bodice_col=P["sky"], bottom=700,
          shoes=("sneaker", P["coral"]), bodice_deco=[lambda L: [path("M300,420 c-20,-16 -24,-36 -8,-40 c6,-1 8,5 8,5 "
                                                                    "c0,0 2,-6 8,-5 c16,4 12,24 -8,40z", P["coral"], OUT, 3)]]),
    ],
    "Carpet": [
        D(skirt="mermaid", neck="sweet", col=P["red"], train=True, skirt_deco=[SEQ("#FFB3C0", 640, 1100, 50, 31, 2.6)]),
        D(skirt="column", neck="halter", col=P["gold"], skirt_deco=[SEQ("#FFF3C4", 620, 1340, 80, 32, 2.6),
                                                                   lambda L: [path("M322,900 L318,1360", None, OUT, 3)]],
          bodice_deco=[SEQ("#FFF3C4", 420, 600, 20, 33, 2.6)]),
        D(skirt="ball", neck="offsh", col=P["emerald"], belt=(P["gold"],),
          skirt_deco=[tiers([920, 1120], shade(P["emerald"], -0.2), 18)]),
        D(skirt="mermaid", neck="vneck", col=P["silver"], skirt_deco=[SEQ("#FFFFFF", 620, 1340, 90, 34, 3)],
          bodice_deco=[SEQ("#FFFFFF", 400, 600, 24, 35, 3)]),
        D(skirt="ball", neck="strapless", col=P["blush"], train=True,
          skirt_deco=[tiers([820, 960, 1100, 1240], shade(P["blush"], -0.12), 14), SEQ("#FFFFFF", 640, 1340, 40, 36, 2.4)]),
        D(skirt="column", neck="boat", sleeve="long", col=P["night"], skirt_deco=[SEQ(P["lilac"], 620, 1340, 60, 37, 2.6)],
          bodice_deco=[SEQ(P["lilac"], 340, 600, 30, 38, 2.6)]),
        D(skirt="aline", neck="halter", col=P["wine"], belt=(P["gold"], 40), train=True),
        D(skirt="mermaid", neck="offsh", col=P["lavender"], skirt_deco=[tiers([1100, 1220], shade(P["lavender"], -0.2), 10)],
          deco=[lambda: flowers([(206, 384), (394, 384)], P["lilac"], P["gold"])]),
    ],
}
DRESS_OFFSET = {"Bridal": (0.15, -1.27), "Festive": (-0.03, -1.19), "Party": (0.05, -1.76),
                "Street": (0.15, -1.27), "Carpet": (0.15, -1.27)}


def dress_extent(spec):
    sk = WAIST + SKIRTS[spec["skirt"]]
    xs = [p[0] for p in sk]
    minx, maxy = min(xs), max(p[1] for p in sk)
    miny = min(p[1] for p in NECKS[spec.get("neck", "boat")]) if not spec.get("top") else 316
    if spec.get("sleeve") or spec.get("top"):
        sl = SLEEVES[spec.get("sleeve") or "long"]
        minx = min(minx, min(p[0] for p in sl))
        miny = min(miny, 326)
    if spec.get("neck") == "offsh":
        minx = min(minx, 192)
    if spec.get("train"):
        minx, maxy = min(minx, 38), max(maxy, 1390)
    if spec.get("deco") and any(True for _ in spec["deco"]) and spec.get("skirt") in ("column",) and "pallu" in repr(spec["deco"]):
        pass
    return minx - 10, miny - 12, maxy + 12


def dress_crop(spec, mode):
    x0, y0, y1 = dress_extent(spec)
    w = 600 - 2 * x0
    h = y1 - y0
    if w < 0.7 * h:
        w = min(600, 0.7 * h)
        x0 = 300 - w / 2
    dx, dy = DRESS_OFFSET[mode]
    tx, ty = -dx * 100, dy * 100
    return [int(round(x0 + tx)), int(round(y0 + ty)), int(round(w)), int(round(h))]


# ================================================================ MODEL OUTPUT
MW_, MH_ = 600, 1400


def write_model():
    save("model", "ModelBody", MW_, MH_, player_body())
    save("model", "ModelRival", MW_, MH_, rival_body())
    cats = [
        ("hair", "Hair", HAIRS, lambda i: HAIR_CROP),
        ("eyeshade", "EyeShade", EYESHADES, lambda i: EYESHADE_CROP),
        ("lipstick", "Lipstick", LIPSTICKS, lambda i: LIP_CROP),
    ]
    for cat, stem, fns, crop in cats:
        for i, fn in enumerate(fns, 1):
            name = "%s_%02d" % (stem, i)
            save("wearables/" + cat, name, MW_, MH_, fn())
            WEARABLES[name] = {"category": cat, "crop": crop(i)}
    jewel = [("nosering", "NoseRing", nose_ring, NOSE_CROPS), ("earrings", "Earring", earring, EAR_CROP),
             ("necklace", "Necklace", necklace, NECK_CROP), ("headnecklace", "HeadNecklace", head_necklace, HEAD_CROP),
             ("bangles", "Bangles", bangles, None), ("bag", "Bag", bag, BAG_CROP)]
    for cat, stem, fn, crops in jewel:
        i = 1
        while True:
            parts = fn(i)
            if not parts:
                break
            name = "%s_%02d" % (stem, i)
            save("wearables/" + cat, name, MW_, MH_, parts)
            WEARABLES[name] = {"category": cat, "crop": crops[i] if crops else BANGLE_CROP}
            i += 1
    for mode, specs in DRESSES.items():
        dx, dy = DRESS_OFFSET[mode]
        tr = "translate(%s,%s)" % (f(round(-dx * 100)), f(round(dy * 100)))
        for i, spec in enumerate(specs, 1):
            name = "Dress_%s_%02d" % (mode, i)
            save("wearables/dress/" + mode.lower(), name, MW_, MH_, [g(dress(spec), transform=tr)])
            WEARABLES[name] = {"category": "dress", "mode": mode, "crop": dress_crop(spec, mode)}


# ================================================================ SHAPE KIT
def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r1, r2=None, fill=P["gold"], sw=UW, n=5):
    return poly(star_pts(cx, cy, r1, r2 or r1 * 0.48, n), fill, OUT, sw)


def heart_d(cx, cy, s):
    """Heart centred near (cx, cy), about 2s wide."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
        f(float(v)) for v in (cx, cy + s * 0.9, cx - s * 1.2, cy + s * 0.1, cx - s * 1.0, cy - s * 0.9, cx - s * 0.45, cy - s * 0.85,
                              cx - s * 0.15, cy - s * 0.82, cx, cy - s * 0.55, cx, cy - s * 0.45,
                              cx, cy - s * 0.55, cx + s * 0.15, cy - s * 0.82, cx + s * 0.45, cy - s * 0.85,
                              cx + s * 1.0, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9)))


def gem_shape(cx, cy, s, col=P["sky"], sw=UW):
    """Cut gem (the game's currency) about 2s wide."""
    top = [(cx - s * 0.55, cy - s * 0.7), (cx + s * 0.55, cy - s * 0.7), (cx + s, cy - s * 0.2), (cx, cy + s * 0.85),
           (cx - s, cy - s * 0.2)]
    return [poly(top, lin([(0, shade(col, 0.35)), (1, col)]), OUT, sw),
            pline([(cx - s, cy - s * 0.2), (cx + s, cy - s * 0.2)], OUT, sw * 0.6),
            pline([(cx - s * 0.55, cy - s * 0.7), (cx - s * 0.3, cy - s * 0.2), (cx, cy + s * 0.85)], OUT, sw * 0.6),
            pline([(cx + s * 0.55, cy - s * 0.7), (cx + s * 0.3, cy - s * 0.2), (cx, cy + s * 0.85)], OUT, sw * 0.6),
            poly([(cx - s * 0.4, cy - s * 0.6), (cx - s * 0.1, cy - s * 0.6), (cx - s * 0.3, cy - s * 0.3)], "#FFFFFF", None, opacity=0.7)]


def sparkle_d(cx, cy, r, k=0.22):
    return "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(f(float(v)) for v in (
        cx, cy - r, cx + r * k, cy - r * k, cx + r, cy, cx + r * k, cy + r * k, cx, cy + r,
        cx - r * k, cy + r * k, cx - r, cy, cx - r * k, cy - r * k, cx, cy - r))


def pill(x, y, w, h, col, sw=UW, shine=True, col2=None):
    r = h / 2.0
    parts = [rect(x, y + 6, w, h, r, shade(col, -0.3), None),
             rect(x, y, w, h, r, lin([(0, shade(col, 0.25)), (1, col2 or col)]), OUT, sw)]
    if shine:
        parts.append(rect(x + r * 0.6, y + h * 0.14, w - r * 1.2, h * 0.22, h * 0.11, "#FFFFFF", None, opacity=0.45))
    return parts


def panel(w, h, col=P["cream"], frame=P["rose"], r=48, sw=UW):
    return [rect(6, 14, w - 12, h - 20, r, shade(frame, -0.35), None),
            rect(6, 6, w - 12, h - 20, r, frame, OUT, sw),
            rect(24, 24, w - 48, h - 56, r - 16, lin([(0, "#FFFFFF"), (1, col)]), OUT, sw * 0.75),
            rect(40, 34, w - 80, 10, 5, "#FFFFFF", None, opacity=0.5)]


def ribbon(w, h, col, sw=UW):
    """Banner with folded tails, spanning the whole w x h box."""
    m = h * 0.18
    body = [(w * 0.12, m), (w * 0.88, m), (w * 0.88, h - m * 1.6), (w * 0.12, h - m * 1.6)]
    tl = [(0, m * 2.2), (w * 0.16, m * 2.2), (w * 0.16, h - m * 0.6), (0, h - m * 0.6), (w * 0.05, (h + m * 1.6) / 2)]
    tr = [(w - x, y) for x, y in tl]
    dk = shade(col, -0.3)
    return [poly(tl, dk, OUT, sw), poly(tr, dk, OUT, sw),
            poly([(w * 0.12, h - m * 1.6), (w * 0.16, h - m * 0.6), (w * 0.16, h - m * 1.6)], shade(col, -0.5), OUT, sw * 0.6),
            poly([(w * 0.88, h - m * 1.6), (w * 0.84, h - m * 0.6), (w * 0.84, h - m * 1.6)], shade(col, -0.5), OUT, sw * 0.6),
            poly(body, lin([(0, shade(col, 0.25)), (1, col)]), OUT, sw),
            rect(w * 0.16, m + 8, w * 0.68, (h - m * 2.6) * 0.2, 4, "#FFFFFF", None, opacity=0.35)]


# -------- category glyphs, drawn in a 100x100 box centred at (cx, cy) scaled by s
def glyph(kind, cx=50, cy=50, s=1.0, sw=3):
    t = "translate(%s,%s) scale(%s)" % (f(cx - 50 * s), f(cy - 50 * s), f(s))
    w = sw / s
    if kind == "dress":
        e = [path("M38,12 L44,12 L50,20 L56,12 L62,12 L64,36 L60,44 L84,88 Q50,96 16,88 L40,44 L36,36Z", P["rose"], OUT, w),
             path("M36,40 L64,40", None, P["gold"], w * 1.6), path("M30,80 Q50,86 70,80", None, shade(P["rose"], -0.2), w * 0.8)]
    elif kind == "necklace":
        e = [path("M24,14 Q26,64 50,70 Q74,64 76,14", None, OUT, w * 2.2), path("M24,14 Q26,64 50,70 Q74,64 76,14", None, P["gold"], w * 1.1),
             path("M50,64 Q36,78 50,92 Q64,78 50,64Z", P["sky"], OUT, w), circ(45, 76, 3, "#FFFFFF", None)]
    elif kind == "earrings":
        e = [circ(34, 20, 6, P["gold"], OUT, w), line(34, 26, 34, 44, OUT, w), path("M34,44 Q20,66 34,80 Q48,66 34,44Z", P["rose"], OUT, w),
             circ(66, 20, 6, P["gold"], OUT, w), line(66, 26, 66, 44, OUT, w), path("M66,44 Q52,66 66,80 Q80,66 66,44Z", P["rose"], OUT, w)]
    elif kind == "bag":
        e = [path("M34,40 Q34,14 50,14 Q66,14 66,40", None, OUT, w * 2.2), path("M34,40 Q34,14 50,14 Q66,14 66,40", None, P["golddk"], w),
             path("M16,40 L84,40 L90,88 L10,88Z", P["lavender"], OUT, w), path("M16,40 L50,62 L84,40", None, OUT, w * 0.8), circ(50, 62, 5, P["gold"], OUT, w * 0.8)]
    elif kind == "hair":
        e = [path("M50,10 C20,10 12,40 14,62 C16,80 10,88 20,92 L34,92 C28,76 30,58 34,46 C42,40 58,40 66,46 C70,58 72,76 66,92 "
                  "L80,92 C90,88 84,80 86,62 C88,40 80,10 50,10Z", HAIRC["chestnut"], OUT, w),
             path("M34,46 C40,30 60,30 66,46 C60,40 40,40 34,46Z", shade(HAIRC["chestnut"], -0.2), None),
             path("M30,24 Q24,40 26,60", None, shade(HAIRC["chestnut"], 0.35), w)]
    elif kind == "eyeshade":
        e = [path("M12,56 Q50,14 88,56 Q50,84 12,56Z", "#FFFFFF", OUT, w), path("M12,56 Q50,14 88,56 Q72,24 50,22 Q26,24 12,56Z", P["lavender"], OUT, w),
             circ(50, 58, 14, "#7A5236", OUT, w * 0.8), circ(50, 58, 6, OUT, None), circ(54, 54, 3, "#FFFFFF", None),
             path("M12,56 Q50,26 88,56", None, OUT, w * 1.3)]
    elif kind == "lipstick":
        e = [rect(32, 56, 36, 36, 5, P["gold"], OUT, w), rect(36, 40, 28, 18, 3, P["silver"], OUT, w),
             path("M38,40 L38,20 Q50,4 62,14 L62,40Z", P["red"], OUT, w), path("M44,22 L44,36", None, "#FFFFFF", w, opacity=0.6)]
    elif kind == "bangles":
        e = [ell(40, 54, 26, 26, None, OUT, w * 3.2), ell(40, 54, 26, 26, None, P["gold"], w * 1.6),
             ell(62, 46, 26, 26, None, OUT, w * 3.2), ell(62, 46, 26, 26, None, P["rose"], w * 1.6)]
    elif kind == "headnecklace":
        e = [path("M14,30 Q50,6 86,30", None, OUT, w * 2.2), path("M14,30 Q50,6 86,30", None, P["gold"], w),
             line(50, 18, 50, 50, OUT, w * 2), line(50, 18, 50, 50, P["gold"], w),
             path("M50,50 Q36,66 50,86 Q64,66 50,50Z", P["gold"], OUT, w), circ(50, 68, 7, P["red"], OUT, w * 0.8)]
    elif kind == "nosering":
        e = [path("M40,10 Q36,46 24,64 Q34,78 52,74 Q60,72 64,66", None, OUT, w * 1.4),
             path("M58,70 A18,18 0 1 0 74,56", None, OUT, w * 2.6), path("M58,70 A18,18 0 1 0 74,56", None, P["gold"], w * 1.3),
             circ(74, 56, 6, P["rose"], OUT, w * 0.8)]
    elif kind == "check":
        e = [path("M20,52 L42,74 L82,28", None, OUT, w * 5), path("M20,52 L42,74 L82,28", None, "#FFFFFF", w * 2.6)]
    else:
        e = []
    return g(e, transform=t)


# ================================================================ INTERFACE
ICON_STROKE = 5


def icon_glyph(name):
    """White glyphs for the round buttons, 150x150, centred on the base."""
    W = "#FFFFFF"

    def o(d, sw=12):  # outlined white stroke
        return [path(d, None, OUT, sw + 8), path(d, None, W, sw)]
    if name == "Icon_Rate":
        return [star(75, 78, 42, 19, W, ICON_STROKE)]
    if name == "Icon_More":
        return [rect(40 + (i % 2) * 38, 40 + (i // 2) * 38, 30, 30, 8, W, OUT, ICON_STROKE) for i in range(4)]
    if name == "Icon_Privacy":
        return [path("M75,30 L112,44 Q112,98 75,120 Q38,98 38,44Z", W, OUT, ICON_STROKE),
                path("M58,74 L71,88 L94,62", None, P["rose"], 8)]
    if name in ("Icon_Sound", "Icon_SoundOff"):
        p = [path("M36,62 L54,62 L80,38 L80,112 L54,88 L36,88Z", W, OUT, ICON_STROKE)]
        if name == "Icon_Sound":
            p += o("M94,58 Q106,75 94,92", 7) + o("M104,46 Q124,75 104,104", 7)
        else:
            p += o("M94,58 L120,92", 8) + o("M120,58 L94,92", 8)
        return p
    if name in ("Icon_Music", "Icon_MusicOff"):
        p = [path("M60,40 L108,30 L108,96", None, OUT, 16), path("M60,40 L108,30 L108,96", None, W, 8),
             line(60, 40, 60, 106, OUT, 16), line(60, 40, 60, 106, W, 8),
             ell(50, 108, 14, 11, W, OUT, ICON_STROKE), ell(98, 98, 14, 11, W, OUT, ICON_STROKE)]
        if name == "Icon_MusicOff":
            p += o("M34,34 L118,118", 8)
        return p
    if name == "Icon_Exit":
        return o("M50,50 L100,100", 13) + o("M100,50 L50,100", 13)
    if name == "Icon_Back":
        return [path("M84,36 L44,75 L84,114 L84,92 L112,92 L112,58 L84,58Z", W, OUT, ICON_STROKE)]
    if name == "Icon_Next":
        return [path("M66,36 L106,75 L66,114 L66,92 L38,92 L38,58 L66,58Z", W, OUT, ICON_STROKE)]
    if name == "Icon_Preview":
        return [path("M24,75 Q75,22 126,75 Q75,128 24,75Z", W, OUT, ICON_STROKE), circ(75, 75, 20, P["lavender"], OUT, ICON_STROKE),
                circ(75, 75, 8, OUT, None), circ(81, 69, 4, W, None)]
    if name == "Icon_Submit":
        return o("M40,78 L66,104 L112,48", 14)
    return []


def write_ui():
    d = "ui"
    # The triangle sits in the left cap, clear of the label the scene writes right of it.
    save(d, "Btn_Play", 420, 160, [pill(10, 8, 400, 136, P["rose"]),
                                   poly([(62, 46), (62, 114), (118, 80)], "#FFFFFF", OUT, UW),
                                   g([path(sparkle_d(142, 34, 12), "#FFFFFF", None)]), path(sparkle_d(376, 112, 10), "#FFFFFF", None)])
    save(d, "Btn_Round", 150, 150, [circ(75, 80, 66, shade(P["rose"], -0.3), None),
                                    circ(75, 73, 66, lin([(0, shade(P["rose"], 0.3)), (1, P["rose"])]), OUT, UW),
                                    ell(75, 34, 38, 12, "#FFFFFF", None, opacity=0.4)])
    for n in ["Icon_Rate", "Icon_More", "Icon_Privacy", "Icon_Sound", "Icon_SoundOff", "Icon_Music", "Icon_MusicOff",
              "Icon_Exit", "Icon_Back", "Icon_Next", "Icon_Preview", "Icon_Submit"]:
        save(d, n, 150, 150, icon_glyph(n))
    save(d, "Icon_Video", 100, 100, [circ(50, 53, 44, shade(P["lavender"], -0.3), None), circ(50, 50, 44, P["lavender"], OUT, UW),
                                     poly([(38, 28), (38, 72), (76, 50)], "#FFFFFF", OUT, UW)])
    save(d, "Icon_Gem", 80, 80, gem_shape(40, 42, 32, P["sky"], 3.5))
    save(d, "Btn_Wide", 360, 130, pill(8, 8, 344, 108, P["lavender"]))
    save(d, "Btn_Start", 420, 160, pill(10, 8, 400, 136, P["teal"], col2=shade(P["teal"], -0.05)) +
         [path(sparkle_d(50, 50, 14), "#FFFFFF", None), path(sparkle_d(372, 110, 10), "#FFFFFF", None)])
    save(d, "GemsBarBg", 300, 90, [rect(8, 12, 284, 70, 35, shade(P["night"], -0.1), OUT, UW, opacity=0.85),
                                   rect(20, 20, 260, 16, 8, "#FFFFFF", None, opacity=0.18)])
    save(d, "Panel", 900, 600, panel(900, 600))
    save(d, "PanelSmall", 700, 360, panel(700, 360, frame=P["lavender"], r=40))
    save(d, "Bar_Bg", 800, 60, [rect(4, 6, 792, 48, 24, shade(P["night"], 0.15), OUT, UW)])
    save(d, "Bar_Fill", 800, 60, [rect(10, 12, 780, 36, 18, lin([(0, P["blush"]), (1, P["rose"])]), OUT, 3),
                                  rect(26, 16, 748, 8, 4, "#FFFFFF", None, opacity=0.5)])
    save(d, "ModeButtonBg", 900, 300, [rect(8, 18, 884, 272, 60, shade(P["lavender"], -0.35), None),
                                       rect(8, 8, 884, 272, 60, lin([(0, "#FFFFFF"), (1, P["lilac"])]), OUT, UW),
                                       circ(150, 144, 118, P["blush"], OUT, 3, opacity=0.8),
                                       rect(310, 36, 540, 14, 7, "#FFFFFF", None, opacity=0.6),
                                       path(sparkle_d(840, 230, 18), "#FFFFFF", None)])
    save(d, "CategoryBarBg", 1080, 170, [rect(-20, 10, 1120, 150, 40, lin([(0, P["lilac"]), (1, P["lavender"])]), OUT, UW),
                                         rect(20, 20, 1040, 12, 6, "#FFFFFF", None, opacity=0.45)])
    for k, n in [("dress", "Cat_Dress"), ("necklace", "Cat_Necklace"), ("earrings", "Cat_Earrings"), ("bag", "Cat_Bag"),
                 ("hair", "Cat_Hair"), ("eyeshade", "Cat_EyeShade"), ("lipstick", "Cat_Lipstick"), ("bangles", "Cat_Bangles"),
                 ("headnecklace", "Cat_HeadNecklace"), ("nosering", "Cat_NoseRing")]:
        save(d, n, 100, 100, [glyph(k, 50, 50, 0.9, 3.5)])
    save(d, "CatButtonBg", 130, 130, [circ(65, 70, 58, shade(P["lavender"], -0.3), None),
                                      circ(65, 65, 58, lin([(0, "#FFFFFF"), (1, P["blush"])]), OUT, UW)])
    save(d, "DoneMark", 44, 44, [circ(22, 22, 19, P["teal"], OUT, 3), path("M12,23 L19,30 L32,14", None, "#FFFFFF", 5)])
    save(d, "ItemSelect", 200, 200, [rect(8, 12, 184, 184, 36, shade(P["rose"], -0.3), None),
                                     rect(8, 8, 184, 184, 36, lin([(0, "#FFFFFF"), (1, P["blush"])]), OUT, 6),
                                     rect(18, 18, 164, 164, 28, None, P["rose"], 6),
                                     path(sparkle_d(168, 34, 12), P["gold"], OUT, 2)])
    save(d, "ItemUnselect", 200, 200, [rect(8, 12, 184, 184, 36, shade(P["lilac"], -0.3), None),
                                       rect(8, 8, 184, 184, 36, lin([(0, "#FFFFFF"), (1, P["cream"])]), OUT, UW)])
    save(d, "LockBadge", 80, 50, [rect(3, 5, 74, 40, 20, P["night"], OUT, 3, opacity=0.9)] +
         [g(gem_shape(22, 26, 12, P["sky"], 2))])
    save(d, "ItemPanelBg", 1080, 300, [rect(-20, 10, 1120, 280, 44, lin([(0, "#FFFFFF"), (1, P["lilac"])]), OUT, UW, opacity=0.92),
                                       rect(20, 22, 1040, 12, 6, "#FFFFFF", None, opacity=0.6)])
    save(d, "Shade", 16, 16, [rect(0, 0, 16, 16, 0, "#1E1024", None)])


# ================================================================ JUDGING
def write_judging():
    d = "judging"
    # Two columns, the player's (rose) left and the rival's (lavender) right: a name pill
    # with the running total's disc, the total's bar, and the tray of the three star
    # slots. The slots' places match the flying stars' targets in the scene; the
    # category title comes in between the pills. Flat colours only: the gradient ids of
    # the sprites written after this one stay as they are.
    jp = panel(1100, 556, col=P["blush"], frame=P["berry"], r=56)
    for x0, col, disc in ((40, P["rose"], 250), (810, P["lavender"], 850)):
        tray_x = 40 if x0 == 40 else 673
        jp += [rect(tray_x, 262, 366, 238, 36, shade(col, 0.72), OUT, 3),
               rect(x0, 34, 250, 76, 38, col, OUT, UW), rect(x0 + 20, 42, 210, 10, 5, "#FFFFFF", None, opacity=0.5),
               circ(disc, 72, 32, "#FFFFFF", OUT, 3),
               rect(x0 + 14, 144, 236, 44, 22, "#FFFFFF", OUT, 3)]
    jp += [path(heart_d(550, 380, 26), P["rose"], OUT, 3), path(heart_d(550, 440, 16), P["lavender"], OUT, 3)]
    jp += [path(sparkle_d(x, y, r), "#FFFFFF", None) for x, y, r in [(520, 300, 10), (585, 470, 12), (470, 470, 8)]]
    save(d, "JudgePanel", 1100, 556, jp)
    save(d, "StarSlot", 110, 110, [poly(star_pts(55, 58, 50, 23), shade(P["lilac"], -0.2), OUT, UW, opacity=0.9),
                                   poly(star_pts(55, 60, 36, 16), shade(P["lilac"], -0.35), None)])
    st = [poly(star_pts(55, 60, 50, 23), shade(P["golddk"], -0.2), None),
          poly(star_pts(55, 57, 50, 23), lin([(0, "#FFE9A0"), (1, P["gold"])]), OUT, UW),
          poly(star_pts(48, 46, 14, 6), "#FFFFFF", None, opacity=0.7)]
    save(d, "Star", 110, 110, st)
    save(d, "StarFly", 90, 90, [circ(45, 45, 44, rad([(0, "#FFF4C0", 0.9), (1, "#FFF4C0", 0)]), None),
                                poly(star_pts(45, 46, 38, 17), lin([(0, "#FFF1B8"), (1, P["gold"])]), OUT, 3.5)])
    for n, col in (("ScoreCard1", P["rose"]), ("ScoreCard2", P["lavender"])):
        save(d, n, 220, 200, [rect(8, 16, 204, 178, 32, shade(col, -0.35), None),
                              rect(8, 8, 204, 178, 32, lin([(0, shade(col, 0.2)), (1, col)]), OUT, UW),
                              rect(30, 44, 160, 118, 22, "#FFFFFF", OUT, 3),
                              path(heart_d(110, 26, 12), "#FFFFFF", OUT, 3)])
    for n, k, col in (("DressUpText", "dress", P["rose"]), ("MakeUpText", "lipstick", P["lavender"]),
                      ("JewelleryText", "necklace", P["teal"])):
        save(d, n, 600, 160, ribbon(600, 160, col) + [circ(300, 64, 58, "#FFFFFF", OUT, UW), glyph(k, 300, 64, 0.95, 3.5),
                                                      path(sparkle_d(170, 60, 14), "#FFFFFF", None),
                                                      path(sparkle_d(430, 60, 14), "#FFFFFF", None)])
    for n, col in (("WinnerPanel1", P["rose"]), ("WinnerPanel2", P["lavender"])):
        wp = ribbon(800, 300, col)[:]
        wp = [g(ribbon(800, 200, col), transform="translate(0,100)")]
        crown = [path("M300,150 L280,48 L340,96 L400,20 L460,96 L520,48 L500,150Z", lin([(0, "#FFE9A0"), (1, P["gold"])]), OUT, UW),
                 circ(280, 44, 10, P["gold"], OUT, 3), circ(400, 16, 11, P["gold"], OUT, 3), circ(520, 44, 10, P["gold"], OUT, 3),
                 gem(400, 110, 14, P["red"] if n == "WinnerPanel1" else P["sky"], 3), gem(340, 124, 8, "#FFFFFF", 3),
                 gem(460, 124, 8, "#FFFFFF", 3)]
        wp += crown
        # the ribbon's middle is left free for the winner's words (a text of the scene)
        wp += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(140, 60, 18), (660, 60, 18), (80, 150, 10), (720, 150, 10)]]
        save(d, n, 800, 300, wp)
    save(d, "Coin", 60, 60, gem_shape(30, 31, 25, P["sky"], 3))
    save(d, "Sparkle", 32, 32, [path(sparkle_d(16, 16, 15), "#FFFFFF", None), circ(16, 16, 4, P["butter"], None)])
    save(d, "Confetti", 24, 24, [rect(5, 2, 14, 20, 3, P["rose"], OUT, 2, transform="rotate(20 12 12)")])
    save(d, "Heart", 48, 48, [path(heart_d(24, 25, 19), P["rose"], OUT, 3), ell(16, 17, 4, 3, "#FFFFFF", None, opacity=0.7)])


# ================================================================ VERSUS
def vs_letters(fill, sw=8):
    v = [(20, 20), (78, 20), (110, 130), (142, 20), (200, 20), (140, 220), (80, 220)]
    s_d = ("M370,40 Q330,14 280,22 Q212,36 214,90 Q216,130 276,140 Q318,146 318,164 Q318,184 284,184 Q250,184 226,164 "
           "L204,206 Q240,232 290,230 Q372,226 372,160 Q372,118 310,106 Q266,98 266,82 Q266,66 292,66 Q318,66 342,82Z")
    return [g([poly(v, shade(fill, -0.4), None), path(s_d, shade(fill, -0.4), None)], transform="translate(6,10)"),
            poly(v, lin([(0, "#FFFFFF"), (1, fill)]), OUT, sw), path(s_d, lin([(0, "#FFFFFF"), (1, fill)]), OUT, sw)]


def write_versus():
    d = "versus"
    rings = [circ(130, 130, r, None, P["teal"], 6, opacity=o) for r, o in ((110, 0.35), (80, 0.55), (50, 0.8))]
    save(d, "Connecting", 260, 260, [circ(130, 130, 120, P["night"], OUT, UW)] + rings +
         [path("M130,130 L130,14 A116,116 0 0 1 230,72Z", P["mint"], None, opacity=0.5), line(130, 130, 230, 72, P["mint"], 6),
          circ(130, 130, 12, P["mint"], OUT, 3), circ(180, 90, 8, P["rose"], OUT, 2), circ(80, 170, 6, P["butter"], OUT, 2)])
    save(d, "Connected", 260, 260, [circ(130, 130, 120, P["teal"], OUT, UW), path(heart_d(130, 136, 78), P["rose"], OUT, UW),
                                    path("M86,130 L118,162 L176,100", None, OUT, 22), path("M86,130 L118,162 L176,100", None, "#FFFFFF", 12)])
    save(d, "VsMark", 400, 260, vs_letters(P["butter"]))
    burst = poly(star_pts(200, 200, 190, 130, 14), lin([(0, P["butter"]), (1, P["coral"])]), OUT, UW)
    save(d, "VsEmblem", 400, 400, [burst, circ(200, 200, 126, P["berry"], OUT, UW),
                                   g(vs_letters(P["butter"], 9), transform="translate(110,128) scale(0.47)"),
                                   path("M214,58 L170,190 L214,190 L180,340", None, "#FFFFFF", 6, opacity=0.0)])
    save(d, "IconBar", 240, 24, [rect(2, 2, 236, 20, 10, shade(P["night"], 0.2), OUT, 3)])
    save(d, "IconBarFill", 240, 24, [rect(2, 2, 236, 20, 10, lin([(0, P["mint"]), (1, P["teal"])], 0, 0, 1, 0), OUT, 3),
                                     rect(12, 5, 216, 5, 2.5, "#FFFFFF", None, opacity=0.5)])


# ================================================================ BACKGROUNDS (1125 x 2000, 100 px per unit)
BW, BH = 1125, 2000


def sky(c1, c2):
    return [rect(0, 0, BW, BH, 0, lin([(0, c1), (1, c2)]), None)]


def scatter(fn, n, seed, x0=0, y0=0, x1=BW, y1=BH):
    rnd = random.Random(seed)
    return [fn(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd) for _ in range(n)]


def spark(col="#FFFFFF", rmin=10, rmax=26, op=0.8):
    return lambda x, y, r: path(sparkle_d(x, y, r.uniform(rmin, rmax)), col, None, opacity=op)


def curtains(col, top=0):
    out = []
    for side in (0, 1):
        pts = "M0,%d L300,%d Q250,700 180,1200 Q140,1500 210,1800 L0,1800Z" % (top, top)
        dk = shade(col, -0.25)
        grp = [path(pts, lin([(0, col), (1, dk)], 0, 0, 1, 0), OUT, MW)]
        grp += [path("M%d,%d Q%d,900 %d,1780" % (x, top, x - 40, x - 70), None, dk, 8) for x in (80, 160, 240)]
        grp.append(path("M0,1180 Q120,1240 200,1200", None, P["gold"], 14))
        out.append(g(grp, transform=None if side == 0 else "translate(%d,0) scale(-1,1)" % BW))
    out.append(path("M0,0 L%d,0 L%d,150 Q%d,220 %d,150 Q%d,220 %d,150 Q%d,220 %d,150 Q%d,220 0,150Z" % (
        BW, BW, BW * 7 // 8, BW * 3 // 4, BW * 5 // 8, BW // 2, BW * 3 // 8, BW // 4, BW // 8), col, OUT, MW))
    out += [circ(x, 170, 14, P["gold"], OUT, 3) for x in range(BW // 8, BW, BW // 4)]
    return out


def beams(col, pts, op=0.18):
    return [poly(p_, col, None, opacity=op) for p_ in pts]


def garland(y, sag, c1, c2, n=18, r=18):
    out = [path("M0,%d Q%d,%d %d,%d" % (y, BW // 2, y + sag * 2, BW, y), None, P["golddk"], 4)]
    for i in range(n + 1):
        t = i / n
        x = BW * t
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        out.append(circ(x, yy, r, c1 if i % 2 else c2, OUT, 3))
    return out


def bg_mode1():
    p_ = sky("#FDEFF3", "#FFF9F0")
    for x in (140, 562, 985):
        p_ += [path("M%d,1400 L%d,520 Q%d,300 %d,520 L%d,1400Z" % (x - 150, x - 150, x, x + 150, x + 150), "#FFFFFF", OUT, MW),
               path("M%d,1380 L%d,540 Q%d,340 %d,540 L%d,1380Z" % (x - 126, x - 126, x, x + 126, x + 126), lin([(0, "#CFE8F8"), (1, "#FBEFF6")]), None),
               line(x, 360, x, 1380, "#FFFFFF", 10), line(x - 126, 900, x + 126, 900, "#FFFFFF", 10)]
    for x in (351, 774):
        p_ += [rect(x - 40, 420, 80, 1000, 0, "#FFFFFF", OUT, MW), rect(x - 56, 380, 112, 50, 10, P["cream"], OUT, MW),
               rect(x - 56, 1400, 112, 50, 10, P["cream"], OUT, MW)]
    p_ += [rect(0, 1440, BW, 560, 0, lin([(0, "#F6E6E9"), (1, "#EFD3DA")]), OUT, MW)]
    p_ += [path("M%d,2000 L%d,1440" % (x, BW // 2 + (x - BW // 2) // 4), None, "#FFFFFF", 4, opacity=0.7) for x in range(-600, 1800, 200)]
    p_ += garland(160, 120, P["blush"], "#FFFFFF", 20, 22)
    p_ += [line(562, 0, 562, 120, P["golddk"], 4), path("M462,120 L662,120 L612,210 L512,210Z", P["butter"], OUT, MW)]
    p_ += [g(gem(462 + i * 40, 230, 9, "#FFFFFF", 3)) for i in range(6)]
    p_ += scatter(spark(P["butter"], 8, 18, 0.8), 24, 1, 0, 300, BW, 1400)
    return p_


def bg_mode2():
    p_ = sky("#FFB3A7", "#FFE7A3")
    cx, cy = 562, 900
    for k, (r, n, col) in enumerate([(520, 24, "#FFD0A8"), (420, 20, P["peach"]), (320, 16, "#FFE3B8")]):
        for i in range(n):
            a = math.radians(i * 360 / n)
            x, y = cx + r * math.cos(a), cy + r * math.sin(a)
            p_.append(ell(x, y, 70 - k * 10, 34 - k * 4, col, OUT, 3, opacity=0.7,
                          transform="rotate(%s %s %s)" % (f(i * 360 / n), f(x), f(y))))
    p_ += [circ(cx, cy, 230, "#FFF1D0", OUT, MW, opacity=0.8), circ(cx, cy, 150, None, P["coral"], 6, opacity=0.5)]
    p_ += garland(80, 90, P["gold"], P["coral"], 22, 20) + garland(220, 60, "#FFA54F", P["butter"], 26, 16)
    for x in (110, 1015):
        p_ += [line(x, 0, x, 420, P["golddk"], 4), path("M%d,420 Q%d,520 %d,560 Q%d,520 %d,420Z" % (x - 50, x - 60, x, x + 60, x + 50), P["rose"], OUT, MW),
               rect(x - 50, 410, 100, 20, 6, P["gold"], OUT, 3), path("M%d,520 L%d,600" % (x, x), None, P["gold"], 6)]
    p_ += [rect(0, 1500, BW, 500, 0, lin([(0, "#F9A38C"), (1, "#EF8C7A")]), OUT, MW)]
    for i in range(7):
        x = 80 + i * 160
        p_ += [path("M%d,1560 Q%d,1520 %d,1560 L%d,1590 L%d,1590Z" % (x - 40, x, x + 40, x + 30, x - 30), P["golddk"], OUT, 3),
               path("M%d,1548 Q%d,1520 %d,1500 Q%d,1520 %d,1548Z" % (x - 8, x - 10, x, x + 10, x + 8), P["butter"], OUT, 2)]
    p_ += scatter(spark("#FFFFFF", 8, 18, 0.7), 20, 2, 0, 300, BW, 1450)
    return p_


def bg_mode3():
    p_ = sky("#2A2552", "#8E2B6F")
    p_ += beams(P["lilac"], [[(562, 160), (0, 1500), (260, 1600)], [(562, 160), (1125, 1500), (865, 1600)],
                             [(562, 160), (420, 1700), (700, 1700)]], 0.14)
    p_ += beams(P["rose"], [[(0, 0), (500, 1500), (650, 1450)], [(1125, 0), (625, 1500), (475, 1450)]], 0.12)
    p_ += scatter(lambda x, y, r: circ(x, y, r.uniform(2, 5), "#FFFFFF", None, opacity=0.7), 60, 3, 0, 0, BW, 1200)
    p_ += [line(562, 0, 562, 80, P["silver"], 5), circ(562, 170, 96, P["silver"], OUT, MW)]
    for i in range(-4, 5):
        p_.append(line(562 + i * 20, 170 - math.sqrt(max(0, 96 ** 2 - (i * 20) ** 2)), 562 + i * 20,
                       170 + math.sqrt(max(0, 96 ** 2 - (i * 20) ** 2)), shade(P["silver"], -0.2), 2))
        p_.append(line(562 - math.sqrt(max(0, 96 ** 2 - (i * 20) ** 2)), 170 + i * 20,
                       562 + math.sqrt(max(0, 96 ** 2 - (i * 20) ** 2)), 170 + i * 20, shade(P["silver"], -0.2), 2))
    p_ += [circ(530, 140, 20, "#FFFFFF", None, opacity=0.7)]
    rnd = random.Random(5)
    x = 0
    while x < BW:
        w = rnd.randint(90, 170)
        h = rnd.randint(260, 560)
        p_.append(rect(x, 1500 - h, w, h + 10, 0, "#3B2F66", OUT, MW))
        for wy in range(1500 - h + 30, 1480, 50):
            for wx in range(x + 18, x + w - 20, 34):
                if rnd.random() < 0.5:
                    p_.append(rect(wx, wy, 16, 22, 3, P["butter"], None, opacity=0.8))
        x += w
    p_ += [rect(0, 1500, BW, 500, 0, lin([(0, "#4A2E6E"), (1, "#2A2552")]), OUT, MW)]
    p_ += [ell(562, 1640, 420, 90, P["lilac"], None, opacity=0.25), ell(562, 1640, 300, 60, P["rose"], None, opacity=0.25)]
    p_ += scatter(spark(P["lilac"], 8, 20, 0.9), 16, 4, 0, 300, BW, 1400)
    return p_


def bg_mode4():
    p_ = sky("#BDE6FA", "#FDF1F6")
    p_ += [ell(200, 260, 120, 50, "#FFFFFF", None, opacity=0.9), ell(300, 240, 90, 60, "#FFFFFF", None, opacity=0.9),
           ell(880, 360, 140, 50, "#FFFFFF", None, opacity=0.9)]
    cols = [P["blush"], P["mint"], P["butter"], P["lilac"], P["peach"]]
    x = -20
    i = 0
    while x < BW:
        w = 260 if i % 2 == 0 else 220
        top = 500 + (i % 3) * 90
        c = cols[i % len(cols)]
        p_.append(rect(x, top, w, 1560 - top, 0, c, OUT, MW))
        for wy in range(top + 50, 1160, 130):
            for wx in (x + 40, x + w - 100):
                p_ += [rect(wx, wy, 60, 80, 8, "#E4F4FB", OUT, 3), line(wx + 30, wy, wx + 30, wy + 80, OUT, 2)]
        p_ += [rect(x + 20, 1240, w - 40, 300, 10, shade(c, -0.12), OUT, 3), rect(x + 40, 1270, w - 80, 200, 8, "#E4F4FB", OUT, 3)]
        aw = [path("M%d,1200 L%d,1200 L%d,1260 L%d,1260Z" % (x + 10, x + w - 10, x + w, x), P["rose"] if i % 2 else P["teal"], OUT, 3)]
        aw += [rect(x + 10 + k * (w - 20) / 6, 1200, (w - 20) / 12, 60, 0, "#FFFFFF", None, opacity=0.7) for k in range(6)]
        p_ += aw
        x += w
        i += 1
    p_ += [rect(0, 1540, BW, 120, 0, "#E9DDE8", OUT, MW), rect(0, 1660, BW, 340, 0, "#9C95B4", OUT, MW)]
    p_ += [rect(80 + k * 260, 1810, 140, 24, 8, "#FFFFFF", None, opacity=0.8) for k in range(5)]
    p_ += [rect(952, 800, 22, 760, 8, P["night"], OUT, 3), path("M963,800 Q963,740 1020,740", None, P["night"], 12),
           circ(1030, 760, 26, P["butter"], OUT, 3)]
    return p_


def bg_mode5():
    p_ = sky("#4A1F3E", "#8E2B4F")
    for yy in range(60, 1300, 180):
        for xx in range(60 + (yy // 180 % 2) * 110, BW, 220):
            p_ += [star(xx, yy, 34, 15, P["gold"], 3), ]
    p_ = [p_[0]] + [g(p_[1:], opacity=0.35)]
    p_ += [rect(0, 1280, BW, 720, 0, "#3A1630", OUT, MW)]
    p_ += [path("M440,1280 L685,1280 L1000,2000 L125,2000Z", lin([(0, "#E8506A"), (1, P["red"])]), OUT, MW),
           path("M455,1280 L210,2000 M670,1280 L915,2000", None, P["gold"], 8)]
    for x, y, s in [(270, 1320, 1.0), (855, 1320, 1.0), (160, 1620, 1.3), (965, 1620, 1.3)]:
        p_ += [rect(x - 10 * s, y, 20 * s, 200 * s, 6, P["gold"], OUT, 3), ell(x, y + 200 * s, 40 * s, 14 * s, P["golddk"], OUT, 3),
               circ(x, y, 18 * s, P["gold"], OUT, 3)]
    p_ += [path("M270,1330 Q215,1420 160,1630", None, P["wine"], 16), path("M855,1330 Q910,1420 965,1630", None, P["wine"], 16)]
    p_ += scatter(lambda x, y, r: g([circ(x, y, 40, "#FFFFFF", None, opacity=0.25), path(sparkle_d(x, y, 34), "#FFFFFF", None)]),
                  14, 6, 0, 200, BW, 1250)
    return p_


def bg_vs():
    p_ = sky("#3D3A6B", "#B8437A")
    p_ += beams("#FFFFFF", [[(300, 0), (100, 1500), (500, 1500)], [(825, 0), (625, 1500), (1025, 1500)]], 0.12)
    p_ += [rect(0, 1300, BW, 700, 0, lin([(0, "#6A3A78"), (1, "#3D2A55")]), OUT, MW),
           ell(562, 1420, 520, 110, P["lilac"], OUT, MW, opacity=0.55), ell(300, 1400, 170, 46, P["rose"], OUT, 3),
           ell(825, 1400, 170, 46, P["lavender"], OUT, 3)]
    p_ += curtains(P["berry"])
    p_ += scatter(spark("#FFFFFF", 6, 16, 0.6), 16, 7, 200, 200, BW - 200, 1200)
    return p_


def bg_splash():
    p_ = sky("#F9C6D3", "#D9C4F2")
    p_ += scatter(lambda x, y, r: path(heart_d(x, y, r.uniform(20, 60)), "#FFFFFF", None, opacity=0.25), 30, 8)
    p_ += scatter(spark("#FFFFFF", 10, 30, 0.8), 30, 9)
    p_ += [circ(562, 900, 420, "#FFFFFF", None, opacity=0.25), circ(562, 900, 320, "#FFFFFF", None, opacity=0.25)]
    return p_


def bg_menu():
    p_ = sky("#FCE4EE", "#E3D3F6")
    p_ += beams("#FFFFFF", [[(200, 0), (80, 1300), (420, 1300)], [(925, 0), (705, 1300), (1045, 1300)]], 0.3)
    p_ += [rect(0, 1150, BW, 850, 0, "#CDB6E8", OUT, MW),
           path("M470,1150 L655,1150 L960,2000 L165,2000Z", lin([(0, "#FFFFFF"), (1, P["blush"])]), OUT, MW)]
    for i in range(8):
        t = i / 7.0
        y = 1170 + (t ** 1.4) * 800
        half = 92 + t * 305
        p_ += [circ(562 - half - 10, y, 6 + 8 * t, P["butter"], OUT, 2), circ(562 + half + 10, y, 6 + 8 * t, P["butter"], OUT, 2)]
    p_ += curtains(P["rose"])
    p_ += scatter(spark("#FFFFFF", 8, 22, 0.8), 22, 10, 200, 200, BW - 200, 1100)
    return p_


def bg_selection():
    p_ = sky("#E3D3F6", "#BDE6FA")
    p_ += [poly([(x, 0), (x + 160, 0), (x - 440, 2000), (x - 600, 2000)], "#FFFFFF", None, opacity=0.18) for x in range(0, 2200, 380)]
    p_ += scatter(lambda x, y, r: circ(x, y, r.uniform(6, 18), "#FFFFFF", None, opacity=0.5), 50, 11)
    p_ += scatter(lambda x, y, r: star(x, y, r.uniform(14, 28), None, P["butter"], 3), 12, 12)
    return p_


def bg_versus():
    p_ = [rect(0, 0, BW, BH, 0, lin([(0, "#F9C6D3"), (1, P["rose"])]), None),
          path("M660,0 L%d,0 L%d,%d L420,%d L600,1050 L480,1000Z" % (BW, BW, BH, BH), lin([(0, P["lilac"]), (1, P["lavender"])]), None),
          path("M660,0 L480,1000 L600,1050 L420,2000", None, "#FFFFFF", 26), path("M660,0 L480,1000 L600,1050 L420,2000", None, OUT, 8)]
    p_ += scatter(spark("#FFFFFF", 10, 24, 0.7), 24, 13)
    return p_


def bg_loading():
    p_ = sky("#B5EAD7", "#A7D8F2")
    p_ += scatter(lambda x, y, r: path(heart_d(x, y, r.uniform(16, 44)), P["blush"], None, opacity=0.6), 26, 14)
    p_ += scatter(spark("#FFFFFF", 10, 24, 0.8), 20, 15)
    return p_


def write_bgs():
    for n, fn in [("BG_Splash", bg_splash), ("BG_Menu", bg_menu), ("BG_Selection", bg_selection), ("BG_Versus", bg_versus),
                  ("BG_Loading", bg_loading), ("Mode1Bg", bg_mode1), ("Mode2Bg", bg_mode2), ("Mode3Bg", bg_mode3),
                  ("Mode4Bg", bg_mode4), ("Mode5Bg", bg_mode5), ("VsBG", bg_vs)]:
        save("bg", n, BW, BH, fn())


# ================================================================ MODE EMBLEMS (300 x 300)
def badge(col, rim):
    return [circ(150, 158, 136, shade(rim, -0.35), None), circ(150, 150, 136, rim, OUT, 6),
            circ(150, 150, 112, lin([(0, shade(col, 0.3)), (1, col)]), OUT, 4)]


def write_emblems():
    d = "emblems"
    e1 = badge("#FFFFFF", P["blush"]) + [
        path(heart_d(92, 236, 16), P["rose"], OUT, 3), path(heart_d(212, 236, 12), P["blush"], OUT, 3),
        circ(150, 178, 46, None, OUT, 22), circ(150, 178, 46, None, P["gold"], 13),
        poly([(124, 118), (176, 118), (190, 100), (150, 84), (110, 100)], P["sky"], OUT, 4),
        path(sparkle_d(214, 96, 16), P["butter"], OUT, 2)]
    e2 = badge(P["peach"], P["coral"])
    for i in range(8):
        a = i * 45
        e2.append(ell(150, 100, 16, 36, P["butter"], OUT, 3, transform="rotate(%d 150 150)" % a))
    e2 += [circ(150, 150, 40, P["rose"], OUT, 4),
           path("M92,190 Q150,250 208,190Z", P["gold"], OUT, 4), path("M150,120 Q128,160 150,186 Q172,160 150,120Z", P["butter"], OUT, 3),
           path("M150,140 Q140,164 150,180 Q160,164 150,140Z", P["coral"], None)]
    e3 = badge(P["night"], P["lavender"]) + [line(150, 30, 150, 70, P["silver"], 4), circ(150, 150, 78, P["silver"], OUT, 4)]
    for i in range(-3, 4):
        hh = math.sqrt(78 ** 2 - (i * 22) ** 2)
        e3 += [line(150 + i * 22, 150 - hh, 150 + i * 22, 150 + hh, shade(P["silver"], -0.25), 2),
               line(150 - hh, 150 + i * 22, 150 + hh, 150 + i * 22, shade(P["silver"], -0.25), 2)]
    e3 += [circ(126, 122, 16, "#FFFFFF", None, opacity=0.8), path(sparkle_d(232, 84, 16), "#FFFFFF", None),
           path(sparkle_d(72, 214, 12), P["rose"], None)]
    e4 = badge(P["mint"], P["teal"]) + [
        path("M56,196 L68,120 L120,120 Q150,150 196,156 Q246,162 248,196 L248,212 L56,212Z", "#FFFFFF", OUT, 5),
        path("M56,196 L248,196", None, P["rose"], 10), path("M68,120 L120,120 L116,168 L62,168Z", P["lilac"], OUT, 4),
        line(132, 140, 148, 128, OUT, 4), line(150, 150, 166, 136, OUT, 4), line(170, 156, 182, 142, OUT, 4)]
    e5 = badge(P["red"], P["gold"]) + [
        path("M120,250 L180,250 L220,290 L80,290Z", P["wine"], None, opacity=0.0),
        poly([(110, 246), (190, 246), (236, 262), (64, 262)], P["wine"], OUT, 3),
        star(150, 142, 78, 36, lin([(0, "#FFF1B8"), (1, P["gold"])]), 5),
        path(sparkle_d(228, 84, 14), "#FFFFFF", None), path(sparkle_d(76, 90, 10), "#FFFFFF", None)]
    for i, e in enumerate([e1, e2, e3, e4, e5], 1):
        save(d, "Mode%d" % i, 300, 300, e)


# ================================================================ MENU
def write_menu():
    d = "menu"
    logo = [path(heart_d(300, 300, 250), lin([(0, P["blush"]), (1, P["rose"])]), OUT, 8),
            path(heart_d(300, 300, 214), None, "#FFFFFF", 6, opacity=0.6),
            glyph("dress", 300, 300, 3.4, 8),
            star(440, 140, 70, 32, lin([(0, "#FFF1B8"), (1, P["gold"])]), 7),
            path(sparkle_d(150, 150, 30), "#FFFFFF", OUT, 3), path(sparkle_d(470, 420, 22), "#FFFFFF", OUT, 3)]
    save(d, "Logo", 600, 560, [g(logo, transform="translate(0,-10)")])
    outfits = [  # (skin, dress mode, index, hair, extras)
        ("fair", "Carpet", 1, 3, [("necklace", 5), ("earrings", 4), ("bag", 6)]),
        ("brown", "Festive", 1, 5, [("necklace", 4), ("earrings", 3), ("head", 1), ("bangles", 2)]),
        ("light", "Party", 2, 9, [("necklace", 3), ("earrings", 2), ("bag", 7)]),
        ("deep", "Street", 1, 7, [("earrings", 2), ("bag", 5)]),
        ("rosy", "Bridal", 1, 1, [("necklace", 1), ("earrings", 1), ("head", 2)]),
    ]
    for i, (sk, mode, di, hi, extras) in enumerate(outfits, 1):
        s, sh = SKIN[sk]
        parts = body_parts(s, sh, "#5A3A2E", "#4A2E26", shade(s, -0.3), i % 2, slip="#FBE6DF")
        parts += EYESHADES[i % len(EYESHADES)]() + LIPSTICKS[i % len(LIPSTICKS)]()
        parts += dress(DRESSES[mode][di - 1])
        fns = {"necklace": necklace, "earrings": earring, "head": head_necklace, "bangles": bangles, "bag": bag}
        for k, v in extras:
            if k in ("necklace", "bangles", "bag"):
                parts += fns[k](v)
        parts += HAIRS[hi - 1]()
        for k, v in extras:
            if k in ("earrings", "head"):
                parts += fns[k](v)
        sc = 1100 / 1400.0
        save(d, "MenuModel%d" % i, 500, 1100, [g(parts, transform="translate(%s,0) scale(%s)" % (f(250 - 300 * sc), f(sc)))])


# ================================================================ PORTRAITS (round avatars, 260 x 260)
AV = 260
AS = 0.8            # model px -> avatar px
AX, AY = 130 - 300 * AS, 16 - 60 * AS


def circle_pt(deg, r=118, c=130):
    a = math.radians(deg)
    return c + r * math.cos(a), c + r * math.sin(a)


def avatar(skin, haircol, style, top, bg, acc, variant=0, eye="#5A3A2E"):
    s, sh = SKIN[skin]
    xf = "translate(%s,%s) scale(%s)" % (f(AX), f(AY), f(AS))
    parts = [circ(130, 130, 122, bg, OUT, 5),
             circ(130, 130, 100, "#FFFFFF", None, opacity=0.25)]
    if style in ("long", "wavy"):
        l, r = circle_pt(160), circle_pt(20)
        parts.append(path("M%s,%s C20,60 70,12 130,12 C190,12 240,60 %s,%s A118,118 0 0 1 %s,%sZ" % (
            f(r[0]), f(r[1]), f(r[0]), f(r[1]), f(l[0]), f(l[1])), haircol, OUT, 4))
        parts[-1] = path("M%s,%s C20,60 70,12 130,12 C190,12 240,60 %s,%s A118,118 0 0 1 %s,%sZ" % (
            f(l[0]), f(l[1]), f(r[0]), f(r[1]), f(l[0]), f(l[1])), haircol, OUT, 4)
    # shoulders and top, bounded by the circle's lower arc
    l, r = circle_pt(142), circle_pt(38)
    neck_l, neck_r = AX + 283 * AS, AX + 317 * AS
    ny = AY + 300 * AS
    parts.append(path("M%s,%s L%s,%s C%s,%s %s,%s %s,%s A118,118 0 0 1 %s,%s C%s,%s %s,%s %s,%s L%s,%sZ" % tuple(f(float(v)) for v in (
        neck_l, AY + 250 * AS, neck_l, ny, neck_l - 20, ny + 22, l[0] + 20, l[1] - 36, l[0], l[1],
        r[0], r[1], r[0] - 20, r[1] - 36, neck_r + 20, ny + 22, neck_r, ny, neck_r, AY + 250 * AS)), s, OUT, 4))
    parts.append(path("M%s,%s Q130,%s %s,%s C%s,%s %s,%s %s,%s A118,118 0 0 1 %s,%s C%s,%s %s,%s %s,%sZ" % tuple(f(float(v)) for v in (
        neck_l - 14, ny + 30, ny + 70, neck_r + 14, ny + 30, neck_r + 40, ny + 30, r[0] - 10, r[1] - 30, r[0], r[1],
        l[0], l[1], l[0] + 10, l[1] - 30, neck_l - 40, ny + 30, neck_l - 14, ny + 30)), top, OUT, 4))
    head = []
    ear = path("M236,166 C220,156 212,176 217,194 C220,208 226,218 236,216Z", s, OUT)
    head += mir(ear)
    head.append(path(spath(FACE), s, OUT))
    head += face_features(s, sh, eye, shade(haircol, -0.3) if haircol not in (HAIRC["pink"], HAIRC["lilac"]) else "#5A3A2E",
                          shade(s, -0.28), variant)
    head += LIPSTICKS[acc % len(LIPSTICKS)]()
    if style == "bun":
        head += [bun(300, 66, 30, haircol), hair_cap(haircol, 300, top=62)]
    elif style == "bob":
        head += hair_08()
    elif style == "curly":
        head += [g(hair_07(), transform="translate(300,176) scale(0.8) translate(-300,-176)")]
    elif style == "pony":
        head += [bun(300, 66, 28, haircol), hair_cap(haircol, 300, top=60)]
    elif style == "fringe":
        head += hair_cap(haircol, 300, "straight")
    elif style == "wavy":
        head += hair_cap(haircol, 290, "sweep")
    else:
        head += hair_cap(haircol, 300)
    if acc % 3 == 0:
        head += earring(1 + acc % 8)
    if acc % 4 == 1:
        head += head_necklace(1 + acc % 7)
    if acc % 5 == 2:
        head += nose_ring(1 + acc % 6)
    parts.append(g(head, transform=xf))
    if style in ("bob", "curly") and haircol:
        pass
    parts.append(circ(130, 130, 122, None, OUT, 6))
    return parts


def recolor_hair(parts, old, new):
    return [p_.replace(old, new) for p_ in flat(parts)]


RIVALS = [
    ("fair", "brown", "long", P["rose"], P["lilac"]), ("brown", "black", "curly", P["butter"], P["mint"]),
    ("light", "blonde", "bun", P["sky"], P["blush"]), ("deep", "black", "bob", P["coral"], P["butter"]),
    ("tan", "auburn", "wavy", P["mint"], P["sky"]), ("rosy", "pink", "pony", P["lavender"], P["mint"]),
    ("brown", "chestnut", "long", P["red"], P["peach"]), ("fair", "black", "fringe", P["teal"], P["blush"]),
    ("light", "honey", "wavy", P["berry"], P["lilac"]), ("deep", "brown", "curly", P["gold"], P["rose"]),
    ("tan", "black", "bun", P["emerald"], P["butter"]), ("rosy", "auburn", "long", P["night"], P["mint"]),
    ("fair", "lilac", "bob", P["blush"], P["sky"]), ("brown", "honey", "pony", P["sky"], P["peach"]),
    ("light", "chestnut", "fringe", P["rose"], P["lavender"]), ("deep", "pink", "long", P["butter"], P["teal"]),
    ("tan", "blonde", "wavy", P["lilac"], P["coral"]), ("rosy", "brown", "bun", P["wine"], P["blush"]),
]


def write_portraits():
    for i, (sk, hc, style, top, bg) in enumerate(RIVALS, 1):
        parts = avatar(sk, HAIRC[hc], style, top, bg, i, variant=i % 2)
        # the fixed-colour hair pieces take this rival's hair colour
        for base in (HAIRC["brown"], HAIRC["lilac"], HAIRC["black"]):
            if style in ("bun", "bob", "curly") and base != HAIRC[hc]:
                parts = recolor_hair(parts, base, HAIRC[hc])
        save(AVATARS, "Rival_%02d" % i, AV, AV, parts)
    save("portraits", "PlayerIcon", AV, AV, avatar("fair", HAIRC["brown"], "wavy", P["rose"], P["blush"], 3, 0, "#7A5236"))
    # the player's place before she has chosen a portrait: a soft silhouette on a rose disc
    col = P["rose"]
    save("portraits", "PlayerSilhouette", AV, AV, [
        circ(130, 130, 124, shade(col, 0.6), OUT, UW),
        circ(130, 104, 44, shade(col, 0.2), None, opacity=0.7),
        path("M52,214 Q58,156 130,156 Q202,156 208,214 Q176,250 130,250 Q84,250 52,214Z", shade(col, 0.2), None, opacity=0.7),
        path("M40,92 A100,100 0 0 1 88,40", None, "#FFFFFF", 8, opacity=0.45)])


# ================================================================ RESULTS
# The result screen and the chest room. World sprites at 100 px per unit; buttons and plates
# read at scale 1 on the 1080x1920 canvas too. The chest parts share one 600x600 canvas so the
# scene stacks them at one position; the win and loss banners are resources loaded by path.
BANNERS = os.path.join(ROOT, "assets", "resources", "BGs_Folder", "Png")
KEY_RES = os.path.join(ROOT, "assets", "resources")

# Chunky stroke letters for the banners, in a box 100 high: (advance width, path).
LETTERS = {
    "Y": (60, "M0,0 L30,46 L60,0 M30,46 L30,100"),
    "O": (66, "M33,0 C-11,0 -11,100 33,100 C77,100 77,0 33,0Z"),
    "U": (60, "M0,0 L0,64 Q0,100 30,100 Q60,100 60,64 L60,0"),
    "W": (80, "M0,0 L18,100 L40,36 L62,100 L80,0"),
    "I": (0, "M0,0 L0,100"),
    "N": (58, "M0,100 L0,0 L58,100 L58,0"),
    "!": (0, "M0,0 L0,62 M0,98 L0,98.5"),
    "L": (50, "M0,0 L0,100 L50,100"),
    "S": (56, "M54,14 Q46,0 28,0 Q2,0 2,26 Q2,46 28,50 Q56,54 56,76 Q56,100 28,100 Q8,100 0,86"),
    "E": (50, "M50,0 L0,0 L0,100 L50,100 M0,50 L40,50"),
    "R": (58, "M0,100 L0,0 L28,0 Q56,0 56,26 Q56,52 28,52 L0,52 M26,52 L58,100"),
    "A": (64, "M0,100 L32,0 L64,100 M13,64 L51,64"),
    "D": (60, "M0,0 L0,100 L20,100 Q60,100 60,50 Q60,0 20,0Z"),
    "T": (56, "M0,0 L56,0 M28,0 L28,100"),
    "+": (56, "M0,56 L56,56 M28,28 L28,84"),
    "1": (30, "M0,20 L30,0 L30,100"),
    " ": (10, ""),
}
LETTER_GAP = 30


def glow(cx, cy, r, col="#FFF6C8", peak=0.85, n=8):
    """A soft glow: stacked translucent discs, brightest in the centre. Drawn with plain
    opacity so it does not rely on a gradient's stop opacity."""
    a = 1 - (1 - peak) ** (1.0 / n)
    return [circ(cx, cy, r * (n - i) / float(n), col, None, opacity=round(a, 2)) for i in range(n)]


def word_width(text):
    return sum(LETTERS[c][0] for c in text) + LETTER_GAP * (len(text) - 1)


def word(text, cx, cy, h, col, sw=24):
    """The text in stroke letters centred at (cx, cy), h px tall: a drop shadow, a plum outline,
    the fill colour and a light upper stroke as the shine."""
    k = h / 100.0
    x0 = cx - word_width(text) * k / 2
    ds, x = [], x0
    for c in text:
        adv, d = LETTERS[c]
        if d:
            ds.append((x, d))
        x += (adv + LETTER_GAP) * k
    out = []
    for layer in range(4):
        for x, d in ds:
            t = "translate(%s,%s) scale(%s)" % (f(x), f(cy - h / 2.0), f(k))
            if layer == 0:
                e = path(d, None, shade(OUT, -0.2), sw + 14, transform="translate(0,9)")
            elif layer == 1:
                e = path(d, None, OUT, sw + 14)
            elif layer == 2:
                e = path(d, None, col, sw)
            else:
                e = path(d, None, "#FFFFFF", sw * 0.28, opacity=0.55, transform="translate(-3,-5)")
            out.append(g([e], transform=t))
    return out


def key_shape(cx, cy, s, col=P["gold"], rot=-40, sw=UW, heart=P["rose"]):
    """A key about 2s long: round bow with a heart gem, shaft and two teeth; turned by rot."""
    dk = shade(col, -0.3)
    w = s * 0.17
    shaft = [(-s * 0.3, -w), (s * 0.98, -w), (s * 0.98, s * 0.36), (s * 0.78, s * 0.36), (s * 0.78, w),
             (s * 0.68, w), (s * 0.68, s * 0.3), (s * 0.5, s * 0.3), (s * 0.5, w), (-s * 0.3, w)]
    parts = [poly(shaft, lin([(0, shade(col, 0.3)), (1, col)]), OUT, sw),
             circ(-s * 0.55, 0, s * 0.4, None, OUT, s * 0.2 + sw * 2),
             circ(-s * 0.55, 0, s * 0.4, None, col, s * 0.2),
             circ(-s * 0.55, 0, s * 0.4 + s * 0.1, None, dk, sw * 0.5, opacity=0.5),
             path(heart_d(-s * 0.55, s * 0.02, s * 0.2), heart, OUT, sw * 0.7),
             line(-s * 0.1, -w * 0.35, s * 0.85, -w * 0.35, "#FFFFFF", w * 0.5, opacity=0.5),
             circ(-s * 0.7, -s * 0.3, s * 0.06, "#FFFFFF", None, opacity=0.8)]
    return g(parts, transform="translate(%s,%s) rotate(%s)" % (f(cx), f(cy), f(rot)))


def round_btn(c, r, col, glyph_parts):
    """A round button in the style of Btn_Round with its white glyph drawn on it."""
    return [circ(c, c + 7, r, shade(col, -0.3), None),
            circ(c, c, r, lin([(0, shade(col, 0.3)), (1, col)]), OUT, UW),
            ell(c, c - r * 0.58, r * 0.55, r * 0.17, "#FFFFFF", None, opacity=0.4)] + glyph_parts


def white_line(d, sw):
    return [path(d, None, OUT, sw + 9), path(d, None, "#FFFFFF", sw)]


def rays(cx, cy, r, n, col, op, rot=0):
    out = []
    for i in range(n):
        a0 = math.radians(rot + i * 360.0 / n)
        a1 = math.radians(rot + (i + 0.5) * 360.0 / n)
        out.append(poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                         (cx + r * math.cos(a1), cy + r * math.sin(a1))], col, None, opacity=op))
    return out


def card(w, h, frame, inner=P["cream"], r=40):
    return [rect(8, 16, w - 16, h - 22, r, shade(frame, -0.35), None),
            rect(8, 8, w - 16, h - 22, r, lin([(0, shade(frame, 0.25)), (1, frame)]), OUT, UW),
            rect(26, 26, w - 52, h - 58, r - 14, lin([(0, "#FFFFFF"), (1, inner)]), OUT, 3),
            rect(44, 36, w - 88, 10, 5, "#FFFFFF", None, opacity=0.5)]


def dome_band(x0, x1, left, right, base, edge_y, top):
    """The outline of a band across the dome lid M(left,base) Q(left,edge_y) (mid,top)
    Q(right,edge_y) (right,base) between x0 and x1, so that its top follows the lid."""
    mid, half = (left + right) / 2.0, (right - left) / 2.0

    def lid_y(x):
        t = math.sqrt(max(0.0, (half - abs(x - mid)) / half))
        return (1 - t) ** 2 * base + 2 * (1 - t) * t * edge_y + t * t * top
    return [(x0, base)] + [(x, lid_y(x)) for x in (x0 + (x1 - x0) * i / 8.0 for i in range(9))] + [(x1, base)]


def treasure_box(open_):
    """The intro's treasure box, 520x460: berry wood, gold bands and a heart lock."""
    wood, dk, gd = P["berry"], shade(P["berry"], -0.3), P["gold"]
    p_ = [ell(260, 440, 220, 18, OUT, None, opacity=0.2)]
    if open_:
        p_ += [glow(260, 200, 200, peak=0.8),
               glow(260, 230, 150, "#FFFFFF", 0.6),
               # lid swung back: its inside, then the rim
               path("M70,212 L110,58 Q260,16 410,58 L450,212Z", lin([(0, shade(wood, -0.45)), (1, dk)]), OUT, UW),
               path("M96,196 L128,78 Q260,44 392,78 L424,196Z", shade(wood, -0.55), OUT, 3),
               path("M110,58 Q260,16 410,58", None, gd, 14), path("M110,58 Q260,16 410,58", None, OUT, 3),
               ell(260, 222, 186, 30, "#FFE7A3", OUT, UW)]
        for x, y, s, c in [(170, 206, 26, P["sky"]), (330, 200, 30, P["rose"]), (250, 186, 34, P["mint"]),
                           (214, 214, 22, P["lilac"]), (296, 216, 22, P["sky"])]:
            p_ += gem_shape(x, y, s, c, 3.5)
        p_ += [circ(x, y, 14, P["gold"], OUT, 3) for x, y in [(130, 222), (390, 222), (360, 230)]]
    # body
    p_ += [rect(50, 210, 420, 220, 26, lin([(0, shade(wood, 0.15)), (1, dk)]), OUT, UW),
           rect(70, 232, 380, 12, 6, "#FFFFFF", None, opacity=0.25)]
    p_ += [path("M%d,250 L%d,400" % (x, x), None, dk, 5, opacity=0.6) for x in (140, 380)]
    if not open_:
        p_ += [path("M50,216 Q50,70 260,64 Q470,70 470,216Z", lin([(0, shade(wood, 0.3)), (1, wood)]), OUT, UW),
               path("M92,150 Q260,96 428,150", None, "#FFFFFF", 10, opacity=0.3),
               path("M50,216 L470,216", None, OUT, UW)]
        p_ += [poly(dome_band(x - 22, x + 22, 50, 470, 216, 70, 64), lin([(0, "#FFE9A0"), (1, gd)]), OUT, 3) for x in (108, 412)]
    # gold bands, corners and studs
    for x in (108, 412):
        p_ += [rect(x - 22, 210, 44, 220, 6, lin([(0, "#FFE9A0"), (1, gd)]), OUT, 3)]
    p_ += [rect(50, 404, 420, 26, 13, P["golddk"], OUT, 3)]
    p_ += [circ(x, y, 6, P["butter"], OUT, 2) for x in (108, 412) for y in (250, 300, 350)]
    # heart lock with a keyhole
    p_ += [path(heart_d(260, 282, 50), lin([(0, "#FFE9A0"), (1, gd)]), OUT, UW),
           circ(260, 270, 12, OUT, None), poly([(252, 276), (268, 276), (264, 306), (256, 306)], OUT, None),
           ell(240, 252, 12, 7, "#FFFFFF", None, opacity=0.6)]
    p_ += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(40, 80, 18), (486, 120, 14), (470, 30, 10)]]
    return p_


CHEST = 600          # chest canvas; all chest parts are drawn in it, centred on (300, 300)
CHEST_KEYHOLE = (300, 332)
CHEST_COL = P["rose"]


def chest_body(col, open_):
    dk, gd = shade(col, -0.22), P["gold"]
    p_ = [ell(300, 536, 230, 22, OUT, None, opacity=0.22)]
    if open_:
        p_ += [glow(300, 230, 250, peak=0.85),
               path("M88,290 L124,96 Q300,46 476,96 L512,290Z", lin([(0, shade(col, -0.45)), (1, shade(col, -0.3))]), OUT, UW),
               path("M118,270 L146,118 Q300,78 454,118 L482,270Z", shade(col, -0.55), OUT, 3),
               path("M124,96 Q300,46 476,96", None, gd, 16), path("M124,96 Q300,46 476,96", None, OUT, 3),
               path("M104,300 Q120,236 200,226 Q300,196 400,226 Q480,236 496,300Z", lin([(0, "#FFF1B8"), (1, P["gold"])]), OUT, UW)]
        p_ += [circ(x, y, 16, P["gold"], OUT, 3) for x, y in [(150, 270), (452, 272), (236, 236), (372, 240)]]
        for x, y, s_, c in [(200, 250, 34, P["sky"]), (404, 246, 36, P["rose"] if col != P["rose"] else P["lilac"]),
                            (300, 214, 46, P["mint"]), (262, 262, 26, P["lilac"]), (346, 262, 24, P["sky"])]:
            p_ += gem_shape(x, y, s_, c, 3.5)
        p_ += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(120, 150, 18), (486, 168, 16), (300, 130, 12)]]
    p_ += [rect(80, 290, 440, 236, 30, lin([(0, shade(col, 0.1)), (1, dk)]), OUT, UW),
           rect(104, 312, 392, 12, 6, "#FFFFFF", None, opacity=0.3)]
    p_ += [line(80, y, 520, y, shade(col, -0.4), 4, opacity=0.45) for y in (380, 450)]
    if not open_:
        p_ += [path("M80,296 Q80,128 300,120 Q520,128 520,296Z", lin([(0, shade(col, 0.35)), (1, col)]), OUT, UW),
               path("M124,212 Q300,150 476,212", None, "#FFFFFF", 11, opacity=0.35),
               line(80, 296, 520, 296, OUT, UW)]
        p_ += [poly(dome_band(x - 26, x + 26, 80, 520, 296, 128, 120), lin([(0, "#FFE9A0"), (1, gd)]), OUT, 3) for x in (150, 450)]
    for x in (150, 450):
        p_ += [rect(x - 26, 290, 52, 236, 6, lin([(0, "#FFE9A0"), (1, gd)]), OUT, 3)]
    p_ += [rect(80, 494, 440, 32, 16, P["golddk"], OUT, 3)]
    p_ += [circ(x, y, 7, P["butter"], OUT, 2) for x in (150, 450) for y in (330, 390, 450)]
    return p_


def chest_lock():
    """The lock plate with its keyhole at CHEST_KEYHOLE; hidden when the chest drops open."""
    kx, ky = CHEST_KEYHOLE
    return [rect(kx - 52, ky - 70, 104, 128, 24, shade(P["golddk"], -0.2), None, transform="translate(0,6)"),
            rect(kx - 52, ky - 70, 104, 128, 24, lin([(0, "#FFE9A0"), (1, P["gold"])]), OUT, UW),
            circ(kx, ky - 8, 16, OUT, None), poly([(kx - 10, ky), (kx + 10, ky), (kx + 6, ky + 38), (kx - 6, ky + 38)], OUT, None),
            ell(kx - 24, ky - 50, 14, 7, "#FFFFFF", None, opacity=0.6)]


def chest_glow():
    """Light bursting from the lid seam as the chest drops open."""
    p_ = [glow(300, 290, 250, peak=0.75)]
    for r, op in ((300, 0.16), (230, 0.2), (160, 0.3)):
        p_ += [g(rays(300, 296, r, 20, "#FFF6C8", op, 180 + 360 / 80.0)[:11])]
    p_ += [ell(300, 296, 226, 22, "#FFFFFF", None, opacity=0.85), ell(300, 296, 170, 10, "#FFFFFF", None)]
    p_ += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in
           [(140, 150, 26), (460, 130, 30), (300, 60, 22), (90, 260, 16), (512, 250, 18), (220, 100, 12), (390, 86, 12)]]
    return p_


def drape(w, h, col, flip=False):
    """Half of the closing curtain: velvet folds over the full height, gold braid and fringe
    at the hem. The inner edge is the right one (the left one when flipped)."""
    dk, lt = shade(col, -0.25), shade(col, 0.28)
    n = 6
    fw = w / float(n)
    hem = h - 70
    p_ = [rect(0, 0, w, hem, 0, col, None)]
    def band(a, b, sway):  # a vertical strip between x a and b that sways with the fold
        return "M%s,0 L%s,0 C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,0Z" % tuple(f(float(v)) for v in (
            a, b, b + sway, h // 3, b - sway, 2 * h // 3, b, hem, a, hem, a - sway, 2 * h // 3, a + sway, h // 3, a))
    for i in range(n):
        x0 = i * fw
        sway = 10 if i % 2 else -10
        p_ += [path(band(x0, x0 + fw * 0.3, sway), dk, None), path(band(x0 + fw * 0.3, x0 + fw * 0.4, sway), shade(col, -0.12), None),
               path(band(x0 + fw * 0.52, x0 + fw * 0.72, sway), lt, None, opacity=0.7),
               path(band(x0 + fw * 0.58, x0 + fw * 0.64, sway), "#FFFFFF", None, opacity=0.25)]
    scallop = "M0,%d " % hem + " ".join("Q%s,%d %s,%d" % (f(i * fw + fw / 2), hem + 44, f((i + 1) * fw), hem) for i in range(n))
    p_ += [path(scallop + " L%d,0 L0,0Z" % w, None, OUT, MW),
           path(scallop, None, P["gold"], 20), path(scallop, None, OUT, 3, transform="translate(0,11)"),
           path(scallop, None, P["golddk"], 4, transform="translate(0,-8)")]
    p_ += [circ(i * fw + fw / 2, hem + 36, 9, P["gold"], OUT, 2.5) for i in range(n)]
    p_ += [rect(0, 0, w, 16, 0, OUT, None, opacity=0.35), line(w - 3, 0, w - 3, hem, OUT, 6)]
    return [g(p_, transform="translate(%d,0) scale(-1,1)" % w)] if flip else p_


def bg_result():
    p_ = sky("#FCE4EE", "#D9C4F2")
    p_ += rays(562, 780, 1400, 20, "#FFFFFF", 0.2, -90)
    p_ += [circ(562, 780, 460, "#FFFFFF", None, opacity=0.18), circ(562, 780, 330, "#FFFFFF", None, opacity=0.22)]
    # stage floor with a spotlight
    p_ += [path("M0,1330 Q562,1270 1125,1330 L1125,2000 L0,2000Z", lin([(0, "#CDB6E8"), (1, "#A58BDB")]), OUT, MW),
           ell(562, 1560, 430, 110, "#FFFFFF", None, opacity=0.3), ell(562, 1560, 300, 70, "#FFFFFF", None, opacity=0.3)]
    p_ += [path("M%d,2000 L%d,1330" % (x, 562 + (x - 562) // 3), None, "#FFFFFF", 4, opacity=0.35) for x in range(-500, 1700, 180)]
    # side drapes tied back, and a scalloped valance
    for side in (0, 1):
        d = [path("M0,0 L170,0 Q120,560 64,900 Q40,1060 96,1290 L0,1290Z", P["berry"], OUT, MW),
             path("M56,0 Q40,600 24,1280", None, shade(P["berry"], -0.3), 7), path("M116,0 Q90,560 58,880", None, shade(P["berry"], -0.3), 7),
             path("M0,900 Q60,940 110,890", None, P["gold"], 14), circ(112, 888, 14, P["gold"], OUT, 3)]
        p_.append(g(d, transform=None if side == 0 else "translate(%d,0) scale(-1,1)" % BW))
    val = "M0,0 L%d,0 L%d,70 " % (BW, BW) + " ".join("Q%s,120 %s,70" % (f(BW - (i + 0.5) * BW / 9.0), f(BW - (i + 1) * BW / 9.0)) for i in range(9)) + " Z"
    p_ += [path(val, lin([(0, shade(P["berry"], 0.15)), (1, P["berry"])]), OUT, MW)]
    p_ += [circ((i + 0.5) * BW / 9.0, 96, 10, P["gold"], OUT, 3) for i in range(9)]
    p_ += garland(1290, 14, P["gold"], P["blush"], 24, 12)
    p_ += scatter(spark("#FFFFFF", 10, 24, 0.8), 22, 21, 150, 240, BW - 150, 1250)
    p_ += scatter(lambda x, y, r: path(heart_d(x, y, r.uniform(14, 26)), "#FFFFFF", None, opacity=0.35), 12, 22, 160, 250, BW - 160, 1250)
    return p_


def bg_chest_room():
    p_ = sky("#3D3A6B", "#6E2A5E")
    for yy in range(280, 1900, 170):
        for xx in range(70 + (yy // 170 % 2) * 95, BW, 190):
            p_.append(star(xx, yy, 22, 10, P["gold"], 2))
    p_ = [p_[0]] + [g(p_[1:], opacity=0.18)]
    p_ += [circ(562, 1100, 560, "#FFFFFF", None, opacity=0.06), circ(562, 1100, 400, "#FFFFFF", None, opacity=0.06)]
    # vault arch behind the chests
    p_ += [path("M90,1820 L90,560 Q90,360 562,340 Q1035,360 1035,560 L1035,1820Z", shade(P["night"], 0.1), OUT, MW, opacity=0.85),
           path("M120,1800 L120,570 Q120,390 562,372 Q1005,390 1005,570 L1005,1800Z", None, P["gold"], 6, opacity=0.8)]
    p_ += [rect(0, 1820, BW, 180, 0, lin([(0, "#4A2E6E"), (1, "#2A2552")]), OUT, MW)]
    # title ribbon, above the key bar and the gem counter (art y 172 to 248)
    p_ += [g(ribbon(700, 160, P["berry"]), transform="translate(212,6)")] + word("TREASURE", 562, 80, 72, P["butter"], 20)
    p_ += scatter(spark(P["butter"], 8, 20, 0.85), 18, 23, 110, 420, BW - 110, 1780)
    return p_


def write_results():
    d = "results"
    save(d, "BG_Result", BW, BH, bg_result())
    save(d, "BG_ChestRoom", BW, BH, bg_chest_room())

    # avatar frames: the icon (260x260, round) sits on the centre; with no icon the frame shows
    # its own soft silhouette, so it still looks finished
    for n, col, top in (("AvatarFrame1", P["rose"], "heart"), ("AvatarFrame2", P["lavender"], "star")):
        lt = shade(col, 0.55)
        fr = [circ(170, 178, 158, shade(col, -0.35), None),
              circ(170, 170, 158, lin([(0, shade(col, 0.3)), (1, col)]), OUT, UW),
              circ(170, 170, 130, lin([(0, "#FFFFFF"), (1, lt)]), OUT, 3),
              circ(170, 146, 42, shade(col, 0.3), None, opacity=0.55),
              path("M96,262 Q100,196 170,196 Q240,196 244,262 Q210,298 170,298 Q130,298 96,262Z", shade(col, 0.3), None, opacity=0.55),
              path("M62,110 A124,124 0 0 1 120,56", None, "#FFFFFF", 8, opacity=0.45)]
        fr += [circ(170 + 144 * math.cos(math.radians(a)), 170 + 144 * math.sin(math.radians(a)), 6, P["gold"], OUT, 2)
               for a in range(30, 360, 30) if a != 270]
        if top == "heart":
            fr += [path(heart_d(170, 22, 20), lin([(0, "#FFFFFF"), (1, P["blush"])]), OUT, 3)]
        else:
            fr += [star(170, 22, 22, 10, lin([(0, "#FFF1B8"), (1, P["gold"])]), 3)]
        fr += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(300, 60, 14), (42, 290, 10)]]
        save(d, n, 340, 340, fr)

    # name and score plates: the game writes the texts on the cream insides
    for i, col in ((1, P["rose"]), (2, P["lavender"])):
        save(d, "NamePlate%d" % i, 420, 100, pill(8, 6, 404, 82, col, shine=False) +
             [rect(28, 16, 364, 56, 28, lin([(0, "#FFFFFF"), (1, P["cream"])]), OUT, 3),
              path(heart_d(50, 45, 9), col, OUT, 2), path(heart_d(370, 45, 9), col, OUT, 2),
              rect(60, 12, 300, 5, 2.5, "#FFFFFF", None, opacity=0.5)])
        save(d, "ScorePlate%d" % i, 280, 130, [rect(8, 16, 264, 104, 34, shade(col, -0.35), None),
                                               rect(8, 8, 264, 104, 34, lin([(0, shade(col, 0.2)), (1, col)]), OUT, UW),
                                               rect(104, 22, 152, 76, 22, lin([(0, "#FFFFFF"), (1, P["cream"])]), OUT, 3),
                                               poly(star_pts(58, 63, 44, 20), shade(P["golddk"], -0.2), None),
                                               poly(star_pts(58, 60, 44, 20), lin([(0, "#FFE9A0"), (1, P["gold"])]), OUT, UW),
                                               poly(star_pts(52, 50, 12, 5), "#FFFFFF", None, opacity=0.7)])

    # win and loss banners (resources "BGs_Folder/Png/Win" and ".../Loss")
    win = [glow(460, 120, 170, peak=0.8)]
    win += [path("M340,150 L316,40 L388,92 L460,10 L532,92 L604,40 L580,150Z", lin([(0, "#FFE9A0"), (1, P["gold"])]), OUT, UW),
            circ(316, 36, 11, P["gold"], OUT, 3), circ(460, 8, 12, P["gold"], OUT, 3), circ(604, 36, 11, P["gold"], OUT, 3)]
    win += gem(460, 110, 15, P["red"], 3) + gem(394, 124, 9, "#FFFFFF", 3) + gem(526, 124, 9, "#FFFFFF", 3)
    win += [g(ribbon(920, 240, P["rose"]), transform="translate(0,130)")]
    win += word("YOU WIN!", 460, 238, 112, P["butter"], 26)
    win += [star(x, y, r, r * 0.46, P["gold"], 3) for x, y, r in [(150, 110, 30), (780, 110, 30), (70, 60, 16), (860, 60, 16)]]
    win += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(230, 60, 18), (700, 54, 18), (40, 300, 12), (884, 300, 12)]]
    save(BANNERS, "Win", 920, 380, win)
    loss = [path(heart_d(460, 82, 62), lin([(0, P["blush"]), (1, P["rose"])]), OUT, UW),
            g([rect(-52, -15, 104, 30, 10, P["cream"], OUT, 3), rect(-14, -15, 28, 30, 0, P["peach"], OUT, 2),
               circ(-32, -4, 3, OUT_SOFT, None), circ(32, 4, 3, OUT_SOFT, None)], transform="translate(460,82) rotate(-24)"),
            ell(436, 52, 12, 7, "#FFFFFF", None, opacity=0.6)]
    loss += [path(heart_d(x, y, r), P["lilac"], OUT, 3) for x, y, r in [(300, 100, 18), (620, 100, 18), (220, 60, 11), (700, 60, 11)]]
    loss += [g(ribbon(920, 240, P["lavender"]), transform="translate(0,130)")]
    loss += word("YOU LOSE", 460, 238, 112, "#FFFFFF", 26)
    loss += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(140, 96, 16), (780, 96, 16), (40, 300, 12), (884, 300, 12)]]
    save(BANNERS, "Loss", 920, 380, loss)
    # equal scores set no banner: this is the scene's own sprite for the banner
    draw = [path(heart_d(x, y, r), c, OUT, UW) for x, y, r, c in [(404, 84, 46, P["rose"]), (516, 84, 46, P["lavender"])]]
    draw += [ell(x - 16, 60, 10, 6, "#FFFFFF", None, opacity=0.6) for x in (404, 516)]
    draw += [g(ribbon(920, 240, P["teal"]), transform="translate(0,130)")]
    draw += word("DRAW!", 460, 238, 112, P["butter"], 26)
    draw += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(250, 80, 18), (670, 80, 18), (40, 300, 12), (884, 300, 12)]]
    save(d, "ResultDraw", 920, 380, draw)

    save(d, "TreasureBox", 520, 460, treasure_box(False))
    save(d, "TreasureBoxOpen", 520, 460, treasure_box(True))
    save(d, "Rays", 800, 800, [glow(400, 400, 400, peak=0.8, n=10)] +
         rays(400, 400, 400, 18, "#FFFFFF", 0.3, -90))

    # the win panel (WinObject) with its two reward boxes and their collect buttons
    wp = [g(panel(960, 980, col=P["blush"], frame=P["rose"], r=56), transform="translate(20,90)")]
    wp += [rect(90, 270, 820, 640, 40, "#FFFFFF", None, opacity=0.45)]
    wp += [g(rays(500, 580, 420, 14, "#FFFFFF", 0.35, -90), opacity=1)]
    wp += [g(ribbon(1000, 220, P["berry"]), transform="translate(0,0)")] + word("REWARDS", 500, 98, 92, P["butter"], 24)
    wp += [path(heart_d(x, y, 16), "#FFFFFF", OUT, 3) for x, y in [(110, 990), (890, 990)]]
    wp += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(80, 300, 16), (920, 300, 16), (500, 1012, 12)]]
    save(d, "WinPanel", 1000, 1080, wp)

    dw = card(400, 460, P["sky"], P["cream"])
    dw += [g(rays(200, 160, 170, 12, P["butter"], 0.45, -90)), glow(200, 160, 100, "#FFFFFF", 0.85)]
    for x, y, s, c in [(142, 196, 42, P["lilac"]), (262, 194, 44, P["mint"]), (200, 146, 66, P["sky"])]:
        dw += gem_shape(x, y, s, c, UW)
    dw += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(96, 90, 16), (304, 96, 12), (320, 236, 10)]]
    dw += [rect(60, 290, 280, 92, 46, P["night"], OUT, 3, opacity=0.9), rect(78, 298, 244, 14, 7, "#FFFFFF", None, opacity=0.18)]
    dw += [g(gem_shape(108, 338, 26, P["sky"], 3))]
    save(d, "DiamondWin", 400, 460, dw)

    kw = card(400, 460, P["gold"], P["cream"])
    kw += [g(rays(200, 160, 170, 12, "#FFFFFF", 0.5, -90)), glow(200, 160, 100, "#FFFFFF", 0.85)]
    kw += [key_shape(200, 168, 104, P["gold"], -40)]
    kw += [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(92, 92, 16), (316, 232, 12), (300, 74, 10)]]
    kw += [rect(60, 290, 280, 92, 46, P["night"], OUT, 3, opacity=0.9), rect(78, 298, 244, 14, 7, "#FFFFFF", None, opacity=0.18)]
    kw += word("+1", 200, 336, 56, P["butter"], 20)
    save(d, "KeyWin", 400, 460, kw)

    save(d, "Btn_Collect", 340, 130, pill(10, 8, 320, 110, P["teal"], col2=shade(P["teal"], -0.05)) +
         [path(sparkle_d(44, 40, 12), "#FFFFFF", None), path(sparkle_d(298, 98, 9), "#FFFFFF", None)])
    save(d, "RewardCollected", 160, 160, [circ(80, 86, 66, shade(P["teal"], -0.3), None),
                                          circ(80, 80, 66, lin([(0, shade(P["teal"], 0.3)), (1, P["teal"])]), OUT, UW),
                                          circ(80, 80, 52, None, "#FFFFFF", 4, opacity=0.5)] +
         white_line("M50,82 L72,104 L112,58", 14) + [path(sparkle_d(136, 24, 14), P["butter"], OUT, 2)])

    # keys: the icon is the filled slot of the key bar and the flying key; the empty mark has its size
    save(d, "Icon_Key", 80, 80, [key_shape(40, 42, 30, P["gold"], -40, 3)])
    save(d, "KeySlotEmpty", 80, 80, [circ(40, 40, 32, shade(P["night"], 0.25), OUT, 3, opacity=0.85),
                                     g([key_shape(40, 42, 24, shade(P["lilac"], -0.25), -40, 0.01, shade(P["lilac"], -0.25))], opacity=0.55)])
    save(d, "KeyBarBg", 300, 90, [rect(8, 12, 284, 70, 35, shade(P["night"], -0.1), OUT, UW, opacity=0.85),
                                  rect(20, 20, 260, 16, 8, "#FFFFFF", None, opacity=0.18)] +
         [circ(x, 47, 30, shade(P["night"], -0.35), None, opacity=0.7) for x in (60, 150, 240)])
    save(d, "ChestKey", 160, 160, [key_shape(80, 84, 62, P["gold"], -40)])
    save(KEY_RES, "key", 160, 160, [key_shape(80, 84, 62, P["gold"], -40)])
    save(d, "KeysPlate", 520, 170, [rect(8, 16, 504, 146, 50, shade(P["golddk"], -0.3), None),
                                    rect(8, 8, 504, 146, 50, lin([(0, "#FFE9A0"), (1, P["gold"])]), OUT, UW),
                                    rect(24, 24, 472, 114, 38, shade(P["night"], 0.1), OUT, 3)] +
         [circ(x, 81, 44, shade(P["night"], -0.3), OUT, 2, opacity=0.8) for x in (110, 260, 410)])

    # the chest room's chests, all on the CHEST canvas
    save(d, "Chest", CHEST, CHEST, chest_body(CHEST_COL, False))
    save(d, "ChestOpen", CHEST, CHEST, chest_body(CHEST_COL, True))
    save(d, "ChestLock", CHEST, CHEST, chest_lock())
    save(d, "ChestGlow", CHEST, CHEST, chest_glow())
    save(d, "ChestShelf", 960, 80, [ell(480, 52, 450, 24, OUT, None, opacity=0.25),
                                    rect(20, 14, 920, 38, 16, lin([(0, P["gold"]), (1, P["golddk"])]), OUT, UW),
                                    rect(44, 20, 872, 9, 4.5, "#FFFFFF", None, opacity=0.45)])
    save(d, "PrizePlate", 300, 110, pill(8, 8, 284, 90, P["gold"], shine=False) +
         [rect(24, 20, 252, 58, 29, lin([(0, "#FFFFFF"), (1, P["cream"])]), OUT, 3), rect(56, 14, 188, 5, 2.5, "#FFFFFF", None, opacity=0.55)])

    # buttons of the way out
    save(d, "Arrow", 260, 180, [path("M20,70 L130,70 L130,20 L240,94 L130,168 L130,118 L20,118Z", shade(P["teal"], -0.3), None,
                                     transform="translate(0,6)"),
                                path("M20,70 L130,70 L130,20 L240,94 L130,168 L130,118 L20,118Z",
                                     lin([(0, shade(P["teal"], 0.3)), (1, P["teal"])]), OUT, UW),
                                path("M36,80 L140,80 L140,42", None, "#FFFFFF", 8, opacity=0.45),
                                path(sparkle_d(228, 28, 14), P["butter"], OUT, 2)])
    house = ([path("M52,96 L100,52 L148,96", None, OUT, 30), path("M52,96 L100,52 L148,96", None, "#FFFFFF", 18),
              rect(66, 92, 68, 54, 8, "#FFFFFF", OUT, UW), rect(88, 112, 24, 34, 6, P["teal"], OUT, 3)])
    save(d, "Btn_Home", 200, 200, round_btn(100, 88, P["teal"], house))
    save(d, "Btn_Close", 130, 130, round_btn(65, 56, P["coral"], white_line("M45,45 L85,85", 11) + white_line("M85,45 L45,85", 11)))

    # the closing curtain: two halves that meet over the centre, and a valance above them
    save(d, "CurtainLeft", 620, BH, drape(620, BH, P["red"]))
    save(d, "CurtainRight", 620, BH, drape(620, BH, P["red"], flip=True))
    val = "M0,0 L%d,0 L%d,200 " % (BW, BW) + " ".join("Q%s,290 %s,200" % (f(BW - (i + 0.5) * BW / 7.0), f(BW - (i + 1) * BW / 7.0)) for i in range(7)) + " Z"
    save(d, "CurtainTop", BW, 300, [path(val, lin([(0, shade(P["wine"], 0.15)), (1, P["wine"])]), OUT, MW),
                                    path("M0,60 L%d,60" % BW, None, P["gold"], 16), path("M0,60 L%d,60" % BW, None, OUT, 3, transform="translate(0,10)")] +
         [circ((i + 0.5) * BW / 7.0, 256, 16, P["gold"], OUT, 3) for i in range(7)])

    # the rewards control of the judging screen: a gift on a big pill, the label on its right part
    gift = [glow(130, 150, 128, peak=0.85),
            g(rays(130, 150, 126, 12, P["butter"], 0.55, -90)),
            rect(40, 120, 180, 150, 16, lin([(0, shade(P["butter"], 0.2)), (1, P["gold"])]), OUT, UW),
            rect(26, 88, 208, 50, 14, lin([(0, "#FFFFFF"), (1, P["butter"])]), OUT, UW),
            rect(112, 88, 36, 182, 0, P["rose"], OUT, 3),
            path("M130,88 C90,30 44,44 70,80 C80,92 110,92 130,88Z", P["rose"], OUT, UW),
            path("M130,88 C170,30 216,44 190,80 C180,92 150,92 130,88Z", P["rose"], OUT, UW),
            circ(130, 86, 14, shade(P["rose"], -0.15), OUT, 3),
            rect(52, 146, 48, 10, 5, "#FFFFFF", None, opacity=0.5)]
    save(d, "Btn_Rewards", 620, 300, pill(150, 120, 456, 150, P["rose"]) +
         [rect(162, 132, 432, 126, 63, None, P["butter"], 5, opacity=0.9), g(gift, transform="rotate(-7 130 180)")] +
         [star(x, y, r, r * 0.46, P["gold"], 3) for x, y, r in [(584, 172, 11), (574, 230, 8)]] +
         [path(sparkle_d(x, y, r), "#FFFFFF", OUT, 2) for x, y, r in [(250, 40, 18), (590, 96, 14), (20, 250, 12), (560, 286, 10)]])


# ================================================================ MAIN
def main():
    write_model()
    write_ui()
    write_judging()
    write_versus()
    write_bgs()
    write_emblems()
    write_menu()
    write_portraits()
    write_results()
    wheel_art.write_wheel(__import__(__name__)); wheel_art.write_title(__import__(__name__))
    profile_art.write_profile(globals())
    studio_art.write_studio(sys.modules[__name__])
    tasks_art.write_tasks(globals())
    splash_art.write_splash(sys.modules[__name__])
    judging_art.write_judging_result(globals())
    icon_art.write_icon(sys.modules[__name__])
    navigation_art.write_navigation(globals())
    wardrobe_art.write_wardrobe(sys.modules[__name__])  # after the others: earlier sprites keep their gradient ids
    looks_art.write_looks(sys.modules[__name__])  # likewise, after the wardrobe
    rival_art.write_rivals(sys.modules[__name__])  # likewise, last: the rival's look follows the wardrobe's hair
    with open(os.path.join(ART, "wearables.json"), "w") as fh:
        json.dump(WEARABLES, fh, indent=1, sort_keys=True)
        fh.write("\n")
    print("wrote %d sprites" % len(NAMES))


if __name__ == "__main__":
    main()

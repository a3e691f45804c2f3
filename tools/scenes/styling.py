#!/usr/bin/env python3
"""Writes the styling scenes assets/scenes/Mode1.json, Mode4.json and Mode5.json.

Mode1 serves the modes Mode1, Mode2 and Mode3 (bridal, festive and party
dresses); Mode4 (street) and Mode5 (red carpet) have one dress set each.
The repeated parts (item buttons, category buttons, item panels, the wearing
children of the models, round buttons, message panels) are prefabs in
assets/prefabs/Styling*.json; this script only lays them out.

    python3 tools/scenes/styling.py          # rewrites the three scene files
    python3 tools/scenes/styling.py --check  # exits 1 if a file would change

Standard library only.
"""
import json
import os
import sys

import scene_json

ROOT = scene_json.ROOT
SCENES = scene_json.SCENES
CONTROLLER = "MakeupDressup_Script"

# --- categories ------------------------------------------------------------
# (number, object name, category-bar icon, sprite-list field, sprite stem, art category)
CATEGORIES = [
    (0, "Dress", "Cat_Dress", None, None, "dress"),
    (1, "Necklace", "Cat_Necklace", "NecklaceSprite", "Necklace", "necklace"),
    (2, "Earrings", "Cat_Earrings", "EaringSprite", "Earring", "earrings"),
    (3, "Bag", "Cat_Bag", "BagSprite", "Bag", "bag"),
    (4, "Hair", "Cat_Hair", "HairSprite", "Hair", "hair"),
    (5, "EyeShade", "Cat_EyeShade", "EyeShadeSprite", "EyeShade", "eyeshade"),
    (6, "Lipstick", "Cat_Lipstick", "LipstickSprite", "Lipstick", "lipstick"),
    (7, "Bangles", "Cat_Bangles", "BanglesSprite", "Bangles", "bangles"),
    (8, "HeadNecklace", "Cat_HeadNecklace", "HeadNecklaceSprite", "HeadNecklace", "headnecklace"),
    (9, "NoseRing", "Cat_NoseRing", "NoseRingSprite", "NoseRing", "nosering"),
]

# Layer order of the art (lowest first): body, eye shade, lipstick, dress,
# nose ring, necklace, bangles, bag, hair, earrings, head necklace.
LAYER = {"EyeShade": 1, "Lipstick": 2, "Dress": 3, "NoseRing": 4, "Necklace": 5,
         "Bangles": 6, "Bag": 7, "Hair": 8, "Earrings": 9, "HeadNecklace": 10}
RIVAL_ORDER = 20  # the rival's layers sit above the player's

# Where each wearing child's sparkle bursts, in model units from the model's
# centre (the model canvas is 6 x 14 units, 100 px per unit, pivot at its centre).
SPARKLE_AT = {
    "Dress": [(0.0, 0.6)], "Necklace": [(0.0, 3.75)],
    "Earrings": [(-0.72, 4.87), (0.72, 4.87)], "Bag": [(1.2, -1.42)],
    "Hair": [(0.0, 5.9)], "EyeShade": [(0.0, 5.17)], "Lipstick": [(0.0, 4.5)],
    "Bangles": [(0.0, -0.85)], "HeadNecklace": [(0.0, 5.6)], "NoseRing": [(0.09, 4.76)],
}
DRESS_OFFSET = (0.15, -1.27)  # the bridal / street / carpet dress offset

# Unlock pattern by item position, repeating along the panel: free, gems or rewarded video.
PATTERN = ["free", "free", "buy", "reward", "buy", "free", "buy", "reward", "buy", "reward"]
# Gem prices of the "buy" items in their order along the panel: the first four
# are the first wardrobe's, the rest rise evenly (by one factor a step) to the
# category's top price, about what three or four won contests pay.
FIRST_PRICES = {
    "Dress": [100, 150, 250, 400], "Hair": [80, 120, 200, 300],
    "Necklace": [60, 100, 150, 250], "Earrings": [50, 90, 140, 220],
    "Bag": [70, 110, 180, 260], "EyeShade": [50, 70, 110, 160],
    "Lipstick": [50, 60, 100, 150], "Bangles": [50, 90, 130, 200],
    "HeadNecklace": [70, 120, 190, 300], "NoseRing": [50, 80, 120, 180],
}
TOP_PRICE = {"Dress": 4000, "Hair": 3000, "Necklace": 3000, "Earrings": 2600, "Bag": 3000, "EyeShade": 2000,
             "Lipstick": 2000, "Bangles": 2400, "HeadNecklace": 3400, "NoseRing": 2200}


def nice(x):
    """A price a shop would print: tens below 1,000, fifties above."""
    step = 10 if x < 1000 else 50
    return int(round(x / step)) * step


def prices(category, count):
    """The gem prices of a panel of `count` items, in panel order."""
    buys = sum(1 for i in range(count) if PATTERN[i % len(PATTERN)] == "buy")
    first = FIRST_PRICES[category]
    out = first[:buys]
    rest = buys - len(out)
    if rest > 0:
        k = (TOP_PRICE[category] / first[-1]) ** (1.0 / rest)
        out += [nice(first[-1] * k ** (i + 1)) for i in range(rest)]
    return out


# --- the wardrobe, as the art generator drew it ------------------------------
WEARABLES = os.path.join(ROOT, "assets", "art", "wearables.json")


def wardrobe():
    """{art category: sprite names in panel order}, dresses keyed by their set.
    Hair goes by the order the art gives it (its mode groups are runs of it)."""
    art = json.load(open(WEARABLES, encoding="utf-8"))
    out = {}
    for name in sorted(art):
        v = art[name]
        out.setdefault(v.get("mode") if v["category"] == "dress" else v["category"], []).append(name)
    out["hair"].sort(key=lambda n: art[n]["order"])
    return out


def item_button(sprite, category, pos, price_list):
    """One item button: named after its sprite, so the unlock key is stable."""
    kind = PATTERN[pos % len(PATTERN)]
    params = {"id": sprite + "_Btn", "icon": sprite}
    if kind == "buy":
        buys_before = sum(1 for i in range(pos) if PATTERN[i % len(PATTERN)] == "buy")
        params.update(tag="buy", locked=True, badge="Icon_Gem", price=str(price_list[buys_before]))
    elif kind == "reward":
        params.update(tag="reward", locked=True, badge="Icon_Video", price="Video", priceSize=14)
    return {"prefab": "StylingItemButton", "params": params}


def item_panel(panel_name, category, sprites, scale):
    price_list = prices(category, len(sprites))
    buttons = [item_button(s, category, i, price_list) for i, s in enumerate(sprites)]
    return {"prefab": "StylingItemPanel", "params": {"id": panel_name, "scale": scale, "buttons": buttons}}


def wear_child(name, sprite=None, order=0, pos=(0, 0), enabled=True, sparkles=True):
    look = {"order": order, "enabled": enabled}
    if sprite:
        look["sprite"] = sprite
    fx = []
    if sparkles:
        for i, (x, y) in enumerate(SPARKLE_AT[name]):
            # in the wearing child's frame: the dress child is moved by its offset
            fx.append({"prefab": "StylingSparkle",
                       "params": {"id": "Sparkle" if i == 0 else "Sparkle%d" % (i + 1),
                                  "pos": [round(x - pos[0], 3), round(y - pos[1], 3)]}})
    return {"prefab": "StylingWearChild", "params": {"id": name, "pos": list(pos), "look": look, "fx": fx}}


def model(name, body, order0, pos, scale, looks, player):
    """A model: the body on the object itself, children 0..9 one per category."""
    children = []
    for num, cname, *_ in CATEGORIES:
        look = looks.get(cname)
        cpos = looks.get("DressPos", DRESS_OFFSET) if cname == "Dress" else (0, 0)
        children.append(wear_child(cname, look, order0 + LAYER[cname], cpos, True, player))
    return {"name": name, "pos": list(pos), "scale": scale,
            "sprite": {"sprite": body, "order": order0}, "children": children}


# --- the scene -------------------------------------------------------------

def text(t, size, color=None, bold=False, align=None):
    return scene_json.text(t, size, color=color or None, bold=True if bold else None, align=align or None)


WHITE = [1, 1, 1, 1]
PLUM = [0.29, 0.15, 0.27, 1]


def scene(mode):
    first = mode == "Mode1"
    dress_sets = {"Mode1": ["Bridal", "Festive", "Party"], "Mode4": ["Street"], "Mode5": ["Carpet"]}[mode]
    art = wardrobe()
    dresses = [art[k] for k in dress_sets]
    items = {c[1]: art[c[5]] for c in CATEGORIES if c[4]}

    # Views of the player's model (local position, scale).
    intro = ((0, -0.34), 0.85) if first else ((0, -0.87), 0.8)

    # --- item panels: the dress container, then one panel per category
    dress_panels = []
    for i, (kind, ds) in enumerate(zip(dress_sets, dresses)):
        # Mode1: every dress panel starts hidden, the stage shows its mode's one;
        # Mode4/Mode5: the only dress panel starts shown.
        dress_panels.append(item_panel("DressPanel_" + kind, "Dress", ds, 0 if first else 1))
    panels = [{"name": "DressPanels", "children": dress_panels}]
    for num, cname, icon, field, stem, count in CATEGORIES[1:]:
        panels.append(item_panel(cname + "Panel", cname, items[cname], 0))
    panel_paths = ["/Canvas/mainselectionpanel/DressPanels/DressPanel_" + dress_sets[0]] + [
        "/Canvas/mainselectionpanel/%sPanel" % c[1] for c in CATEGORIES[1:]]

    category_buttons = [{"prefab": "StylingCategoryButton",
                         "params": {"id": "Cat_%d_%s" % (num, cname), "number": num, "icon": icon}}
                        for num, cname, icon, *_ in CATEGORIES]

    # --- the models
    hair_start = "Hair_01" if first else ("Hair_09" if mode == "Mode4" else "Hair_10")
    player = model("character", "ModelBody", 0, intro[0], intro[1], {"Hair": hair_start}, True)
    rival_looks = {}
    if not first:  # the second family does not draw the rival's dress, head necklace and nose ring
        rival_looks = {"Dress": dresses[0][5 if mode == "Mode4" else 2],
                       "HeadNecklace": "HeadNecklace_05" if mode == "Mode4" else "HeadNecklace_02",
                       "NoseRing": "NoseRing_02" if mode == "Mode4" else "NoseRing_05"}
    rival = model("RandomCharacter", "ModelRival", RIVAL_ORDER, (12, -3.7), 0.65, rival_looks, False)

    # --- judging: the star rows and the flying stars share one frame, so the
    # slot targets of the flying stars are the slots' positions in it.
    targets = {1: [(-3.847, 5.2), (-2.937, 5.687), (-2.055, 5.207)],
               2: [(1.85, 5.19), (2.766, 5.698), (3.661, 5.206)]}

    def star_row(n):
        cx = round(sum(p[0] for p in targets[n]) / 3, 3)
        cy = round(sum(p[1] for p in targets[n]) / 3, 3)
        slots = [{"name": "Slot%d" % i, "pos": [round(x - cx, 3), round(y - cy, 3)],
                  "sprite": {"sprite": "StarSlot", "order": 41},
                  "children": [{"name": "Star", "scale": [0, 1, 1],
                                "sprite": {"sprite": "Star", "order": 42, "enabled": False}}]}
                 for i, (x, y) in enumerate(targets[n])]
        return {"name": "Character%dStar" % n, "pos": [cx, cy], "scale": [0, 0, 0], "children": slots}

    def card(n, x, sprite):
        return {"name": "Card_Char%d" % n, "active": False, "pos": [x, 0.86],
                "sprite": {"sprite": sprite, "order": 45},
                "children": [{"name": "Score", "active": False, "pos": [0, -0.12],
                              "text": text("0", 0.95, PLUM, True) | {"order": 46}}]}

    # The panel (1100 x 556 px, 100 px per local unit) holds a column per contestant,
    # above her card: her name, her running total in a disc, a bar that the reveals
    # fill with it, and the tray of her star row. Child n of the panel is contestant n+1's bar: child 0 of a
    # bar is the fill's pivot at the bar's outer end (x scale 0 to 1), child 1 the total.
    def total_bar(n, name):
        side = -1 if n == 1 else 1
        return {"name": "Char%dBar" % n, "pos": [side * 4.92, 1.12], "children": [
            {"name": "Fill", "scale": [0, 1, 1], "children": [
                {"name": "Sprite", "pos": [-side * 1.14, 0], "sprite": {"sprite": "JudgeBarFill%d" % n, "order": 41}}]},
            {"name": "Total", "pos": [side * -1.92, 0.94], "text": text("0", 0.42, PLUM, True) | {"order": 41}},
            {"name": "Name", "pos": [side * -0.77, 0.94], "text": text(name, 0.46, WHITE, True) | {"order": 41}}]}

    judge = {"name": "JudgeArea", "pos": [0, -2.2], "children": [
        {"name": "JudgePanel_Object", "active": False, "pos": [0, 6.4], "scale": 0.9,
         "sprite": {"sprite": "JudgePanel", "order": 40},
         "children": [total_bar(1, "You"), total_bar(2, "Rival")]},
        star_row(1), star_row(2),
        {"name": "StarMoveChar1", "pos": [-2.99, -1.76], "sprite": {"sprite": "StarFly", "order": 43, "enabled": False}},
        {"name": "StarMoveChar2", "pos": [2.93, -1.83], "sprite": {"sprite": "StarFly", "order": 43, "enabled": False}},
        card(1, -11.11, "ScoreCard1"), card(2, 11.34, "ScoreCard2"),
    ]}
    titles = {"name": "Titles", "pos": [0, 1.2], "scale": 0.75, "children": [
        {"name": t, "pos": [0, 16], "sprite": {"sprite": t, "order": 44}}
        for t in ("DressUpText", "MakeUpText", "JewelleryText")]}

    def winner(name, sprite, words):
        # the ribbon's colour and child 0's words tell the outcome: rose for the
        # player's win, lavender for the rival's, teal for a draw
        return {"name": name, "active": False, "pos": [0, 7.85], "scale": 0.72,
                "sprite": {"sprite": sprite, "order": 50},
                "children": [{"name": "Words", "pos": [0, -0.4], "text": text(words, 0.7, WHITE, True) | {"order": 51}}]}

    def final_total(n, x, label):
        # child 0 is the total, child 1 says whose it is
        return {"name": "Char%dTotal" % n, "pos": [x, 0], "scale": 0.7, "sprite": {"sprite": "ScoreCard%d" % n, "order": 50},
                "children": [{"name": "Score", "pos": [0, -0.12], "text": text("0", 0.95, PLUM, True) | {"order": 51}},
                             {"name": "Label", "pos": [0, -1.35], "text": text(label, 0.5, WHITE, True) | {"order": 51}}]}

    results = [
        winner("WinnerPanel1", "WinnerPanel1", "You win!"), winner("WinnerPanel2", "WinnerPanel2", "Rival wins"),
        winner("DrawPanel", "DrawPanel", "It's a draw!"),
        # both totals beside the winner's head, whoever won
        {"name": "FinalTotals", "active": False, "pos": [0, 5.3],
         "children": [final_total(1, -2.9, "Your total"), final_total(2, 2.9, "Rival's total")]},
    ]

    effects = [
        {"name": "coinparticle", "pos": [0, -1.2],
         "particles": {"sprite": "Coin", "duration": 1.0, "loop": False, "rate": 40, "burst": 10, "lifetime": 0.6,
                       "speed": 1.2, "spread": 360, "direction": 90, "gravity": 0, "size": 0.45, "max": 80,
                       "order": 110, "playing": False}},
        {"name": "winparticle", "pos": [0, 9.5],
         "particles": {"sprite": "Confetti", "duration": 2.5, "loop": False, "rate": 50, "burst": 40, "lifetime": 2.6,
                       "speed": 3.0, "spread": 160, "direction": 270, "gravity": 2.0, "size": 0.3, "max": 200,
                       "order": 49, "playing": False}},  # behind the outcome's ribbon (50)
    ]
    sounds = {"name": "Sounds", "children": [
        {"name": n, "audio": {"clip": clip, "length": length}} for n, clip, length in [
            ("WSound", "fanfare", 1.6), ("AppearSound", "tick", 0.09), ("SubmitSound", "whoosh", 0.4),
            ("PreviewSound", "pop", 0.16), ("MainButtonSound", "click", 0.05),
            ("SelectionButtonSpund", "select", 0.2)]]}

    # --- the interface canvas (1080 x 1920 px, origin at the centre, y up)
    gems_at = [499.2, 835.2]  # world (5.2, 8.7): where the gem burst flies
    canvas = {"name": "Canvas", "canvas": {"order": 0}, "children": [
        {"name": "ExitButton", "pos": [-452, 835], "image": {"sprite": "Btn_Round"}, "rect": {"size": [124, 124]},
         "button": {"onClick": [{"target": "/LeaveQuestion", "behaviour": "LeaveQuestion", "handler": "Ask"}]},
         "children": [{"name": "Icon", "pos": [0, 2], "image": {"sprite": "Icon_Exit", "raycast": False},
                       "rect": {"size": [86, 86]}}]},
        {"name": "GemsBarBack", "pos": [gems_at[0] - 112, gems_at[1]], "image": {"sprite": "GemsBarBg", "raycast": False},
         "rect": {"size": [300, 90]}},
        {"name": "GemsBar", "pos": gems_at, "children": [
            {"name": "Gem", "image": {"sprite": "Icon_Gem", "raycast": False}, "rect": {"size": [66, 66]}},
            {"name": "Count", "pos": [-143, 0], "rect": {"size": [200, 60]},
             "text": text("0", 46, WHITE, True, "right")}]},
        {"name": "mainpanelbuttons", "active": False, "pos": [0, -582],
         "image": {"sprite": "CategoryBarBg", "preserveAspect": False}, "rect": {"size": [1080, 150]},
         "children": [{"name": "CategoryScroll", "rect": {"size": [1080, 130]},
                       "scroll": {"horizontal": True, "vertical": False, "content": "./#0", "viewport": [1080, 130]},
                       "children": [{"name": "CategoryRow", "pos": [-540, 52],
                                     "grid": {"cell": [104, 104], "spacing": [3.5, 0], "startAxis": "horizontal",
                                              "constraint": "fixedRowCount", "count": 1},
                                     "rect": {"size": [1071.5, 104]}, "children": category_buttons}]}]},
        {"name": "mainselectionpanel", "active": False, "pos": [0, -810],
         "image": {"sprite": "ItemPanelBg", "preserveAspect": False}, "rect": {"size": [1080, 300]},
         "children": panels},
        {"prefab": "StylingRoundButton", "params": {"id": "PreviewButton", "pos": [455, -430], "size": 136,
                                                    "icon": "Icon_Preview", "handler": "previewbutton"}},
        {"prefab": "StylingRoundButton", "params": {"id": "PreviewBack", "pos": [-400, -790], "size": 150,
                                                    "icon": "Icon_Back", "handler": "previewback"}},
        {"prefab": "StylingRoundButton", "params": {"id": "SubmitButton", "pos": [400, -790], "size": 170,
                                                    "icon": "Icon_Submit", "handler": "submit"}},
        {"name": "NextButton", "active": False, "pos": [0, -810], "image": {"sprite": "Btn_Wide"},
         "rect": {"size": [380, 137]},
         "button": {"onClick": [{"target": "/StylingController", "behaviour": CONTROLLER, "handler": "nextbtn"}]},
         "children": [{"name": "Label", "pos": [-30, 4], "text": text("Next", 60, WHITE, True)},
                      {"name": "Icon", "pos": [110, 2], "image": {"sprite": "Icon_Next", "raycast": False},
                       "rect": {"size": [70, 70]}},
                      {"name": "RateButton", "pos": [-300, 0], "image": {"sprite": "Btn_Round"},
                       "rect": {"size": [130, 130]},
                       "button": {"onClick": [{"target": "/StylingController", "behaviour": CONTROLLER,
                                               "handler": "Rateus"}]},
                       "children": [{"name": "Icon", "image": {"sprite": "Icon_Rate", "raycast": False},
                                     "rect": {"size": [80, 80]}}]},
                      {"prefab": "RewardsControl"}]},
        {"name": "ScoreBg", "active": False, "image": {"sprite": "PanelSmall"}, "rect": {"size": [700, 360]}},
        # The advert countdown: a small strip under the gem counter, clear of the model's face.
        {"name": "WaitPanel", "active": False, "pos": [gems_at[0] - 112, gems_at[1] - 80],
         "image": {"sprite": "GemsBarBg", "raycast": False, "preserveAspect": False}, "rect": {"size": [300, 62]},
         "children": [
            {"name": "Title", "pos": [-28, -1], "text": text("Advert in", 30, WHITE, True)},
            {"name": "WaitText", "pos": [92, -1], "text": text("3", 40, [1, 0.9, 0.64, 1], True)}]},
        {"name": "WaitingPanel", "active": False, "pos": [0, 330], "image": {"sprite": "PanelSmall"},
         "rect": {"size": [620, 318]}, "children": [
            {"name": "Title", "pos": [0, 75], "text": text("The judge is coming", 46, PLUM, True)},
            {"name": "Countdown", "pos": [0, -40], "text": text("00:04", 110, [0.72, 0.26, 0.48, 1], True)}]},
        {"name": "notenoughcoin", "active": False, "pos": [0, 100], "image": {"sprite": "PanelSmall"},
         "rect": {"size": [620, 318]}, "children": [
            {"name": "Gem", "pos": [0, 55], "image": {"sprite": "Icon_Gem", "raycast": False}, "rect": {"size": [90, 90]}},
            {"name": "Message", "pos": [0, -45], "text": text("Not enough gems", 54, PLUM, True)}]},
        {"prefab": "StylingMessagePanel", "params": {
            "id": "Messagepanel", "handler": "okbutton",
            "message": "Choose a dress, a make-up and a piece of jewellery first"}},
        {"prefab": "StylingMessagePanel", "params": {
            "id": "NoVideoPanel", "handler": "novideook", "message": "No video available\nright now"}},
        # Leaving a contest loses the look: the exit asks first, over a shade
        # that keeps the stage from taking presses meanwhile.
        {"name": "LeavePanel", "active": False,
         "image": {"sprite": "Shade", "color": [0.24, 0.13, 0.27, 0.45], "preserveAspect": False},
         "rect": {"size": [1080, 1920]}, "children": [
            {"name": "Box", "pos": [0, 180], "image": {"sprite": "PanelSmall"}, "rect": {"size": [700, 360]},
             "children": [
                {"name": "Question", "pos": [0, 70], "rect": {"size": [620, 150]},
                 "text": text("Leave the contest? Your look will be lost.", 46, PLUM, True)},
                *[{"name": label, "pos": [x, -92], "image": {"sprite": "Btn_Wide"}, "rect": {"size": [250, 92]},
                   "button": {"onClick": [{"target": "/LeaveQuestion", "behaviour": "LeaveQuestion", "handler": label}]},
                   "children": [{"name": "Label", "pos": [0, 3], "text": text(label, 46, WHITE, True)}]}
                  for label, x in (("Yes", -150), ("No", 150))]]}]},
        {"name": "DimScreen", "active": False, "image": {"sprite": "Shade", "color": [0.24, 0.13, 0.27, 0.5],
                                                         "preserveAspect": False}, "rect": {"size": [1080, 1920]}},
        {"name": "LoadingPanel", "active": False, "group": {"alpha": 0},
         "image": {"sprite": "Shade", "color": [0.24, 0.13, 0.27, 0.85], "preserveAspect": False},
         "rect": {"size": [1080, 1920]}, "children": [
            {"name": "Bar", "pos": [0, -560], "image": {"sprite": "Bar_Bg", "preserveAspect": False},
             "rect": {"size": [800, 60]}, "children": [
                {"name": "Fill", "image": {"sprite": "Bar_Fill", "fill": 0, "preserveAspect": False},
                 "rect": {"size": [800, 60]}}]},
            {"name": "Label", "pos": [0, -470], "text": text("Getting the runway ready", 50, WHITE, True)}]},
    ]}

    # --- the controller and its fields
    first_lists = {"Mode1Sprite": dresses[0],
                   "Mode2Sprite": dresses[1] if first else [],
                   "Mode3Sprite": dresses[2] if first else []}
    fields = {
        "mainselection": panel_paths,
        "mainselectionscroll": panel_paths,  # each item panel is its own scroll view
        **first_lists,
        **{c[3]: items[c[1]] for c in CATEGORIES[1:]},
        "character": "/character",
        "mainpanelbuttons": "/Canvas/mainpanelbuttons",
        "mainselectionpanel": "/Canvas/mainselectionpanel",
        "LoadingPanel": "/Canvas/LoadingPanel",
        "DimScreen": "/Canvas/DimScreen",
        "PreviewButton": "/Canvas/PreviewButton",
        "PreviewBack": "/Canvas/PreviewBack",
        "SubmitButton": "/Canvas/SubmitButton",
        "Messagepanel": "/Canvas/Messagepanel",
        "WaitingPanel": "/Canvas/WaitingPanel",
        "RandomCharacter": "/RivalStage/RandomCharacter",
        "ScoreBg": "/Canvas/ScoreBg",
        "WinnerPanel1": "/WinnerPanel1",
        "WinnerPanel2": "/WinnerPanel2",
        "DrawPanel": "/DrawPanel",
        "FinalTotals": "/FinalTotals",
        "particles": ["/character/#%d/Sparkle" % n for n in range(10)],
        "coinparticle": "/coinparticle",
        "winparticle": "/winparticle",
        "NextButton": "/Canvas/NextButton",
        "NoVideoPanel": "/Canvas/NoVideoPanel",
        "GemsBar": "/Canvas/GemsBar",
        "WaitPanel": "/Canvas/WaitPanel",
        "WaitText": "/Canvas/WaitPanel/WaitText",
        "ExitButton": "/Canvas/ExitButton",
        "Bg": "/BG",
        "JudgePanel_Object": "/JudgeArea/JudgePanel_Object",
        "Card_Char2": "/JudgeArea/Card_Char2",
        "Card_Char1": "/JudgeArea/Card_Char1",
        "Char1_Star": "/JudgeArea/Character1Star",
        "Char2_Star": "/JudgeArea/Character2Star",
        "notenoughcoin": "/Canvas/notenoughcoin",
        "MainSelectSprite": ["CatButtonBg"],
        "MainUnSelectSprite": ["CatButtonBg"],
        "selectsprite": "ItemSelect",
        "unselectsprite": "ItemUnselect",
        "Mode1Bg": "Mode1Bg",
        "Mode2Bg": "Mode2Bg",
        "Mode3Bg": "Mode3Bg",
        "VsBG": "VsBG",
    }
    bg = "Mode1Bg" if first else mode + "Bg"
    objects = [
        {"name": "StylingController", "behaviours": [{"type": CONTROLLER, "fields": fields}]},
        {"name": "BG", "sprite": {"sprite": bg, "order": -100}},
        player,
        {"name": "RivalStage", "pos": [0, 1.2], "children": [rival]},
        # Who the rival is (her name for the result screen, her look on the stage).
        {"prefab": "RivalRoster"},
        {"name": "RivalLook", "behaviours": [{"type": "RivalLook"}]},
        judge, titles, *results,
        *effects, sounds, canvas,
        # The back button presses the first of these a player could press: the
        # leave question's No, a message's OK, the preview's back, the exit, and at the end of the
        # judging the rewards control (Next would skip the rewards unasked).
        {"name": "LeaveQuestion", "behaviours": [{"type": "LeaveQuestion", "fields": {
            "Controller": "/StylingController", "panel": "/Canvas/LeavePanel"}}]},
        {"name": "BackKey", "behaviours": [{"type": "BackKey", "fields": {"controls": [
            "/Canvas/LeavePanel/Box/No", "/Canvas/Messagepanel/OkButton", "/Canvas/NoVideoPanel/OkButton", "/Canvas/PreviewBack",
            "/Canvas/ExitButton", "/Canvas/NextButton/RewardsControl"]}}]},
        # The keyboard's focus starts on the leave question's No, a message's
        # OK, the judging's rewards control or the preview's submit; else the
        # stage offers its first affordable item.
        {"name": "FocusStart", "behaviours": [{"type": "FocusStart", "fields": {"controls": [
            "/Canvas/LeavePanel/Box/No", "/Canvas/Messagepanel/OkButton", "/Canvas/NoVideoPanel/OkButton",
            "/Canvas/NextButton/RewardsControl", "/Canvas/SubmitButton"]}}]},
    ]
    return {"objects": objects}


# --- output: one object per line group, small values inline ----------------

def nested(v):
    if isinstance(v, list):
        return any(isinstance(x, dict) for x in v)
    if isinstance(v, dict):
        return any(nested(x) for x in v.values())
    return False


def expands(v):
    """Lists of objects and what holds them one entry per line; a long plain dict too."""
    return nested(v) or (isinstance(v, dict) and len(json.dumps(v)) > 600)


def render(mode):
    return scene_json.dump(scene(mode), expands) + "\n"


def main(argv):
    scenes = [(os.path.join(SCENES, mode + ".json"), render(mode)) for mode in ("Mode1", "Mode4", "Mode5")]
    return scene_json.write(scenes, "--check" in argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Writes the result scene assets/scenes/Result.json.

The screen is laid out in world units (20 units tall, 100 px per unit); the
chests use the prefab assets/prefabs/ResultChest.json, whose inner layout is in
sprite pixels. Layering is by sorting order (lowest first): stage, treasure
box, dimming, win panel, flying key, chest room, chest-room keys, the bars,
the curtain.

    python3 tools/scenes/result.py          # rewrites the scene file
    python3 tools/scenes/result.py --check  # exits 1 if the file would change

Standard library only.
"""
import json
import os
import sys

import scene_json

PATH = os.path.join(scene_json.SCENES, "Result.json")
CTRL = "/ResultController"
BEH = "ResultFinal_Scene"

WHITE = [1, 1, 1, 1]
PLUM = [0.29, 0.15, 0.27, 1]
CREAM = [1, 0.96, 0.93, 1]
GOLD = [0.98, 0.78, 0.25, 1]


def text(t, size, color=PLUM, bold=True, order=0):
    return scene_json.text(t, size, color=color, bold=bold, order=order)


def sprite(name, order, **kw):
    s = {"sprite": name, "order": order}
    s.update(kw)
    return s


def call(handler, target=CTRL, behaviour=BEH, args=None):
    return scene_json.call(target, behaviour, handler, args)


# The bars sit below the top banner advert (the top 1.6 units of the screen).
BAR_Y = ([-3.75, 7.9], [3.8, 7.9])
BAR_SCALE = [0.85, 0.85, 1]


def bars():
    slots = [-0.9, 0, 0.9]
    key_bar = {"name": "KeyBar", "pos": BAR_Y[0], "scale": BAR_SCALE, "sprite": sprite("KeyBarBg", 95), "children":
               [{"name": "Key%d" % (i + 1), "active": False, "pos": [x, 0], "sprite": sprite("Icon_Key", 97)}
                for i, x in enumerate(slots)] +
               [{"name": "Empty%d" % (i + 1), "pos": [x, 0], "sprite": sprite("KeySlotEmpty", 96)}
                for i, x in enumerate(slots)]}
    gems_bar = {"name": "GemsBar", "pos": BAR_Y[1], "scale": BAR_SCALE, "sprite": sprite("GemsBarBg", 95), "children": [
        {"name": "GemIcon", "pos": [-1.1, 0], "sprite": sprite("Icon_Gem", 97)},
        {"name": "GemsText", "pos": [0.35, -0.02], "text": text("0", 0.55, CREAM, order=97)}]}
    return [key_bar, gems_bar]


def contestant(side, x):
    n = "1" if side == 0 else "2"
    return [
        {"name": "Char%sAvatar" % n, "pos": [x, 2.0], "scale": 0.85, "sprite": sprite("AvatarFrame" + n, 2),
         "children": [{"name": "Icon", "sprite": {"order": 3}, "rect": {"size": [2.6, 2.6]}}]},
        {"name": "NamePlate" + n, "pos": [x, -0.35], "scale": 0.8, "sprite": sprite("NamePlate" + n, 2), "children": [
            {"name": "UserName" if side == 0 else "Char2Name", "pos": [0, 0.06], "text": text("", 0.42, order=3)}]},
        {"name": "ScorePlate" + n, "pos": [x, -1.45], "scale": 0.85, "sprite": sprite("ScorePlate" + n, 2), "children": [
            {"name": "User%sScore" % n, "pos": [0.4, 0.02], "text": text("", 0.6, order=3)}]},
    ]


def reward_box(name, art, amount, handler, x):
    return {"name": name, "pos": [x, -0.6], "sprite": sprite(art, 52), "children": [
        {"name": "Box", "children": [{"name": "Face", "children": [
            {"name": "Shine"}, {"name": "Glint"}, {"name": "Spark"},
            {"name": "Amount", "pos": [0.42, -1.06], "text": text(amount, 0.48, CREAM, order=53)}]}]},
        {"name": "Collect", "pos": [0, -2.75], "sprite": sprite("Btn_Collect", 53),
         "button": {"interactable": False, "onClick": [call(handler)]},
         "children": [{"name": "Label", "pos": [0, 0.02], "text": text("Collect", 0.5, WHITE, order=54)}]},
    ] + ([{"name": "Collected", "active": False, "pos": [1.35, 1.75], "sprite": sprite("RewardCollected", 54)}]
         if name == "KeyWin" else [])}


def win_panel():
    return {"name": "WinObject", "pos": [0, -1.2], "scale": [0, 0, 1], "sprite": sprite("WinPanel", 50),
            "tweens": [{"id": "panel_in", "prop": "scale", "to": [0.85, 0.85, 1], "duration": 0.5,
                        "ease": "backOut", "paused": True}],
            "children": [
                {"name": "Rays", "pos": [0, -0.5], "scale": 1.1, "sprite": sprite("Rays", 51, color=[1, 1, 1, 0.55])},
                reward_box("DiamondWin", "DiamondWin", "0", "GetGems_Btn", -2.15),
                reward_box("KeyWin", "KeyWin", "", "Keyfun", 2.15),
                {"name": "CloseBtn", "active": False, "pos": [4.55, 5.05], "sprite": sprite("Btn_Close", 55),
                 "button": {"onClick": [call("CloseTB_fun")]}}]}


def chest_room():
    xs, ys = [-3.1, 0, 3.1], [4.98, 1.38, -2.22]  # chest origins: the chest shows 1.93 below
    chests = []
    for r, y in enumerate(ys):
        for c, x in enumerate(xs):
            chests.append({"prefab": "ResultChest", "params": {"id": "Chest%d" % (r * 3 + c + 1), "pos": [x, y]}})
    shelves = [{"name": "Shelf%d" % (r + 1), "pos": [0, y - 2.98], "sprite": sprite("ChestShelf", 81)}
               for r, y in enumerate(ys)]
    return {"name": "ChestRoomm", "active": False, "sprite": sprite("BG_ChestRoom", 80), "children": [
        {"name": "ChestHint", "pos": [0, -6.6], "text": text("Tap three chests", 0.45, CREAM, order=81)},
    ] + shelves + [{"name": "TreasurePanel", "children": chests}]}


def chest_keys():
    xs = [-1.5, 0, 1.5]
    return {"name": "KeysObject", "active": False, "children": [
        {"name": "KeysPlate", "pos": [0, 5.55], "sprite": sprite("KeysPlate", 84)}] +
        [{"name": "Key%d" % (i + 1), "pos": [x, 5.55], "scale": 0.8, "sprite": sprite("ChestKey", 90)}
         for i, x in enumerate(xs)] +
        [{"name": "Taken%d" % (i + 1), "active": False, "pos": [x, 5.55], "scale": 0.9,
          "sprite": sprite("KeySlotEmpty", 85)} for i, x in enumerate(xs)]}


def particles(name, pos, sprite_name, order, **kw):
    p = {"sprite": sprite_name, "duration": 1.0, "loop": True, "rate": 24, "burst": 0, "lifetime": 0.8,
         "speed": 1.2, "spread": 360, "direction": 90, "gravity": 0, "size": 0.35, "max": 60, "order": order,
         "playing": False}
    p.update(kw)
    return {"name": name, "pos": pos, "particles": p}


SOUNDS = [  # child i of SoundsObject: (name, clip, length)
    ("WinSound", "fanfare", 1.6), ("LossSound", "whoosh", 0.4), ("KeySound", "sparkle", 0.5),
    ("GemsSound", "coin", 0.3), ("CurtainSound", "whoosh", 0.4), ("PanelSound", "pop", 0.16),
    ("ArrowSound", "click", 0.05), ("HomeSound", "click", 0.05), ("ChestSound", "pop", 0.16),
    ("LandSound", "pop", 0.16), ("TreasureSound", "sparkle", 0.5), ("BoxSound", "whoosh", 0.4),
    ("RewardSound", "select", 0.2),
]


def clip(name, particle):
    events = [
        (0.0, call("Play", ".", "ClipTweens", ["box_out"])),
        (0.0, call("Play", ".", "ClipTweens", ["panel_in"])),
        (0.1, call("RewardSound", ".", "Event_Script")),
    ]
    if particle:
        events.append((0.45, call("PlayParticle", ".", "Event_Script")))
    events += [(0.8, call("treasueSound", ".", "Event_Script")), (1.0, call("BtnTrue", ".", "Event_Script"))]
    return {"name": name, "length": 1.2, "loop": False, "events": [{"time": t, "call": b} for t, b in events]}


def curtain():
    def half(name, art, x):
        return {"name": name, "pos": [x, 0], "sprite": sprite(art, 200),
                "tweens": [{"id": "curtain_close", "prop": "localPosition", "to": [x * 2.525 / 8.8, 0, 0],
                            "duration": 1.0, "ease": "quadInOut", "paused": True}]}
    return {"name": "Curtain", "animator": {"enabled": False, "current": 0, "clips": [{
        "name": "close", "length": 1.6, "loop": False, "events": [
            {"time": 0, "call": call("Play", ".", "ClipTweens", ["curtain_close"])},
            {"time": 1.55, "call": call("CurtainClosed")}]}]},
        "behaviours": [{"type": "ClipTweens"}],
        "children": [half("CurtainLeft", "CurtainLeft", -8.8), half("CurtainRight", "CurtainRight", 8.8),
                     {"name": "CurtainTop", "pos": [0, 11.6], "sprite": sprite("CurtainTop", 201),
                      "tweens": [{"id": "curtain_close", "prop": "localPosition", "to": [0, 8.5, 0],
                                  "duration": 0.6, "ease": "quadOut", "paused": True}]}]}


def fields():
    return {
        "ResultText": "/ResultText", "User1Score": "/ScorePlate1/User1Score", "User2Score": "/ScorePlate2/User2Score",
        "DimScreen": "/DimScreen", "TreasureBox": "/TreasureBox", "Char1Avatar": "/Char1Avatar",
        "Char2Avatar": "/Char2Avatar", "UserName": "/NamePlate1/UserName", "Char2Name": "/NamePlate2/Char2Name",
        "WinScrAniamtor": "/WinScrAniamtor", "ChestParticles": "/ChestParticles", "ParticleTB": "/ParticleTB",
        "GemsBar": "/GemsBar", "KeyBar": "/KeyBar", "DiamondWin": "/WinObject/DiamondWin",
        "KeyWin": "/WinObject/KeyWin", "Curtain": "/Curtain", "Home_btn": "/Home_btn",
        "CloseBtn": "/WinObject/CloseBtn", "WinObject": "/WinObject", "ChestRoomm": "/ChestRoomm",
        "TreasurePanel": "/ChestRoomm/TreasurePanel", "ChestHint": "/ChestRoomm/ChestHint", "KeysObject": "/KeysObject", "WinKeyMove": "/Flying/WinKeyMove",
        "GemFly": "/Flying/GemFly", "Arrow": "/Arrow", "SoundsObject": "/SoundsObject",
        "ArrrowIn_Dummy": "/ArrrowIn_Dummy",
    }


def scene():
    return {"objects": [
        {"name": "ResultController", "behaviours": [{"type": BEH, "fields": fields()}]},
        {"name": "Background", "sprite": sprite("BG_Result", -100)},
        {"name": "ResultText", "pos": [0, 5.55], "scale": 0.9, "sprite": sprite("ResultDraw", 4)},
    ] + contestant(0, -2.75) + contestant(1, 2.75) + [
        {"name": "Vs", "pos": [0, 2.0], "text": text("VS", 1.0, GOLD, order=4)},
        particles("ChestParticles", [0, 3.3], "Sparkle", 31, size=0.3),
        {"name": "TreasureBox", "pos": [0, 3.0], "scale": [0, 0, 1], "sprite": sprite("TreasureBox", 30),
         "tweens": [{"id": "box_out", "prop": "scale", "to": [0, 0, 1], "duration": 0.3, "ease": "backIn",
                     "paused": True}]},
        {"name": "DimScreen", "active": False, "sprite": sprite("Shade", 40, color=[0.12, 0.05, 0.16, 0.62]),
         "rect": {"size": [11.25, 20]}},
        win_panel(),
        particles("ParticleTB", [0, 4.2], "Confetti", 56, loop=False, duration=1.2, rate=40, burst=40,
                  lifetime=2.2, speed=3.0, spread=160, direction=270, gravity=2.0, max=160),
        {"name": "Home_btn", "pos": [0, -5.6], "scale": [0, 0, 1], "sprite": sprite("Btn_Home", 20),
         "button": {"onClick": [call("HomeBtn")]},
         # "My looks" comes with the way home; its Back goes where home goes.
         "children": [{"name": "LooksBtn", "pos": [2.6, 0], "sprite": sprite("Icon_Looks", 21),
                       "behaviours": [{"type": "LooksButton", "fields": {"returnTo": "Selection"}}],
                       "button": {"onClick": [call("Open", ".", "LooksButton")]}}]},
        chest_room(),
        chest_keys(),
        {"name": "Arrow", "pos": [8.0, -8.2], "sprite": sprite("Arrow", 90), "button": {"onClick": [call("Arrow_CloseBtn")]}},
        {"name": "ArrrowIn_Dummy", "pos": [3.9, -8.2]},
        {"name": "Flying", "children": [
            {"name": "WinKeyMove", "pos": [1.83, -1.45], "scale": [0, 0, 1], "sprite": sprite("Icon_Key", 98)},
            particles("GemFly", [0, 0], "Icon_Gem", 98, size=0.4, rate=30, lifetime=0.5, speed=0.8)]},
    ] + bars() + [
        {"name": "WinScrAniamtor", "animator": {"enabled": False, "params": {"Val": 0}, "current": 0,
                                                "clips": [clip("loss", False), clip("win", True)]},
         "behaviours": [{"type": "Event_Script"}, {"type": "ClipTweens"}]},
        curtain(),
        {"name": "SoundsObject", "children": [{"name": n, "audio": {"clip": c, "length": l}} for n, c, l in SOUNDS]},
        # The back button: the win panel's close, the chest room's arrow, then home.
        {"name": "BackKey", "behaviours": [{"type": "BackKey", "fields": {"controls": ["/WinObject/CloseBtn", "/Arrow", "/Home_btn"]}}]},
        # The keyboard's focus starts on what the screen asks for next.
        {"name": "FocusStart", "behaviours": [{"type": "FocusStart", "fields": {"controls": [
            "/WinObject/DiamondWin/Collect", "/WinObject/KeyWin/Collect", "/WinObject/CloseBtn", "/Arrow", "/Home_btn"]}}]},
    ]}


def expands(v):
    if isinstance(v, dict):
        return any(k in v for k in ("children", "behaviours", "objects", "clips", "fields")) or len(json.dumps(v)) > 110
    if isinstance(v, list):
        return any(isinstance(x, dict) for x in v) and len(json.dumps(v)) > 110
    return False


def main(argv):
    return scene_json.write([(PATH, scene_json.dump(scene(), expands) + "\n")], "--check" in argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

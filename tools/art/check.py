#!/usr/bin/env python3
"""Render contact sheets of the generated art into /tmp/art_check with SDL2_image.

Builds tools/art/sheet.cpp on first use. Sheets: models wearing random outfits
in each mode (dress offsets applied as the game does), every wearable's icon
crop, every other sprite group, and mock-ups of the result screen's stages.
Usage: python3 tools/art/check.py [seed]
"""
import json
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
OUTD = "/tmp/art_check"
BIN = os.path.join(OUTD, "sheet")
OFFSET = {"Bridal": (0.15, -1.27), "Festive": (-0.03, -1.19), "Party": (0.05, -1.76),
          "Street": (0.15, -1.27), "Carpet": (0.15, -1.27)}
ORDER = ["eyeshade", "lipstick", "dress", "nosering", "necklace", "bangles", "bag", "hair", "earrings", "headnecklace"]


def build():
    os.makedirs(OUTD, exist_ok=True)
    src = os.path.join(HERE, "sheet.cpp")
    if not os.path.exists(BIN) or os.path.getmtime(BIN) < os.path.getmtime(src):
        flags = subprocess.check_output(["sdl2-config", "--cflags", "--libs"], text=True).split()
        subprocess.check_call(["g++", "-O2", "-std=c++20", src, "-o", BIN] + flags + ["-lSDL2_image"])


def sheet(name, cells, cols, cw, ch):
    p = os.path.join(OUTD, name + ".png")
    subprocess.run([BIN, p, str(cols), str(cw), str(ch)], input="\n".join(cells), text=True, check=False)
    return p


def find(stem):
    for d, _, fs in os.walk(os.path.join(ROOT, "assets")):
        if stem + ".svg" in fs:
            return os.path.join(d, stem + ".svg")
    raise SystemExit("missing sprite " + stem)


def natural(path):
    m = re.search(r'width="(\d+)" height="(\d+)"', open(path).read(200))
    return int(m.group(1)), int(m.group(2))


# Mock-ups of the result scene's stages, to judge the art together: (sprite, x, y, scale) with
# (x, y) the sprite's centre in world units (camera 11.25 x 20, origin at the centre, y up).
# The positions only illustrate a layout; the scene files own the real ones.
TOP = [("GemsBarBg", 3.9, 8.55, 1), ("Icon_Gem", 2.85, 8.55, 0.85), ("KeyBarBg", -3.9, 8.55, 1),
       ("Icon_Key", -4.8, 8.55, 0.85), ("KeySlotEmpty", -3.9, 8.55, 0.85), ("KeySlotEmpty", -3.0, 8.55, 0.85)]
DUEL = [("AvatarFrame1", -2.8, 2.4, 1), ("PlayerIcon", -2.8, 2.4, 1), ("AvatarFrame2", 2.8, 2.4, 1), ("Rival_05", 2.8, 2.4, 1),
        ("VsMark", 0, 2.4, 0.45), ("NamePlate1", -2.8, 0.15, 0.85), ("NamePlate2", 2.8, 0.15, 0.85),
        ("ScorePlate1", -2.8, -0.95, 0.85), ("ScorePlate2", 2.8, -0.95, 0.85)]
CHESTS = []
for i, (cx, cy) in enumerate((x, y) for y in (2.3, -1.0, -4.3) for x in (-3.1, 0, 3.1)):
    if i in (1, 5, 6):
        CHESTS += [("ChestOpen", cx, cy, 0.42), ("PrizePlate", cx, cy - 1.25, 0.8), ("Icon_Gem", cx - 0.78, cy - 1.25, 0.7)]
    else:
        CHESTS += [("ChestGlow", cx, cy, 0.42)] if i == 4 else []
        CHESTS += [("Chest", cx, cy, 0.42), ("ChestLock", cx, cy, 0.42)]
MOCKUPS = [
    ("result_intro", [("BG_Result", 0, 0, 1)] + TOP + DUEL + [("Rays", 0, 0, 1), ("TreasureBox", 0, 0, 1)]),
    ("result_win", [("BG_Result", 0, 0, 1)] + TOP + DUEL + [("Win", 0, 6.0, 0.95), ("Btn_Home", 0, -6.6, 1.35)]),
    ("result_loss_empty_player", [("BG_Result", 0, 0, 1)] + TOP + [d for d in DUEL if d[0] != "PlayerIcon"] +
     [("Loss", 0, 6.0, 0.95), ("TreasureBoxOpen", 0, -5.6, 0.8)]),
    ("result_draw", [("BG_Result", 0, 0, 1)] + TOP + DUEL + [("ResultDraw", 0, 6.0, 0.95)]),
    ("result_rewards", [("BG_Result", 0, 0, 1)] + TOP + [("WinPanel", 0, 0.2, 1), ("Btn_Close", 4.4, 5.0, 1),
     ("DiamondWin", -2.2, -0.6, 1), ("Btn_Collect", -2.2, -3.05, 0.9), ("KeyWin", 2.2, -0.6, 1),
     ("RewardCollected", 3.55, 0.9, 0.8), ("Icon_Key", -4.2, 7.4, 1)]),
    ("chest_room", [("BG_ChestRoom", 0, 0, 1)] + TOP + [("KeysPlate", 0, 5.2, 1), ("KeySlotEmpty", -1.5, 5.2, 1.1),
     ("ChestKey", 0, 5.2, 0.6), ("ChestKey", 1.5, 5.2, 0.6)] +
     [("ChestShelf", 0, y - 1.05, 1) for y in (2.3, -1.0, -4.3)] + CHESTS + [("Arrow", 3.9, -7.9, 1)]),
    ("curtain", [("BG_Result", 0, 0, 1)] + TOP + DUEL + [("CurtainLeft", -2.525, 0, 1), ("CurtainRight", 2.525, 0, 1),
     ("CurtainTop", 0, 8.5, 1)]),
    ("judging_rewards", [("Mode1Bg", 0, 0, 1), ("WinnerPanel1", 0, 4.5, 0.72),
     ("Btn_Rewards", 0, -4.9, 1), ("Btn_Wide", 0, -7.6, 1)]),
]


def mockup(layers):
    cell = []
    for name, x, y, sc in layers:
        pth = find(name)
        w, h = natural(pth)
        cell.append("%s@%d,%d*%s" % (pth, round(562.5 + x * 100 - w * sc / 2), round(1000 - y * 100 - h * sc / 2), sc))
    return " ".join(cell)


def main():
    build()
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    rnd = random.Random(seed)
    wear = json.load(open(os.path.join(ART, "wearables.json")))
    bycat = {}
    for n, v in wear.items():
        bycat.setdefault(v["category"], []).append(n)
    for mode, (dx, dy) in OFFSET.items():
        cells = []
        dresses = sorted(n for n, v in wear.items() if v.get("mode") == mode)
        for i, dname in enumerate(dresses):
            body = find("ModelRival" if i % 3 == 2 else "ModelBody")
            layers = [body]
            for cat in ORDER:
                if cat == "dress":
                    layers.append("%s@%d,%d" % (find(dname), round(dx * 100), round(-dy * 100)))
                elif rnd.random() < 0.85:
                    layers.append(find(rnd.choice(bycat[cat])))
            cells.append(" ".join(layers))
        sheet("models_" + mode, cells, 4, 300, 700)
        # face close-ups of the same outfits
        faces = [c.split()[0] + "#170,40,260,300 " + " ".join(c.split()[1:]) for c in cells]
        sheet("faces_" + mode, faces, 4, 260, 300)
    icons = ["%s#%s" % (find(n), ",".join(str(v) for v in wear[n]["crop"])) for n in sorted(wear)]
    sheet("icons", ["bg FFFFFF"] + icons, 12, 110, 110)
    groups = {}
    for d, _, fs in os.walk(ROOT + "/assets"):
        for fn in fs:
            if fn.endswith(".svg") and "wearables" not in d and "model" not in d:
                groups.setdefault(os.path.relpath(d, ROOT), []).append(os.path.join(d, fn))
    for grp, files in sorted(groups.items()):
        tag = grp.replace("/", "_")
        big = grp.endswith("bg")
        if grp.endswith("results"):
            sheet("grp_" + tag, ["bg D8D0E0"] + sorted(files), 7, 240, 300)
            continue
        sheet("grp_" + tag, ["bg D8D0E0"] + sorted(files), 6 if big else 8, 200 if big else 160, 340 if big else 160)
    sheet("results_mockups", [mockup(m) for _, m in MOCKUPS], 4, 450, 800)
    print("sheets in", OUTD)


if __name__ == "__main__":
    main()

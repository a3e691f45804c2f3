#!/usr/bin/env python3
"""Render contact sheets of the generated art into /tmp/art_check with SDL2_image.

Builds tools/art/sheet.cpp on first use. Sheets: models wearing random outfits
in each mode (dress offsets applied as the game does), every wearable's icon
crop, and every other sprite group.  Usage: python3 tools/art/check.py [seed]
"""
import json
import os
import random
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
        sheet("grp_" + tag, ["bg D8D0E0"] + sorted(files), 6 if big else 8, 200 if big else 160, 340 if big else 160)
    print("sheets in", OUTD)


if __name__ == "__main__":
    main()

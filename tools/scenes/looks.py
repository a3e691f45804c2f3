#!/usr/bin/env python3
"""Writes assets/scenes/Looks.json: "My looks", the grid of kept looks, the
large view with its facts, the delete question and the one-line notice.
Run from anywhere: python3 tools/scenes/looks.py"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PLUM = [0.29, 0.15, 0.27, 1]
SOFT = [0.48, 0.29, 0.45, 1]
CREAM = [1, 0.96, 0.93, 1]
CTRL = "/LooksController"
CELL = [300, 534]


def call(handler, target=CTRL, behaviour="LookGallery", *args):
    b = {"target": target, "behaviour": behaviour, "handler": handler}
    if args:
        b["args"] = list(args)
    return b


def text(t, size, color=PLUM, bold=False, align="center"):
    return {"text": t, "size": size, "color": color, "bold": bold, "align": align}


def wide_button(name, pos, label, handler, width=400, size=50):
    return {"name": name, "pos": pos, "image": {"sprite": "Btn_Wide"}, "rect": {"size": [width, 140]},
            "button": {"onClick": [call(handler)]},
            "children": [{"name": "Label", "pos": [0, 6], "text": text(label, size, CREAM, True)}]}


def shade():
    # Covers the screen and takes the presses meant for what lies below.
    return {"name": "Shade", "image": {"sprite": "Shade", "color": [0.16, 0.08, 0.15, 0.6], "raycast": True,
                                                 "preserveAspect": False},
            "rect": {"size": [1080, 1920]}}


def scene():
    thumb = {"name": "Thumb", "active": False, "image": {"sprite": "LookPlaceholder", "preserveAspect": True},
             "rect": {"size": CELL}, "button": {"onClick": [call("Thumb")]},
             "children": [{"name": "Frame", "image": {"sprite": "LookFrame", "raycast": False}, "rect": {"size": CELL}},
                          {"name": "Badge", "pos": [0, -225], "text": text("", 40, CREAM, True)}]}
    grid = {"name": "Grid", "pos": [0, -70], "rect": {"size": [960, 1420]},
            "scroll": {"horizontal": False, "vertical": True, "v": 1, "content": "./Content", "viewport": [960, 1420]},
            "children": [{"name": "Content", "rect": {"size": [960, 0]},
                          "grid": {"cell": CELL, "spacing": [30, 30], "constraint": "fixedColumnCount", "count": 3},
                          "children": [thumb]}]}
    detail = {"name": "Detail", "active": False, "children": [
        shade(),
        {"name": "Card", "pos": [0, -20], "image": {"sprite": "Panel", "preserveAspect": False}, "rect": {"size": [1000, 1700]}},
        {"name": "Picture", "pos": [0, 270], "image": {"sprite": "LookPlaceholder", "preserveAspect": True},
         "rect": {"size": [540, 960]}},
        {"name": "Title", "pos": [0, -290], "text": text("", 44, PLUM, True)},
        {"name": "Score", "pos": [0, -360], "text": text("", 40, SOFT)},
        {"name": "Items", "pos": [0, -460], "rect": {"size": [880, 130]}, "text": text("", 32, SOFT)},
        wide_button("Delete", [-220, -605], "DELETE", "Delete"),
        wide_button("Save", [220, -605], "SAVE IMAGE", "SaveImage", size=42),
        {"name": "Close", "pos": [420, 770], "image": {"sprite": "Btn_Close"}, "rect": {"size": [130, 130]},
         "button": {"onClick": [call("CloseDetail")]}},
        # Where a saved picture went, or why it did not, inside the card.
        {"name": "Notice", "active": False, "pos": [0, -735], "rect": {"size": [900, 70]},
         "text": text("", 30, PLUM, True)},
    ]}
    question = {"name": "Question", "active": False, "children": [
        shade(),
        {"name": "Card", "image": {"sprite": "PanelSmall", "preserveAspect": False}, "rect": {"size": [860, 460]}},
        {"name": "Text", "pos": [0, 80], "text": text("Delete this look for good?", 52, PLUM, True)},
        wide_button("Yes", [-200, -90], "DELETE", "DeleteYes", 340),
        wide_button("No", [200, -90], "KEEP", "DeleteNo", 340),
    ]}
    canvas = {"name": "Canvas", "canvas": {}, "children": [
        {"name": "Title", "pos": [0, 850], "text": text("MY LOOKS", 84, bold=True)},
        {"name": "Count", "pos": [0, 760], "text": text("0 looks", 42, SOFT)},
        {"name": "Back", "pos": [-430, 850], "image": {"sprite": "Btn_Round"}, "rect": {"size": [150, 150]},
         "button": {"onClick": [call("Back")]},
         "children": [{"name": "Icon", "image": {"sprite": "Icon_Back"}, "rect": {"size": [150, 150]}}]},
        grid,
        {"name": "Empty", "active": False, "pos": [0, 100], "rect": {"size": [820, 300]},
         "text": text("No looks yet.\nEvery look you submit is kept here.", 48, SOFT)},
        detail,
        question,
    ]}
    objects = [
        {"name": "Background", "sprite": {"sprite": "BG_Selection", "order": -10}},
        canvas,
        {"name": "Button_Sound", "audio": {"clip": "click", "length": 0.2}},
        {"name": "LooksController", "behaviours": [{"type": "LookGallery", "fields": {
            "scroll": "/Canvas/Grid", "grid": "/Canvas/Grid/Content", "thumbTemplate": "/Canvas/Grid/Content/Thumb",
            "countText": "/Canvas/Count", "emptyText": "/Canvas/Empty", "detail": "/Canvas/Detail",
            "detailPicture": "/Canvas/Detail/Picture", "detailTitle": "/Canvas/Detail/Title",
            "detailScore": "/Canvas/Detail/Score", "detailItems": "/Canvas/Detail/Items",
            "question": "/Canvas/Question", "notice": "/Canvas/Detail/Notice"}}]},
        # Escape: keep the look when asked, then close the large view, then leave.
        {"name": "BackKey", "behaviours": [{"type": "BackKey", "fields": {
            "controls": ["/Canvas/Question/No", "/Canvas/Detail/Close", "/Canvas/Back"]}}]},
    ]
    return {"objects": objects}


if __name__ == "__main__":
    with open(os.path.join(ROOT, "assets", "scenes", "Looks.json"), "w") as fh:
        json.dump(scene(), fh, indent=1)
        fh.write("\n")

#!/usr/bin/env python3
"""Writes assets/scenes/Profile.json: the avatar carousel, the name field, the
tips pager and the music slider. Run from anywhere: python3 tools/scenes/profile.py"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PLUM = [0.29, 0.15, 0.27, 1]
SOFT = [0.48, 0.29, 0.45, 1]
AVATARS = ["Player_%02d" % i for i in range(1, 7)]
TIPS = [("Pick your look", "Swipe the portraits or use the arrows."),
        ("Style to the theme", "Each mode has its own dress code."),
        ("Three categories", "Dress, make-up and jewellery are judged."),
        ("Win gems", "Spend them on the items you love.")]
CAROUSEL = "/Canvas/AvatarView/Avatars"


def call(target, behaviour, handler, *args):
    b = {"target": target, "behaviour": behaviour, "handler": handler}
    if args:
        b["args"] = list(args)
    return b


def text(t, size, color=PLUM, bold=False, align="center"):
    return {"text": t, "size": size, "color": color, "bold": bold, "align": align}


def step_button(name, x, icon, handler):
    return {"name": name, "pos": [x, 430], "rect": {"size": [160, 160]},
            "button": {"onClick": [call(CAROUSEL, "SnapController", handler)]},
            "children": [{"name": "Icon", "image": {"sprite": icon}}]}


def scene():
    avatars = [{"name": a, "image": {"sprite": a}, "rect": {"size": [260, 260]}} for a in AVATARS]
    tips = [{"name": "Tip%d" % (i + 1), "image": {"sprite": "TipCard"}, "rect": {"size": [820, 420]},
             "children": [{"name": "Title", "pos": [0, 80], "text": text(t, 60, bold=True)},
                          {"name": "Body", "pos": [0, -40], "text": text(b, 40, SOFT)}]}
            for i, (t, b) in enumerate(TIPS)]
    dots = [{"name": "Dot%d" % (i + 1), "pos": [(i - (len(TIPS) - 1) / 2.0) * 80, 0], "image": {"sprite": "Dot"},
             "rect": {"size": [70, 70]},
             "button": {"onClick": [call("/Canvas/TipsView/Tips", "swipe", "WhichBtnClicked", ".")]}}
            for i in range(len(TIPS))]
    canvas = {"name": "Canvas", "canvas": {}, "children": [
        {"name": "Title", "pos": [0, 860], "text": text("MY PROFILE", 84, bold=True)},
        {"name": "Record", "pos": [0, 720], "behaviours": [{"type": "RecordBoard", "fields": {
            "lines": ["./Line1", "./Line2", "./Line3"]}}],
         "children": [{"name": "Line1", "pos": [0, 50], "text": text("", 40, bold=True)},
                      {"name": "Line2", "pos": [0, 0], "text": text("", 38, SOFT)},
                      {"name": "Line3", "pos": [0, -50], "text": text("", 38, SOFT)}]},
        {"name": "AvatarView", "pos": [0, 430], "rect": {"size": [300, 300]},
         "scroll": {"horizontal": True, "vertical": False, "content": "./Avatars", "viewport": [300, 300]},
         "children": [{"name": "Avatars", "grid": {"cell": [0, 0], "spacing": [0, 0]},
                       "behaviours": [{"type": "SnapController", "fields": {
                           "cellSizeX": 300, "cellSizeY": 300, "spacing": 40, "lerpingSpeed": 0.2,
                           "focusedElementScale": 1, "unfocusedElementsScale": 0.8, "horizontalList": True,
                           "shadeUnfocusedCharacters": True, "shadePercentage": 0.5,
                           "shadeImages": ["./%s" % a for a in AVATARS], "soundButton": "/Button_Sound"}}],
                       "children": avatars}]},
        step_button("Prev", -330, "Btn_Left", "BackwardButtonPressed"),
        step_button("Next", 330, "Btn_Right", "ForwardButtonPressed"),
        {"name": "AvatarCaption", "pos": [0, 240], "text": text("Choose your portrait", 44, SOFT)},
        {"name": "NameField", "pos": [0, 100], "image": {"sprite": "NameFieldBg"}, "rect": {"size": [760, 150]},
         "button": {"onClick": [call(".", "NameField", "Focus")]},
         "behaviours": [{"type": "NameField", "fields": {"label": "./Label", "limitLabel": "/Canvas/NameLimit",
                                                         "placeholder": "./Placeholder"}}],
         "children": [{"name": "Label", "pos": [0, 0], "text": text("", 64, bold=True)},
                      {"name": "Placeholder", "pos": [0, 0], "text": text("Tap to type your name", 44, SOFT)}]},
        {"name": "NameLimit", "pos": [300, 0], "text": text("0/10", 36, SOFT, align="right")},
        {"name": "TipsView", "pos": [0, -270], "rect": {"size": [820, 420]},
         "scroll": {"horizontal": True, "vertical": False, "content": "./Tips", "viewport": [820, 420]},
         "children": [{"name": "Tips", "grid": {"cell": [820, 420], "spacing": [0, 0], "startAxis": "vertical",
                                                 "constraint": "fixedRowCount", "count": 1},
                       "behaviours": [{"type": "swipe", "fields": {
                           "colors": ["#D9C4F2", "#EE7FA3"], "scrollbar": "/Canvas/TipsView",
                           "imageContent": "/Canvas/TipDots"}}],
                       "children": tips}]},
        {"name": "TipDots", "pos": [0, -530], "children": dots},
        {"name": "VolumeLabel", "pos": [0, -620], "text": text("Music 60%", 44, SOFT)},
        {"name": "Save", "pos": [0, -830], "image": {"sprite": "Btn_Save"}, "rect": {"size": [420, 160]},
         "button": {"onClick": [call("/ProfileController", "ProfileScreen", "Save")]},
         "children": [{"name": "Label", "pos": [0, 8], "text": text("SAVE", 68, [1, 0.96, 0.93, 1], True)}]},
    ]}
    # The slider lives in the world: DragSelection's rail is in world units.
    slider = {"name": "VolumeSlider", "pos": [0, -8.3], "children": [
        {"name": "Rail", "pos": [0, 1.06], "sprite": {"sprite": "SliderRail", "order": 1}},
        {"name": "bg", "pos": [0, 1.06], "sprite": {"sprite": "SliderKnob", "order": 2},
         "behaviours": [{"type": "DragSelection"}]}]}
    objects = [
        {"name": "Background", "sprite": {"sprite": "BG_Selection", "order": -10}},
        slider,
        canvas,
        {"name": "Button_Sound", "audio": {"clip": "click", "length": 0.2}},
        {"name": "Avatar_Sound", "audio": {"clip": "select", "length": 0.3}},
        {"name": "ProfileController", "behaviours": [{"type": "ProfileScreen", "fields": {
            "carousel": CAROUSEL, "backwardButton": "/Canvas/Prev", "forwardButton": "/Canvas/Next",
            "nameField": "/Canvas/NameField", "volumeKnob": "/VolumeSlider/bg", "volumeLabel": "/Canvas/VolumeLabel"}}]},
        # The back button saves and goes back, as Save does.
        {"name": "BackKey", "behaviours": [{"type": "BackKey", "fields": {"controls": ["/Canvas/Save"]}}]},
        # The keyboard's focus starts on the name.
        {"name": "FocusStart", "behaviours": [{"type": "FocusStart", "fields": {"controls": ["/Canvas/NameField"]}}]},
    ]
    return {"objects": objects}


if __name__ == "__main__":
    with open(os.path.join(ROOT, "assets", "scenes", "Profile.json"), "w") as fh:
        json.dump(scene(), fh, indent=1)
        fh.write("\n")

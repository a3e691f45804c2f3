#!/usr/bin/env python3
"""Adds the daily task board to assets/scenes/SelectionScreen.json: the open
button, the board with its countdown and the 21 task cards (three slots of
seven days), the gem flights and the board's controller. Rerunning replaces
what an earlier run wrote. Run from anywhere: python3 tools/scenes/tasks.py"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENE = os.path.join(ROOT, "assets", "scenes", "SelectionScreen.json")
PLUM = [0.29, 0.15, 0.27, 1]
WHITE = [1, 0.96, 0.93, 1]
OURS = ("TaskCanvas", "TaskController")

# (title, reward) per day and slot; the targets live in the game's ladder table.
# A gem task counts only the result screen's gem rewards, and says so.
CARDS = [
    [("Wear earrings in 2 contests", 150), ("Collect 1200 gems on result screens", 200), ("Finish 3 contests", 150)],
    [("Win a contest", 100), ("Wear lipstick in 2 contests", 150), ("Carry a bag in 4 contests", 200)],
    [("Collect 2000 gems on result screens", 250), ("Win 2 contests", 150), ("Wear bangles in 2 contests", 150)],
    [("Wear eye shade in 2 contests", 150), ("Wear a head necklace once", 100), ("Collect 3000 gems on result screens", 300)],
    [("Win 5 contests", 250), ("Wear a necklace in 3 contests", 200), ("Open 3 chests", 200)],
    [("Wear a new dress once", 100), ("Wear a nose ring in 5 contests", 250), ("Win 4 contests", 200)],
    [("Collect 4000 gems on result screens", 400), ("Win 5 contests", 300), ("Open 6 chests", 350)],
]
TARGETS = [[2, 1200, 3], [1, 2, 4], [2000, 2, 2], [2, 1, 3000], [5, 3, 3], [1, 5, 4], [4000, 5, 6]]
SLOT_Y = [150, -160, -470]
CONTROLLER = "/TaskController"


def call(handler):
    return {"target": CONTROLLER, "behaviour": "TaskScript", "handler": handler}


def text(t, size, color=PLUM, bold=False, align="center"):
    return {"text": t, "size": size, "color": color, "bold": bold, "align": align}


def card(day, slot):
    title, reward = CARDS[day - 1][slot - 1]
    return {"name": "Day%d_Task%d" % (day, slot), "active": day == 1,
            # The card stretches to its box, so its border runs where the box ends and CLAIM stays inside.
            "image": {"sprite": "TaskCardBg", "preserveAspect": False}, "rect": {"size": [860, 280]},
            "children": [
                {"name": "Title", "pos": [-90, 80], "rect": {"size": [620, 96]}, "text": text(title, 36, bold=True)},
                {"name": "Reward", "pos": [250, 60], "image": {"sprite": "Icon_Gem"}, "rect": {"size": [64, 64]},
                 "children": [{"name": "Amount", "pos": [90, 0], "text": text(str(reward), 46, bold=True)}]},
                {"name": "Progress", "pos": [-140, -95],
                 "children": [{"name": "Count", "text": text("0 / %d" % TARGETS[day - 1][slot - 1], 40)}]},
                {"name": "Claim", "active": False, "pos": [290, -65], "image": {"sprite": "Btn_Claim"},
                 "rect": {"size": [220, 100]}, "button": {"onClick": [call("Claim_Btn")]},
                 "children": [{"name": "Label", "pos": [0, 6], "text": text("CLAIM", 42, WHITE, True)}]},
                {"name": "Bar", "pos": [-140, -25], "image": {"sprite": "TaskBarBg"}, "rect": {"size": [500, 54]},
                 "children": [{"name": "Fill", "image": {"sprite": "TaskBarFill", "fill": 0}, "rect": {"size": [500, 54]}}]},
            ]}


def board():
    slots = [{"name": "Panel%d" % s, "pos": [0, SLOT_Y[s - 1]], "children": [card(d, s) for d in range(1, 8)]}
             for s in range(1, 4)]
    flights = [{"name": "GemFlight%d" % s, "active": False, "pos": [250, SLOT_Y[s - 1] + 60],
                "image": {"sprite": "Icon_Gem"}, "rect": {"size": [80, 80]}} for s in range(1, 4)]
    return {"name": "TaskCanvas", "canvas": {"order": 5}, "children": [
        {"name": "TasksBtn", "pos": [-410, 715], "image": {"sprite": "Btn_Tasks"}, "rect": {"size": [170, 170]},
         "button": {"onClick": [call("OpenBoard")]},
         "children": [{"name": "Label", "pos": [0, -100], "text": text("TASKS", 34, WHITE, True)},
                      {"name": "Badge", "active": False, "pos": [62, 62], "image": {"sprite": "TaskBadge", "raycast": False},
                       "rect": {"size": [64, 64]}}]},
        {"name": "TaskBoard", "active": False, "image": {"sprite": "TaskBoardBg"}, "rect": {"size": [960, 1280]},
         "children": [
             {"name": "BoardTitle", "pos": [0, 530], "text": text("DAILY TASKS", 64, WHITE, True)},
             {"name": "CloseTasks", "pos": [420, 600], "image": {"sprite": "Btn_CloseTasks"}, "rect": {"size": [130, 130]},
              "button": {"onClick": [call("CloseBoard")]}},
             {"name": "DayLabel", "pos": [0, 468], "text": text("Day 1 of 7", 34, WHITE, True)},
             {"name": "NextLabel", "pos": [0, 410], "text": text("New tasks in", 34)},
             {"name": "Timer", "pos": [0, 355], "text": text("23:59:59", 56, bold=True)},
             {"name": "Tasks", "children": slots},
             {"name": "GemFlights", "children": flights},
         ]},
    ]}


def controller():
    return {"name": "TaskController", "behaviours": [{"type": "TaskScript", "fields": {
        "txt_timer": "/TaskCanvas/TaskBoard/Timer",
        "Obj_Tasks": "/TaskCanvas/TaskBoard/Tasks",
        "Particle_Obj": "/TaskCanvas/TaskBoard/GemFlights",
        "Board_Obj": "/TaskCanvas/TaskBoard",
        "ClaimSprite": "Btn_Claim",
        "ClaimedSprite": "TaskClaimed",
        "Badge": "/TaskCanvas/TasksBtn/Badge",
        "DayText": "/TaskCanvas/TaskBoard/DayLabel",
        "DayFormat": "Day {day} of 7"}}]}


def main():
    with open(SCENE) as fh:
        scene = json.load(fh)
    objs = [o for o in scene["objects"] if o["name"] not in OURS]
    objs += [board(), controller()]
    scene["objects"] = objs
    with open(SCENE, "w") as fh:
        json.dump(scene, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()

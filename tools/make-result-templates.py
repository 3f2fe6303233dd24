#!/usr/bin/env python3
"""Writes the templates of the end of a level: the result screen (Prefabs/UI/Result/ResultPanel),
the two lose offers (Prefabs/UI/result/LosePanel1, LosePanel2) and the give-up / replay dialog
(Prefabs/UI/common/SurePanel2).

    tools/make-result-templates.py      rewrites the four templates under resources/Prefabs/UI
"""
import os

from ui_nodes import rect, image, text, node, label, ribbon, write_template

UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Prefabs", "UI")


def button(name, sprite, w, h, pos, caption, outline, children=None, active=True, size=72):
    kids = [label("Text", caption, size, w - 70, h - 40, (0, 6), outline=outline, bestFit=True, minSize=30, maxSize=size)]
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos)),
                       image(sprite, imageType="Sliced", raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}], kids + (children or []), active)


def close_button():
    return node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-50, -60]),
                              image("Icons/close", preserveAspect=True, raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}])


def bubble_badge():
    return node("bubble", [rect(sizeDelta=[110, 110], anchoredPosition=[200, 70]), image("Bubbles/bubble_blue")],
                [label("Text", "+1", 40, 110, 60)], active=False)


def panel(name, component, bg_size, children, extra=None):
    bg = node("bg", [rect(sizeDelta=bg_size, anchoredPosition=[0, 40]), image("UI/panel", imageType="Sliced",
                                                                             raycastTarget=True)], children)
    return {"name": name, "components": [rect(stretch=True), image(None, color="#000000b0", raycastTarget=True), component],
            "children": [bg] + (extra or [])}


# ---------------------------------------------------------------- result screen

STAR_SLOTS = [(-330, 470, 230), (0, 540, 290), (330, 470, 230)]


def star_slot(k):
    x, y, s = STAR_SLOTS[k]
    return node("star%d" % (k + 1), [rect(sizeDelta=[s, s], anchoredPosition=[x, y])], [
        node("Yellowstar", [rect(sizeDelta=[s * 1.7, s * 1.7]), image("UI/glow", color="#ffe36acc")], active=False),
        node("empty", [rect(stretch=True), image("Map/star_empty", preserveAspect=True)]),
        node("star2", [rect(stretch=True), image("Icons/star", preserveAspect=True)], active=False),
        node("starVfx", [rect(sizeDelta=[s * 0.8, s * 0.8], anchoredPosition=[s * 0.3, s * 0.3]),
                         image("Bubbles/Sparkle", color="#fffbe0cc")], active=False),
    ])


def result_panel():
    coins = [node("gold%d" % (k + 1), [rect(sizeDelta=[60, 60], anchoredPosition=[STAR_SLOTS[k][0], STAR_SLOTS[k][1] - 80]),
                                       image("Icons/coin", preserveAspect=True)], active=False) for k in range(3)]
    win = node("Win", [rect(stretch=True)], [
        node("lights", [rect(sizeDelta=[1100, 700], anchoredPosition=[0, 480]), image("UI/glow", color="#fff1a0aa")],
             active=False),
        ribbon(),
        close_button(),
        node("stars", [rect(stretch=True)], [star_slot(k) for k in range(3)]),
        node("show", [rect(sizeDelta=[1200, 600], anchoredPosition=[0, 20])], [
            node("Scores", [rect(sizeDelta=[1100, 360], anchoredPosition=[0, 0])], [
                node("Score", [rect(sizeDelta=[900, 90], anchoredPosition=[0, 110])] +
                     text("Score", 60, color="#7a4a1a", outline=None), [
                    # Dark on the cream panel, with a light rim.
                    label("ScoreName", "0", 110, 900, 140, (0, -120), color="#c8501a", outline="#fff3d6cc")]),
                # "Collected this level" and, under it, what was: map pieces and coins.
                node("collectItems", [rect(sizeDelta=[900, 80], anchoredPosition=[0, -160])], [
                    label("Text", "", 46, 900, 80, color="#7a4a1a", outline=None, bestFit=True, minSize=24,
                          maxSize=46),
                    node("row", [rect(sizeDelta=[600, 70], anchoredPosition=[0, -75])], [
                        node("piece", [rect(sizeDelta=[240, 70], anchoredPosition=[-130, 0])], [
                            node("icon", [rect(sizeDelta=[64, 64], anchoredPosition=[-70, 0]),
                                          image("Bubbles/Cover_MapPiece", preserveAspect=True)]),
                            label("Text", "x0", 44, 140, 64, (40, 0), color="#5a3212", outline=None)], active=False),
                        node("coin", [rect(sizeDelta=[240, 70], anchoredPosition=[130, 0])], [
                            node("icon", [rect(sizeDelta=[64, 64], anchoredPosition=[-70, 0]),
                                          image("Icons/coin", preserveAspect=True)]),
                            label("Text", "x0", 44, 140, 64, (40, 0), color="#5a3212", outline=None)], active=False),
                    ]),
                ]),
            ]),
            node("pig", [rect(sizeDelta=[260, 260], anchoredPosition=[0, 420])], [
                node("Yellowstar", [rect(sizeDelta=[420, 420]), image("UI/glow", color="#ffe36a99")], active=False),
                node("happy", [rect(stretch=True), image("Map/icon_piggy", preserveAspect=True)]),
                node("cry", [rect(stretch=True), image("Map/icon_piggy", preserveAspect=True, color="#b0b0c8")],
                     active=False),
                node("gold", [rect(sizeDelta=[320, 90], anchoredPosition=[0, -160]), image("UI/info_bar", imageType="Sliced")], [
                    node("icon", [rect(sizeDelta=[80, 80], anchoredPosition=[-120, 0]), image("Icons/coin")]),
                    label("Text", "0", 54, 220, 80, (30, 0))]),
            ], active=False),
        ]),
        node("progress_level", [rect(sizeDelta=[900, 140], anchoredPosition=[0, -350])], [
            node("progress", [rect(sizeDelta=[700, 56], anchoredPosition=[-40, 0]), image("UI/bar_bg", imageType="Sliced"),
                              {"type": "Slider", "fillRect": "fill", "value": 0}], [
                node("fill", [rect(stretch=True), image("UI/bar_fill", imageType="Sliced")])]),
            node("box", [rect(sizeDelta=[170, 170], anchoredPosition=[360, 10]), image("Map/level_box", preserveAspect=True)]),
            label("Text", "0/8", 44, 300, 60, (-40, 0)),
        ]),
        node("btns", [rect(sizeDelta=[1200, 200], anchoredPosition=[0, -590])], [
            button("btn_replay", "UI/button_blue", 460, 180, (-270, 0), "Replay", "#0b2f6ecc", [bubble_badge()]),
            button("btn_next", "UI/button_green", 460, 180, (270, 0), "Next", "#1d6410cc", [bubble_badge()]),
        ]),
        node("pigs", [rect(sizeDelta=[1200, 600], anchoredPosition=[0, 20])], [
            node("goldsAction", [rect(stretch=True)], [node("golds", [rect(stretch=True)], coins)])], active=False),
    ])
    lose = node("Lose", [rect(stretch=True)], [
        ribbon(),
        close_button(),
        label("Text", "", 64, 1100, 100, (0, 560), color="#7a4a1a", outline=None, bestFit=True, minSize=30, maxSize=64),
        node("show", [rect(sizeDelta=[1100, 700], anchoredPosition=[0, 120])], [
            node("frame", [rect(sizeDelta=[330, 330], anchoredPosition=[0, 170]), image("Map/goal_frame", imageType="Sliced")]),
            node("gameGoal", [rect(sizeDelta=[230, 230], anchoredPosition=[0, 170]), image("Bubbles/bubble_blue", preserveAspect=True)]),
            label("Text1", "", 54, 1000, 80, (0, -60), color="#7a4a1a", outline=None),
            label("Text2", "", 50, 1000, 80, (0, -140), color="#5a3212", outline=None, bestFit=True, minSize=26, maxSize=50),
            label("Text3", "0/0", 90, 600, 120, (0, -260), color="#5a3212", outline=None),
        ]),
        node("rePlays", [rect(sizeDelta=[1200, 200], anchoredPosition=[0, -560])], [
            button("btn_replay", "UI/button_green", 460, 180, (-270, 0), "Replay", "#1d6410cc", [
                bubble_badge(),
                node("life", [rect(sizeDelta=[90, 90], anchoredPosition=[-200, 70]), image("Icons/heart")], active=False)]),
            button("btn_replayAd", "UI/button_blue", 460, 180, (270, 0), "Replay+", "#0b2f6ecc", [
                node("AdPng", [rect(sizeDelta=[100, 80], anchoredPosition=[-180, 6]), image("Map/ad_icon")])]),
        ]),
    ], active=False)
    # The currency bar of a zone's result: only its lives show.
    counter = lambda name, icon, active=True: node(name, [rect(sizeDelta=[200, 100], anchoredPosition=[0, 0])], [
        node("icon", [rect(sizeDelta=[90, 90], anchoredPosition=[-60, 0]), image(icon)]),
        label("Text", "5", 60, 100, 90, (40, 0))], active=active)
    top = node("TopUI", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[600, 120], anchoredPosition=[0, -120]),
                         image("UI/info_bar", imageType="Sliced"), {"type": "TopUI", "optional": True}], [
        node("top", [rect(stretch=True)], [counter("gold", "Icons/coin", False), counter("lottery", "Icons/gem", False),
                                           counter("life", "Icons/heart")])], active=False)
    treasure = node("treasureMap", [rect(sizeDelta=[1000, 170], anchoredPosition=[0, -850]),
                                    image("UI/info_bar", imageType="Sliced")], [
        node("progress", [rect(sizeDelta=[760, 50], anchoredPosition=[-40, 10]), image("UI/bar_bg", imageType="Sliced"),
                          {"type": "Slider", "fillRect": "Fill Area/Fill", "value": 0}], [
            node("Fill Area", [rect(stretch=True)], [
                node("Fill", [rect(stretch=True), image("UI/bar_fill", imageType="Sliced")], [
                    node("light", [rect(stretch=True), image("UI/glow", color="#fff6b080")], active=False)])]),
            node("pets", [rect(sizeDelta=[110, 110], anchoredPosition=[-380, 50])], [
                node("pet", [rect(stretch=True), image("Bubbles/Cover_MapPiece", preserveAspect=True)]),
                node("vfx_star", [rect(sizeDelta=[140, 140]), image("Bubbles/Sparkle", color="#fffbe0cc")], active=False)]),
            node("btn_tip", [rect(sizeDelta=[120, 120], anchoredPosition=[450, 0]), image("Map/level_box", preserveAspect=True,
                                                                                       raycastTarget=True),
                             {"type": "Button", "transition": "Scale"}]),
            label("Text_time", "", 40, 300, 56, (0, -50)),
        ]),
        node("tip", [rect(sizeDelta=[560, 140], anchoredPosition=[300, 170]), image("Map/tip_bubble", imageType="Sliced")],
             [label("Text", "", 40, 500, 110, outline=None, color="#5a3212")], active=False),
    ], active=False)
    skip = node("skip", [rect(stretch=True), image(None, color="#00000000", raycastTarget=False)], active=False)
    comp = {"type": "ResultPanel"}
    doc = panel("ResultPanel", comp, [1300, 1500], [win, lose, treasure], [top, skip])
    return doc


# ---------------------------------------------------------------- continue offer

def gold_button(name, pos):
    return node(name, [rect(sizeDelta=[520, 190], anchoredPosition=list(pos)), image("UI/button_green", imageType="Sliced",
                                                                                    raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}], [
        label("Text", "Continue", 56, 440, 80, (0, 34), outline="#1d6410cc", bestFit=True, minSize=28, maxSize=56),
        node("coin", [rect(sizeDelta=[70, 70], anchoredPosition=[-80, -40]), image("Icons/coin")]),
        label("goldText", "100", 60, 200, 80, (30, -40), outline="#1d6410cc"),
    ])


def prop_entry(name, sprite, x, caption="+5", glow=False, laid=False):
    kids = []
    if glow:
        kids.append(node("guang", [rect(sizeDelta=[190, 190]), image("UI/glow", color="#fff1a0cc")], active=False))
    kids += [node("icon", [rect(sizeDelta=[120, 120]), image(sprite, preserveAspect=True)]),
             label("Text", caption, 40, 160, 60, (0, -80), color="#5a3212", outline=None, bestFit=True, minSize=20, maxSize=40)]
    comps = [rect(sizeDelta=[150, 150], anchoredPosition=[x, 0]), image("UI/item_bg", imageType="Sliced")]
    if laid:
        comps.append({"type": "LayoutElement", "preferredWidth": 150, "preferredHeight": 150})
    return node(name, comps, kids)


def lose_panel1():
    boosters = [("p1", "Icons/booster_light"), ("p2", "Icons/booster_thunder"), ("p3", "Icons/booster_wind"),
                ("p4", "Icons/booster_fire")]
    b4_props = [prop_entry("shots", "Bubbles/bubble_blue", -360, glow=True, laid=True)] + [
        prop_entry(n, s, -180 + 180 * k, "Free", laid=True) for k, (n, s) in enumerate(boosters)]
    children = [
        ribbon(),
        close_button(),
        node("show", [rect(sizeDelta=[1100, 560], anchoredPosition=[0, 360])], [
            node("frame", [rect(sizeDelta=[280, 280], anchoredPosition=[0, 110]), image("Map/goal_frame", imageType="Sliced")]),
            node("gameGoal", [rect(sizeDelta=[190, 190], anchoredPosition=[0, 110]), image("Bubbles/bubble_blue", preserveAspect=True)]),
            label("Text1", "", 52, 1000, 70, (0, -80), color="#7a4a1a", outline=None),
            label("Text2", "", 46, 1000, 70, (0, -150), color="#5a3212", outline=None, bestFit=True, minSize=24, maxSize=46),
            label("Text3", "0/0", 80, 600, 100, (0, -240), color="#5a3212", outline=None),
        ]),
        node("btns", [rect(sizeDelta=[1200, 760], anchoredPosition=[0, -300])], [
            node("b1", [rect(sizeDelta=[1100, 240], anchoredPosition=[0, 250])], [
                node("props", [rect(sizeDelta=[400, 160], anchoredPosition=[-300, 0])], [
                    prop_entry("shots", "Bubbles/bubble_blue", 0, "+5")]),
                gold_button("btn_goldBuy", (230, 0)),
            ]),
            node("b4", [rect(sizeDelta=[1100, 420], anchoredPosition=[0, 200])], [
                # Only the boosters this continue frees are listed, side by side.
                node("props", [rect(sizeDelta=[1000, 160], anchoredPosition=[0, 110]),
                               {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                                "childControlWidth": False, "childControlHeight": False,
                                "childForceExpandWidth": False, "childForceExpandHeight": False}], b4_props),
                gold_button("btn_goldBuy", (0, -100)),
            ], active=False),
            node("b2", [rect(sizeDelta=[1100, 200], anchoredPosition=[0, -70])], [
                node("icon2", [rect(sizeDelta=[150, 150], anchoredPosition=[-300, 0]), image("UI/item_bg", imageType="Sliced")], [
                    node("icon", [rect(sizeDelta=[110, 110]), image("Bubbles/bubble_blue")]),
                    label("Text", "+3", 44, 150, 60, (0, -70), color="#5a3212", outline=None)]),
                node("btn_adBuy", [rect(sizeDelta=[520, 180], anchoredPosition=[230, 0]),
                                   image("UI/button_blue", imageType="Sliced", raycastTarget=True),
                                   {"type": "Button", "transition": "Scale"}], [
                    node("AdPng", [rect(sizeDelta=[100, 80], anchoredPosition=[-190, 6]), image("Map/ad_icon")]),
                    label("Text", "Free", 60, 340, 120, (50, 6), outline="#0b2f6ecc", bestFit=True, minSize=28, maxSize=60)]),
            ]),
            node("b3", [rect(sizeDelta=[1100, 180], anchoredPosition=[0, -290])], [
                button("btn_replay", "UI/button_yellow", 420, 150, (0, 0), "Replay", "#7a4a0acc", size=56)]),
        ]),
        node("tip", [rect(sizeDelta=[10, 10])], active=False),
        node("tipshow1", [rect(sizeDelta=[10, 10])], active=False),
    ]
    return panel("LosePanel1", {"type": "LosePanel1"}, [1300, 1800], children)


def lose_panel2():
    icons = [("icon1", "Icons/coin", (-330, 230)), ("icon2", "Icons/booster_light", (0, 230)),
             ("icon3", "Icons/booster_thunder", (330, 230)), ("icon4", "Icons/booster_wind", (-165, -40)),
             ("icon5", "Icons/booster_fire", (165, -40))]
    entries = []
    for name, sprite, pos in icons:
        kids = [node("icon", [rect(sizeDelta=[150, 150], anchoredPosition=[0, 20]), image(sprite, preserveAspect=True)])]
        if name == "icon1":
            # The gold count under the coin; the bundle's price sits on the buy button below.
            kids.append(label("Text2", "", 48, 260, 70, (-10, -90), color="#5a3212", outline=None))
            kids.append(label("Text", "", 56, 400, 70, (330, -760), outline="#1d6410cc"))
        else:
            kids.append(label("Text", "x1", 48, 240, 70, (0, -90), color="#5a3212", outline=None))
        entries.append(node(name, [rect(sizeDelta=[260, 260], anchoredPosition=list(pos)), image("UI/item_bg", imageType="Sliced")],
                            kids))
    children = [
        ribbon("Don't give up!"),
        close_button(),
        label("Text", "", 52, 1100, 90, (0, 480), color="#7a4a1a", outline=None, bestFit=True, minSize=26, maxSize=52),
        node("shots", [rect(sizeDelta=[400, 120], anchoredPosition=[0, -250])], [
            node("icon", [rect(sizeDelta=[100, 100], anchoredPosition=[-70, 0]), image("Bubbles/bubble_blue")]),
            label("Text", "+10", 64, 200, 100, (60, 0), color="#1d6410", outline=None)]),
        node("btn_buy", [rect(sizeDelta=[560, 200], anchoredPosition=[0, -480]),
                         image("UI/button_green", imageType="Sliced", raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}], [
            label("Text", "Continue", 60, 480, 80, (0, 40), outline="#1d6410cc", bestFit=True, minSize=30, maxSize=60)]),
    ] + entries
    return panel("LosePanel2", {"type": "LosePanel2"}, [1300, 1400], children)


# ---------------------------------------------------------------- give-up / replay dialog

def loss_entry(k):
    return node("i%d" % (k + 1), [rect(sizeDelta=[210, 210]), image("UI/item_bg", imageType="Sliced"),
                                 {"type": "LayoutElement", "preferredWidth": 210, "preferredHeight": 210}], [
        node("icon", [rect(sizeDelta=[140, 140], anchoredPosition=[0, 18]), image("Bubbles/bubble_blue", preserveAspect=True)]),
        label("Text", "x1", 50, 200, 70, (0, -72), color="#5a3212", outline=None, bestFit=True, minSize=24, maxSize=50)])


def sure_mode(name, title, buttons):
    tip = node("tip", [rect(sizeDelta=[1100, 420], anchoredPosition=[0, 110])], [
        label("Text", "", 56, 1040, 90, (0, 150), color="#7a4a1a", outline=None, bestFit=True, minSize=28, maxSize=56),
        node("icons", [rect(sizeDelta=[1040, 220], anchoredPosition=[0, -50]),
                       {"type": "HorizontalLayoutGroup", "spacing": 36, "childAlignment": "MiddleCenter",
                        "childControlWidth": False, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}],
             [loss_entry(k) for k in range(4)]),
    ])
    return node(name, [rect(stretch=True)], [ribbon(title), close_button(), tip,
                                             node("btns", [rect(sizeDelta=[1200, 200], anchoredPosition=[0, -330])], buttons)],
                active=False)


def sure_panel2():
    rocket = node("rocket", [rect(sizeDelta=[96, 96], anchoredPosition=[200, 78]), image("Map/rocket", preserveAspect=True)])
    give_up = sure_mode("loseSure", "Give up?", [
        button("btn_yes", "UI/button_red", 460, 180, (-270, 0), "Give up", "#7a0a14cc", size=64),
        button("btn_no", "UI/button_green", 460, 180, (270, 0), "Keep playing", "#1d6410cc", size=64)])
    replay = sure_mode("loseReplay", "Replay?", [
        button("btn_replay", "UI/button_yellow", 460, 180, (-270, 0), "Replay", "#7a4a0acc", size=64),
        button("btn_replayAd", "UI/button_blue", 460, 180, (270, 0), "Replay", "#0b2f6ecc", [
            node("AdPng", [rect(sizeDelta=[100, 80], anchoredPosition=[-190, 60]), image("Map/ad_icon")]), rocket], size=64)])
    return panel("SurePanel2", {"type": "SurePanel2"}, [1300, 1100], [give_up, replay])


def write(folder, name, doc):
    write_template(os.path.join(UI, folder, name + ".json"), doc, compact=True)


if __name__ == "__main__":
    write("Result", "ResultPanel", result_panel())
    write("result", "LosePanel1", lose_panel1())
    write("result", "LosePanel2", lose_panel2())
    write("common", "SurePanel2", sure_panel2())

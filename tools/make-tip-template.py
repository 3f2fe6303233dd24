#!/usr/bin/env python3
"""Writes the level banner's template (Prefabs/UI/result/StartEndTipPanel): the dimmed root that
takes a tap anywhere, and under "bg" the six banner layouts t1 ... t6 (win banner, notice strip,
few-shots ribbon, yes-notice card, icon card, and the level-start goal ribbon with its boss mark
and the shots-for-a-video button).

    tools/make-tip-template.py      rewrites resources/Prefabs/UI/result/StartEndTipPanel.json
"""
import os

from ui_nodes import write_template, rect, image, node, label

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Prefabs", "UI", "result",
                   "StartEndTipPanel.json")

BROWN = "#5a3212"
RED_EDGE = "#7a1010"


def ribbon(name, w, h, children):
    return node(name, [rect(sizeDelta=[w, h]), image("UI/title_ribbon", imageType="Sliced")], children,
                active=False)


def card(name, w, h, children, sprite="UI/panel", color=None):
    extra = {"color": color} if color else {}
    return node(name, [rect(sizeDelta=[w, h]), image(sprite, imageType="Sliced", **extra)], children, active=False)


def picture(name, sprite, pos, size, active=True):
    return node(name, [rect(sizeDelta=[size, size], anchoredPosition=list(pos)), image(sprite, preserveAspect=True)],
                active=active)


def win_banner():
    sparkles = [picture("s%d" % i, "Bubbles/Sparkle", pos, size)
                for i, (pos, size) in enumerate([((-560, 150), 140), ((560, 160), 120), ((-430, -150), 90),
                                                 ((470, -140), 100)], 1)]
    stars = node("stars", [rect(sizeDelta=[440, 160], anchoredPosition=[0, 230])], [
        picture("a", "Icons/star", (-150, -20), 120), picture("b", "Icons/star", (0, 0), 160),
        picture("c", "Icons/star", (150, -20), 120)])
    return ribbon("t1", 1300, 380, [
        label("Text", "", 110, 1100, 220, (0, 20), outline=RED_EDGE, bestFit=True, minSize=50, maxSize=110),
        label("winText", "", 130, 1150, 230, (0, 20), color="#fff3a0", outline=RED_EDGE, bestFit=True, minSize=60,
              maxSize=130),
        node("vfxs", [rect(sizeDelta=[1300, 380])], [node("1", [rect(stretch=True)], sparkles + [stars], active=False)],
             active=False),
    ])


def start_banner():
    return ribbon("t6", 1300, 380, [
        node("gameGoal", [rect(sizeDelta=[250, 250], anchoredPosition=[-480, 20])],
             [picture("icon", "Bubbles/bubble_blue", (0, 0), 220)]),
        label("Text", "", 120, 860, 240, (110, 20), outline=RED_EDGE, bestFit=True, minSize=40, maxSize=120),
        node("boss", [rect(sizeDelta=[200, 200], anchoredPosition=[-560, 200])],
             [picture("mark", "Icons/boss_mark", (0, 0), 170, active=False)]),
        node("btn_ad", [rect(sizeDelta=[620, 200], anchoredPosition=[0, -320]),
                        image("UI/button_green", imageType="Sliced", raycastTarget=True),
                        {"type": "Button", "transition": "Scale"}], [
            node("video", [rect(sizeDelta=[130, 100], anchoredPosition=[-200, 6]),
                           image("Map/ad_icon", preserveAspect=True)]),
            label("Text", "Free", 76, 300, 130, (40, 6), outline="#1d6410cc", bestFit=True, minSize=36, maxSize=76),
            node("bubble", [rect(sizeDelta=[150, 150], anchoredPosition=[300, 80]),
                            image("Bubbles/bubble_blue", preserveAspect=True)], [label("Text", "+3", 58, 150, 80)]),
        ], active=False),
    ])


def layouts():
    t2 = card("t2", 1300, 260, [label("Text", "", 70, 1200, 200, bestFit=True, minSize=36, maxSize=70)],
              sprite="UI/info_bar", color="#2a1a40e8")
    t3 = ribbon("t3", 1300, 380, [
        picture("icon", "Icons/goal_bubbles", (-480, 20), 220),
        label("Text", "", 100, 900, 220, (100, 20), outline=RED_EDGE, bestFit=True, minSize=44, maxSize=100),
    ])
    t4 = card("t4", 1300, 700, [
        label("Text", "", 72, 1140, 340, (0, 110), color=BROWN, outline=None, bestFit=True, minSize=36, maxSize=72),
        node("btn_yes", [rect(sizeDelta=[460, 180], anchoredPosition=[0, -210]),
                         image("UI/button_green", imageType="Sliced", raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}],
             [label("Text", "OK", 76, 420, 150, (0, 6), outline="#1d6410cc")]),
    ])
    t5 = card("t5", 1200, 420, [
        picture("icon", "Icons/check", (-420, 0), 220),
        label("Text", "", 70, 760, 300, (120, 0), color=BROWN, outline=None, bestFit=True, minSize=34, maxSize=70),
    ])
    return [win_banner(), t2, t3, t4, t5, start_banner()]


def panel():
    return node("StartEndTipPanel", [
        rect(stretch=True),
        image(color="#00000055", raycastTarget=True),
        {"type": "Button", "transition": "None"},
        {"type": "StartEndTipPanel", "Icons1": ["Icons/check", "Icons/close"]},
    ], [node("bg", [rect(sizeDelta=[1300, 380])], layouts())])


def main():
    write_template(OUT, panel())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the tutorial overlay's template (Prefabs/UI/guide/GuidePanel): the touch catcher, the
two spotlights, the hand, the arrow, the skip button and the six tip layouts.

    tools/make-guide-template.py      rewrites resources/Prefabs/UI/guide/GuidePanel.json
"""
import os

from ui_nodes import write_template, rect, image, text, node, label

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Prefabs", "UI", "guide",
                   "GuidePanel.json")

BROWN = "#5a3212"


def ok_button(pos, sprite="UI/button_green", w=420, h=170):
    return node("btn_ok", [rect(sizeDelta=[w, h], anchoredPosition=list(pos)),
                           image(sprite, imageType="Sliced", raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}],
                [label("Text", "OK", 70, w - 40, h - 30, (0, 6))], active=False)


def close_button(pos):
    return node("btn_close", [rect(sizeDelta=[130, 130], anchoredPosition=list(pos)),
                              image("Icons/close", preserveAspect=True, raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}])


def progress(w, pos):
    return node("progress", [rect(sizeDelta=[w, 28], anchoredPosition=list(pos)),
                             image("UI/bar_track", imageType="Sliced")],
                [node("fill", [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-8, -8]),
                               image("UI/bar_fill", imageType="Filled", fillMethod="Horizontal")])])


def skip_text(pos, size=44):
    # Best fit: the longer languages ("Нажмите, чтобы пропустить") shrink instead of wrapping out.
    return label("Text_skip", "", size, 1000, 70, pos, color="#fff3c8", outline="#00000088", bestFit=True,
                 minSize=size // 2, maxSize=size)


def card(name, w, h, pos, children, sprite="UI/panel"):
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos)),
                       image(sprite, imageType="Sliced", raycastTarget=True)], children, active=False)


def title(value=""):
    return node("title", [rect(sizeDelta=[900, 150], anchorMin=[0.5, 1], anchorMax=[0.5, 1],
                               anchoredPosition=[0, 10]),
                          image("UI/title_ribbon", imageType="Sliced")],
                [label("Text", value, 66, 760, 110, (0, 8))])


def tips():
    t1 = card("tip1", 1240, 380, (0, 200), [
        node("BasePanel2", [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-40, -40]),
                            image("UI/info_bar", imageType="Sliced", color="#ffffff30")]),
        label("Text", "", 66, 1120, 230, (0, 40), color=BROWN, outline=None, bestFit=True, minSize=34, maxSize=66),
        skip_text((0, -240)),
        ok_button((0, -110)),
        progress(1000, (0, -150)),
        node("pos1", [rect(sizeDelta=[150, 150]), image(color="#ffffff00")]),
    ])
    t2 = card("tip2", 1300, 1150, (0, 0), [
        title(),
        node("tipPngs", [rect(sizeDelta=[1100, 420], anchoredPosition=[0, 220])], [
            node("Image1", [rect(sizeDelta=[380, 380], anchoredPosition=[-260, 0]),
                            image("Icons/booster_light", preserveAspect=True)]),
            node("Image2", [rect(sizeDelta=[380, 380], anchoredPosition=[260, 0]),
                            image("Icons/goal_bubbles", preserveAspect=True)]),
        ]),
        label("Text", "", 60, 1140, 300, (0, -140), color=BROWN, outline=None, bestFit=True, minSize=30, maxSize=60),
        ok_button((0, -400)),
        close_button((580, 510)),
        progress(1000, (0, -510)),
        skip_text((0, -640)),
    ])
    # The moving picture is copied into the card's middle (local zero); the text sits below it.
    t3 = card("tip3", 1300, 1300, (0, 0), [
        title(),
        node("stage", [rect(sizeDelta=[1100, 600], anchoredPosition=[0, 20]),
                       image("UI/info_bar", imageType="Sliced", color="#3f7fd8")]),
        label("Text", "", 60, 1140, 150, (0, -345), color=BROWN, outline=None, bestFit=True, minSize=30, maxSize=60),
        ok_button((0, -510)),
        close_button((580, 590)),
        progress(1000, (0, -612)),
        skip_text((0, -720)),
    ])
    t4 = card("tip4", 1240, 520, (0, 200), [
        label("Text_title", "", 72, 1000, 110, (0, 170), color="#e0641b", outline=None, bestFit=True, minSize=36,
              maxSize=72),
        node("pet", [rect(sizeDelta=[200, 200], anchoredPosition=[-470, 170]),
                     image("Icons/heart", preserveAspect=True)]),
        label("Text", "", 64, 1120, 220, (0, 0), color=BROWN, outline=None, bestFit=True, minSize=32, maxSize=64),
        ok_button((0, -170)),
        progress(1000, (0, -210)),
        skip_text((0, -310)),
    ])
    t5 = card("tip5", 1240, 420, (0, -1500), [
        label("Text", "", 56, 1100, 120, (0, 120), color=BROWN, outline=None),
        node("tip", [rect(sizeDelta=[1100, 240], anchoredPosition=[0, -40])],
             [label("Text", "", 60, 1100, 240, (0, 0), color=BROWN, outline=None, bestFit=True, minSize=30,
                    maxSize=60)]),
        ok_button((0, -160)),
        skip_text((0, -260)),
    ])
    t6 = node("tip6", [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 620],
                            anchoredPosition=[0, 0]),
                       image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        label("Text", "", 64, 1100, 300, (0, 60), color=BROWN, outline=None, bestFit=True, minSize=32, maxSize=64),
        ok_button((0, -170)),
        skip_text((0, -260)),
    ], active=False)
    return node("Tips", [rect(stretch=True)], [t1, t2, t3, t4, t5, t6])


def moving_picture(name):
    """A tutorial card's moving picture (GuideDemo): a shot from the launcher into a cluster."""
    def bubble(n, pos, size=150):
        return node(n, [rect(sizeDelta=[size, size], anchoredPosition=list(pos)),
                        image("Bubbles/Color_Red", preserveAspect=True)])
    return node(name, [rect(sizeDelta=[1000, 600]), {"type": "Animator", "controller": "UI/GuideDemo"},
                       {"type": "GuideDemo"}], [
        node("launcher", [rect(sizeDelta=[260, 150], anchoredPosition=[0, -250]),
                          image("Board/launcher_base", preserveAspect=True)]),
        node("cluster", [rect(sizeDelta=[480, 200], anchoredPosition=[0, 170])],
             [bubble("c0", (-140, 0)), bubble("c1", (0, 0)), bubble("c2", (140, 0))]),
        node("burst", [rect(sizeDelta=[360, 360], anchoredPosition=[0, 170]),
                       image("Effects/blast_ring", preserveAspect=True)], active=False),
        bubble("shot", (0, -260), 130),
    ])


def panel():
    return node("GuidePanel", [rect(stretch=True), image(color="#00000000", raycastTarget=True),
                               {"type": "GuidePanel", "Tip2Pngs": ["Guide/card_%02d" % i for i in range(74)],
                                "AnimaTra": ["anims/base", "anims/bomb"]}], [
        node("Mask", [rect(stretch=True), {"type": "HollowMask", "color": "#000000b4"}], active=False),
        node("Mask_circle", [rect(stretch=True), {"type": "CircleGuidance", "color": "#000000b4"},
                             {"type": "Button", "transition": "None"}], active=False),
        node("bg", [rect(stretch=True)], [tips()]),
        node("arrow", [rect(sizeDelta=[150, 190], pivot=[0.5, 0]), image("UI/guide_arrow", preserveAspect=True)],
             active=False),
        node("hand", [rect(sizeDelta=[260, 300], pivot=[0.3, 0.89]), image("UI/guide_hand", preserveAspect=True)],
             active=False),
        node("anims", [rect(stretch=True)], [moving_picture("base"), moving_picture("bomb")], active=False),
        node("skip", [rect(sizeDelta=[330, 130], anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=[-230, -330]),
                      image("UI/button_blue", imageType="Sliced", raycastTarget=True),
                      {"type": "Button", "transition": "Scale"}],
             [label("Text", "Skip", 60, 290, 100, (0, 6))], active=False),
    ])


def main():
    write_template(OUT, panel())


if __name__ == "__main__":
    main()

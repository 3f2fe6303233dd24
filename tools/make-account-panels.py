#!/usr/bin/env python3
"""Writes the account and player panels: the avatar picker (Prefabs/UI/Head/HeadPanel), the
feedback panel (Vote/VotePanel), the sign-in prompt and the player card (Login/LoginPanel,
Login/RankPanel) and the developers' panel (DebugPanel). They reuse the settings panels' pieces
and sprites already in resources/Sprites.

    tools/make-account-panels.py      rewrites those templates under resources/Prefabs/UI
"""
import importlib.util
import os

from ui_nodes import rect, image, text, node, label, ribbon, write_template

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..", "resources", "Prefabs", "UI")

_spec = importlib.util.spec_from_file_location("settings_panels", os.path.join(HERE, "make-settings-panels.py"))
settings = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(settings)
button, close_button, panel, body_text, hidden = (settings.button, settings.close_button, settings.panel,
                                                  settings.body_text, settings.hidden)
BROWN = settings.BROWN

# Avatar slots per group: as many as the home screen has avatar pictures.
HEADS = {"head_common": ["Home/head_0", "Home/head_1"], "head_rare": ["Home/head_1"], "head_limit": ["Home/head_0"]}
SLOT, GROUP_H = 230, 420


def localized(text_id):
    return {"type": "LocalizedText", "textId": text_id}


# ---------------------------------------------------------------- avatar picker

def head_slot(i, sprite):
    x = -330 + i * 260
    return node(str(i), [rect(sizeDelta=[SLOT, SLOT], anchoredPosition=[x, -40]), image(sprite, raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}], [
        hidden(node("lock", [rect(sizeDelta=[110, 110], anchoredPosition=[75, -40]), image("Icons/lock")])),
        hidden(node("new", [rect(sizeDelta=[70, 70], anchoredPosition=[85, 85]), image("Home/badge")])),
        hidden(node("select", [rect(sizeDelta=[100, 100], anchoredPosition=[-80, -80]), image("Icons/check")])),
        # A locked avatar's price in head fragments, under it (a limited one has none).
        hidden(node("price", [rect(sizeDelta=[210, 70], anchoredPosition=[0, -SLOT // 2 - 10]),
                               image("Home/counter_bar", imageType="Sliced")], [
            node("icon", [rect(sizeDelta=[64, 64], anchoredPosition=[-65, 0]), image("Icons/fragment_head", preserveAspect=True)]),
            label("Text", "", 44, 120, 64, (30, 0), outline="#00000080", bestFit=True, minSize=22, maxSize=44)])),
    ])


def head_group(name, index, sprites):
    return node(name, [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], sizeDelta=[1040, GROUP_H],
                            anchoredPosition=[0, -index * GROUP_H])], [
        node("bar", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1000, 100], anchoredPosition=[0, -60]),
                     image("UI/info_bar", imageType="Sliced")]),
        node("Text_title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[900, 90], anchoredPosition=[0, -60])] +
             text("", 56, outline="#5a2a0acc", bestFit=True, minSize=28, maxSize=56)),
        node("heads", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1000, 280], anchoredPosition=[0, -230])],
             [head_slot(i, s) for i, s in enumerate(sprites)]),
    ])


def head_panel():
    content_h = GROUP_H * len(HEADS)
    scroll = node("Scroll View", [rect(sizeDelta=[1100, 860], anchoredPosition=[0, -200]),
                                  image("UI/white", color="#e9d3a8", raycastTarget=True),
                                  {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                   "horizontal": False, "vertical": True, "movementType": "Elastic"}], [
        node("Viewport", [rect(stretch=True, offsetMin=[10, 10], offsetMax=[-10, -10]), {"type": "RectMask2D"}], [
            node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, content_h])],
                 [head_group(name, i, sprites) for i, (name, sprites) in enumerate(HEADS.items())])])])
    preview = node("Head", [rect(sizeDelta=[380, 380], anchoredPosition=[0, 510]), image("UI/glow")], [
        node("icon", [rect(sizeDelta=[300, 300]), image("Home/head_0", preserveAspect=True)])])
    exchange = node("btn_exchange", [rect(sizeDelta=[680, 180], anchoredPosition=[0, -760]),
                                     image("UI/button_yellow", imageType="Sliced", raycastTarget=True),
                                     {"type": "Button", "transition": "Scale"}], [
        label("Text", "", 60, 340, 110, (-135, 6), outline="#7a4a0acc", bestFit=True, minSize=24, maxSize=60),
        node("Text2", [rect(sizeDelta=[150, 100], anchoredPosition=[225, 6])] +
             text("", 56, outline="#7a4a0acc", alignment="MiddleLeft"), [
            node("icon", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[80, 80], anchoredPosition=[-45, 0]),
                          image("Icons/fragment_head", preserveAspect=True)])])])
    tip = hidden(node("tip", [rect(sizeDelta=[760, 150], anchoredPosition=[0, 320]),
                              image("UI/tip_strip", imageType="Sliced")], [
        label("Text", "", 44, 640, 120, outline="#00000080", bestFit=True, minSize=24, maxSize=44)]))
    children = [ribbon(""), preview, scroll,
                button("btn_select", "UI/button_green", 560, 180, (0, -760), "", "#1d6410cc"),
                hidden(exchange),
                close_button(), tip]
    doc = panel("HeadPanel", [1300, 1900], children, y=-40)
    # Kept inside the safe area, below a notch.
    top = node("UI", [rect(stretch=True), {"type": "SafeArea"}], [
        node("top", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1440, 200], anchoredPosition=[0, -100])], [
            node("Fragment_head", [rect(sizeDelta=[360, 110], anchoredPosition=[0, 0]),
                                   image("Home/counter_bar", imageType="Sliced")], [
                node("icon", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[120, 120], anchoredPosition=[20, 0]),
                              image("Icons/fragment_head", preserveAspect=True)]),
                label("Text", "0", 56, 220, 90, (30, 0), outline="#00000080")])])])
    doc["children"].append(top)
    return doc


# ---------------------------------------------------------------- feedback

def star(i):
    return node(str(i), [rect(sizeDelta=[200, 200], anchoredPosition=[-240 + 240 * i, 0]),
                         image("Icons/star", color="#8a7a6aff", preserveAspect=True, raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}], [
        node("on", [rect(stretch=True), image("Icons/star", preserveAspect=True)])])


def vote_panel():
    field = node("InputField", [rect(sizeDelta=[1000, 320], anchoredPosition=[0, -150]),
                                image("UI/white", color="#fff6e2", raycastTarget=True),
                                {"type": "InputField", "characterLimit": 100, "lineType": "MultiLineNewline",
                                 "textComponent": "Text", "placeholder": "Placeholder"}], [
        node("Placeholder", [rect(stretch=True, offsetMin=[30, 20], offsetMax=[-30, -20])] +
             text("", 46, color="#a08c70", outline=None, alignment="UpperLeft", fontStyle="Italic")),
        node("Text", [rect(stretch=True, offsetMin=[30, 20], offsetMax=[-30, -20])] +
             text("", 46, color=BROWN, outline=None, alignment="UpperLeft", fontStyle="Normal")),
    ])
    children = [ribbon(""), close_button(),
                node("stars", [rect(sizeDelta=[720, 200], anchoredPosition=[0, 250])], [star(i) for i in range(3)]),
                body_text("Text", "", 900, 90, (0, 100)),
                field,
                body_text("Text_limit", "0/100", 300, 60, (350, -345), size=40),
                button("btn_sumbit", "UI/button_green", 560, 180, (0, -500), "", "#1d6410cc")]
    return panel("VotePanel", [1300, 1400], children)


# ---------------------------------------------------------------- sign-in prompt and card

def login_panel():
    children = [ribbon(""), close_button(),
                node("icon", [rect(sizeDelta=[260, 260], anchoredPosition=[0, 170]), image("Icons/coin_pile3",
                                                                                          preserveAspect=True)]),
                body_text("Text", "", 1000, 200, (0, -60)),
                button("btn_login", "UI/button_green", 560, 180, (0, -300), "", "#1d6410cc")]
    return panel("LoginPanel", [1300, 1000], children)


def stat_row(name, y, icon):
    return node(name, [rect(sizeDelta=[1000, 110], anchoredPosition=[0, y]), image("UI/info_bar", imageType="Sliced")], [
        node("icon", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[90, 90], anchoredPosition=[70, 0]),
                      image(icon, preserveAspect=True)]),
        node("Text", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], sizeDelta=[480, 90],
                           anchoredPosition=[140, 0])] +
             text("", 46, outline="#00000080", alignment="MiddleLeft", bestFit=True, minSize=24, maxSize=46)),
        node("Text2", [rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], sizeDelta=[360, 90],
                            anchoredPosition=[-40, 0])] +
             text("", 46, outline="#00000080", alignment="MiddleRight", bestFit=True, minSize=24, maxSize=46)),
    ])


def rank_panel():
    info1 = node("Info1", [rect(sizeDelta=[1000, 260], anchoredPosition=[0, 330])], [
        # The player's avatar on its golden disc.
        node("head", [rect(sizeDelta=[240, 240], anchoredPosition=[-380, 0]), image("Home/avatar_frame")], [
            node("icon", [rect(sizeDelta=[190, 190], anchoredPosition=[0, 4]), image("Home/head_0", preserveAspect=True)])]),
        node("name", [rect(sizeDelta=[640, 100], anchoredPosition=[120, 55])], [
            node("Text", [rect(stretch=True)] + text("", 54, color=BROWN, outline=None, alignment="MiddleLeft",
                                                     bestFit=True, minSize=24, maxSize=54))]),
        node("id", [rect(sizeDelta=[640, 90], anchoredPosition=[120, -55])], [
            node("Text", [rect(stretch=True, offsetMax=[-110, 0])] +
                 text("", 42, color=BROWN, outline=None, alignment="MiddleLeft", fontStyle="Normal", bestFit=True,
                      minSize=20, maxSize=42)),
            node("btn_copy", [rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], sizeDelta=[100, 100], anchoredPosition=[-50, 0]),
                              image("UI/button_blue", imageType="Sliced", raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}], [
                node("icon", [rect(sizeDelta=[60, 60]), image("Icons/check", preserveAspect=True)])])]),
    ])
    info2 = node("Info2", [rect(sizeDelta=[1000, 540], anchoredPosition=[0, -60])], [
        stat_row("rank", 195, "Icons/star"), stat_row("passLevel", 65, "Map/level_box"),
        stat_row("gold", -65, "Icons/coin"), stat_row("score", -195, "Icons/goal_bubbles")])
    children = [ribbon(""), close_button(), info1, info2,
                button("btn_loginOut", "UI/button_red", 560, 170, (0, -470), "", "#7a0a14cc")]
    return panel("RankPanel", [1300, 1360], children)


# ---------------------------------------------------------------- debug panel

def debug_panel():
    field = node("InputField", [rect(sizeDelta=[420, 130], anchoredPosition=[-180, -340]),
                                image("UI/white", color="#fff6e2", raycastTarget=True),
                                {"type": "InputField", "characterLimit": 6, "contentType": "IntegerNumber",
                                 "textComponent": "Text", "placeholder": "Placeholder"}], [
        node("Placeholder", [rect(stretch=True, offsetMin=[20, 10], offsetMax=[-20, -10])] +
             text("", 44, color="#a08c70", outline=None, fontStyle="Italic", bestFit=True, minSize=20, maxSize=44)
             + [localized(31402)]),
        node("Text", [rect(stretch=True, offsetMin=[20, 10], offsetMax=[-20, -10])] +
             text("", 48, color=BROWN, outline=None))])
    children = [ribbon(""), close_button(),
                node("Text", [rect(stretch=True, offsetMin=[60, 260], offsetMax=[-60, -220])] +
                     text("", 34, color="#33425c", outline=None, alignment="LowerLeft", fontStyle="Normal")),
                field,
                button("btn_ok", "UI/button_green", 360, 140, (260, -340), "", "#1d6410cc", size=56)]
    children[-1]["children"][0]["components"].append(localized(10088))  # "OK"
    doc = panel("DebugPanel", [1300, 1100], children)
    doc["children"][0]["children"][0]["children"][0]["components"].append(localized(31401))
    return doc


def write(path, doc):
    write_template(os.path.join(UI, path + ".json"), doc, compact=True)


if __name__ == "__main__":
    write("Head/HeadPanel", head_panel())
    write("Vote/VotePanel", vote_panel())
    write("Login/LoginPanel", login_panel())
    write("Login/RankPanel", rank_panel())
    write("DebugPanel", debug_panel())

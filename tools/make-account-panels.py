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

def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


settings = _load("settings_panels", "make-settings-panels.py")
avatars = _load("avatars", "make-avatars.py")
button, close_button, panel, body_text, hidden = (settings.button, settings.close_button, settings.panel,
                                                  settings.body_text, settings.hidden)
BROWN = settings.BROWN

# Avatar slots per group: one per avatar picture of the group, four to a row, each row with room
# for a locked avatar's price under it.
HEADS = {"head_" + tier: sprites for tier, sprites in avatars.sprite_lists().items()}
SLOT, STEP, ROW_H, PER_ROW, TITLE_H = 230, 260, 320, 4, 150


def localized(text_id):
    return {"type": "LocalizedText", "textId": text_id}


# ---------------------------------------------------------------- avatar picker

def group_height(count):
    return TITLE_H + -(-count // PER_ROW) * ROW_H + 20


def head_slot(i, sprite):
    row, col = divmod(i, PER_ROW)
    x, y = (col - (PER_ROW - 1) / 2) * STEP, -SLOT / 2 - 10 - row * ROW_H
    return node(str(i), [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[SLOT, SLOT], anchoredPosition=[x, y]),
                         image(sprite, raycastTarget=True),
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


def head_group(name, top, sprites):
    rows_h = group_height(len(sprites)) - TITLE_H
    return node(name, [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1],
                            sizeDelta=[1040, group_height(len(sprites))], anchoredPosition=[0, -top])], [
        node("bar", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1000, 100], anchoredPosition=[0, -60]),
                     image("UI/info_bar", imageType="Sliced")]),
        node("Text_title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[900, 90], anchoredPosition=[0, -60])] +
             text("", 56, outline="#5a2a0acc", bestFit=True, minSize=28, maxSize=56)),
        node("heads", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], sizeDelta=[1040, rows_h],
                            anchoredPosition=[0, -TITLE_H + 10])], [head_slot(i, s) for i, s in enumerate(sprites)]),
    ])


def head_panel():
    tops, content_h = [], 0
    for sprites in HEADS.values():
        tops.append(content_h)
        content_h += group_height(len(sprites))
    scroll = node("Scroll View", [rect(sizeDelta=[1100, 860], anchoredPosition=[0, -200]),
                                  image("UI/white", color="#e9d3a8", raycastTarget=True),
                                  {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                   "horizontal": False, "vertical": True, "movementType": "Elastic"}], [
        node("Viewport", [rect(stretch=True, offsetMin=[10, 10], offsetMax=[-10, -10]), {"type": "RectMask2D"}], [
            node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, content_h])],
                 [head_group(name, top, sprites) for top, (name, sprites) in zip(tops, HEADS.items())])])])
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

DEBUG_W = 1420
# The selectors' options (the zone selector is filled by the panel). The season's: the collect
# targets in value order; its level: the levels of a season table.
SEASON_TARGETS = ["Star", "Bubble_Blue", "Football"]
SEASON_LEVELS = [str(n) for n in range(31)]
SEGMENTS = ["Pay", "Free", "Ad"]
GOODS = ["TreasureFragmentNums", "Fragment_light", "Fragment_mine", "Fragment_wind", "Fragment_fire",
         "Fragment_hummer", "Fragment_head"]
LANGUAGES = ["EN", "CN", "HK", "JP", "RU", "PT", "ES", "DE", "FR", "ID"]


def caption(value, w):
    return node("caption", [rect(sizeDelta=[w, 56], anchoredPosition=[0, 90])] +
                text(value, 40, color=BROWN, outline=None, alignment="MiddleLeft", bestFit=True, minSize=20, maxSize=40))


def debug_field(name, title, pos, content="IntegerNumber", limit=6, w=620):
    return node(name, [rect(sizeDelta=[w, 110], anchoredPosition=list(pos)),
                       image("UI/white", color="#fff6e2", raycastTarget=True),
                       {"type": "InputField", "characterLimit": limit, "contentType": content,
                        "textComponent": "Text", "placeholder": "Placeholder"}], [
        caption(title, w),
        node("Placeholder", [rect(stretch=True, offsetMin=[24, 8], offsetMax=[-24, -8])] +
             text("-", 42, color="#a08c70", outline=None, fontStyle="Italic", alignment="MiddleLeft")),
        node("Text", [rect(stretch=True, offsetMin=[24, 8], offsetMax=[-24, -8])] +
             text("", 46, color=BROWN, outline=None, alignment="MiddleLeft"))])


def debug_dropdown(name, title, pos, options, w=620):
    """A caption that opens a scrolling list of the options below it."""
    item = node("Item", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 96]),
                         {"type": "Toggle", "isOn": False, "transition": "None"}], [
        node("Item Background", [rect(stretch=True, offsetMin=[0, 3], offsetMax=[0, -3]),
                                 image("UI/white", color="#fff6e2", raycastTarget=True)]),
        node("Item Label", [rect(stretch=True, offsetMin=[24, 0], offsetMax=[-24, 0])] +
             text("", 40, color=BROWN, outline=None, alignment="MiddleLeft", fontStyle="Normal"))])
    listed = node("Template", [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 1], sizeDelta=[0, 500],
                                    anchoredPosition=[0, -6]),
                               image("UI/white", color="#c9a878", raycastTarget=True),
                               {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                "horizontal": False, "vertical": True, "movementType": "Clamped"}], [
        node("Viewport", [rect(stretch=True, offsetMin=[6, 6], offsetMax=[-6, -6]), {"type": "RectMask2D"}], [
            node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 96])], [item])])],
        active=False)
    return node(name, [rect(sizeDelta=[w, 110], anchoredPosition=list(pos)),
                       image("UI/white", color="#fff6e2", raycastTarget=True),
                       {"type": "Dropdown", "captionText": "Label", "template": "Template", "options": options}], [
        caption(title, w),
        node("Label", [rect(stretch=True, offsetMin=[24, 8], offsetMax=[-80, -8])] +
             text("", 44, color=BROWN, outline=None, alignment="MiddleLeft", bestFit=True, minSize=20, maxSize=44,
                  horizontalOverflow="Overflow")),
        node("Arrow", [rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], sizeDelta=[60, 60], anchoredPosition=[-44, 0])] +
             text("v", 44, color=BROWN, outline=None)),
        listed])


def debug_button(name, sprite, w, pos, value, outline, size=48):
    return button(name, sprite, w, 130, pos, value, outline, size=size)


def log_box(w, h, pos, size=32, alignment="LowerLeft"):
    """A scrolling box of lines: "ScrollView_Text" with "Viewport/Content/Text" (a log fills it from
    the bottom and is scrolled there)."""
    return node("ScrollView_Text", [rect(sizeDelta=[w, h], anchoredPosition=list(pos)),
                                    image("UI/white", color="#33425c18", raycastTarget=True),
                                    {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                     "horizontal": False, "vertical": True, "movementType": "Clamped"}], [
        node("Viewport", [rect(stretch=True, offsetMin=[16, 10], offsetMax=[-16, -10]), {"type": "RectMask2D"}], [
            node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, h * 3])], [
                node("Text", [rect(stretch=True)] + text("", size, color="#33425c", outline=None, alignment=alignment,
                                                         fontStyle="Normal"))])])])


def debug_page():
    left, right = -DEBUG_W // 4 + 10, DEBUG_W // 4 - 10
    children = [
        ribbon(""),
        close_button(),
        node("TipText", [rect(sizeDelta=[640, 60], anchoredPosition=[-340, 1010])] +
             text("", 40, color="#1d6410", outline=None, alignment="MiddleLeft")),
        node("adGroup", [rect(sizeDelta=[640, 60], anchoredPosition=[340, 1010])] +
             text("", 36, color=BROWN, outline=None, alignment="MiddleRight", bestFit=True, minSize=18, maxSize=36)),
        node("DebugText", [rect(sizeDelta=[DEBUG_W - 120, 60], anchoredPosition=[0, 940])] +
             text("", 36, color="#33425c", outline=None, alignment="MiddleLeft", fontStyle="Normal", bestFit=True,
                  minSize=18, maxSize=36)),
        log_box(DEBUG_W - 120, 300, (0, 740), size=30, alignment="UpperLeft"),
        debug_field("InputField", "Level (-1 closes)", (left, 470)),
        debug_field("goods", "Boosters (all four)", (right, 470)),
        debug_field("group", "User group", (left, 250), content="Alphanumeric", limit=2),
        debug_dropdown("select_model", "Segment", (right, 250), SEGMENTS),
        debug_dropdown("select_goods", "Item", (left, 30), GOODS),
        debug_field("suiPian1", "Item amount", (right, 30)),
        debug_dropdown("season", "Season target", (left, -190), SEASON_TARGETS),
        debug_dropdown("seasonLevel", "Season level", (right, -190), SEASON_LEVELS),
        debug_dropdown("select_instanceZones", "Treasure-map zone", (left, -410), ["藏副本Null"]),
        debug_dropdown("select_language", "Language", (right, -410), LANGUAGES),
        debug_button("btn_activity", "UI/button_yellow", 420, (-450, -640), "Bee zone now", "#7a4a0acc"),
        debug_button("btn_ad", "UI/button_blue", 420, (0, -640), "", "#1a3a7acc"),
        debug_button("btn_copyId", "UI/button_blue", 420, (450, -640), "Copy id", "#1a3a7acc"),
        debug_button("btn_no", "UI/button_red", 560, (-320, -880), "Close", "#7a0a14cc", size=56),
        debug_button("btn_ok", "UI/button_green", 560, (320, -880), "", "#1d6410cc", size=56),
    ]
    children[0]["children"][0]["components"].append(localized(31401))  # "Debug"
    children[-1]["children"][0]["components"].append(localized(10088))  # "OK"
    return node("debug", [rect(sizeDelta=[DEBUG_W, 2260]), image("UI/panel", imageType="Sliced", raycastTarget=True)],
                children)


def score_page():
    """The box over a level: the totals of the run and of the last level, and the log. Only its
    close button takes taps, so play goes on beneath it."""
    heads = ["shots", "seconds", "combo", "misses", "falls"]
    step = 230

    def row(name, y, values=None):
        return node(name, [rect(sizeDelta=[DEBUG_W - 80, 70], anchoredPosition=[60, y])], [
            node(f"t{k + 1}", [rect(sizeDelta=[step - 10, 70], anchoredPosition=[(k - 2) * step, 0])] +
                 text(values[k] if values else "0", 40, color="#33425c", outline=None, bestFit=True, minSize=18,
                      maxSize=40)) for k in range(5)])

    labels = node("heads", [rect(sizeDelta=[DEBUG_W - 80, 60], anchoredPosition=[60, 190])], [
        node(f"h{k + 1}", [rect(sizeDelta=[step - 10, 60], anchoredPosition=[(k - 2) * step, 0])] +
             text(h, 34, color=BROWN, outline=None, fontStyle="Normal", bestFit=True, minSize=16, maxSize=34))
        for k, h in enumerate(heads)])
    return node("score", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], sizeDelta=[DEBUG_W - 40, 640],
                               anchoredPosition=[0, -440]),
                          image("UI/panel", imageType="Sliced", color="#ffffffee")], [
        node("title", [rect(sizeDelta=[600, 60], anchoredPosition=[-320, 270])] +
             text("", 40, color=BROWN, outline=None, alignment="MiddleLeft")),
        node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[110, 110], anchoredPosition=[-60, -50]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}]),
        labels,
        node("totalLabel", [rect(sizeDelta=[120, 70], anchoredPosition=[-600, 120])] +
             text("all", 36, color=BROWN, outline=None, alignment="MiddleLeft")),
        row("total", 120),
        node("curLabel", [rect(sizeDelta=[120, 70], anchoredPosition=[-600, 50])] +
             text("last", 36, color=BROWN, outline=None, alignment="MiddleLeft")),
        row("cur", 50),
        log_box(DEBUG_W - 120, 240, (0, -160), size=30)])


def debug_panel():
    # "bg" fills the safe area; each page has its own card, so the score page leaves the level
    # in view around it.
    bg = node("bg", [rect(stretch=True), {"type": "SafeArea"}], [debug_page(), hidden(score_page())])
    doc = {"name": "DebugPanel", "components": [rect(stretch=True), image(None, color="#000000b0", raycastTarget=True),
                                                 {"type": "DebugPanel"}], "children": [bg]}
    return doc


def write(path, doc):
    write_template(os.path.join(UI, path + ".json"), doc, compact=True)


if __name__ == "__main__":
    write("Head/HeadPanel", head_panel())
    write("Vote/VotePanel", vote_panel())
    write("Login/LoginPanel", login_panel())
    write("Login/RankPanel", rank_panel())
    write("DebugPanel", debug_panel())

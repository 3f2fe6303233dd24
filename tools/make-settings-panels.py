#!/usr/bin/env python3
"""Writes the settings panels and their art: the confirm dialog (Prefabs/UI/setting/SurePanel)
with its four pages, the in-level pause panel (SetPanel), the level map's settings
(SetPanel_level), the language picker (SetPanel_Language) and the privacy panel (PrivacyPanel);
and the sprites they use, Sprites/UI/switch_on.svg, switch_off.svg, radio_on.svg, radio_off.svg
and the switch icons Sprites/UI/set_*.svg.

    tools/make-settings-panels.py      rewrites those files under resources/
"""
import os

from svg_art import svg, write_text
from ui_nodes import rect, image, text, node, label, ribbon, write_template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
UI = os.path.join(ROOT, "Prefabs", "UI", "setting")
SPRITES = os.path.join(ROOT, "Sprites", "UI")

# Text ids of the switch captions.
MUSIC, SOUND, DOTS, SHOCK, COLOR = 30300, 30301, 30302, 30303, 30304

BROWN = "#6a3a14"


# ---------------------------------------------------------------- art

def gloss_defs(top, bottom):
    return ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (top, bottom))


def switch_art(on):
    top, bottom = ("#8ee85a", "#3f9e1e") if on else ("#d4d8de", "#9aa1ab")
    knob_x = 138 if on else 58
    body = ('<rect x="6" y="6" width="184" height="84" rx="42" fill="#4a2a0e" opacity="0.35"/>'
            '<rect x="4" y="2" width="188" height="86" rx="43" fill="url(#g)" stroke="#5a3212" stroke-width="5"/>'
            '<rect x="22" y="12" width="152" height="22" rx="11" fill="#ffffff" opacity="0.35"/>'
            '<circle cx="%d" cy="46" r="34" fill="#ffffff" stroke="#5a3212" stroke-width="5"/>'
            '<ellipse cx="%d" cy="34" rx="18" ry="9" fill="#eef3ff"/>' % (knob_x, knob_x - 4))
    return svg(196, 96, body, gloss_defs(top, bottom))


def radio_art(on):
    body = '<circle cx="48" cy="48" r="40" fill="#fff7e6" stroke="#8a5426" stroke-width="7"/>'
    if on:
        body += ('<circle cx="48" cy="48" r="26" fill="url(#g)"/>'
                 '<path d="M30 49 L43 62 L67 35" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" '
                 'stroke-linejoin="round"/>')
    return svg(96, 96, body, gloss_defs("#8ee85a", "#3f9e1e"))


GLYPHS = {
    # (badge colours, white glyph)
    "music": (("#ff9ad0", "#d0387e"),
              '<path d="M52 30 L88 22 L88 74" fill="none" stroke="#fff" stroke-width="9" stroke-linejoin="round"/>'
              '<line x1="52" y1="30" x2="52" y2="82" stroke="#fff" stroke-width="9"/>'
              '<ellipse cx="42" cy="84" rx="14" ry="11" fill="#fff"/><ellipse cx="78" cy="76" rx="14" ry="11" fill="#fff"/>'),
    "sound": (("#8fd0ff", "#2f7fd8"),
              '<path d="M26 48 H42 L62 30 V98 L42 80 H26 Z" fill="#fff" transform="translate(0 -6)"/>'
              '<path d="M74 44 Q86 58 74 72" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>'
              '<path d="M84 34 Q104 58 84 82" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>'),
    "dots": (("#ffe27a", "#e0a21c"),
             '<circle cx="34" cy="86" r="8" fill="#fff"/><circle cx="52" cy="66" r="8" fill="#fff"/>'
             '<circle cx="70" cy="46" r="8" fill="#fff"/><circle cx="90" cy="28" r="10" fill="#fff"/>'),
    "shock": (("#c9a2ff", "#7a44d8"),
              '<rect x="44" y="24" width="40" height="72" rx="8" fill="#fff"/><rect x="52" y="34" width="24" height="44" rx="3" '
              'fill="#7a44d8"/><path d="M30 40 L22 52 L30 64 L22 76" fill="none" stroke="#fff" stroke-width="6" '
              'stroke-linecap="round"/><path d="M98 40 L106 52 L98 64 L106 76" fill="none" stroke="#fff" stroke-width="6" '
              'stroke-linecap="round"/>'),
    "color": (("#9af0b0", "#2ea85a"),
              '<path d="M18 60 Q64 16 110 60 Q64 104 18 60 Z" fill="#fff"/><circle cx="64" cy="60" r="18" fill="#2ea85a"/>'
              '<circle cx="64" cy="60" r="8" fill="#16502a"/>'),
    "language": (("#8fe6ff", "#1f94c8"),
                 '<circle cx="64" cy="62" r="38" fill="none" stroke="#fff" stroke-width="7"/>'
                 '<ellipse cx="64" cy="62" rx="16" ry="38" fill="none" stroke="#fff" stroke-width="6"/>'
                 '<line x1="26" y1="62" x2="102" y2="62" stroke="#fff" stroke-width="6"/>'),
    "privacy": (("#ffc07a", "#d8741c"),
                '<path d="M64 20 L98 32 V60 Q98 90 64 106 Q30 90 30 60 V32 Z" fill="#fff"/>'
                '<path d="M48 62 L60 74 L82 50" fill="none" stroke="#d8741c" stroke-width="9" stroke-linecap="round" '
                'stroke-linejoin="round"/>'),
    "rate": (("#ffe27a", "#e0a21c"),
             '<path d="M64 18 L76 50 L110 50 L82 70 L92 104 L64 84 L36 104 L46 70 L18 50 L52 50 Z" fill="#fff"/>'),
}


def icon_art(colours, glyph):
    body = ('<circle cx="64" cy="66" r="58" fill="#4a2a0e" opacity="0.3"/>'
            '<circle cx="64" cy="62" r="58" fill="url(#g)" stroke="#5a3212" stroke-width="5"/>'
            '<ellipse cx="52" cy="28" rx="30" ry="13" fill="#ffffff" opacity="0.35"/>' + glyph)
    return svg(128, 128, body, gloss_defs(*colours))


def write_art():
    write_text(os.path.join(SPRITES, "switch_on.svg"), switch_art(True))
    write_text(os.path.join(SPRITES, "switch_off.svg"), switch_art(False))
    write_text(os.path.join(SPRITES, "radio_on.svg"), radio_art(True))
    write_text(os.path.join(SPRITES, "radio_off.svg"), radio_art(False))
    for name, (colours, glyph) in GLYPHS.items():
        write_text(os.path.join(SPRITES, "set_%s.svg" % name), icon_art(colours, glyph))


# ---------------------------------------------------------------- pieces

def localized(text_id):
    return {"type": "LocalizedText", "textId": text_id}


def button(name, sprite, w, h, pos, caption, outline, children=None, active=True, size=64):
    # One line high: a long word shrinks rather than breaking across two lines.
    kids = [label("Text", caption, size, w - 70, min(h - 40, size * 1.6), (0, 6), outline=outline, bestFit=True,
                  minSize=20, maxSize=size)]
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos)),
                       image(sprite, imageType="Sliced", raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}], kids + (children or []), active)


def close_button(name="btn_close"):
    return node(name, [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-50, -60]),
                       image("Icons/close", preserveAspect=True, raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}])


def panel(name, bg_size, children, extra=None, y=0):
    bg = node("bg", [rect(sizeDelta=bg_size, anchoredPosition=[0, y]),
                     image("UI/panel", imageType="Sliced", raycastTarget=True)], children)
    return {"name": name, "components": [rect(stretch=True), image(None, color="#000000b0", raycastTarget=True),
                                         {"type": name}],
            "children": [bg] + (extra or [])}


def hidden(n):
    n["active"] = False
    return n


def body_text(name, value, w, h, pos, size=58, **kw):
    return label(name, value, size, w, h, pos, color=BROWN, outline=None, bestFit=True, minSize=28, maxSize=size, **kw)


def switch(name, pos, two_images=True):
    """A switch: the track while off ("Background/Image") and while on ("Background/Checkmark/Image").
    The aiming-dots one shows its on-track as the toggle's own check graphic instead."""
    hit = [rect(sizeDelta=[230, 120], anchoredPosition=list(pos)), image("UI/white", color="#ffffff00", raycastTarget=True)]
    if two_images:
        checkmark = node("Checkmark", [rect(stretch=True)], [node("Image", [rect(stretch=True), image("UI/switch_on")])])
        background = node("Background", [rect(sizeDelta=[196, 96])], [node("Image", [rect(stretch=True), image("UI/switch_off")]),
                                                                      checkmark])
        toggle = {"type": "Toggle", "isOn": True, "transition": "None"}
    else:
        checkmark = node("Checkmark", [rect(stretch=True), image("UI/switch_on")])
        background = node("Background", [rect(sizeDelta=[196, 96]), image("UI/switch_off")], [checkmark])
        toggle = {"type": "Toggle", "isOn": True, "transition": "None", "graphic": "Background/Checkmark"}
    return node(name, hit + [toggle], [background])


def switch_row(name, icon, caption, y, width=1100, two_images=True):
    row = node(name + "_row", [rect(sizeDelta=[width, 170], anchoredPosition=[0, y]), image("UI/item_bg", imageType="Sliced")], [
        node("icon", [rect(sizeDelta=[120, 120], anchoredPosition=[-width / 2 + 100, 0]), image("UI/set_" + icon)]),
        node("Text", [rect(sizeDelta=[width - 470, 110], anchoredPosition=[-40, 0])] +
             text("", 58, color=BROWN, outline=None, alignment="MiddleLeft", bestFit=True, minSize=28, maxSize=58) +
             [localized(caption)]),
    ])
    return [row, switch(name, (width / 2 - 150, y), two_images)]


# ---------------------------------------------------------------- confirm dialog

def loss_entry(k):
    return node("i%d" % (k + 1), [rect(sizeDelta=[190, 190]), image("UI/item_bg", imageType="Sliced"),
                                 {"type": "LayoutElement", "preferredWidth": 190, "preferredHeight": 190}], [
        node("icon", [rect(sizeDelta=[124, 124], anchoredPosition=[0, 16]), image("Map/rocket", preserveAspect=True)]),
        label("Text", "x1", 48, 180, 64, (0, -64), color=BROWN, outline=None, bestFit=True, minSize=24, maxSize=48)])


def loss_tip():
    return node("tip", [rect(sizeDelta=[1100, 340], anchoredPosition=[0, 30])], [
        body_text("Text", "", 1040, 80, (0, 120), size=48),
        node("icons", [rect(sizeDelta=[1040, 200], anchoredPosition=[0, -50]),
                       {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                        "childControlWidth": False, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}],
             [loss_entry(k) for k in range(4)]),
    ], active=False)


def life_mark():
    return node("life", [rect(sizeDelta=[110, 100], anchoredPosition=[190, 70])], [
        node("icon", [rect(stretch=True), image("Icons/heart", preserveAspect=True)]),
        label("Text", "-1", 40, 110, 60, (0, 2))], active=False)


def page(name, children, active=False):
    return node(name, [rect(stretch=True)], [ribbon("")] + children + [close_button()], active)


def keep_button():
    # The safe answer of a level's question, the one that looks like the way on.
    return button("btn_keep", "UI/button_green", 760, 180, (0, -480), "", "#1d6410cc")


def sure_panel():
    replay = page("replay", [
        body_text("Text", "", 1100, 200, (0, 330)),
        loss_tip(),
        node("rePlays", [rect(sizeDelta=[1200, 200], anchoredPosition=[0, -270])], [
            button("btn_replay", "UI/button_yellow", 460, 180, (-270, 0), "", "#7a4a0acc", [life_mark()]),
            button("btn_replayAd", "UI/button_blue", 460, 180, (270, 0), "", "#0b2f6ecc", [
                node("AdPng", [rect(sizeDelta=[100, 80], anchoredPosition=[-190, 60]), image("Map/ad_icon")]),
                node("rocket", [rect(sizeDelta=[96, 96], anchoredPosition=[200, 78]), image("Map/rocket", preserveAspect=True)])]),
        ]),
        keep_button(),
    ], active=True)
    quit_page = page("quit", [
        body_text("Text", "", 1100, 200, (0, 330)),
        loss_tip(),
        button("btn_quit", "UI/button_red", 540, 180, (-290, -270), "", "#7a0a14cc", [life_mark()]),
        button("btn_replay", "UI/button_yellow", 540, 180, (290, -270), "", "#7a4a0acc", [life_mark()]),
        keep_button(),
    ])
    refresh = page("refreshTask", [
        body_text("Text", "", 1100, 420, (0, 140)),
        button("btn_yes", "UI/button_green", 460, 180, (-270, -400), "", "#1d6410cc"),
        button("btn_no", "UI/button_red", 460, 180, (270, -400), "", "#7a0a14cc"),
    ])
    delete = page("delData", [
        body_text("Text", "", 1100, 240, (0, 280)),
        label("Text2", "", 46, 1100, 200, (0, 20), color="#c0301c", outline=None, bestFit=True, minSize=24, maxSize=46),
        button("btn_yes", "UI/button_red", 460, 180, (-270, -400), "", "#7a0a14cc"),
        button("btn_cancel", "UI/button_green", 460, 180, (270, -400), "", "#1d6410cc"),
    ])
    top = node("TopUI", [rect(sizeDelta=[360, 130], anchoredPosition=[0, 880]),
                         image("Home/counter_bar", imageType="Sliced")], [
        node("life", [rect(stretch=True)], [
            node("icon", [rect(sizeDelta=[120, 120], anchoredPosition=[-130, 0]), image("Icons/heart", preserveAspect=True)]),
            label("Text", "5", 64, 200, 100, (30, 0))])], active=False)
    return panel("SurePanel", [1300, 1300], [replay, quit_page, refresh, delete], [top], y=40)


# ---------------------------------------------------------------- pause panel

def set_panel():
    children = [ribbon(""), close_button()]
    for k, (name, icon, caption) in enumerate([("btn_music", "music", MUSIC), ("btn_sound", "sound", SOUND),
                                               ("btn_tip", "dots", DOTS), ("btn_shock", "shock", SHOCK),
                                               ("btn_color", "color", COLOR)]):
        children += switch_row(name, icon, caption, 520 - k * 200, two_images=name != "btn_tip")
    children += [
        button("btn_replay", "UI/button_yellow", 540, 190, (-290, -560), "", "#7a4a0acc"),
        button("btn_back", "UI/button_red", 540, 190, (290, -560), "", "#7a0a14cc"),
        node("btn_continue", [rect(sizeDelta=[180, 180], anchoredPosition=[0, -750]),
                              image("UI/white", color="#ffffff00", raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}], [
            node("Image", [rect(stretch=True), image("UI/button_round")]),
            node("icon", [rect(sizeDelta=[110, 110]), image("Icons/check", preserveAspect=True)])], active=False),
    ]
    return panel("SetPanel", [1300, 1600], children, y=60)


# ---------------------------------------------------------------- level-map settings

def set_panel_level():
    title = ribbon("")
    title["components"][1]["raycastTarget"] = True
    title["components"].append({"type": "Button", "transition": "None"})
    children = [title, close_button()]
    for k, (name, icon, caption) in enumerate([("btn_music", "music", MUSIC), ("btn_sound", "sound", SOUND),
                                               ("btn_shock", "shock", SHOCK), ("btn_color", "color", COLOR)]):
        children += switch_row(name, icon, caption, 640 - k * 190)

    def icon_button(name, sprite, pos, icon, outline):
        b = button(name, sprite, 520, 170, pos, "", outline, size=44)
        b["children"][0]["components"][0] = rect(sizeDelta=[370, 80], anchoredPosition=[45, 6])
        b["children"].append(node("icon", [rect(sizeDelta=[110, 110], anchoredPosition=[-190, 4]), image("UI/set_" + icon)]))
        return b

    children += [
        icon_button("btn_Language", "UI/button_blue", (-280, -140), "language", "#0b2f6ecc"),
        icon_button("btn_privacy", "UI/button_blue", (280, -140), "privacy", "#0b2f6ecc"),
        icon_button("btn_Rate", "UI/button_yellow", (-280, -340), "rate", "#7a4a0acc"),
        button("btn_login", "UI/button_green", 520, 170, (280, -340), "", "#1d6410cc", size=54),
        button("btn_back", "UI/button_red", 700, 180, (0, -560), "", "#7a0a14cc"),
        button("btn_replay", "UI/button_yellow", 300, 150, (0, 0), "", "#7a4a0acc", active=False),
        button("btn_continue", "UI/button_green", 300, 150, (0, 0), "", "#1d6410cc", active=False),
        label("Text", "", 42, 1160, 80, (0, -720), color=BROWN, outline=None, raycastTarget=True, bestFit=True,
              minSize=22, maxSize=42),
        label("Text2", "", 38, 1160, 70, (0, -800), color="#8a6a4a", outline=None, raycastTarget=True, bestFit=True,
              minSize=20, maxSize=38),
        hidden(label("Version", "", 36, 300, 60, (0, 0))),
        node("btn_Version", [rect(anchorMin=[0, 0], anchorMax=[0, 0], sizeDelta=[220, 160], anchoredPosition=[120, 90]),
                             image("UI/white", color="#ffffff00", raycastTarget=True),
                             {"type": "Button", "transition": "None"}]),
    ]
    return panel("SetPanel_level", [1300, 1900], children, y=20)


# ---------------------------------------------------------------- language picker

ROWS = 10
PITCH = 141  # the picker scrolls by this row pitch


def language_row(k):
    return node(str(k), [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1040, 125],
                              anchoredPosition=[0, -(20 + 125 / 2 + PITCH * k)]),
                         image("UI/item_bg", imageType="Sliced")], [
        node("Text", [rect(sizeDelta=[760, 100], anchoredPosition=[-100, 0])] +
             text("", 54, color=BROWN, outline=None, alignment="MiddleLeft", bestFit=True, minSize=26, maxSize=54)),
        node("Toggle", [rect(sizeDelta=[1040, 125], anchoredPosition=[0, 0]),
                        image("UI/white", color="#ffffff00", raycastTarget=True),
                        {"type": "Toggle", "isOn": False, "transition": "None", "graphic": "Background/Checkmark",
                         "group": "../.."}], [
            node("Background", [rect(sizeDelta=[96, 96], anchoredPosition=[430, 0]), image("UI/radio_off")], [
                node("Checkmark", [rect(stretch=True), image("UI/radio_on")])])]),
    ])


def set_panel_language():
    content_h = 20 + PITCH * ROWS
    scroll = node("Scroll View", [rect(sizeDelta=[1100, 1200], anchoredPosition=[0, 20]),
                                  image("UI/white", color="#e9d3a8", raycastTarget=True),
                                  {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                   "horizontal": False, "vertical": True, "movementType": "Elastic"}], [
        node("Viewport", [rect(stretch=True, offsetMin=[10, 10], offsetMax=[-10, -10]), {"type": "RectMask2D"}], [
            node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, content_h]),
                             {"type": "ToggleGroup", "allowSwitchOff": True}],
                 [language_row(k) for k in range(ROWS)])])])
    children = [ribbon(""), close_button(), scroll,
                button("btn_save", "UI/button_green", 560, 180, (0, -740), "", "#1d6410cc")]
    return panel("SetPanel_Language", [1300, 1800], children, y=20)


# ---------------------------------------------------------------- privacy panel

def privacy_panel():
    children = [
        ribbon(""),
        node("BasePanel2", [rect(stretch=True)], [node("Content", [rect(stretch=True)], [close_button("Close")])]),
        node("icon", [rect(sizeDelta=[220, 220], anchoredPosition=[0, 240]), image("UI/set_privacy")]),
        button("btn_service", "UI/button_blue", 820, 170, (0, 30), "", "#0b2f6ecc", size=56),
        button("btn_privacy", "UI/button_blue", 820, 170, (0, -170), "", "#0b2f6ecc", size=56),
        button("btn_clearData", "UI/button_red", 820, 170, (0, -370), "", "#7a0a14cc", size=56),
    ]
    return panel("PrivacyPanel", [1300, 1080], children, y=20)


def write(name, doc):
    write_template(os.path.join(UI, name + ".json"), doc, compact=True)


if __name__ == "__main__":
    write_art()
    write("SurePanel", sure_panel())
    write("SetPanel", set_panel())
    write("SetPanel_level", set_panel_level())
    write("SetPanel_Language", set_panel_language())
    write("PrivacyPanel", privacy_panel())

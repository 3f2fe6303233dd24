#!/usr/bin/env python3
"""Writes the task board: its template Prefabs/UI/task/TaskPanel.json (the dialog box with the
three task bars t1, the lock and unlock notes, the tap catcher, the open button and the chest's
landing spot "boxs") and its pictures Sprites/Tasks/*.svg (a chest closed and open and a badge
per difficulty, the level-task flag, the refresh arrows). Colour and booster icons come from the
bubbles' own sprites.

    tools/make-task-board.py      rewrites those files
"""
import os

from svg_art import svg, write_text
from ui_nodes import rect, image, text, node, label, write_template

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "resources")
BROWN = "#5a3212"

# difficulty: wood top, wood bottom, rim, metal light, metal dark; badge top, badge bottom
LOOKS = {
    "easy": ("#62c85a", "#237a2a", "#0f4014", "#ffe27a", "#c88a10", "#7ee06a", "#2f9a2a"),
    "hard": ("#5aa0f0", "#1f57b8", "#10306a", "#f4f7ff", "#9aa8c0", "#6ab8ff", "#2060c8"),
    "superhard": ("#b070e8", "#5e2aa8", "#321060", "#ffe27a", "#c88a10", "#ff7a8a", "#c0203a"),
}


def grad(name, top, bottom):
    return (f'    <linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">\n'
            f'      <stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>\n'
            f'    </linearGradient>\n')


def chest(look, opened):
    top, bottom, rim, light, dark = LOOKS[look][:5]
    defs = grad("wood", top, bottom) + grad("metal", light, dark)
    body = (f'  <rect x="20" y="112" width="260" height="156" rx="26" fill="{rim}"/>\n'
            f'  <rect x="30" y="120" width="240" height="140" rx="20" fill="url(#wood)"/>\n'
            f'  <rect x="30" y="200" width="240" height="10" rx="5" fill="#000" fill-opacity="0.14"/>\n'
            f'  <rect x="60" y="112" width="30" height="156" rx="8" fill="url(#metal)" stroke="{rim}" stroke-width="5"/>\n'
            f'  <rect x="210" y="112" width="30" height="156" rx="8" fill="url(#metal)" stroke="{rim}" stroke-width="5"/>\n')
    if opened:
        lid = (f'  <ellipse cx="150" cy="116" rx="116" ry="22" fill="#ffe98a"/>\n'
               f'  <circle cx="110" cy="104" r="20" fill="#ffd23a" stroke="#c88a10" stroke-width="4"/>\n'
               f'  <circle cx="160" cy="96" r="22" fill="#ffd23a" stroke="#c88a10" stroke-width="4"/>\n'
               f'  <circle cx="200" cy="108" r="16" fill="#ffd23a" stroke="#c88a10" stroke-width="4"/>\n'
               f'  <path d="M36 96 L60 20 Q150 -6 240 20 L264 96 Z" fill="url(#wood)" stroke="{rim}" stroke-width="10" stroke-linejoin="round"/>\n'
               f'  <path d="M70 40 Q150 18 230 40" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/>\n')
        lock = ""
    else:
        lid = (f'  <path d="M20 130 L20 96 Q20 36 150 36 Q280 36 280 96 L280 130 Z" fill="{rim}"/>\n'
               f'  <path d="M30 124 L30 98 Q30 46 150 46 Q270 46 270 98 L270 124 Z" fill="url(#wood)"/>\n'
               f'  <path d="M66 70 Q150 50 234 70" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="10" stroke-linecap="round"/>\n')
        lock = (f'  <rect x="122" y="100" width="56" height="64" rx="14" fill="url(#metal)" stroke="{rim}" stroke-width="6"/>\n'
                f'  <circle cx="150" cy="126" r="8" fill="{rim}"/>\n')
    return svg(300, 280, body + lid + lock, defs)


def badge(look):
    top, bottom = LOOKS[look][5:]
    defs = grad("g", top, bottom)
    body = ('  <rect x="6" y="6" width="288" height="88" rx="44" fill="#3a1a08"/>\n'
            '  <rect x="12" y="10" width="276" height="78" rx="39" fill="url(#g)"/>\n'
            '  <rect x="40" y="16" width="220" height="22" rx="11" fill="#fff" fill-opacity="0.4"/>\n')
    return svg(300, 100, body, defs)


def level_flag():
    defs = grad("g", "#ff8a5a", "#d03a1a")
    body = ('  <rect x="52" y="20" width="18" height="170" rx="9" fill="#5a3212"/>\n'
            '  <path d="M70 28 L178 52 L70 104 Z" fill="url(#g)" stroke="#7a1010" stroke-width="8" stroke-linejoin="round"/>\n'
            '  <path d="M84 44 L130 54" stroke="#fff" stroke-opacity="0.55" stroke-width="8" stroke-linecap="round"/>\n'
            '  <ellipse cx="100" cy="186" rx="70" ry="14" fill="#3a8a2a"/>\n')
    return svg(200, 200, body, defs)


def refresh_arrows():
    body = ('  <path d="M100 34 A66 66 0 1 1 38 120" fill="none" stroke="#1d6410" stroke-width="30" stroke-linecap="round"/>\n'
            '  <path d="M100 34 A66 66 0 1 1 38 120" fill="none" stroke="#fff" stroke-width="18" stroke-linecap="round"/>\n'
            '  <path d="M84 6 L128 36 L84 66 Z" fill="#fff" stroke="#1d6410" stroke-width="8" stroke-linejoin="round"/>\n')
    return svg(200, 200, body)


def arrow():
    body = ('  <path d="M20 100 L100 30 L180 100" fill="none" stroke="#7a3a10" stroke-width="44" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '  <path d="M20 100 L100 30 L180 100" fill="none" stroke="#ffe27a" stroke-width="24" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(200, 130, body)


def write_art():
    out = os.path.join(RES, "Sprites", "Tasks")
    for look in LOOKS:
        write_text(os.path.join(out, f"chest_{look}.svg"), chest(look, False))
        write_text(os.path.join(out, f"chest_{look}_open.svg"), chest(look, True))
        write_text(os.path.join(out, f"badge_{look}.svg"), badge(look))
    write_text(os.path.join(out, "task_level.svg"), level_flag())
    write_text(os.path.join(out, "refresh.svg"), refresh_arrows())
    write_text(os.path.join(out, "arrow.svg"), arrow())


def button(name, w, h, pos, sprite, children, group=False):
    comps = [rect(sizeDelta=[w, h], anchoredPosition=list(pos)), image(sprite, imageType="Sliced", raycastTarget=True),
             {"type": "Button", "transition": "Scale"}]
    if group:
        comps.append({"type": "CanvasGroup"})
    return node(name, comps, children)


def bar(name):
    # Pivot at the bottom: the list's places are the bars' bottom edges.
    return node(name, [rect(sizeDelta=[1240, 300], pivot=[0.5, 0], anchoredPosition=[0, -5]),
                       image("UI/panel", imageType="Sliced", color="#fff4dc")], [
        node("topDiffPng", [rect(sizeDelta=[330, 90], anchoredPosition=[-420, 138]), image("Tasks/badge_easy")], [
            label("Text", "", 48, 300, 76, (0, 4), outline="#00000080", bestFit=True, minSize=24, maxSize=48)]),
        node("icon", [rect(sizeDelta=[170, 170], anchoredPosition=[-480, -32]), image("Icons/star", preserveAspect=True)]),
        label("Text", "", 56, 620, 100, (0, 40), color=BROWN, outline=None, alignment="MiddleLeft", bestFit=True,
              minSize=28, maxSize=58),
        node("progress_bg", [rect(sizeDelta=[620, 80], anchoredPosition=[0, -70]),
                             image("UI/bar_track", imageType="Sliced")], [
            node("progress", [rect(stretch=True, offsetMin=[8, 8], offsetMax=[-8, -8]),
                              image("UI/bar_fill", imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                                    fillAmount=0)]),
            label("Text", "0/1", 50, 600, 76, (0, 2), outline="#00000099"),
        ]),
        node("TreasureChest", [rect(sizeDelta=[280, 280], anchoredPosition=[460, 10])], [
            node("box", [rect(sizeDelta=[240, 224], anchoredPosition=[0, 22]), image("Tasks/chest_easy", preserveAspect=True)]),
            button("btn_update", 180, 86, (0, -104), "UI/button_green", [
                node("icon", [rect(sizeDelta=[70, 70], anchoredPosition=[-36, 2]), image("Tasks/refresh", preserveAspect=True)]),
                node("video", [rect(sizeDelta=[64, 48], anchoredPosition=[40, 2]), image("Map/ad_icon", preserveAspect=True)]),
            ]),
        ]),
    ])


def board():
    note = lambda name, children: node(name, [rect(sizeDelta=[1240, 340], pivot=[0.5, 0], anchoredPosition=[0, -5]),
                                              image("UI/info_bar", imageType="Sliced", color="#2a1a40")], children,
                                       active=False)
    return node("board", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, -420], sizeDelta=[1240, 10])], [
        node("mask", [rect(sizeDelta=[1400, 2200], anchoredPosition=[0, -500]), image(color="#00000000", raycastTarget=True),
                      {"type": "Button", "transition": "None"}, {"type": "CanvasGroup"}], active=False),
        node("t1", [rect(sizeDelta=[1240, 10])], [bar("superHard"), bar("hard"), bar("easy")]),
        note("lock", [
            node("icon", [rect(sizeDelta=[150, 150], anchoredPosition=[-500, 0]), image("Icons/lock", preserveAspect=True)]),
            label("title", "", 66, 900, 100, (60, 70), color="#ffe27a", bestFit=True, minSize=30, maxSize=66),
            node("tip", [rect(sizeDelta=[900, 140], anchoredPosition=[60, -50])], [
                label("Text", "", 54, 900, 130, bestFit=True, minSize=26, maxSize=54)]),
        ]),
        node("unLock", [rect(sizeDelta=[1000, 150], anchoredPosition=[0, 370]),
                        image("UI/info_bar", imageType="Sliced", color="#2a1a40e8")], [
            node("tip", [rect(stretch=True)], [label("Text", "", 52, 940, 130, bestFit=True, minSize=26, maxSize=52)])],
             active=False),
        node("btn_open", [rect(sizeDelta=[220, 110], anchoredPosition=[0, -149]),
                          image("UI/button_yellow", imageType="Sliced", raycastTarget=True),
                          {"type": "Button", "transition": "Scale"}, {"type": "CanvasGroup"}], [
            node("Image", [rect(sizeDelta=[110, 72], anchoredPosition=[0, 2]), image("Tasks/arrow", preserveAspect=True)])]),
        node("empty", [rect(sizeDelta=[1240, 300], pivot=[0.5, 0], anchoredPosition=[0, -5])], [
            node("icon", [rect(sizeDelta=[170, 170], anchoredPosition=[-480, 0]), image("Icons/check", preserveAspect=True)]),
            node("Text", [rect(sizeDelta=[880, 200], anchoredPosition=[90, 0])] +
                 text("", 60, color=BROWN, outline=None, bestFit=True, minSize=28, maxSize=60) +
                 [{"type": "LocalizedText", "textId": 30702}]),
        ], active=False),
        node("boxs", [rect(sizeDelta=[10, 10], anchoredPosition=[0, -40])], [
            node("box", [rect(sizeDelta=[300, 280]), image("Tasks/chest_easy", preserveAspect=True)], active=False),
            node("box2", [rect(sizeDelta=[300, 280]), image("Tasks/chest_easy_open", preserveAspect=True)], active=False),
            node("Image", [rect(sizeDelta=[10, 10]), image(raycastTarget=True, color="#00000000"),
                           {"type": "Button", "transition": "None"}]),
        ]),
    ])


def panel():
    looks = list(LOOKS)
    title = [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, 60], sizeDelta=[760, 120])]
    title += text("", 80, outline="#7a1010cc", bestFit=True, minSize=40, maxSize=80)
    title[-1]["effectDistance"] = [4, -4]
    title.append({"type": "LocalizedText", "textId": 30700})
    hint = [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], anchoredPosition=[0, 60], sizeDelta=[1200, 70])]
    hint += text("", 44, color=BROWN, outline=None, bestFit=True, minSize=24, maxSize=44)
    hint.append({"type": "LocalizedText", "textId": 30701})
    return node("TaskPanel", [
        rect(stretch=True), image(color="#000000a8", raycastTarget=True),
        {"type": "TaskPanel",
         "BoxPngs": [f"Tasks/chest_{k}{s}" for k in looks for s in ("", "_open")],
         "TaskDiffPngs": [f"Tasks/badge_{k}" for k in looks],
         "TaskOtherPngs": ["Icons/star", "Tasks/task_level"],
         "ColorBubblePngs": ["Bubbles/Color_Red", "Bubbles/Color_Yellow", "Bubbles/Color_Blue", "Bubbles/Color_Purple",
                             "Bubbles/Color_Green", "Bubbles/Color_Sky", "Bubbles/Color_Orange", "Bubbles/Color_Pink"],
         "TaskPropPngs": ["Bubbles/Booster_Light", "Bubbles/Booster_Thunder", "Bubbles/Booster_Wind",
                          "Bubbles/Booster_Fire"]},
    ], [
        node("bg", [rect(sizeDelta=[1400, 760], pivot=[0.5, 1], anchoredPosition=[0, 620]),
                    image("UI/panel", imageType="Sliced", raycastTarget=True)], [
            node("ribbon", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, 40], sizeDelta=[1000, 200]),
                            image("UI/title_ribbon", imageType="Sliced")]),
            node("title", title),
            node("hint", hint),
            board(),
            node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=[-40, -40], sizeDelta=[150, 150]),
                               image("Icons/close", preserveAspect=True, raycastTarget=True),
                               {"type": "Button", "transition": "Scale"}]),
        ]),
    ])


def main():
    write_art()
    write_template(os.path.join(RES, "Prefabs", "UI", "task", "TaskPanel.json"), panel(), indent=2)


if __name__ == "__main__":
    main()

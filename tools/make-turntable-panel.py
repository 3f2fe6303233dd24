#!/usr/bin/env python3
"""Writes the daily lottery wheel: its face (Sprites/UI/lottery_table.svg, eight sectors in two
alternating glossy colours) and its template (Prefabs/UI/TurntablePanel/TurntablePanel.json).
The rim, light ring, pointer and hub are the booster wheel's. Sector i spans the clockwise angles
[45 i, 45 i + 45) from the top; the wheel's children are a ring first, then the sectors "1".."8"
and the selection mark.

    tools/make-turntable-panel.py
"""
import os

from svg_art import point, wedge, write_text
from ui_nodes import rect, image, text, node, label, write_template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
# even sectors hold fragments, odd ones boosters and the rare prizes
COLOURS = [("#8a4dff", "#b98cff"), ("#ffcf3a", "#fff0a0")] * 4


def write(path, body):
    write_text(os.path.join(ROOT, path), body)


def table():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">', '  <defs>']
    for i, (deep, light) in enumerate(COLOURS[:2]):
        out.append(f'    <radialGradient id="s{i}" cx="256" cy="256" r="240" gradientUnits="userSpaceOnUse">'
                   f'<stop offset="0.15" stop-color="{light}"/><stop offset="1" stop-color="{deep}"/></radialGradient>')
    out.append('  </defs>')
    out.append('  <circle cx="256" cy="256" r="244" fill="#5a2a0e"/>')
    for i in range(8):
        out.append(f'  <path d="{wedge(240, 45 * i, 45 * i + 45)}" fill="url(#s{i % 2})"/>')
        xi, yi = point(150, 45 * i + 22.5)
        out.append(f'  <ellipse cx="{xi:.1f}" cy="{yi:.1f}" rx="52" ry="34" fill="#ffffff" opacity="0.16"/>')
    for i in range(8):
        x, y = point(240, 45 * i)
        out.append(f'  <line x1="256" y1="256" x2="{x:.1f}" y2="{y:.1f}" stroke="#fff6d8" stroke-width="7"/>')
        bx, by = point(226, 45 * i)
        out.append(f'  <circle cx="{bx:.1f}" cy="{by:.1f}" r="9" fill="#fff6d8" stroke="#a85a10" stroke-width="3"/>')
    out.append('  <circle cx="256" cy="256" r="240" fill="none" stroke="#fff6d8" stroke-width="6"/>')
    out.append("</svg>\n")
    return "\n".join(out)


# The fragments of the Light, Mine, Wind and Fire boosters and of the hammer: a puzzle piece in
# the booster's colours with its mark.
FRAGMENTS = {
    "light": ("#fff3a0", "#ffb400", '<circle cx="64" cy="70" r="16" fill="#fffbd0"/>'),
    "mine": ("#d8c8ff", "#6a3ad8", '<circle cx="64" cy="72" r="17" fill="#2a2040"/>'
                                    '<rect x="60" y="46" width="8" height="12" rx="3" fill="#2a2040"/>'),
    "wind": ("#c8f0ff", "#2a9ae0", '<path d="M40 64 H76 A9 9 0 1 0 67 55 M44 80 H84 A9 9 0 1 1 75 89" fill="none" '
                                    'stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'),
    "fire": ("#ffd0a0", "#e8461a", '<path d="M64 48 C76 62 82 70 78 82 C75 92 53 92 50 82 C47 72 56 66 58 58 '
                                    'C62 64 66 66 64 48 Z" fill="#fff0a0"/>'),
    "hammer": ("#f0d8b0", "#a86a2a", '<rect x="44" y="52" width="40" height="18" rx="5" fill="#6a6a78"/>'
                                      '<rect x="60" y="68" width="9" height="26" rx="3" fill="#7a4a1a"/>'),
}


def fragment(light, deep, mark):
    piece = ("M24 36 H50 C46 26 52 16 64 16 C76 16 82 26 78 36 H104 V62 C114 58 122 64 122 76 "
             "C122 88 114 94 104 90 V112 H24 Z")
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            '  <defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="16" x2="0" y2="112">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{deep}"/></linearGradient></defs>\n'
            f'  <path d="{piece}" fill="#5a2a0e" transform="translate(0 4)"/>\n'
            f'  <path d="{piece}" fill="url(#g)" stroke="#5a2a0e" stroke-width="4"/>\n'
            f'  {mark}\n'
            '  <ellipse cx="42" cy="48" rx="12" ry="7" fill="#ffffff" fill-opacity="0.6"/>\n'
            '</svg>\n')


HAMMER = """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <defs>
    <linearGradient id="h" gradientUnits="userSpaceOnUse" x1="0" y1="20" x2="0" y2="62">
      <stop offset="0" stop-color="#c8ccd8"/><stop offset="1" stop-color="#5a6070"/></linearGradient>
    <linearGradient id="s" gradientUnits="userSpaceOnUse" x1="54" y1="0" x2="74" y2="0">
      <stop offset="0" stop-color="#e09a4a"/><stop offset="1" stop-color="#8a4a1a"/></linearGradient>
  </defs>
  <g transform="rotate(-30 64 64)">
    <rect x="55" y="50" width="18" height="66" rx="7" fill="url(#s)" stroke="#4a2408" stroke-width="4"/>
    <rect x="22" y="18" width="84" height="40" rx="10" fill="url(#h)" stroke="#2a2a38" stroke-width="4"/>
    <rect x="30" y="24" width="40" height="9" rx="4" fill="#ffffff" fill-opacity="0.55"/>
  </g>
</svg>
"""


def sector(i):
    x, y = point(330, 45 * i + 22.5, 0)
    return node(str(i + 1), [rect(sizeDelta=[220, 220], anchoredPosition=[round(x, 1), round(-y, 1)],
                                  rotation=-(45 * i + 22.5))],
                [node("icon", [rect(sizeDelta=[150, 150], anchoredPosition=[0, 20]), image("Icons/star", preserveAspect=True)],
                      [label("Text", "1", 60, 200, 80, (0, -100), outline="#3a1a00cc")])])


def group(alpha=1):
    return {"type": "CanvasGroup", "alpha": alpha}


def button(name, sprite, size, pos, children):
    return node(name, [rect(sizeDelta=size, anchoredPosition=pos), image(sprite, imageType="Sliced", raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}, group()], children)


def template():
    # the home screen's counters, where it has them, so the wheel's cover them exactly
    counter = lambda name, icon, x: node(name, [rect(sizeDelta=[430, 120], anchoredPosition=[x, 0])], [
        node("bar", [rect(sizeDelta=[360, 96], anchoredPosition=[20, 0]), image("Home/counter_bar", imageType="Sliced")]),
        node("icon", [rect(sizeDelta=[130, 130], anchoredPosition=[-175, 0]), image(icon)]),
        node("Text", [rect(sizeDelta=[240, 90], anchoredPosition=[10, 0])] + text("0", 60, outline="#00000080"))])
    turn = node("turn", [rect(sizeDelta=[1200, 1200], anchoredPosition=[0, 60])], [
        node("tableBG", [rect(sizeDelta=[1200, 1200]), image("UI/wheel_rim")]),
        node("bg", [rect(sizeDelta=[1200, 1200])], [node("light", [rect(sizeDelta=[1200, 1200]), image("UI/wheel_lights")])]),
        node("table", [rect(sizeDelta=[1080, 1080]), image("UI/lottery_table")],
             [node("ring", [rect(sizeDelta=[300, 300]), image("Map/ring", color="#fff6d880")])] +
             [sector(i) for i in range(8)] +
             [node("select", [rect(sizeDelta=[420, 420], anchoredPosition=[0, 300]),
                              image("UI/glow", color="#fff6d8b0")], active=False)]),
        node("pointer", [rect(sizeDelta=[150, 200], anchoredPosition=[0, 560]), image("UI/wheel_pointer")]),
        node("center", [rect(sizeDelta=[260, 260]), image("UI/wheel_hub", raycastTarget=True),
                        {"type": "Button", "transition": "Scale"}, group()],
             [node("Image2", [rect(sizeDelta=[420, 420]), image("UI/glow", color="#fff6d8c0")], active=False)]),
    ])
    spin = button("btn_spin", "UI/button_green", [560, 200], [-300, 0], [
        node("Ticket", [rect(sizeDelta=[200, 90], anchoredPosition=[0, -60])], [
            node("icon", [rect(sizeDelta=[76, 76], anchoredPosition=[-50, 0]), image("Icons/gem", preserveAspect=True)]),
            label("Text", "x10", 54, 130, 80, (40, 0))]),
        node("content", [rect(stretch=True)], [
            node("ad", [rect(sizeDelta=[110, 80], anchoredPosition=[-190, 10]), image("Map/ad_icon", preserveAspect=True)],
                 active=False),
            node("Text", [rect(sizeDelta=[400, 100], anchoredPosition=[0, 30])] +
                 text("", 72, bestFit=True, minSize=36, maxSize=72))]),
        node("Text_adCount", [rect(sizeDelta=[400, 70], anchoredPosition=[0, -60])] +
             text("", 52, bestFit=True, minSize=28, maxSize=52), active=False)])
    ad = button("btn_ad", "UI/button_yellow", [560, 200], [300, 0], [
        node("icon", [rect(sizeDelta=[110, 80], anchoredPosition=[-200, 30]), image("Map/ad_icon", preserveAspect=True)]),
        node("Text", [rect(sizeDelta=[380, 100], anchoredPosition=[40, 30])] +
             text("", 64, outline="#7a3b12cc", bestFit=True, minSize=30, maxSize=64)),
        node("Text_adCount", [rect(sizeDelta=[420, 70], anchoredPosition=[0, -55])] +
             text("", 52, outline="#7a3b12cc", bestFit=True, minSize=28, maxSize=52))])
    bg = node("bg", [rect(sizeDelta=[1400, 2060]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1000, 210], anchoredPosition=[0, -10]),
                       image("UI/title_ribbon", imageType="Sliced")],
             [label("Text", "", 80, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=80)]),
        node("tips", [rect(sizeDelta=[900, 100], anchoredPosition=[0, -640])] + text("", 48), active=False),
        turn,
        # low enough that the fly-in's prize, shown under the wheel, stays clear of them
        node("btns", [rect(sizeDelta=[1200, 220], anchoredPosition=[0, -880])], [spin, ad]),
        node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-40, -40]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}, group()]),
        # the flash over the wheel as the prize is shown
        node("mask", [rect(sizeDelta=[1300, 1300], anchoredPosition=[0, 60]), image("UI/glow", color="#fffbe8c0"),
                      group(0)],
             [node("title", [rect(sizeDelta=[900, 190], anchoredPosition=[0, -420]), image("UI/title_ribbon", imageType="Sliced")],
                   [label("Text", "", 72, 700, 130, (0, 12), outline="#7a0a14cc", bestFit=True, minSize=36, maxSize=72)])],
             active=False),
    ])
    top = node("Content", [rect(stretch=True)], [
        node("top", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1477, 220], anchoredPosition=[0, -150])],
             [counter("gold", "Icons/coin", -200), counter("lottery", "Icons/gem", 250)])])
    content2 = node("Content2", [rect(stretch=True)], [
        # where the map's own bag button sits, above the home shell's tab bar
        node("btn_bag", [rect(anchorMin=[0, 0], anchorMax=[0, 0], sizeDelta=[160, 164], anchoredPosition=[140, 500]),
                         image("Map/side_btn", raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}, group()],
             [node("icon", [rect(sizeDelta=[110, 110], anchoredPosition=[0, 4]), image("Map/icon_bag")])]),
        node("tip", [rect(anchorMin=[0, 0], anchorMax=[0, 0], sizeDelta=[500, 120], anchoredPosition=[400, 500]),
                     image("Map/tip_bubble", imageType="Sliced")],
             [node("Text", [rect(stretch=True, offsetMin=[20, 10], offsetMax=[-20, -10])] +
                   text("", 44, bestFit=True, minSize=24, maxSize=44))], active=False)])
    return node("TurntablePanel", [rect(stretch=True), image(color="#000000b4", raycastTarget=True),
                                   {"type": "TurntablePanel"}],
                [bg, top, content2])


def main():
    write("Sprites/UI/lottery_table.svg", table())
    write("Sprites/Icons/lottery_hammer.svg", HAMMER)
    for name, (light, deep, mark) in FRAGMENTS.items():
        write(f"Sprites/Icons/fragment_{name}.svg", fragment(light, deep, mark))
    write_template(os.path.join(ROOT, "Prefabs/UI/TurntablePanel/TurntablePanel.json"), template())


if __name__ == "__main__":
    main()

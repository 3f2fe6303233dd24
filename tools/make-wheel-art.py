#!/usr/bin/env python3
"""Writes the booster prize wheel's art (Sprites/UI/wheel_*.svg, Sprites/Icons/coin_pile*.svg)
and its template (Prefabs/UI/game/BuyPropTrunPanel.json). Segment i of the wheel spans the
clockwise angles [45 i, 45 i + 45) from the top.

    tools/make-wheel-art.py
"""
import os

from svg_art import point, wedge, write_text
from ui_nodes import rect, image, text, node, label, write_template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
COLOURS = ["#ff6b5e", "#ffd24a", "#5ec8ff", "#8ef05a", "#ff6b5e", "#ffd24a", "#5ec8ff", "#8ef05a"]


def write(path, text):
    write_text(os.path.join(ROOT, path), text)


def table():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">']
    for i, colour in enumerate(COLOURS):
        out.append(f'  <path d="{wedge(240, 45 * i, 45 * i + 45)}" fill="{colour}"/>')
        xi, yi = point(120, 45 * i + 22.5)
        out.append(f'  <circle cx="{xi:.1f}" cy="{yi:.1f}" r="70" fill="#ffffff" opacity="0.18"/>')
    for i in range(8):
        x, y = point(240, 45 * i)
        out.append(f'  <line x1="256" y1="256" x2="{x:.1f}" y2="{y:.1f}" stroke="#fff6d8" stroke-width="6"/>')
    out.append("</svg>\n")
    return "\n".join(out)


def rim():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="560" height="560" viewBox="0 0 560 560">',
           '  <circle cx="280" cy="280" r="276" fill="#7a3b12"/>',
           '  <circle cx="280" cy="280" r="262" fill="#e0941b"/>',
           '  <circle cx="280" cy="280" r="250" fill="#7a3b12"/>']
    out.append("</svg>\n")
    return "\n".join(out)


def lights():
    """The ring of bulbs over the rim: 32 places, lit and dim in turn, so that turning the ring by
    one place (11.25 degrees) swaps which bulbs are lit: the blink."""
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="560" height="560" viewBox="0 0 560 560">',
           '  <defs><radialGradient id="h" cx="50%" cy="50%" r="50%">'
           '<stop offset="0" stop-color="#fff6a0" stop-opacity="0.9"/>'
           '<stop offset="1" stop-color="#ffb400" stop-opacity="0"/></radialGradient></defs>']
    for i in range(32):
        x, y = point(256, 11.25 * i, 280)
        if i % 2 == 0:
            out.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="17" fill="url(#h)"/>')
            out.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="#fffbd0"/>')
        else:
            out.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="7" fill="#a85a10"/>')
    out.append("</svg>\n")
    return "\n".join(out)


POINTER = """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="128" viewBox="0 0 96 128">
  <path d="M8 20 C8 8 88 8 88 20 L48 124 Z" fill="#7a1208"/>
  <path d="M16 22 C16 14 80 14 80 22 L48 110 Z" fill="#ff4a3a"/>
  <circle cx="48" cy="28" r="10" fill="#fff6d8"/>
</svg>
"""

HUB = """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
  <circle cx="80" cy="80" r="76" fill="#7a3b12"/>
  <circle cx="80" cy="80" r="66" fill="#ffd24a"/>
  <circle cx="80" cy="80" r="46" fill="#ffb400"/>
  <path d="M80 48 L88 72 L112 72 L92 86 L100 110 L80 96 L60 110 L68 86 L48 72 L72 72 Z" fill="#fff6d8"/>
</svg>
"""


def coin(x, y):
    return (f'  <ellipse cx="{x}" cy="{y + 4}" rx="30" ry="12" fill="#9c5a08"/>\n'
            f'  <ellipse cx="{x}" cy="{y}" rx="30" ry="12" fill="#ffd24a"/>\n'
            f'  <ellipse cx="{x}" cy="{y}" rx="18" ry="6" fill="#ffe98a"/>\n')


def pile(n):
    spots = [(64, 100), (40, 100), (88, 100), (64, 88), (52, 76), (76, 76), (64, 64), (64, 52)]
    body = "".join(coin(*spots[i]) for i in range(min(len(spots), 2 + 2 * n)))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n{body}</svg>\n'


def segment(i):
    x, y = point(320, 45 * i + 22.5, 0)
    return node(str(i + 1), [rect(sizeDelta=[200, 200], anchoredPosition=[round(x, 1), round(-y, 1)],
                                  rotation=-(45 * i + 22.5))],
                [node("icon", [rect(sizeDelta=[150, 150]), image("Icons/coin", preserveAspect=True)],
                      [label("Text", "x1", 56, 200, 70, (0, -95))])])


def template():
    counter = lambda name, icon, x: node(name, [rect(sizeDelta=[380, 120], anchoredPosition=[x, 0]),
                                                image("UI/info_bar", imageType="Sliced")],
                                         [node("icon", [rect(sizeDelta=[110, 110], anchoredPosition=[-150, 0]),
                                                        image(icon, preserveAspect=True)]),
                                          label("Text", "0", 60, 240, 100, (40, 0))])
    turn = node("turn", [rect(sizeDelta=[1200, 1200], anchoredPosition=[0, -40])], [
        node("tableBG", [rect(sizeDelta=[1200, 1200]), image("UI/wheel_rim")]),
        node("bg", [rect(sizeDelta=[1200, 1200])], [node("light", [rect(sizeDelta=[1200, 1200]), image("UI/wheel_lights")])]),
        node("table", [rect(sizeDelta=[1080, 1080]), image("UI/wheel_table")],
             [segment(i) for i in range(8)] +
             [node("select", [rect(sizeDelta=[480, 480], anchoredPosition=[0, 300]),
                              image("UI/glow", color="#fff6d8a0")], active=False)]),
        node("pointer", [rect(sizeDelta=[150, 200], anchoredPosition=[0, 560]), image("UI/wheel_pointer")]),
        node("center", [rect(sizeDelta=[260, 260]), image("UI/wheel_hub")],
             [node("Image2", [rect(sizeDelta=[420, 420]), image("UI/glow", color="#fff6d8c0")], active=False)]),
    ])
    bg = node("bg", [rect(sizeDelta=[1400, 1900])], [
        node("title", [rect(sizeDelta=[1000, 180], anchoredPosition=[0, 820]), image("UI/title_ribbon", imageType="Sliced")],
             [label("Text", "", 72, 860, 130, (0, 10))]),
        turn,
        node("btns", [rect(sizeDelta=[600, 200], anchoredPosition=[0, -800])], [
            node("btn_spin", [rect(sizeDelta=[520, 180]), image("UI/button_green", imageType="Sliced", raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}],
                 [node("content", [rect(stretch=True)], [node("Text", [rect(sizeDelta=[460, 140])] + text("", 70))])])]),
        node("btn_close", [rect(sizeDelta=[150, 150], anchoredPosition=[620, 820]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}]),
        # the flash as the prize is shown
        node("mask", [rect(sizeDelta=[1300, 1300], anchoredPosition=[0, -40]), image("UI/glow", color="#fffbe8"),
                      {"type": "CanvasGroup", "alpha": 0}], active=False),
    ])
    top = node("Content", [rect(stretch=True)], [
        node("top", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[900, 140], anchoredPosition=[0, -260])],
             [counter("gold", "Icons/coin", -220), counter("lottery", "Icons/gem", 220)])])
    return node("BuyPropTrunPanel", [rect(stretch=True), image(color="#000000b4", raycastTarget=True),
                                     {"type": "BuyPropTrunPanel"}],
                [top, bg, node("Content2", [rect(stretch=True)], [node("btn_bag", [rect(sizeDelta=[10, 10])])])])


def main():
    write("Sprites/UI/wheel_table.svg", table())
    write("Sprites/UI/wheel_rim.svg", rim())
    write("Sprites/UI/wheel_lights.svg", lights())
    write("Sprites/UI/wheel_pointer.svg", POINTER)
    write("Sprites/UI/wheel_hub.svg", HUB)
    for n in (1, 2, 3):
        write(f"Sprites/Icons/coin_pile{n}.svg", pile(n))
    write_template(os.path.join(ROOT, "Prefabs/UI/game/BuyPropTrunPanel.json"), template())


if __name__ == "__main__":
    main()

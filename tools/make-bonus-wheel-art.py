#!/usr/bin/env python3
"""Writes the in-level bonus wheel's art (Sprites/Game/bonus_*.svg) and its template
(Prefabs/UI/result/SurprisePanel.json). Slot i of the wheel spans the clockwise angles
[45 i, 45 i + 45) from the top; the template's wheel children 1..8 sit at the slots' middles.
The light ring has 32 bulbs 11.25 degrees apart, lit and dim in turn, so turning it by one step
swaps them.

    tools/make-bonus-wheel-art.py
"""
import os

from svg_art import point, svg, wedge, write_text
from ui_nodes import rect, image, node, label, ribbon, write_template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
AMOUNTS = [5, 3, 7, 3, 10, 3, 15, 2]
# (light, dark) per slot: the low prizes share a purple, the others each have a colour of their own.
SLOT_COLOURS = [("#7fe3ff", "#1d8fd6"), ("#d9a6ff", "#7b3fd0"), ("#a6f57a", "#3aa62a"), ("#d9a6ff", "#7b3fd0"),
                ("#ffc07a", "#e06a12"), ("#d9a6ff", "#7b3fd0"), ("#fff27a", "#e0a412"), ("#ffa6c8", "#d63f7e")]


def write(path, text):
    write_text(os.path.join(ROOT, path), text)


def table():
    defs, body = "", ""
    for i, (lightc, dark) in enumerate(SLOT_COLOURS):
        defs += (f'    <radialGradient id="s{i}" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="250">\n'
                 f'      <stop offset="0.15" stop-color="{lightc}"/>\n      <stop offset="1" stop-color="{dark}"/>\n'
                 f'    </radialGradient>\n')
        body += f'  <path d="{wedge(250, 45 * i, 45 * i + 45)}" fill="url(#s{i})"/>\n'
    body += '  <circle cx="256" cy="256" r="250" fill="none" stroke="#5a2a08" stroke-width="6"/>\n'
    for i in range(8):
        x, y = point(250, 45 * i)
        body += f'  <line x1="256" y1="256" x2="{x:.1f}" y2="{y:.1f}" stroke="#fff6d8" stroke-width="7"/>\n'
    body += '  <circle cx="256" cy="256" r="186" fill="none" stroke="#ffffff" stroke-opacity="0.18" stroke-width="40"/>\n'
    return svg(512, 512, body, defs)


def frame():
    defs = ('    <linearGradient id="gold" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="560">\n'
            '      <stop offset="0" stop-color="#ffe98a"/>\n      <stop offset="0.5" stop-color="#f0a820"/>\n'
            '      <stop offset="1" stop-color="#a85a08"/>\n    </linearGradient>\n')
    body = ('  <circle cx="280" cy="280" r="276" fill="#5a2a08"/>\n'
            '  <circle cx="280" cy="280" r="268" fill="url(#gold)"/>\n'
            '  <circle cx="280" cy="280" r="250" fill="#5a2a08"/>\n')
    for i in range(8):
        x, y = point(259, 45 * i, 280)
        body += (f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="10" fill="#7a3b12"/>\n'
                 f'  <circle cx="{x:.1f}" cy="{y - 2:.1f}" r="7" fill="#fff6d8"/>\n')
    return svg(560, 560, body, defs)


def lights():
    defs = ('    <radialGradient id="bulb" cx="40%" cy="35%" r="65%">\n'
            '      <stop offset="0" stop-color="#ffffff"/>\n      <stop offset="0.5" stop-color="#fff27a"/>\n'
            '      <stop offset="1" stop-color="#ffb400"/>\n    </radialGradient>\n'
            '    <radialGradient id="halo" cx="50%" cy="50%" r="50%">\n'
            '      <stop offset="0" stop-color="#fff6b0" stop-opacity="0.8"/>\n'
            '      <stop offset="1" stop-color="#ffd040" stop-opacity="0"/>\n    </radialGradient>\n'
            '    <linearGradient id="ring" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="600">\n'
            '      <stop offset="0" stop-color="#c0388a"/>\n      <stop offset="1" stop-color="#5a1050"/>\n'
            '    </linearGradient>\n')
    body = ('  <circle cx="300" cy="300" r="298" fill="#3a0838"/>\n'
            '  <circle cx="300" cy="300" r="290" fill="url(#ring)"/>\n'
            '  <circle cx="300" cy="300" r="258" fill="#3a0838"/>\n')
    for i in range(32):
        x, y = point(274, 11.25 * i, 300)
        if i % 2 == 0:
            body += (f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="20" fill="url(#halo)"/>\n'
                     f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="10" fill="url(#bulb)"/>\n')
        else:
            body += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="#a8563a" stroke="#3a0838" stroke-width="2"/>\n'
    return svg(600, 600, body, defs)


POINTER = svg(120, 160, (
    '  <path d="M12 34 C12 4 108 4 108 34 C108 60 76 96 60 154 C44 96 12 60 12 34 Z" fill="#6a0c08"/>\n'
    '  <path d="M20 34 C20 12 100 12 100 34 C100 56 72 90 60 138 C48 90 20 56 20 34 Z" fill="url(#red)"/>\n'
    '  <ellipse cx="60" cy="26" rx="28" ry="10" fill="#ffffff" fill-opacity="0.45"/>\n'
    '  <circle cx="60" cy="40" r="13" fill="#ffe98a" stroke="#a85a08" stroke-width="4"/>\n'),
    '    <linearGradient id="red" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="140">\n'
    '      <stop offset="0" stop-color="#ff8a6a"/>\n      <stop offset="1" stop-color="#d81e14"/>\n'
    '    </linearGradient>\n')

CENTER = svg(200, 200, (
    '  <circle cx="100" cy="104" r="94" fill="#5a2a08"/>\n'
    '  <circle cx="100" cy="98" r="92" fill="url(#rim)"/>\n'
    '  <circle cx="100" cy="98" r="74" fill="url(#face)"/>\n'
    '  <ellipse cx="100" cy="56" rx="50" ry="20" fill="#ffffff" fill-opacity="0.35"/>\n'
    '  <rect x="48" y="72" width="72" height="54" rx="12" fill="#1d6410"/>\n'
    '  <rect x="48" y="68" width="72" height="54" rx="12" fill="#ffffff"/>\n'
    '  <polygon points="120,84 150,70 150,120 120,106" fill="#ffffff" stroke="#1d6410" stroke-width="4"/>\n'
    '  <polygon points="76,80 76,110 100,95" fill="#3aa62a"/>\n'),
    '    <linearGradient id="rim" gradientUnits="userSpaceOnUse" x1="0" y1="6" x2="0" y2="190">\n'
    '      <stop offset="0" stop-color="#ffe98a"/>\n      <stop offset="1" stop-color="#c07010"/>\n'
    '    </linearGradient>\n'
    '    <radialGradient id="face" cx="45%" cy="35%" r="70%">\n'
    '      <stop offset="0" stop-color="#a6f57a"/>\n      <stop offset="1" stop-color="#2a8a1a"/>\n'
    '    </radialGradient>\n')

CENTER_LIT = svg(200, 200, (
    '  <circle cx="100" cy="100" r="98" fill="url(#g)"/>\n'
    '  <circle cx="100" cy="98" r="84" fill="none" stroke="#fffbd0" stroke-width="8"/>\n'),
    '    <radialGradient id="g" cx="50%" cy="50%" r="50%">\n'
    '      <stop offset="0.6" stop-color="#fff6b0" stop-opacity="0.9"/>\n'
    '      <stop offset="1" stop-color="#ffd040" stop-opacity="0"/>\n    </radialGradient>\n')


def select():
    defs = ('    <radialGradient id="g" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="250">\n'
            '      <stop offset="0.2" stop-color="#ffffff" stop-opacity="0.15"/>\n'
            '      <stop offset="1" stop-color="#fff6b0" stop-opacity="0.75"/>\n    </radialGradient>\n')
    body = (f'  <path d="{wedge(250, -22.5, 22.5)}" fill="url(#g)" stroke="#fffbd0" stroke-width="10" '
            'stroke-linejoin="round"/>\n')
    return svg(512, 512, body, defs)


def bubble(cx, cy, r, lightc, mid, dark, key):
    defs = (f'    <radialGradient id="{key}" gradientUnits="userSpaceOnUse" cx="{cx - r * 0.2:.1f}" cy="{cy - r * 0.3:.1f}" '
            f'r="{r * 1.4:.1f}">\n      <stop offset="0" stop-color="{lightc}"/>\n      <stop offset="0.55" stop-color="{mid}"/>\n'
            f'      <stop offset="1" stop-color="{dark}"/>\n    </radialGradient>\n')
    body = (f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{key})" stroke="{dark}" stroke-width="3"/>\n'
            f'  <ellipse cx="{cx - r * 0.15:.1f}" cy="{cy - r * 0.45:.1f}" rx="{r * 0.5:.1f}" ry="{r * 0.3:.1f}" '
            f'fill="#ffffff" fill-opacity="0.6"/>\n')
    return defs, body


BLUE = ("#9fd0ff", "#2a7de1", "#0b2f6e")
GREEN = ("#c6ff9f", "#3aa62a", "#145a0e")
RED = ("#ffb0a0", "#e1402a", "#6e120b")
YELLOW = ("#fff6a0", "#f0b820", "#7a4a08")


def shots(spots):
    defs, body = "", ""
    for k, (x, y, r, colours) in enumerate(spots):
        d, b = bubble(x, y, r, *colours, key=f"b{k}")
        defs += d
        body += b
    return svg(160, 160, body, defs)


def slot(i):
    angle = 45 * i + 22.5
    x, y = point(300, angle, 0)
    return node(str(i + 1), [rect(sizeDelta=[220, 260], anchoredPosition=[round(x, 1), round(-y, 1)], rotation=-angle)], [
        node("icon", [rect(sizeDelta=[140, 140], anchoredPosition=[0, -30]), image("Game/bonus_shots_small", preserveAspect=True)],
             [label("Text", "+%d" % AMOUNTS[i], 64, 200, 80, (0, 125), outline="#3a0838cc")])])


def button(name, sprite, w, h, pos, caption, outline, children=None):
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos)), image(sprite, imageType="Sliced", raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}, {"type": "CanvasGroup"}], children or [
        label("Text", caption, 64, w - 70, h - 50, (0, 6), outline=outline, bestFit=True, minSize=30, maxSize=64)])


def template():
    turn = node("turn", [rect(sizeDelta=[1200, 1200], anchoredPosition=[0, 20])], [
        node("bg", [rect(stretch=True)], [node("light", [rect(sizeDelta=[1180, 1180]), image("Game/bonus_wheel_lights")])]),
        node("tableBG", [rect(sizeDelta=[1080, 1080]), image("Game/bonus_wheel_frame")]),
        node("table", [rect(sizeDelta=[980, 980]), image("Game/bonus_wheel_table")],
             [node("select", [rect(stretch=True), image("Game/bonus_wheel_select")], active=False)] + [slot(i) for i in range(8)]),
        node("pointer", [rect(sizeDelta=[150, 200], anchoredPosition=[0, 530]), image("Game/bonus_wheel_pointer")]),
        node("center", [rect(sizeDelta=[280, 280]), image("Game/bonus_wheel_center", raycastTarget=True),
                        {"type": "Button", "transition": "Scale"}, {"type": "CanvasGroup"}],
             [node("Image2", [rect(sizeDelta=[330, 330]), image("Game/bonus_wheel_center_lit")], active=False)]),
    ])
    spin = button("btn_spin", "UI/button_green", 560, 190, (0, 0), "", "#1d6410cc", [
        node("content", [rect(stretch=True)], [
            node("AdPng", [rect(sizeDelta=[110, 86], anchoredPosition=[-170, 6]), image("Map/ad_icon", preserveAspect=True)]),
            label("Text", "Free", 66, 340, 130, (50, 6), outline="#1d6410cc", bestFit=True, minSize=30, maxSize=66)])])
    close = node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-50, -60]),
                               image(None, color="#00000000", raycastTarget=True), {"type": "Button", "transition": "Scale"},
                               {"type": "CanvasGroup"}],
                 [node("icon", [rect(stretch=True), image("Icons/close", preserveAspect=True), {"type": "CanvasGroup"}])])
    title = ribbon("Lucky Wheel")
    bg = node("bg", [rect(sizeDelta=[1340, 1980], anchoredPosition=[0, 40]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        title,
        close,
        label("Text", "", 54, 1140, 120, (0, 720), color="#7a4a1a", outline=None, bestFit=True, minSize=28, maxSize=54),
        turn,
        node("btns", [rect(sizeDelta=[1200, 220], anchoredPosition=[0, -800])], [spin]),
        node("tips", [rect(sizeDelta=[700, 140], anchoredPosition=[0, -640]), image("Map/tip_bubble", imageType="Sliced")],
             [label("Text", "", 40, 640, 110, color="#5a3212", outline=None)], active=False),
    ])
    mask = node("mask", [rect(stretch=True), image(None, color="#fff6d860"), {"type": "CanvasGroup"}], [
        node("glow", [rect(sizeDelta=[1400, 1400], anchoredPosition=[0, 60]), image("UI/glow", color="#fff1a0cc")])],
        active=False)
    return {"name": "SurprisePanel", "components": [rect(stretch=True), image(None, color="#000000b0", raycastTarget=True),
                                                    {"type": "SurprisePanel"}], "children": [bg, mask]}


def main():
    write("Sprites/Game/bonus_wheel_table.svg", table())
    write("Sprites/Game/bonus_wheel_frame.svg", frame())
    write("Sprites/Game/bonus_wheel_lights.svg", lights())
    write("Sprites/Game/bonus_wheel_pointer.svg", POINTER)
    write("Sprites/Game/bonus_wheel_center.svg", CENTER)
    write("Sprites/Game/bonus_wheel_center_lit.svg", CENTER_LIT)
    write("Sprites/Game/bonus_wheel_select.svg", select())
    write("Sprites/Game/bonus_shots_small.svg", shots([(80, 84, 58, BLUE)]))
    write("Sprites/Game/bonus_shots_medium.svg", shots([(56, 96, 44, GREEN), (104, 96, 44, BLUE), (80, 54, 40, RED)]))
    write("Sprites/Game/bonus_shots_large.svg", shots([(38, 112, 34, RED), (82, 116, 34, BLUE), (124, 108, 32, GREEN),
                                                        (58, 68, 34, YELLOW), (104, 64, 34, RED), (80, 28, 26, BLUE)]))
    write_template(os.path.join(ROOT, "Prefabs", "UI", "result", "SurprisePanel.json"), template(), compact=True)


if __name__ == "__main__":
    main()

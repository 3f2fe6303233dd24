#!/usr/bin/env python3
"""Writes the season pass (Prefabs/UI/Season/SeasonPanel.json), its diamond unlock dialog
(SeasonPayUnlockPanel.json) and their art (Sprites/Season/*.svg): the paid track's golden cells
on the left, the free track's green ones on the right, one row per season level under a header
row, the current level's marker between them.

    tools/make-season-panels.py
"""
import csv
import os

from fx_rigs import sparkle_burst
from svg_art import svg, write_text
from ui_nodes import rect, image, text, node, label, write_template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
ROW = 400            # rows sit this far apart; the panel's scroll rule counts on it
HEADER = 400
MAX_REWARDS = 4      # layouts for 1..4 rewards in a cell


def levels():
    # One row per level of the longest season table, so every season fits the template.
    counts = []
    for name in ("Star", "Bubble_Blue", "Football"):
        with open(os.path.join(ROOT, "Data", f"Season_{name}.csv"), encoding="utf-8") as f:
            counts.append(sum(1 for _ in csv.reader(f)) - 2)
    return max(counts)


def cell_art(light, deep, rim):
    body = (f'  <rect x="10" y="14" width="236" height="232" rx="36" fill="{rim}"/>\n'
            f'  <rect x="8" y="8" width="240" height="232" rx="36" fill="url(#g)" stroke="{rim}" stroke-width="8"/>\n'
            '  <rect x="30" y="22" width="196" height="52" rx="24" fill="#ffffff" fill-opacity="0.35"/>\n')
    defs = ('    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{deep}"/></linearGradient>\n')
    return svg(256, 256, body, defs)


BADGE = svg(128, 128, (
    '  <circle cx="64" cy="68" r="56" fill="#7a3b12"/>\n'
    '  <circle cx="64" cy="62" r="56" fill="url(#g)" stroke="#7a3b12" stroke-width="6"/>\n'
    '  <ellipse cx="52" cy="34" rx="26" ry="12" fill="#ffffff" fill-opacity="0.5"/>\n'),
    '    <radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#fff3a0"/>'
    '<stop offset="1" stop-color="#f0a020"/></radialGradient>\n')

BADGE_LOCKED = svg(128, 128, (
    '  <circle cx="64" cy="68" r="56" fill="#4a4a5a"/>\n'
    '  <circle cx="64" cy="62" r="56" fill="url(#g)" stroke="#4a4a5a" stroke-width="6"/>\n'
    '  <ellipse cx="52" cy="34" rx="26" ry="12" fill="#ffffff" fill-opacity="0.4"/>\n'),
    '    <radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#e8e8f0"/>'
    '<stop offset="1" stop-color="#9a9aaa"/></radialGradient>\n')

# The pass itself: a golden ticket with a crown.
PASS = svg(256, 160, (
    '  <rect x="10" y="18" width="236" height="136" rx="26" fill="#7a3b12"/>\n'
    '  <rect x="8" y="10" width="240" height="136" rx="26" fill="url(#g)" stroke="#7a3b12" stroke-width="7"/>\n'
    '  <path d="M84 104 L76 56 L104 78 L128 44 L152 78 L180 56 L172 104 Z" fill="#fff6d8" stroke="#a85a10" '
    'stroke-width="6" stroke-linejoin="round"/>\n'
    '  <rect x="30" y="22" width="196" height="30" rx="14" fill="#ffffff" fill-opacity="0.35"/>\n'),
    '    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe27a"/>'
    '<stop offset="1" stop-color="#f08a10"/></linearGradient>\n')


def button(name, sprite, size, pos, children, active=True, bottom=False):
    anchor = {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]} if bottom else {}
    return node(name, [rect(sizeDelta=size, anchoredPosition=pos, **anchor), image(sprite, imageType="Sliced", raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}, {"type": "CanvasGroup", "alpha": 1}], children,
                active=active)


def slider(name, size, pos, fill="UI/bar_fill_star", vertical=False):
    comp = {"type": "Slider", "fillRect": "fill", "value": 0}
    if vertical:
        comp["direction"] = "BottomToTop"
    return node(name, [rect(sizeDelta=size, anchoredPosition=pos), image("UI/bar_bg", imageType="Sliced"), comp],
                [node("fill", [rect(stretch=True), image(fill, imageType="Sliced")])])


def reward_layout(n):
    # Child 0 is the layout's frame; the reward cells are children 1..n, side by side.
    # Icon and count stand in the cell's upper part: a claim button over its lower edge covers neither.
    width = 470 / n
    cells = [node(str(i + 1), [rect(sizeDelta=[width, 240], anchoredPosition=[-235 + width * (i + 0.5), 10])], [
        node("icon", [rect(sizeDelta=[min(140, width - 10), 140], anchoredPosition=[0, 40]),
                      image("Icons/coin", preserveAspect=True)]),
        label("Text", "", 48, width, 64, (0, -55), bestFit=True, minSize=24, maxSize=48)]) for i in range(n)]
    return node(str(n - 1), [rect(stretch=True)], [node("frame", [rect(stretch=True)])] + cells, active=False)


def cell(name, x, paid):
    children = [
        node("show1", [rect(stretch=True), image("Season/cell_pay" if paid else "Season/cell_free", imageType="Sliced")]),
        node("show2", [rect(stretch=True)], [reward_layout(n) for n in range(1, MAX_REWARDS + 1)]),
        node("complete", [rect(stretch=True)], [
            node("check", [rect(sizeDelta=[110, 110], anchoredPosition=[190, 100]), image("Icons/check", preserveAspect=True)])],
             active=False),
        # only a look: the tap goes to the cell itself, which carries the claim
        node("btn_Get", [rect(sizeDelta=[300, 96], anchoredPosition=[0, -150]),
                         image("UI/button_green", imageType="Sliced")], [
            label("Text", "", 48, 280, 80, bestFit=True, minSize=24, maxSize=48, horizontalOverflow="Overflow")], active=False),
    ]
    if paid:
        children.append(node("lock", [rect(sizeDelta=[110, 110], anchoredPosition=[200, 110]),
                                      image("Icons/lock", preserveAspect=True)]))
    return node(name, [rect(sizeDelta=[520, 340], anchoredPosition=[x, 0]), image("UI/white", color="#00000000",
                                                                                  raycastTarget=True),
                       {"type": "Button", "transition": "None"}], children)


def level_row(i, count):
    y = -HEADER - ROW * i - ROW / 2
    marker = node("lock", [rect(sizeDelta=[60, ROW], anchoredPosition=[0, 0])], [
        slider("line1", [24, ROW / 2], [0, ROW / 4], vertical=True),
        slider("line2", [24, ROW / 2], [0, -ROW / 4], vertical=True),
        # the marker's burst (Animations/UI/SeasonMarker): played when the level is passed, and
        # backwards to gather the marker on the new level
        node("unLock", [rect(sizeDelta=[220, 220]), {"type": "Animator", "controller": "UI/SeasonMarker", "enabled": False}], [
            node("rays", [rect(sizeDelta=[320, 320]), image("Effects/rays", color="#ffd24a")]),
            node("glow", [rect(sizeDelta=[220, 220]), image("UI/glow", color="#fff3a0c0")]),
            node("ring", [rect(sizeDelta=[200, 200]), image("Map/ring", color="#ffe27a")]),
        ] + [node(f"spark{i}", [rect(sizeDelta=[80, 80]), image("Effects/spark", color="#ffb020")]) for i in range(4)], active=False)], active=False)
    level = node("level", [rect(sizeDelta=[150, 150], anchoredPosition=[0, 0])], [
        node("lock", [rect(stretch=True), image("Season/badge_locked")], [label("Text", str(i), 60, 140, 100)]),
        node("unLock", [rect(stretch=True), image("Season/badge")], [label("Text", str(i), 60, 140, 100)], active=False),
        node("icon", [rect(sizeDelta=[120, 120]), image("Icons/star", preserveAspect=True)], active=False)])
    return node(str(i), [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1300, ROW - 20], anchoredPosition=[0, y])], [
        node("guang", [rect(sizeDelta=[700, ROW - 20]), image("UI/glow", color="#fff6d880")], active=False),
        cell("pay", -360, True),
        cell("free", 360, False),
        marker,
        level,
    ])


def header():
    side = lambda name, x, sprite: node(name, [rect(sizeDelta=[520, 300], anchoredPosition=[x, 0])], [
        node("show1", [rect(stretch=True)], [
            node("Image", [rect(sizeDelta=[460, 110], anchoredPosition=[0, -100]), image(sprite, imageType="Sliced")], [
                label("Text", "", 54, 440, 100, bestFit=True, minSize=26, maxSize=54, horizontalOverflow="Overflow")])])])
    return node("header", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1300, HEADER - 20],
                                anchoredPosition=[0, -HEADER / 2])], [
        node("pass", [rect(sizeDelta=[240, 150], anchoredPosition=[-360, 70]), image("Season/pass")]),
        node("star", [rect(sizeDelta=[150, 150], anchoredPosition=[360, 70]), image("Icons/star", preserveAspect=True)]),
        side("pay", -360, "UI/button_yellow"), side("free", 360, "UI/button_green")])


def banner(name, children, animator=None):
    comps = [rect(sizeDelta=[1200, 700], anchoredPosition=[0, 100]), image("UI/info_bar", imageType="Sliced")]
    if animator:
        comps.append({"type": "Animator", "controller": animator, "enabled": False})
    return node(name, comps, children, active=False)


def season_panel():
    count = levels()
    height = HEADER + ROW * count
    content = node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, height])], [
        header(),
        node("items", [rect(stretch=True)], [level_row(i, count) for i in range(count)])])
    scroll = node("Scroll View", [rect(stretch=True, offsetMin=[40, 330], offsetMax=[-40, -520]),
                                  image("UI/white", color="#00000000", raycastTarget=True),
                                  {"type": "ScrollRect", "content": "Viewport/Content", "horizontal": False,
                                   "vertical": True, "movementType": "Clamped"}], [
        node("Viewport", [rect(stretch=True), {"type": "RectMask2D"}], [content])])
    progress = node("progress", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1200, 150],
                                      anchoredPosition=[0, -420])], [
        node("icon", [rect(sizeDelta=[130, 130], anchoredPosition=[-520, 0]), image("Icons/star", preserveAspect=True)],
             [node("Image", [rect(sizeDelta=[130, 130]), image("Icons/star", preserveAspect=True)])]),
        slider("progress", [760, 60], [-20, 0]),
        label("Text", "0/0", 44, 760, 60, (-20, 0), bestFit=True, minSize=24, maxSize=44),
        node("level", [rect(sizeDelta=[150, 150], anchoredPosition=[500, 0]), image("Season/badge")], [
            label("Text", "1", 60, 140, 100)])])
    # As tall as the screen allows (the panel manager fits a box stretched on an axis to the safe
    # area): the list takes what a tall phone gives, the buttons keep to the bottom.
    bg = node("bg", [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 1], sizeDelta=[1400, -332]),
                     image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1000, 210], anchoredPosition=[0, -10]),
                       image("UI/title_ribbon", imageType="Sliced")],
             [label("Text", "", 80, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=80)]),
        node("topIcon", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[170, 170], anchoredPosition=[-560, -90],
                              scale=[0.8, 0.8, 1]), image("Icons/star", preserveAspect=True)]),
        node("time", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[900, 70], anchoredPosition=[0, -230])],
             [label("Text", "", 44, 900, 70, color="#a8321a", outline=None, bestFit=True, minSize=24, maxSize=44)]),
        node("Text", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1200, 80], anchoredPosition=[0, -310])] +
             text("", 42, color="#5a3212", outline=None, bestFit=True, minSize=22, maxSize=42)),
        progress,
        # the track names over the list, paid on the left; hidden while the list's own header
        # row names them
        node("titleLeft", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[520, 80], anchoredPosition=[-360, -550])],
             [node("title_pay", [rect(stretch=True), image("UI/button_yellow", imageType="Sliced")],
                   [label("Text", "", 46, 500, 70, outline="#7a3b12cc", bestFit=True, minSize=22, maxSize=46)])],
             active=False),
        node("titleRight", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[520, 80], anchoredPosition=[360, -550])],
             [node("title_free", [rect(stretch=True), image("UI/button_green", imageType="Sliced")],
                   [label("Text", "", 46, 500, 70, bestFit=True, minSize=22, maxSize=46)])], active=False),
        scroll,
        node("bottom", [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[1300, 300], anchoredPosition=[0, 170])], [
            node("show", [rect(stretch=True)], active=False)]),
        button("btn_buy", "UI/button_yellow", [610, 190], [-335, 150], bottom=True, children=[
            node("pass", [rect(sizeDelta=[130, 82], anchoredPosition=[-225, 0]), image("Season/pass")]),
            # One line each, shrunk to the button rather than broken over three.
            label("Text", "", 52, 430, 90, (60, 30), outline="#7a3b12cc", bestFit=True, minSize=24, maxSize=52,
                  horizontalOverflow="Overflow"),
            node("btn_Get", [rect(sizeDelta=[430, 70], anchoredPosition=[60, -45])], [
                label("Text", "", 44, 430, 64, color="#fff3a0", outline="#7a3b12cc", bestFit=True, minSize=20, maxSize=44,
                      horizontalOverflow="Overflow")])]),
        button("btn_GetAll", "UI/button_green", [560, 190], [350, 150], bottom=True, children=[
            label("Text", "", 56, 520, 110, bestFit=True, minSize=24, maxSize=56)], active=False),
        node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-40, -40]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}, {"type": "CanvasGroup", "alpha": 1}]),
        # the level-up banner
        banner("unLock_level", [
            node("rays", [rect(sizeDelta=[500, 500], anchoredPosition=[0, 110]), image("Effects/rays", color="#ffd24a")]),
            node("sparks", [rect(sizeDelta=[10, 10], anchoredPosition=[0, 110])],
                 [node(str(i), [rect(sizeDelta=[80, 80]), image("Effects/spark")]) for i in range(5)]),
            node("lock", [rect(stretch=True)], [
            node("badge", [rect(sizeDelta=[260, 260], anchoredPosition=[0, 110]), image("Season/badge")]),
            node("pass", [rect(sizeDelta=[1100, 160], anchoredPosition=[0, -180])], [
                label("Text", "", 70, 1100, 140, color="#ffe27a", outline="#5a2a0ecc", bestFit=True, minSize=30,
                      maxSize=70)])])], animator="UI/SeasonLevelBanner"),
        # the paid track's unlock banner: the padlock lifts off the pass
        banner("unLock", [
            node("pass", [rect(sizeDelta=[1100, 500], anchoredPosition=[0, 20])], [
                node("ticket", [rect(sizeDelta=[420, 262], anchoredPosition=[0, 40]), image("Season/pass")]),
                label("Text", "", 70, 1100, 140, (0, -200), color="#ffe27a", outline="#5a2a0ecc", bestFit=True,
                      minSize=30, maxSize=70)]),
            node("lock1", [rect(sizeDelta=[170, 170], anchoredPosition=[0, 90]), image("Icons/lock", preserveAspect=True)]),
            node("unlock gold", [rect(sizeDelta=[600, 600], anchoredPosition=[0, 60]), image("UI/glow", color="#ffe27aa0")],
                 [sparkle_burst("sparks", 600, 41, count=18)], active=False)]),
    ])
    fields = {"type": "SeasonPanel",
              "Golds": ["Icons/coin", "Icons/coin_pile1", "Icons/coin_pile3"],
              "RewardPngs": ["Icons/coin", "Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind",
                             "Icons/booster_fire", "Icons/star", "Icons/hammer", "Icons/gem"],
              "RewardPngs2": ["Icons/gem"]}
    return node("SeasonPanel", [rect(stretch=True), image(color="#000000b4", raycastTarget=True), fields], [
        bg,
        node("mask", [rect(stretch=True), image("UI/white", color="#00000001", raycastTarget=True)], active=False)])


def unlock_panel():
    bg = node("bg", [rect(sizeDelta=[1300, 1300]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        node("title2", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[980, 210], anchoredPosition=[0, -10]),
                        image("UI/title_ribbon", imageType="Sliced")],
             [label("Text", "", 80, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=80)]),
        node("pass", [rect(sizeDelta=[420, 262], anchoredPosition=[0, 260])], [
            node("ticket", [rect(stretch=True), image("Season/pass")]),
            node("glow", [rect(sizeDelta=[640, 480]), image("UI/glow", color="#ffe27a60")])]),
        node("Text1", [rect(sizeDelta=[1100, 110], anchoredPosition=[0, 40])] +
             text("", 56, color="#5a3212", outline=None, bestFit=True, minSize=26, maxSize=56)),
        node("Text2", [rect(sizeDelta=[1100, 160], anchoredPosition=[0, -100])] +
             text("", 44, color="#7a4a22", outline=None, bestFit=True, minSize=22, maxSize=44)),
        node("time", [rect(sizeDelta=[900, 70], anchoredPosition=[0, -230])], [
            label("Text", "", 42, 900, 70, color="#a8321a", outline=None, bestFit=True, minSize=22, maxSize=42)]),
        button("btn_buy2", "UI/button_green", [520, 190], [0, -420], [
            node("icon", [rect(sizeDelta=[110, 110], anchoredPosition=[-150, 0]), image("Icons/gem", preserveAspect=True)]),
            label("Text", "", 70, 300, 110, (50, 0), bestFit=True, minSize=30, maxSize=70)]),
        node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-40, -40]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}, {"type": "CanvasGroup", "alpha": 1}]),
    ])
    return node("SeasonPayUnlockPanel", [rect(stretch=True), image(color="#000000b4", raycastTarget=True),
                                         {"type": "SeasonPayUnlockPanel"}], [bg])


def main():
    write_text(os.path.join(ROOT, "Sprites/Season/cell_free.svg"), cell_art("#d8f7a0", "#6cc040", "#2e6a1a"))
    write_text(os.path.join(ROOT, "Sprites/Season/cell_pay.svg"), cell_art("#fff0a0", "#f0a020", "#7a3b12"))
    write_text(os.path.join(ROOT, "Sprites/Season/badge.svg"), BADGE)
    write_text(os.path.join(ROOT, "Sprites/Season/badge_locked.svg"), BADGE_LOCKED)
    write_text(os.path.join(ROOT, "Sprites/Season/pass.svg"), PASS)
    write_template(os.path.join(ROOT, "Prefabs/UI/Season/SeasonPanel.json"), season_panel(), compact=True)
    write_template(os.path.join(ROOT, "Prefabs/UI/Season/SeasonPayUnlockPanel.json"), unlock_panel())


if __name__ == "__main__":
    main()

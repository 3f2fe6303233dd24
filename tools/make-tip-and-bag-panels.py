#!/usr/bin/env python3
"""Writes the level screen's tip strip and the prop bag: their templates and the art they alone use.

    tools/make-tip-and-bag-panels.py   rewrites resources/Prefabs/UI/game/TipPanel.json,
                                       resources/Prefabs/UI/Bag/BagPanel.json and
                                       resources/Sprites/UI/tip_strip*.svg, bag_slot.svg and
                                       resources/Sprites/Icons/hammer.svg, fragment_*.svg
"""
import os

from svg_art import write_text
from ui_nodes import write_template, rect, image, node, label

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def strip_svg(rim_top, rim_bottom, face_top, face_bottom):
    # A rounded strip with a warm rim, a glossy band and a dark face, stretched by its border.
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128" viewBox="0 0 256 128" data-border="60 60 60 60">
  <defs>
    <linearGradient id="rim" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="128">
      <stop offset="0" stop-color="{rim_top}"/>
      <stop offset="1" stop-color="{rim_bottom}"/>
    </linearGradient>
    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="128">
      <stop offset="0" stop-color="{face_top}" stop-opacity="0.96"/>
      <stop offset="1" stop-color="{face_bottom}" stop-opacity="0.96"/>
    </linearGradient>
  </defs>
  <rect x="2" y="2" width="252" height="124" rx="56" fill="#1a0f06" fill-opacity="0.35"/>
  <rect x="2" y="2" width="252" height="120" rx="56" fill="url(#rim)"/>
  <rect x="9" y="9" width="238" height="106" rx="49" fill="url(#face)"/>
  <rect x="30" y="15" width="196" height="16" rx="8" fill="#ffffff" fill-opacity="0.22"/>
</svg>
'''


# ---------------------------------------------------------------- the tip strip

ITEM_W, ITEM_H = 560, 150
SHOWN = ITEM_W - 110  # the part that slides in; the rest stays off the screen's left edge


def tip_item():
    left = -ITEM_W / 2 + 110
    return node("item", [rect(sizeDelta=[ITEM_W, ITEM_H]), {"type": "CanvasGroup", "blocksRaycasts": False}], [
        node("Image", [rect(stretch=True), image("UI/tip_strip", imageType="Sliced")]),
        node("icon", [rect(sizeDelta=[112, 112], anchoredPosition=[left + 80, 0]), image("Icons/coin", preserveAspect=True)]),
        label("Text", "0", 64, SHOWN - 190, 110, (left + 160 + (SHOWN - 190) / 2, 0), outline="#3a1c06cc",
              bestFit=True, minSize=28, maxSize=64),
    ], active=False)


def tip_panel():
    return {
        "name": "TipPanel",
        "components": [
            rect(stretch=True),
            {"type": "TipPanel", "IsPopup": False, "TipBgPngs": ["UI/tip_strip", "UI/tip_strip_hi"],
             "AdPngs": ["Map/ad_icon"], "ExpPngs": ["Icons/star"]},
        ],
        "children": [
            node("bg", [rect(stretch=True)], [node("items", [rect(stretch=True)], [tip_item()])]),
        ],
    }


# ---------------------------------------------------------------- the prop bag

SLOTS = 15  # at least the 13 kinds the bag can list
CELL = [380, 400]


def slot_svg(face_top, face_bottom):
    # A warm rounded tile with a soft inner well, like the side buttons' plates.
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="190" height="200" viewBox="0 0 190 200">
  <defs>
    <linearGradient id="rim" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="200">
      <stop offset="0" stop-color="#ffe2a6"/>
      <stop offset="1" stop-color="#c0782c"/>
    </linearGradient>
    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="200">
      <stop offset="0" stop-color="{face_top}"/>
      <stop offset="1" stop-color="{face_bottom}"/>
    </linearGradient>
  </defs>
  <rect x="4" y="8" width="182" height="188" rx="34" fill="#4a2608" fill-opacity="0.35"/>
  <rect x="4" y="4" width="182" height="186" rx="34" fill="url(#rim)"/>
  <rect x="13" y="13" width="164" height="168" rx="27" fill="url(#face)"/>
  <rect x="28" y="20" width="134" height="22" rx="11" fill="#ffffff" fill-opacity="0.35"/>
</svg>
'''


def hammer_svg():
    # A wooden handle and a steel head, outlined and glossy like the booster icons.
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <defs>
    <linearGradient id="wood" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#e0a060"/><stop offset="1" stop-color="#8a4a1a"/></linearGradient>
    <linearGradient id="steel" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f4f8ff"/><stop offset="1" stop-color="#7a8aa6"/></linearGradient>
  </defs>
  <g transform="rotate(-35 64 64)">
    <rect x="56" y="44" width="16" height="76" rx="7" fill="url(#wood)" stroke="#4a2608" stroke-width="4"/>
    <rect x="22" y="14" width="84" height="40" rx="12" fill="url(#steel)" stroke="#2a3448" stroke-width="5"/>
    <rect x="30" y="20" width="50" height="9" rx="4.5" fill="#ffffff" fill-opacity="0.8"/>
  </g>
</svg>
'''


# Each fragment kind's colour: light (the bomb), mine (the lightning), wind, fire, hammer, head.
FRAGMENTS = [("light", "#ffe27a", "#e08a00"), ("mine", "#d8b4ff", "#7a3ad8"), ("wind", "#b4fff0", "#1a9a8a"),
             ("fire", "#ffb08a", "#d83a1a"), ("hummer", "#e8eef8", "#7a8aa6"), ("head", "#ffc4e0", "#d8508a")]

OWN_FRAGMENTS = ("light", "mine", "wind", "fire")


def fragment_svg(light, dark):
    # A jagged glossy shard broken off a booster bubble.
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
  </defs>
  <path d="M30 18 L78 10 L104 40 L96 70 L112 96 L70 118 L44 100 L18 108 L26 70 L12 44 Z" fill="url(#g)" stroke="#2a1606" stroke-width="5" stroke-linejoin="round"/>
  <path d="M56 30 L66 58 L52 76 L64 98" fill="none" stroke="#2a1606" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>
  <path d="M34 26 L70 20 L62 34 L32 40 Z" fill="#ffffff" fill-opacity="0.6"/>
</svg>
'''


# The bag's own icon of each reward kind code (0 to 18), for a scene whose HUD manager holds none.
ITEM_ICONS = ["Icons/coin", "Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind", "Icons/booster_fire",
              "Map/rocket", "Icons/hammer", "Icons/gem", "Bubbles/Cover_MapPiece", "Home/head_0", "Icons/star"] + \
             ["Icons/fragment_" + k for k, _, _ in FRAGMENTS] + ["Icons/heart", "Map/icon_zone"]


def bag_slot(i):
    return node("slot%d" % i, [rect(sizeDelta=CELL), image("UI/bag_slot", raycastTarget=True)], [
        node("p", [rect(stretch=True)], [
            node("icon", [rect(sizeDelta=[230, 230], anchoredPosition=[0, 30]), image("Icons/coin", preserveAspect=True)]),
            label("Text", "x0", 64, 340, 90, (0, -140), outline="#5a2a06cc"),
        ], active=False),
    ])


def bag_panel():
    close = node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=[-40, -40], sizeDelta=[150, 150]),
                               image("Icons/close", preserveAspect=True, raycastTarget=True),
                               {"type": "Button", "transition": "Scale"}])
    title = node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[980, 210], anchoredPosition=[0, -10]),
                           image("UI/title_ribbon", imageType="Sliced")], [
        label("Text", "", 84, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=84)])
    grid = node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0]),
                            {"type": "GridLayoutGroup", "cellSize": CELL, "spacing": [36, 40],
                             "padding": [12, 12, 20, 20],
                             "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": 3},
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                [bag_slot(i) for i in range(SLOTS)])
    # Under the title, whatever height the box has (the home shell's page is shorter than the popup).
    scroll = node("Scroll View", [rect(stretch=True, offsetMin=[70, 50], offsetMax=[-70, -250]),
                                  image("UI/white", color="#00000000", raycastTarget=True),
                                  {"type": "ScrollRect", "content": "Viewport/Content", "horizontal": False,
                                   "vertical": True, "movementType": "Elastic"}], [
        node("Viewport", [rect(stretch=True), {"type": "RectMask2D"}], [grid])])
    tip = node("t1", [rect(sizeDelta=[1000, 330]), image("UI/info_bar", imageType="Sliced")], [
        label("text1", "", 60, 900, 90, (0, 95), color="#ffe27a", outline="#2a1606cc", bestFit=True, minSize=30,
              maxSize=60),
        label("text2", "", 44, 900, 190, (0, -45), outline=None, bestFit=True, minSize=24, maxSize=44),
    ], active=False)
    # What an empty bag says instead of a grid of blank tiles.
    empty = node("empty", [rect(sizeDelta=[1100, 700], anchoredPosition=[0, 100])], [
        node("icon", [rect(sizeDelta=[300, 300], anchoredPosition=[0, 160]), image("Home/tab_bag", preserveAspect=True)]),
        label("Text", "", 60, 1000, 260, (0, -130), color="#5a3212", outline=None, bestFit=True, minSize=30, maxSize=60),
    ], active=False)
    return {
        "name": "BagPanel",
        "components": [rect(stretch=True), image(color="#000000a8", raycastTarget=True),
                       {"type": "BagPanel", "IsPopup": True, "ItemIcons": ITEM_ICONS}],
        "children": [
            node("bg", [rect(sizeDelta=[1400, 2150]), image("UI/panel", imageType="Sliced", raycastTarget=True)],
                 [title, close, scroll, empty, tip]),
        ],
    }


def main():
    write_text(os.path.join(ROOT, "Sprites", "UI", "tip_strip.svg"),
               strip_svg("#f7dca0", "#b06a22", "#3a2a4e", "#17122a"))
    write_text(os.path.join(ROOT, "Sprites", "UI", "tip_strip_hi.svg"),
               strip_svg("#fff1a8", "#e08a16", "#7a2a18", "#3a0f0a"))
    write_template(os.path.join(ROOT, "Prefabs", "UI", "game", "TipPanel.json"), tip_panel())
    write_text(os.path.join(ROOT, "Sprites", "UI", "bag_slot.svg"), slot_svg("#fff6e0", "#f1d6a4"))
    write_text(os.path.join(ROOT, "Sprites", "Icons", "hammer.svg"), hammer_svg())
    for kind, light, dark in FRAGMENTS:
        if kind in OWN_FRAGMENTS:  # the booster kinds' pieces are the lottery wheel's (make-turntable-panel.py)
            continue
        write_text(os.path.join(ROOT, "Sprites", "Icons", "fragment_%s.svg" % kind), fragment_svg(light, dark))
    write_template(os.path.join(ROOT, "Prefabs", "UI", "Bag", "BagPanel.json"), bag_panel())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the level screen's tip strip and the prop bag: their templates and the art they alone use.

    tools/make-tip-and-bag-panels.py   rewrites resources/Prefabs/UI/game/TipPanel.json,
                                       resources/Prefabs/UI/Bag/BagPanel.json and
                                       resources/Sprites/UI/tip_strip*.svg, bag_slot*.svg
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


def main():
    write_text(os.path.join(ROOT, "Sprites", "UI", "tip_strip.svg"),
               strip_svg("#f7dca0", "#b06a22", "#3a2a4e", "#17122a"))
    write_text(os.path.join(ROOT, "Sprites", "UI", "tip_strip_hi.svg"),
               strip_svg("#fff1a8", "#e08a16", "#7a2a18", "#3a0f0a"))
    write_template(os.path.join(ROOT, "Prefabs", "UI", "game", "TipPanel.json"), tip_panel())


if __name__ == "__main__":
    main()

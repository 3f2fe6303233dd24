#!/usr/bin/env python3
"""Writes the templates of the buy-booster panel (Prefabs/UI/game/BuyPropPanel.json) and of the
fly-in overlay that carries won goods to their counters (Prefabs/UI/ActionsPanel.json).

    tools/make-booster-panels.py
"""
import os

from ui_nodes import write_template, rect, image, text, node, label

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write(path, tree):
    write_template(os.path.join(ROOT, path), tree)


def button(name, sprite, w, h, y, children, group=False):
    comps = [rect(sizeDelta=[w, h], anchoredPosition=[0, y]), image(sprite, imageType="Sliced", raycastTarget=True),
             {"type": "Button", "transition": "Scale"}]
    if group:
        comps.append({"type": "CanvasGroup"})
    return node(name, comps, children)


def buy_panel():
    bg = node("bg", [rect(sizeDelta=[1300, 1500]), image("UI/panel", imageType="Sliced")], [
        node("title", [rect(sizeDelta=[1000, 180], anchoredPosition=[0, 700]), image("UI/title_ribbon", imageType="Sliced")],
             [label("Text", "", 76, 860, 130, (0, 10))]),
        node("icon", [rect(sizeDelta=[300, 300], anchoredPosition=[0, 400]), image("Icons/booster_light", preserveAspect=True)],
             [label("Text", "x1", 70, 220, 90, (110, -120))]),
        label("Text", "", 52, 1100, 220, (0, 120), color="#4a2a10", outline=None),
        button("btn_buy", "UI/button_green", 760, 190, -150, [
            label("Text", "", 64, 400, 140, (-140, 0)),
            node("coin", [rect(sizeDelta=[90, 90], anchoredPosition=[130, 0]), image("Icons/coin", preserveAspect=True)]),
            label("Text2", "0", 64, 200, 140, (260, 0))]),
        button("btn_buy2", "UI/button_blue", 760, 170, -360, [
            node("icon", [rect(sizeDelta=[110, 110], anchoredPosition=[-250, 0]), image("Icons/booster_light", preserveAspect=True)]),
            label("Text", "0/100", 60, 420, 130, (60, 0))], group=True),
        button("btn_ad", "UI/button_yellow", 760, 170, -560, [
            label("Text", "", 58, 700, 110, (0, 10)),
            node("Text_time", [rect(sizeDelta=[600, 60], anchoredPosition=[0, -60])] + text("", 40), active=False)],
            group=True),
        node("btn_close", [rect(sizeDelta=[150, 150], anchoredPosition=[590, 700]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}]),
    ])
    return node("BuyPropPanel", [rect(stretch=True), image(color="#000000a8", raycastTarget=True), {"type": "CanvasGroup"},
                                 {"type": "BuyPropPanel"}], [bg])


def actions_panel():
    coin = node("coin", [rect(sizeDelta=[110, 110])], [node("image", [rect(sizeDelta=[110, 110]),
                                                                       image("Icons/coin", preserveAspect=True)])],
                active=False)
    group = lambda name: node(name, [rect(sizeDelta=[10, 10]), {"type": "CanvasGroup"}], [coin], active=False)
    prize = node("p1", [rect(sizeDelta=[300, 300], anchoredPosition=[0, 60]), {"type": "CanvasGroup"}], [
        node("glow", [rect(sizeDelta=[520, 520]), image("UI/glow")]),
        node("icon", [rect(sizeDelta=[260, 260]), image("Icons/coin", preserveAspect=True)]),
        label("Text", "+1", 90, 400, 120, (0, -190), color="#fff06a", outline="#1a1030")])
    # One copy per reward slot: the item's icon (with the avatar's picture under it), a holder for
    # the zone map's reel, and the amount.
    item = lambda i: node("item%d" % i, [rect(sizeDelta=[220, 220])], [
        node("icon", [rect(sizeDelta=[180, 180]), image("Icons/star", preserveAspect=True)], [
            node("head", [rect(stretch=True), image("Home/head_0", preserveAspect=True)], active=False)]),
        node("icon2", [rect(sizeDelta=[180, 180])]),
        label("Text", "+1", 64, 240, 80, (0, -110), color="#fff06a", outline="#1a1030")], active=False)
    star = lambda i: node("star%d" % i, [rect(sizeDelta=[150, 150], anchoredPosition=[(i - 1) * 200, 200]),
                                         image("Icons/star", preserveAspect=True)], active=False)
    reel = node("Reel", [rect(sizeDelta=[200, 200])], [
        node("bg", [rect(sizeDelta=[200, 200]), image("UI/glow")]),
        node("map", [rect(sizeDelta=[150, 150]), image("Bubbles/Cover_MapPiece", preserveAspect=True)]),
        node("vfx1", [rect(sizeDelta=[10, 10])], [node("sparkle", [rect(sizeDelta=[160, 160]),
                                                                   image("Bubbles/Sparkle", color="#fffbe0cc")])])],
                active=False)
    bg = node("bg", [rect(stretch=True)], [
        group("golds"), group("golds1"), group("golds2"),
        node("stars", [rect(stretch=True)], [star(i) for i in range(3)], active=False),
        node("props", [rect(stretch=True)], [item(i) for i in range(8)], active=False),
        node("prop2", [rect(stretch=True)], [prize], active=False),
        node("ball", [rect(stretch=True)], [node("b1", [rect(sizeDelta=[200, 100]), {"type": "CanvasGroup"}],
                                                [label("Text", "+1", 70, 200, 100)])], active=False),
        node("base", [rect(sizeDelta=[10, 10])], [reel], active=False),
    ])
    # The copies look like the home screen's counters, over which they are laid when it is open.
    counter = lambda name, icon, x, extra: node(name, [rect(sizeDelta=[430, 120], anchoredPosition=[x, 0])], [
        node("bar", [rect(sizeDelta=[360, 96], anchoredPosition=[20, 0]), image("Home/counter_bar", imageType="Sliced")]),
        node(icon[0], [rect(sizeDelta=[130, 130], anchoredPosition=[-175, 0]), image(icon[1], preserveAspect=True)]),
        label("Text", "0", 60, 240, 90, (10, 0), outline="#00000080")] + extra)
    vfxs = node("vfxs", [rect(sizeDelta=[10, 10], anchoredPosition=[-175, 0])],
                [node("hit", [rect(sizeDelta=[220, 220]), image("UI/glow")], active=False)])
    top = node("Content", [rect(stretch=True)], [
        node("top", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[900, 140], anchoredPosition=[0, -260]),
                     {"type": "CanvasGroup"},
                     {"type": "UIScaleConstraint", "enabled": False, "target": "../../", "targetSize": [1537, 2732],
                      "ScaleClamp": [0.7, 1]}],
             [counter("gold", ("gold", "Icons/coin"), -230, [vfxs]), counter("lottery", ("icon", "Icons/gem"), 230, [])])])
    bag = node("Content2", [rect(stretch=True)], [
        node("btn_bag", [rect(anchorMin=[1, 0], anchorMax=[1, 0], sizeDelta=[160, 160], anchoredPosition=[-140, 160]),
                         image("UI/badge_round", preserveAspect=True)], [
            node("icon", [rect(sizeDelta=[110, 110]), image("Home/tab_bag", preserveAspect=True)])])])
    # a see-through backdrop: the screen below stays in view and takes its taps
    return node("ActionsPanel", [rect(stretch=True), image(color="#00000000"), {"type": "ActionsPanel"}], [bg, top, bag])


def main():
    write("Prefabs/UI/game/BuyPropPanel.json", buy_panel())
    write("Prefabs/UI/ActionsPanel.json", actions_panel())


if __name__ == "__main__":
    main()

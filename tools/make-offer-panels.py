#!/usr/bin/env python3
"""Writes the three purchase offers of the map and the level start: the stage reward
(Prefabs/UI/shop/StageRewardPanel), the starter bundle (StarterBundlePanel) and the hard-level
help pack (SpecialHelpPanel). One layout: a ribbon title, a line of text, the value tag, the gold
and the four boosters of the pack, and the buy button with the price. Also the rocket pack for
gold (selectLevel/BuyLightningPanel), the rocket's streak panel (selectLevel/RocketInfoPanel) and
the remove-ads offer (RemoveAds/RemoveAdsPanel), the festival pack (Festival/FestivalPanel) and
the replay offer of a level (game/GetPropPanel).

    tools/make-offer-panels.py      rewrites the eight templates under resources/Prefabs/UI
"""
import os

from ui_nodes import rect, image, node, label, ribbon, write_template

UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Prefabs", "UI")
BROWN = "#5a3212"


def close_button():
    return node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-50, -60]),
                              image("Icons/close", preserveAspect=True, raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}])


def goods(name, sprite, pos, big=False):
    size = 300 if big else 230
    kids = [node("icon", [rect(sizeDelta=[size * 0.62, size * 0.62], anchoredPosition=[0, size * 0.1]),
                          image(sprite, preserveAspect=True)])]
    if big:
        # Text is what the price buys in plain coins, crossed out (the line goes with it); Text2
        # what the pack gives.
        was = label("Text", "", 40, 260, 56, (0, 128), color="#9a6a4a", outline=None, bestFit=True, minSize=20, maxSize=40)
        was["children"] = [node("line", [rect(sizeDelta=[150, 6]), image(color="#c83a2acc")])]
        kids.append(was)
        kids.append(label("Text2", "", 60, 290, 80, (0, -110), color=BROWN, outline=None, bestFit=True, minSize=28, maxSize=60))
    else:
        kids.append(label("Text", "", 50, 220, 66, (0, -80), color=BROWN, outline=None, bestFit=True, minSize=24, maxSize=50))
    return node(name, [rect(sizeDelta=[size, size], anchoredPosition=list(pos)), image("UI/item_bg", imageType="Sliced")], kids)


def offer(name, with_ad=False, with_vfx=False):
    children = [
        ribbon(""),
        close_button(),
        label("Text", "", 54, 1100, 90, (0, 470), color="#7a4a1a", outline=None, bestFit=True, minSize=26, maxSize=54),
        node("Image2", [rect(sizeDelta=[330, 110], anchoredPosition=[-440, 330]), image("Shop/tag", imageType="Sliced")], [
            label("Text", "", 44, 280, 80, (-8, 2), outline="#1d6410cc", bestFit=True, minSize=22, maxSize=44)]),
        goods("icon1", "Icons/coin_pile2", (0, 210), big=True),
        goods("icon2", "Icons/booster_light", (-420, -150)),
        goods("icon3", "Icons/booster_thunder", (-140, -150)),
        goods("icon4", "Icons/booster_wind", (140, -150)),
        goods("icon5", "Icons/booster_fire", (420, -150)),
        node("btn_buy", [rect(sizeDelta=[560, 200], anchoredPosition=[0, -470]),
                         image("UI/button_green", imageType="Sliced", raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}], [
            label("Text", "", 64, 480, 120, (0, 8), outline="#1d6410cc", bestFit=True, minSize=30, maxSize=64)]),
    ]
    if with_ad:
        children.append(node("ad", [rect(sizeDelta=[110, 110], anchoredPosition=[300, -400]),
                                    image("Shop/no_ads", preserveAspect=True)]))
    bg = node("bg", [rect(sizeDelta=[1300, 1400], anchoredPosition=[0, 40]),
                     image("UI/panel", imageType="Sliced", raycastTarget=True)], children)
    root = [bg]
    if with_vfx:
        # A burst behind the pack when the offer greets a passed stage on the result screen.
        root.insert(0, node("StageRewardVfx", [rect(sizeDelta=[1700, 1700], anchoredPosition=[0, 250]),
                                               image("UI/glow", color="#fff1a0aa")], active=False))
    return {"name": name, "components": [rect(stretch=True), image(None, color="#000000b0", raycastTarget=True),
                                         {"type": name}], "children": root}


def small_panel(name, children):
    bg = node("bg", [rect(sizeDelta=[1200, 1100], anchoredPosition=[0, 40]),
                     image("UI/panel", imageType="Sliced", raycastTarget=True)], [ribbon(""), close_button()] + children)
    return {"name": name, "components": [rect(stretch=True), image(None, color="#000000b0", raycastTarget=True),
                                         {"type": name}], "children": [bg]}


def buy_lightning():
    return small_panel("BuyLightningPanel", [
        label("Text", "", 54, 1000, 150, (0, 330), color="#7a4a1a", outline=None, bestFit=True, minSize=26, maxSize=54),
        node("icon", [rect(sizeDelta=[300, 300], anchoredPosition=[0, 40]), image("Map/rocket", preserveAspect=True)], [
            label("Text", "", 64, 240, 90, (120, -130), color="#ffffff", outline="#5a3212cc")]),
        node("btn_buy", [rect(sizeDelta=[560, 200], anchoredPosition=[0, -330]),
                         image("UI/button_green", imageType="Sliced", raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}], [
            label("Text", "", 56, 480, 80, (0, 40), outline="#1d6410cc", bestFit=True, minSize=28, maxSize=56),
            node("coin", [rect(sizeDelta=[70, 70], anchoredPosition=[-80, -40]), image("Icons/coin")]),
            label("Text2", "", 60, 220, 80, (40, -40), outline="#1d6410cc")]),
    ])


def rocket_info():
    bar = node("jindus", [rect(sizeDelta=[800, 70], anchoredPosition=[-40, -60]), image("UI/bar_track", imageType="Sliced")], [
        node("jindu", [rect(stretch=True, offsetMin=[8, 8], offsetMax=[-8, -8]),
                       image("UI/bar_fill", imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)])])
    show = node("show", [rect(sizeDelta=[160, 160], anchoredPosition=[450, -60]), image("Map/rocket", preserveAspect=True)], [
        label("Text", "", 56, 200, 80, (40, -70), color="#ffffff", outline="#5a3212cc")])
    offline = node("offlines", [rect(sizeDelta=[1000, 260], anchoredPosition=[0, 200])], [
        label("Text", "", 50, 960, 120, (0, 50), color="#7a4a1a", outline=None, bestFit=True, minSize=24, maxSize=50),
        node("offline", [rect(sizeDelta=[420, 90], anchoredPosition=[0, -70]), image("UI/info_bar", imageType="Sliced")], [
            label("Text", "", 44, 380, 70, (0, 0), bestFit=True, minSize=22, maxSize=44)])], active=False)
    return small_panel("RocketInfoPanel", [
        node("rocket", [rect(sizeDelta=[260, 260], anchoredPosition=[0, 230]), image("Map/rocket", preserveAspect=True)]),
        label("Text", "", 48, 1000, 160, (0, 50), color="#7a4a1a", outline=None, bestFit=True, minSize=24, maxSize=48),
        offline, bar, show,
        node("btn_ok", [rect(sizeDelta=[460, 180], anchoredPosition=[0, -330]),
                        image("UI/button_green", imageType="Sliced", raycastTarget=True),
                        {"type": "Button", "transition": "Scale"}], [
            label("Text", "", 64, 400, 120, (0, 6), outline="#1d6410cc", bestFit=True, minSize=30, maxSize=64)]),
    ])


def remove_ads():
    toggle = node("Toggle_tip", [rect(sizeDelta=[96, 96], anchoredPosition=[-330, 0]),
                                 image("UI/white", color="#ffffff00", raycastTarget=True),
                                 {"type": "Toggle", "isOn": False, "transition": "None", "graphic": "Background/Checkmark"}], [
        node("Background", [rect(stretch=True), image("UI/radio_off")], [
            node("Checkmark", [rect(stretch=True), image("UI/radio_on")])])])
    return small_panel("RemoveAdsPanel", [
        node("icon", [rect(sizeDelta=[300, 300], anchoredPosition=[0, 200]), image("Shop/no_ads", preserveAspect=True)]),
        label("Text", "", 50, 1000, 150, (0, -20), color="#7a4a1a", outline=None, bestFit=True, minSize=24, maxSize=50),
        node("tip0", [rect(sizeDelta=[800, 100], anchoredPosition=[0, -160])], [
            toggle,
            label("Text2", "", 44, 640, 90, (60, 0), color="#7a4a1a", outline=None, alignment="MiddleLeft",
                  bestFit=True, minSize=22, maxSize=44)]),
        node("btn_buy", [rect(sizeDelta=[560, 190], anchoredPosition=[0, -350]),
                         image("UI/button_green", imageType="Sliced", raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}], [
            label("Text", "", 60, 480, 120, (0, 6), outline="#1d6410cc", bestFit=True, minSize=28, maxSize=60)]),
    ])


def festival():
    icons = ["Icons/coin", "Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind", "Icons/booster_fire",
             "Icons/coin", "Icons/coin", "Icons/gem"]

    def goods(name):
        slots = []
        for i in range(5):
            slots.append(node(str(i), [rect(sizeDelta=[200, 200], anchoredPosition=[-440 + i * 220, 0]),
                                       image("UI/item_bg", imageType="Sliced")], [
                node("icon", [rect(sizeDelta=[130, 130], anchoredPosition=[0, 20]), image(icons[min(i, 4)], preserveAspect=True)]),
                label("Text", "", 46, 190, 60, (0, -70), color=BROWN, outline=None, bestFit=True, minSize=22, maxSize=46)]))
        return node(name, [rect(sizeDelta=[1100, 220], anchoredPosition=[0, -130])], slots, active=False)

    base = node("base", [rect(stretch=True)], [
        node("Christmas", [rect(sizeDelta=[420, 380], anchoredPosition=[0, 220]),
                           image("Map/festival_christmas", preserveAspect=True)], active=False),
        node("NewYear", [rect(sizeDelta=[420, 380], anchoredPosition=[0, 220]),
                         image("Map/festival_newyear", preserveAspect=True)], active=False),
        node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[980, 210], anchoredPosition=[0, -10]),
                       image("UI/title_ribbon", imageType="Sliced")], [
            label("Text", "", 84, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=84)]),
        close_button(),
        node("time", [rect(sizeDelta=[420, 90], anchoredPosition=[0, 470]), image("UI/info_bar", imageType="Sliced")], [
            label("Text", "", 48, 380, 76, (0, 0), bestFit=True, minSize=24, maxSize=48)]),
    ])
    children = [
        base,
        node("tip", [rect(sizeDelta=[330, 110], anchoredPosition=[-440, 330]), image("Shop/tag", imageType="Sliced")], [
            label("Text", "", 44, 280, 80, (-8, 2), outline="#1d6410cc", bestFit=True, minSize=22, maxSize=44)]),
        goods("show/s1"), goods("show/s2"),
        node("btn_buy", [rect(sizeDelta=[560, 200], anchoredPosition=[0, -430]),
                         image("UI/button_green", imageType="Sliced", raycastTarget=True),
                         {"type": "Button", "transition": "Scale"}], [
            label("Text", "", 64, 480, 120, (0, 8), outline="#1d6410cc", bestFit=True, minSize=30, maxSize=64)]),
    ]
    # "show" holds both goods rows.
    show = node("show", [rect(stretch=True)], [])
    for c in children[2:4]:
        c["name"] = c["name"].split("/")[1]
        show.setdefault("children", []).append(c)
    children = [children[0], children[1], show, children[4]]
    bg = node("bg", [rect(sizeDelta=[1300, 1300], anchoredPosition=[0, 40]),
                     image("UI/panel", imageType="Sliced", raycastTarget=True)], children)
    return {"name": "FestivalPanel",
            "components": [rect(stretch=True), image(None, color="#000000b0", raycastTarget=True),
                           {"type": "FestivalPanel", "rewardIconPngs": icons}], "children": [bg]}


def get_prop():
    boosters = ["Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind", "Icons/booster_fire"]
    icons = [node("b%d" % i, [rect(sizeDelta=[170, 170], anchoredPosition=[-300 + i * 200, 120]),
                              image("UI/item_bg", imageType="Sliced")], [
        node("icon", [rect(sizeDelta=[120, 120]), image(sprite, preserveAspect=True)])]) for i, sprite in enumerate(boosters)]
    bg = node("bg", [rect(sizeDelta=[1200, 800], anchoredPosition=[0, 40]),
                     image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        label("Text", "", 54, 1000, 150, (0, 320), color="#7a4a1a", outline=None, bestFit=True, minSize=26, maxSize=54),
        node("question", [rect(sizeDelta=[120, 120], anchoredPosition=[0, 300])], active=False),
    ] + icons + [
        node("btn_ad", [rect(sizeDelta=[460, 180], anchoredPosition=[-250, -170]),
                        image("UI/button_blue", imageType="Sliced", raycastTarget=True),
                        {"type": "Button", "transition": "Scale"}], [
            node("AdPng", [rect(sizeDelta=[90, 72], anchoredPosition=[-160, 0]), image("Map/ad_icon", preserveAspect=True)]),
            label("Text", "", 56, 300, 110, (50, 6), outline="#0b2f6ecc", bestFit=True, minSize=26, maxSize=56)]),
        node("btn_no", [rect(sizeDelta=[460, 180], anchoredPosition=[250, -170]),
                        image("UI/button_yellow", imageType="Sliced", raycastTarget=True),
                        {"type": "Button", "transition": "Scale"}], [
            label("Text", "", 56, 400, 110, (0, 6), outline="#7a4a0acc", bestFit=True, minSize=26, maxSize=56)]),
    ])
    return {"name": "GetPropPanel", "components": [rect(stretch=True), image(None, color="#000000b0", raycastTarget=True),
                                                   {"type": "GetPropPanel"}], "children": [bg]}


if __name__ == "__main__":
    write_template(os.path.join(UI, "game", "GetPropPanel.json"), get_prop(), compact=True)
    write_template(os.path.join(UI, "Festival", "FestivalPanel.json"), festival(), compact=True)
    write_template(os.path.join(UI, "RemoveAds", "RemoveAdsPanel.json"), remove_ads(), compact=True)
    write_template(os.path.join(UI, "selectLevel", "BuyLightningPanel.json"), buy_lightning(), compact=True)
    write_template(os.path.join(UI, "selectLevel", "RocketInfoPanel.json"), rocket_info(), compact=True)
    for name, kw in (("StageRewardPanel", {"with_vfx": True}), ("StarterBundlePanel", {"with_ad": True}),
                     ("SpecialHelpPanel", {})):
        write_template(os.path.join(UI, "shop", name + ".json"), offer(name, **kw), compact=True)

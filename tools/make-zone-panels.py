#!/usr/bin/env python3
"""Writes the event zone's screens from the game's own sprites: the entry popup
(Prefabs/UI/InstanceZones/InstanceZonesPanel), the four-page popup of lives, reward box,
returning bonus and try-again (Prefabs/UI/common/Panels), and the zone map scene
(Scenes/InstanceZonesScreen).

    tools/make-zone-panels.py      rewrites those files under resources/
"""
import copy
import json
import os

from fx_rigs import burst, particles, rig_node, zone_effect_node
from ui_nodes import rect, image, text, node, write_template

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def words(name, size, w, h, pos=(0, 0), color="#ffffff", outline="#00000099", lines=False):
    comps = [rect(sizeDelta=[w, h], anchoredPosition=list(pos))]
    comps += text("", size, color=color, outline=outline, bestFit=True, minSize=max(24, size // 2), maxSize=size)
    if lines:
        comps[1]["horizontalOverflow"] = "Wrap"
    return node(name, comps)


def button(name, sprite, w, h, pos, label_size=64, children=(), label=True):
    kids = [words("Text", label_size, w - 60, h - 40)] if label else []
    kids += list(children)
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos)),
                       image(sprite, imageType="Sliced", raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}], kids)


def close_button(pos=(-40, -40)):
    return node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=list(pos), sizeDelta=[150, 150]),
                              image("Icons/close", preserveAspect=True, raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}])


def ribbon(with_text=True):
    comps = [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, 40], sizeDelta=[1000, 200]),
             image("UI/title_ribbon", imageType="Sliced")]
    return node("title", comps, [words("Text", 80, 760, 130, (0, 14), outline="#7a1010cc")] if with_text else None)


def picture(name, sprite, size, pos=(0, 0), active=True, color=None, children=None):
    kw = {"preserveAspect": True}
    if color:
        kw["color"] = color
    return node(name, [rect(sizeDelta=[size, size], anchoredPosition=list(pos)), image(sprite, **kw)], children, active=active)


def portal():
    """The zone's portal: a glowing ring with the bee in front; the sparkles' holders stay empty
    until the portal has effects of its own."""
    return node("icons", [rect(sizeDelta=[520, 520], anchoredPosition=[0, 210])], [
        picture("Bg", "UI/glow", 520, color="#4aa8ff"),
        picture("Ring", "Map/ring", 420),
        node("UIParticle", [rect(sizeDelta=[420, 420])], [
            node("Portal01", [rect(sizeDelta=[420, 420])], [
                node("inner", [rect(sizeDelta=[200, 200])]),
                node("outer", [rect(sizeDelta=[420, 420])]),
            ]),
        ]),
        picture("Zone", "Map/icon_zone", 260),
        picture("Bee", "Map/icon_bee", 300),
    ])


def entry_panel():
    portal2 = node("InstanceZones2", [rect(sizeDelta=[520, 520], anchoredPosition=[0, 210])], [
        picture("Bg", "UI/glow", 520, color="#ffb340"),
        # One picture per treasure map, then the football zone's.
        node("icons", [rect(sizeDelta=[360, 360])], [picture(str(i), "Map/icon_reel" if i % 2 else "Map/icon_zone", 360,
                                                              active=i == 0) for i in range(7)] +
             [picture("7", "Map/icon_festival", 360, active=False)]),
        node("UIParticle", [rect(sizeDelta=[420, 420])], [node("Portal01", [rect(sizeDelta=[420, 420])])]),
        picture("Bee", "Map/icon_bee", 300, active=False),
    ], active=False)
    reward = node("targetReward", [rect(sizeDelta=[900, 200], anchoredPosition=[0, -140])], [
        words("Text", 56, 560, 90, (-120, 0), color="#6b3a12", outline=None),
        picture("box", "Map/level_box", 170, (300, 0)),
        picture("FootBall", "Map/icon_festival", 170, (300, 0), active=False, children=[
            picture("head", "Icons/fragment_head", 90, (60, -50), active=False)]),
    ])
    bg = node("bg", [rect(sizeDelta=[1300, 1500]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        ribbon(),
        portal(),
        portal2,
        words("Text", 54, 1100, 240, (0, -380), color="#6b3a12", outline=None, lines=True),
        reward,
        button("btn_enter", "UI/button_green", 560, 200, (0, -640), 72),
        close_button(),
    ])
    effects = node("bgVfxs", [rect(sizeDelta=[1500, 1700])], [
        picture("0", "UI/glow", 1500, color="#fff2a060"),
        picture("1", "UI/glow", 1500, active=False, color="#dd3eac60"),
    ])
    return {"name": "InstanceZonesPanel",
            "components": [rect(stretch=True), image(color="#000000a8", raycastTarget=True), {"type": "InstanceZonesPanel"}],
            "children": [effects, bg]}


def life_button(name, sprite, pos, icon, price):
    kids = [node("life", [rect(sizeDelta=[150, 120], anchoredPosition=[-170, 0])], [
                picture("icon", "Icons/heart", 110),
                words("Text", 48, 120, 70, (40, -35))]),
            words("Text", 60, 260, 90, (40, 30 if price else 0))]
    if price:
        kids.append(node("Text2", [rect(sizeDelta=[260, 80], anchoredPosition=[70, -45])] +
                         text("", 54, color="#fff3a0", bestFit=True, minSize=28, maxSize=54)))
        kids.append(picture("coin", icon, 70, (-40, -45)))
    else:
        kids.append(picture("ad", icon, 80, (170, 50)))
    return button(name, sprite, 560, 200, pos, label=False, children=kids)


def panels():
    dark = "#6b3a12"
    try_again = node("tryAgain", [rect(stretch=True)], [
        ribbon(), words("Text", 60, 1100, 300, (0, 60), color=dark, outline=None, lines=True),
        button("btn_ok", "UI/button_green", 500, 190, (0, -380)), close_button()], active=False)
    # The returning player's bonus: the dog waits, vanishes in a puff of cloud, and the bubble
    # it leaves grows in; collected, it flies onto the map's own bubble (138 units at 0.8 is
    # that bubble's 110). No close button: the page closes itself once the bubble is there.
    title = ribbon()
    title["components"].append({"type": "CanvasGroup"})
    regression = node("regression", [rect(stretch=True)], [
        title,
        picture("light", "UI/glow", 700, (0, 60), color="#fff2a0"),
        rig_node("dog", "ReturnDog", 620, (0, 20), skeleton={"animationName": "idle", "loop": True},
                 extra=[{"type": "CanvasGroup"}]),
        particles("Dog_Cloud", 500, [
            burst(9, (120, 380), (0.8, 1.2), (150, 260), "Effects/puff", "#ffffff", 61, angle=180, radius=90,
                  end_size=1.4),
            burst(10, (250, 600), (0.4, 0.7), (30, 60), "Effects/spark", "#fff6c0", 62, angle=180, end_size=0.2),
        ], pos=(0, 60), active=False),
        node("bubble", [rect(sizeDelta=[138, 138], anchoredPosition=[0, 60]), image("Bubbles/bubble_blue", preserveAspect=True),
                        {"type": "CanvasGroup"}],
             [words("Text", 56, 120, 70)]),
        button("btn_ok", "UI/button_green", 500, 190, (0, -380))], active=False)
    life = node("lifeRunOut", [rect(stretch=True)], [
        ribbon(), picture("heart", "Icons/heart", 300, (0, 200)),
        words("Text", 58, 1100, 160, (0, -10), color=dark, outline=None, lines=True),
        node("btns", [rect(sizeDelta=[1200, 460], anchoredPosition=[0, -330])], [
            life_button("btn_GetLife_Gold", "UI/button_green", (-300, 110), "Icons/coin", True),
            life_button("btn_GetLife_Ad", "UI/button_blue", (300, 110), "Map/ad_icon", False),
            button("btn_GiveUp", "UI/button_red", 560, 160, (0, -130), 56),
        ]),
        close_button()], active=False)
    reward = node("instanceZonesReward", [rect(stretch=True)], [
        ribbon(),
        picture("light", "UI/glow", 760, (0, 90), color="#fff2a0"),
        node("box", [rect(sizeDelta=[440, 440], anchoredPosition=[0, 90]),
                     image("Map/level_box", preserveAspect=True, raycastTarget=True), {"type": "Button", "transition": "Scale"}]),
        node("Text", [rect(sizeDelta=[1100, 130], anchoredPosition=[0, -210])] +
             text("", 58, color=dark, outline=None, bestFit=True, minSize=30, maxSize=58)),
        button("btn_ok", "UI/button_green", 500, 190, (0, -400))], active=False)
    bg = node("bg", [rect(sizeDelta=[1300, 1300]), image("UI/panel", imageType="Sliced", raycastTarget=True)],
              [try_again, regression, life, reward])
    tip = node("tip", [rect(sizeDelta=[1100, 150], anchoredPosition=[0, -820]), image("UI/info_bar", imageType="Sliced")],
               [words("Text", 54, 1000, 120)], active=False)
    return {"name": "Panels",
            "components": [rect(stretch=True), image(color="#000000a8", raycastTarget=True), {"type": "Panels"}],
            "children": [bg, tip]}


def counter(name, icon, pos):
    return node(name, [rect(sizeDelta=[300, 110], anchoredPosition=list(pos))], [
        node("bar", [rect(sizeDelta=[250, 90], anchoredPosition=[25, 0]), image("UI/info_bar", imageType="Sliced")]),
        picture("icon", icon, 110, (-115, 0)),
        node("Text", [rect(sizeDelta=[190, 84], anchoredPosition=[40, 0])] + text("0", 56, bestFit=True, minSize=30, maxSize=56)),
    ])


PLATES = ["Map/plate", "Map/plate_current", "Map/plate", "Map/node_locked", "Map/node_locked_boss"]


def zone_pages():
    """The level map's path pages, each with the zone's reward box (shown above the last level)."""
    with open(os.path.join(RES, "Prefabs", "UI", "selectLevel", "SelectLevel2.json"), encoding="utf-8") as f:
        level_map = json.load(f)
    page_holder = next(c for c in level_map["children"] if c["name"] == "map")
    scroll = next(c for c in page_holder["children"] if c["name"] == "scroll")
    pages = copy.deepcopy(scroll["children"])
    for page in pages:
        content = page["children"][0]
        content.setdefault("children", []).append(
            node("box", [rect(sizeDelta=[112, 110]), image("Map/level_box", preserveAspect=True)], active=False))
    return pages


def zone_screen():
    top = node("top", [rect(anchorMin=[0, 1], anchorMax=[1, 1], sizeDelta=[-60, 220], anchoredPosition=[0, -150])], [
        counter("gold", "Icons/coin", (-400, 0)),
        counter("lottery", "Icons/gem", (-80, 0)),
        counter("life", "Icons/heart", (240, 0)),
        node("btn_close", [rect(sizeDelta=[140, 140], anchoredPosition=[510, 0]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}]),
    ])
    top_ui = node("TopUI", [rect(anchorMin=[0, 1], anchorMax=[1, 1], sizeDelta=[0, 300], pivot=[0.5, 1]),
                            {"type": "TopUI", "optional": True}], [
        node("bar", [rect(stretch=True), image("Home/top_bar", imageType="Sliced")]), top])
    path = node("levels", [rect(stretch=True, offsetMin=[0, 700], offsetMax=[0, -330])], [
        node("scroll", [rect(stretch=True), image("UI/white", color="#00000000", raycastTarget=True),
                        {"type": "TestScrollView2", "totalLevel": 15, "btnTypePng": PLATES}], zone_pages()),
    ])
    play = node("btn_play", [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[620, 220], anchoredPosition=[0, 420]),
                             image("UI/button_green", imageType="Sliced", raycastTarget=True), {"type": "Button", "transition": "Scale"}], [
        words("Text", 80, 560, 160),
        node("time", [rect(sizeDelta=[460, 100], anchoredPosition=[0, 170]), image("UI/info_bar", imageType="Sliced")], [
            node("Text", [rect(sizeDelta=[420, 90])] + text("", 56, bestFit=True, minSize=30, maxSize=56))]),
    ])
    vote = node("btn_vote", [rect(anchorMin=[1, 0], anchorMax=[1, 0], sizeDelta=[170, 170], anchoredPosition=[-140, 440]),
                             image("Map/side_btn", preserveAspect=True, raycastTarget=True), {"type": "Button", "transition": "Scale"}], [
        picture("icon", "Gifts/help", 120)], active=False)
    screen = node("InstanceZonesScreen", [rect(stretch=True), {"type": "InstanceZonesData", "instanceZonesType": 0},
                                          {"type": "InstanceZonesManager", "bgPrefab2": [f"Prefabs/UI/InstanceZones/{n}"
                                                                                         for n, _ in ZONE_EFFECTS]}], [
        node("bg", [rect(stretch=True), image("Map/page_bg_a")]),
        path,
        # the zone's background effect, over the path's pictures and under the buttons: bubbles
        # rising, unless the zone brings its own
        node("bg2", [rect(stretch=True)], [zone_effect_node("effect", "bubbles", scaled=True)]),
        play, vote, top_ui,
    ])
    canvas = {"name": "UICanvas", "layer": 5, "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"}],
              "children": [screen]}
    camera = node("Main Camera", [{"type": "Transform", "position": [0, 0, -10]},
                                  {"type": "Camera", "orthographicSize": 8, "backgroundColor": "#1d2b4f"}])
    return {"roots": [camera, canvas]}


# The zones' own background effects, by the second number of their Bg cell; the football
# zone takes the third and draws its first child.
ZONE_EFFECTS = [("ZoneBgLeaves", "leaves"), ("ZoneBgGold", "gold"), ("ZoneBgConfetti", "confetti")]


def main():
    ui = os.path.join(RES, "Prefabs", "UI")
    for name, kind in ZONE_EFFECTS:
        write_template(os.path.join(ui, "InstanceZones", f"{name}.json"), zone_effect_node(name, kind), indent=1)
    write_template(os.path.join(ui, "InstanceZones", "InstanceZonesPanel.json"), entry_panel(), indent=2)
    write_template(os.path.join(ui, "common", "Panels.json"), panels(), indent=2)
    write_template(os.path.join(RES, "Scenes", "InstanceZonesScreen.json"), zone_screen(), compact=True)


if __name__ == "__main__":
    main()

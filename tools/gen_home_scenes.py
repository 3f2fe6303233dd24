#!/usr/bin/env python3
"""Writes resources/Scenes/Logo.json and resources/Scenes/LevelScreen.json.

The two scenes are mostly repeated shapes (bubble clusters, tab buttons, cards), so they are
generated here and committed; edit this script and run it again rather than the JSON."""
import importlib.util
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Scenes")
_spec = importlib.util.spec_from_file_location(
    "avatars", os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-avatars.py"))
avatars = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(avatars)
AVATARS = avatars.sprite_lists()
COLORS = ["Blue", "Red", "Yellow", "Green", "Purple", "Orange", "Pink", "Sky"]


def rect(size=None, pos=None, anchor=None, pivot=None, stretch=False, offmin=None, offmax=None):
    r = {"type": "RectTransform"}
    if stretch:
        r["stretch"] = True
    if anchor:
        r["anchorMin"], r["anchorMax"] = anchor
    if pivot:
        r["pivot"] = pivot
    if pos is not None:
        r["anchoredPosition"] = pos
    if size is not None:
        r["sizeDelta"] = size
    if offmin is not None:
        r["offsetMin"] = offmin
    if offmax is not None:
        r["offsetMax"] = offmax
    return r


def image(sprite=None, color=None, sliced=False, raycast=False, **kw):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    c.update(kw)
    return c


def text(t, size, color="#ffffff", align="MiddleCenter", bold=True, **kw):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    c.update(kw)
    return c


def outline(color="#00000080", d=4):
    return {"type": "Outline", "effectColor": color, "effectDistance": [d, -d]}


def shadow(color="#00000060", d=6):
    return {"type": "Shadow", "effectColor": color, "effectDistance": [0, -d]}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def bubble(name, color, x, y, size):
    return node(name, [rect([size, size], [x, y]), image("Bubbles/Color_" + color)])


def cluster(rows, cols, size, top, seed):
    """A hexagonal field of bubbles hanging from `top` (odd rows shifted half a bubble)."""
    out = []
    step = size * 0.88
    k = seed
    for r in range(rows):
        n = cols - (r % 2)
        x0 = -(n - 1) * size / 2
        for c in range(n):
            k = (k * 1103515245 + 12345) % 2147483648
            color = COLORS[(k >> 16) % 6]
            out.append(bubble("b%d_%d" % (r, c), color, x0 + c * size, top - r * step, size))
    return out


def logo_scene():
    logo = node("logo", [rect(stretch=True), {"type": "CanvasGroup", "alpha": 0}], [
        node("bg", [rect(stretch=True), image("UI/white", "#ffffff")]),
        node("mark", [rect([700, 560], [0, 260])], [
            bubble("a", "Blue", -150, -60, 320),
            bubble("b", "Red", 150, -60, 320),
            bubble("c", "Yellow", 0, 190, 320),
        ]),
        node("name", [rect([1300, 240], [0, -230]), text("Pellora", 200, "#2a7de1"), shadow("#1b3a8c55", 8)]),
    ])
    black = node("black", [rect(stretch=True), {"type": "CanvasGroup", "alpha": 0}, image("UI/white", "#000000")])
    art = node("art", [rect(stretch=True)], [
        node("bg", [rect(stretch=True), image("Home/splash_bg")]),
        node("field", [rect([1537, 900], [0, -250], [[0.5, 1], [0.5, 1]])], cluster(5, 9, 170, 360, 7)),
        node("title", [rect([1300, 420], [0, 640])], [
            node("ribbon", [rect([1250, 360], [0, -20]), image("UI/title_ribbon", sliced=True)]),
            node("name", [rect([1200, 300], [0, 10]), text("Pellora", 230), outline("#8a1c1ccc", 8), shadow("#00000066", 12)]),
        ]),
        # The launcher sits high and its aim hint is short, both clear of the loading line.
        node("launcher", [rect([300, 300], [0, 620], [[0.5, 0], [0.5, 0]])], [
            node("ring", [rect([300, 300]), image("UI/circle", "#ffffff55")]),
            bubble("ball", "Green", 0, 0, 220),
        ] + [node("dot%d" % i, [rect([44 - i * 4, 44 - i * 4], [-60 * (i + 1), 190 + i * 150]), image("UI/circle", "#ffffffcc")])
             for i in range(3)]),
    ])
    # The loading effect brings its own "Loading..." line; the cover adds the brand line.
    loading = node("loading", [rect([1300, 110], [0, 110], [[0.5, 0], [0.5, 0]])], [
        node("Text", [rect(stretch=True), text("\u00a9 2026 Pellora", 46, "#ffffffb0", bold=False)]),
    ], active=False)
    cover = node("cover", [rect(stretch=True), {"type": "CanvasGroup", "alpha": 0}], [art, loading])
    panel = node("LogoPanel", [rect(stretch=True), {"type": "LogoPanel", "LogoA": ["logo"], "LogoB": ["cover/loading"]}],
                 [logo, black, cover])
    canvas = {"name": "UICanvas", "layer": 5, "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"}],
              "children": [panel]}
    start = node("InitManager", [{"type": "Transform"}, {"type": "InitManager", "mesh": "Bubbles/bubble_white", "BaseBall": "BaseBall"}], [
        node("BaseBall", [{"type": "Transform", "position": [100, 0, 0]}], [
            node("main", [{"type": "Transform", "scale": 0.37}, {"type": "SpriteRenderer", "sprite": "Bubbles/Color_Blue"}]),
        ]),
    ])
    camera = node("Main Camera", [{"type": "Transform", "position": [0, 0, -10]},
                                  {"type": "Camera", "orthographicSize": 8, "backgroundColor": "#000000"}])
    return {"roots": [camera, start, canvas]}


def tab(name, index, face, label_id, enabled=True):
    children = [
        node("bg", [rect([440, 230], [0, 10]), image("Home/tab_glow", "#00000000", sliced=True)]),
    ]
    if index == 2:
        children.append(node("Image", [rect([200, 200], [0, 20])], [
            # The Play label hangs under the small icon, so it shows only while another tab is on.
            node("b1", [rect([170, 170]), image("Home/play_icon")], [
                node("label", [rect([420, 70], [0, -115]), text("", 50), outline("#0b1f5acc", 3),
                               {"type": "LocalizedText", "textId": 31002}]),
            ]),
            node("b2", [rect([230, 230]), image("Home/play_icon"), {"type": "Animator"}], [
                node("Text", [rect([200, 90], [0, -125]), text("1", 60), outline("#7a3c00cc", 4)], active=False),
            ], active=False),
        ]))
    else:
        children.append(node("Image", [rect([150, 150], [0, 20]), image(face, preserveAspect=True)], [
            node("tip", [rect([64, 64], [62, 62]), image("Home/badge")], active=False),
        ]))
    if label_id:
        children.append(node("label", [rect([420, 70], [0, -95]), text("", 50), outline("#0b1f5acc", 3),
                                       {"type": "LocalizedText", "textId": label_id}]))
    return node(name, [rect([512, 300]), {"type": "LayoutElement", "preferredWidth": 512, "preferredHeight": 300},
                       image("UI/white", "#ffffff00", raycast=True),
                       {"type": "Button", "transition": "None", "interactable": enabled}], children,
                active=True)


def counter(name, icon, x):
    return node(name, [rect([430, 120], [x, 0])], [
        node("bar", [rect([360, 96], [20, 0]), image("Home/counter_bar", sliced=True)]),
        node("icon", [rect([130, 130], [-175, 0]), image(icon)]),
        node("Text", [rect([240, 90], [10, 0]), text("0", 60), outline("#00000080", 3)]),
        node("Button", [rect([96, 96], [190, 0]), image("Home/btn_plus", raycast=True), {"type": "Button", "transition": "Scale"}]),
    ])


# The road drawn in Home/map_bg.svg (540 x 960), three cubic pieces from the bottom up.
def map_page(name="SelectLevel2", active=True):
    # The level map screen is its own template (tools/make-map-templates.py); the shell adds the
    # map visit report. The page holds both map kinds: the winding path "SelectLevel2", shown,
    # and the paged map "SelectLevel", off until the shell is asked for it.
    page = {"template": "Prefabs/UI/selectLevel/" + name, "children": [
        {"name": "EnterTracking", "components": [{"type": "Transform"}, {"type": "EnterSelectLevelTracking"}]},
    ]}
    if not active:
        page["active"] = False
    return page


def page_title(text_id):
    return node("title", [rect([1200, 240], [0, -420], [[0.5, 1], [0.5, 1]])], [
        node("ribbon", [rect([1100, 220]), image("UI/title_ribbon", sliced=True)]),
        node("Text", [rect([1000, 160], [0, 10]), text("", 90), outline("#8a1c1ccc", 5),
                      {"type": "LocalizedText", "textId": text_id}]),
    ])


def shop_page():
    # Child 0 the shop, child 1 the free edition's free shop (the shell keeps one of them). Both
    # are the panels' own templates, as pages: no backdrop, no back-key entry.
    def page(name, active=True):
        p = {"template": "Prefabs/UI/shop/" + name, "components": [
            {"type": "Image", "color": "#00000000", "raycastTarget": False},
            {"type": name, "IsPopup": False}]}
        if not active:
            p["active"] = False
        return p
    return [page("ShopPanel"), page("ShopPanel_Free", active=False)]


def bag_page():
    # The icons the level's booster buttons show.
    icons = ["Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind", "Icons/booster_fire"]
    items = []
    for i, icon in enumerate(icons):
        col, row = i % 2, i // 2
        items.append(node("item%d" % i, [rect([640, 600], [-340 + col * 680, 420 - row * 680])], [
            node("bg", [rect(stretch=True), image("Home/card", sliced=True)]),
            node("icon", [rect([280, 280], [0, 70]), image(icon)]),
            node("count", [rect([500, 110], [0, -170]), text("x0", 84, "#1c3f9e"), shadow("#ffffff", 3)]),
        ]))
    return [node("BagPanel", [rect(stretch=True)], [
        node("bg", [rect(stretch=True), image("Home/splash_bg")]),
        page_title(31004), node("items", [rect([1400, 1800], [0, -80])], items)])]


def level_scene():
    pages = node("Pages", [rect([1537, 2732])], [
        node("0", [rect([1537, 2732])], active=False),
        node("1", [rect([1537, 2732])], active=False),
        node("2", [rect([1537, 2732])], [map_page(), map_page("SelectLevel", active=False)]),
        node("3", [rect([1537, 2732])], shop_page()),
        node("4", [rect([1537, 2732])], bag_page()),
    ])
    tabs = node("UI", [rect([1536, 300], [0, 150], [[0.5, 0], [0.5, 0]]),
                       {"type": "HorizontalLayoutGroup", "childAlignment": "MiddleCenter"},
                       {"type": "ContentSizeFitter"}], [
        tab("tab0", 0, None, 0, False), tab("tab1", 1, None, 0, False),
        tab("tab2", 2, None, 0), tab("tab3", 3, "Home/tab_shop", 31003), tab("tab4", 4, "Home/tab_bag", 31004),
    ])
    # The two disabled tabs take no room in the bar.
    for t in tabs["children"][:2]:
        t["active"] = False
    tab_bar_bg = node("tabBarBg", [rect([0, 330], [0, 0], [[0, 0], [1, 0]], [0.5, 0]), image("Home/tab_bar", sliced=True)])
    head = node("head", [rect([200, 200], [0, 0]), image("Home/avatar_frame", raycast=True), {"type": "Button", "transition": "Scale"}], [
        node("icon", [rect([156, 156], [0, 4]), image("Home/head_0")]),
        node("effect", [rect([160, 160]), {"type": "Mask"}, image("UI/circle", "#ffffff01")], [
            node("shine", [rect([60, 220], [-550, 0]), image("UI/white", "#ffffff88")]),
        ], active=False),
        node("tip", [rect([64, 64], [70, 70]), image("Home/badge")], active=False),
    ])
    top = node("top", [rect([1480, 220], [0, 0]), {"type": "HorizontalLayoutGroup", "childAlignment": "MiddleCenter", "spacing": 20}], [
        head,
        counter("gold", "Icons/coin", 0),
        counter("lottery", "Icons/gem", 0),
        node("btn_set", [rect([150, 150]), image("UI/gear", raycast=True), {"type": "Button", "transition": "Scale"}]),
    ])
    top["children"][3]["components"][0]["sizeDelta"] = [150, 150]
    # The shell's bar is also the currency bar that rewards count up.
    top_ui = node("TopUI", [rect([0, 300], [0, 0], [[0, 1], [1, 1]], [0.5, 1]), {"type": "TopUI", "optional": True}], [
        node("bar", [rect(stretch=True), image("Home/top_bar", sliced=True)]),
        node("topHolder", [rect([1537, 220], [0, -30])], []),
    ])
    # "top" must sit directly under "TopUI".
    top["components"][0] = rect([-60, 220], [0, -150], [[0, 1], [1, 1]])
    top_ui["children"] = [top_ui["children"][0], top]
    # Two lines tall: the notice is a sentence in every language.
    no_net = node("noNetWork", [rect([1300, 200], [0, -400], [[0.5, 1], [0.5, 1]]), image("UI/info_bar", sliced=True)], [
        node("Text", [rect([1200, 170]), text("", 54, bestFit=True, minSize=36, maxSize=54),
                      {"type": "LocalizedText", "textId": 10114}]),
    ], active=False)
    mask = node("mask", [rect(stretch=True), image("UI/white", "#00000001", raycast=True)], active=False)
    shell = node("NewSelectLevelPanel", [rect(stretch=True), image("UI/white", "#00000000", raycast=True),
                                          {"type": "NewSelectLevelPanel",
                                           "headPngs_common": AVATARS["common"],
                                           "headPngs_rare": AVATARS["rare"], "headPngs_limit": AVATARS["limit"],
                                           "BtnPngs": ["Home/tab_shop", "Home/tab_shop_on", "Home/play_icon", "Home/play_icon",
                                                       "Home/tab_shop", "Home/tab_shop_on", "Home/tab_bag", "Home/tab_bag_on"]}],
                 [pages, tab_bar_bg, tabs, top_ui, no_net, mask])
    # The HUD manager's map side: the frame-rate sample, the interstitial cooldown, the network check.
    # The level screen's bubble pictures: the season block and the season pass show the blue one.
    hud = node("GameUIManager", [rect(stretch=True), {"type": "GameUIManager", "ColorBubblePngs": [
        "Bubbles/Color_Red", "Bubbles/Color_Yellow", "Bubbles/Color_Blue", "Bubbles/Color_Green", "Bubbles/Color_Purple",
        "Bubbles/Color_Orange", "Bubbles/Color_Sky", "Bubbles/Color_Pink"]}])
    canvas = {"name": "UICanvas", "layer": 5, "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"}],
              "children": [shell, hud]}
    camera = node("Main Camera", [{"type": "Transform", "position": [0, 0, -10]},
                                  {"type": "Camera", "orthographicSize": 8, "backgroundColor": "#1d2b4f"}])
    return {"roots": [camera, canvas]}


def write(name, scene):
    with open(os.path.join(ROOT, name), "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("Logo.json", logo_scene())
    write("LevelScreen.json", level_scene())

#!/usr/bin/env python3
"""Writes the level map's templates: the map screen (Prefabs/UI/selectLevel/SelectLevel2), its
paged twin (SelectLevel: the same screen over a scroll view of recycled page items) and the two
level start dialogs (LevelPlayPanel1, LevelPlayPanel2). The map repeats one page layout
many times (pages, slots, path pieces, decorations), so it is generated rather than hand-edited.

    tools/make-map-templates.py      rewrites the four templates under resources/Prefabs/UI
"""
import math
import os

from ui_nodes import rect, image, text, node, label, write_template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Prefabs", "UI", "selectLevel")

PAGE_W, PAGE_H = 1537, 3793
SLOTS = 12
PAGE_OBJECTS = 4
SLOT_STEP = 316
SLOT_BASE = -PAGE_H / 2 + 420
WIND = 400


def button(**kw):
    c = {"type": "Button", "transition": "Scale"}
    c.update(kw)
    return c


def season_bar(name, active=True):
    # The season's progress bar: the fill, "collected/needed" on it and the target line under it.
    return node(name, [rect(stretch=True)], [
        node("progress", [rect(sizeDelta=[300, 40], anchoredPosition=[40, -2]), image("UI/bar_bg", imageType="Sliced"),
                          {"type": "Slider", "fillRect": "fill", "value": 0}], [
            node("fill", [rect(stretch=True), image("UI/bar_fill_star", imageType="Sliced")])]),
        label("Text", "0/0", 30, 300, 40, (40, -2)),
        label("Text_star", "", 26, 340, 40, (40, -50), color="#5a3212", outline=None),
    ], active=active)


def season_block():
    # The season pass on the map: its target icon, the bar and the season level badge (a glowing
    # second badge while a reward waits), a locked bar below its unlock level.
    running = season_bar("progress")
    running["children"] += [
        node("bar", [rect(sizeDelta=[300, 40], anchoredPosition=[40, -2])]),
        node("icon", [rect(sizeDelta=[80, 80], anchoredPosition=[-140, -2]), image("Icons/star")], [
            node("star", [rect(stretch=True), image("Icons/star")])]),
        node("level", [rect(sizeDelta=[90, 90], anchoredPosition=[200, -2]), image("UI/badge_round")],
             [label("Text", "1", 40, 90, 90)]),
        node("level2", [rect(sizeDelta=[90, 90], anchoredPosition=[200, -2]), image("UI/badge_round", color="#ffd34a")], [
            node("Pass_light", [rect(sizeDelta=[160, 160]), image("UI/glow", color="#fff2a0")]),
            label("Text", "1", 40, 90, 90)], active=False),
    ]
    # The title ribbon sits inside the top of the block, its corners drawn at 1/1.5 so that a
    # short ribbon keeps its shape; the name shrinks to fit the ribbon's face in long languages.
    return node("season", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[520, 200], anchoredPosition=[0, -435]),
                           image("UI/item_bg", imageType="Sliced", raycastTarget=True), button()], [
        node("goldenPass", [rect(sizeDelta=[280, 58], anchoredPosition=[-105, 66]),
                            image("UI/title_ribbon", imageType="Sliced", pixelsPerUnitMultiplier=1.5)], [
            label("Text", "", 26, 200, 34, (0, 8), bestFit=True, resizeTextMinSize=16, resizeTextMaxSize=26)]),
        running,
        season_bar("progress_lock", active=False),
    ], active=False)

def slot_pos(s):
    return WIND * math.sin(2 * math.pi * s / SLOTS), SLOT_BASE + s * SLOT_STEP


def level_slot(s):
    x, y = slot_pos(s)
    stars = []
    for k, (sx, sy) in enumerate([(-62, -8), (0, 6), (62, -8)]):
        stars.append(node(str(k), [rect(sizeDelta=[62, 62], anchoredPosition=[sx, sy]), image("Map/star_empty")],
                          [node("star", [rect(stretch=True), image("Icons/star")], active=False)], active=False))
    return node(str(s), [rect(sizeDelta=[200, 200], anchoredPosition=[round(x, 1), round(y, 1)])], [
        node("curSelect", [rect(sizeDelta=[260, 260]), image("Map/ring"), {"type": "CanvasGroup"}], active=False),
        node("lv", [rect(sizeDelta=[200, 200]), image("Map/node", raycastTarget=True), button()], [
            node("Image", [rect(sizeDelta=[128, 80], anchoredPosition=[0, 32], pivot=[0.5, 0.9]), image("Map/plate")], [
                node("Text", [rect(stretch=True)] + text("1", 68, outline="#0b2f6ecc", bestFit=True,
                                                         resizeTextMinSize=36, resizeTextMaxSize=68)),
            ]),
        ]),
        node("starts", [rect(sizeDelta=[200, 70], anchoredPosition=[0, -108])], stars),
        node("selectLevelBox", [rect(sizeDelta=[112, 110], anchoredPosition=[86, 64]), image("Map/level_box")], active=False),
        node("mapFragment", [rect(sizeDelta=[84, 84], anchoredPosition=[-86, 64]), image("Bubbles/Cover_MapPiece")], active=False),
        node("bubble", [rect(sizeDelta=[110, 110], anchoredPosition=[-96, -30]), image("Bubbles/bubble_blue")],
             [label("Text", "+1", 40, 110, 60)], active=False),
        node("power", [rect(sizeDelta=[90, 90], anchoredPosition=[0, -40]), image("Icons/star")], active=False),
        node("currentTip", [rect(sizeDelta=[112, 112], anchoredPosition=[0, 85], pivot=[0.5, -0.25]),
                            image("Map/current_arrow")], active=False),
    ])


def road_segment(name, start, end, width):
    # A sliced road piece of the given width laid from one slot's centre to the next.
    (x0, y0), (x1, y1) = start, end
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(-dx, dy))
    return node(name, [rect(sizeDelta=[width, round(length, 1)], rotation=round(angle, 2),
                            anchoredPosition=[round((x0 + x1) / 2, 1), round((y0 + y1) / 2, 1)]),
                       image("Map/path_seg", imageType="Sliced")])


def path_piece(s):
    return road_segment(str(s), slot_pos(s), slot_pos(s + 1), 72)


def page(i):
    clouds = node("clouds", [rect(sizeDelta=[PAGE_W, 600], anchoredPosition=[0, 1600]), image("Map/clouds")], [
        node("texts", [rect(sizeDelta=[1200, 260], anchoredPosition=[0, -190])], [
            label("Text", "New levels are coming", 64, 1200, 110, (0, 50), color="#2a5a9a", outline="#ffffffcc"),
            label("Text_time", "00:00:00", 72, 600, 110, (0, -60), color="#e8602a", outline="#ffffffcc"),
        ]),
        node("tip", [rect(sizeDelta=[400, 100], anchoredPosition=[0, 120])] + text("", 48), active=False),
    ], active=False)
    content = node("content", [rect(stretch=True)], [
        node("bgImages", [rect(stretch=True)], [path_piece(s) for s in range(SLOTS)]),
        node("altars", [rect(stretch=True)]),
        node("lvs", [rect(stretch=True)], [level_slot(s) for s in range(SLOTS)]),
        clouds,
    ])
    return node(str(i), [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], sizeDelta=[PAGE_W, PAGE_H],
                              anchoredPosition=[0, PAGE_H * i])], [content])


DECO_SPRITES = ["Map/deco_tree", "Map/deco_bush", "Map/deco_rock", "Map/deco_flower", "Map/deco_mushroom"]
DECO_SIZES = {"Map/deco_tree": (180, 236), "Map/deco_bush": (160, 104), "Map/deco_rock": (140, 104),
              "Map/deco_flower": (100, 90), "Map/deco_mushroom": (100, 104)}


def decoration(k):
    items = []
    for j in range(7):
        # Away from the winding path: the side opposite the path's swing at that height.
        s = (j * 1.7 + k * 0.9) % SLOTS
        px, py = WIND * math.sin(2 * math.pi * s / SLOTS), SLOT_BASE + s * SLOT_STEP
        side = -1 if px > 0 else 1
        x = side * (560 + ((k * 37 + j * 53) % 140))
        sprite = DECO_SPRITES[(k + j * 2) % len(DECO_SPRITES)]
        w, h = DECO_SIZES[sprite]
        scale = 1.0 + ((k + j) % 3) * 0.2
        items.append(node(str(j), [rect(sizeDelta=[round(w * scale), round(h * scale)],
                                        anchoredPosition=[round(x), round(py + ((j * 71) % 120) - 60)]),
                                   image(sprite)]))
    return node(str(k), [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], sizeDelta=[PAGE_W, PAGE_H],
                              anchoredPosition=[0, PAGE_H * k])], [node("content", [rect(stretch=True)], items)])


def side_button(name, icon, extra=None, active=True):
    # icon None: the button's pictures come in `extra` (a button that swaps them by state).
    children = [node("icon", [rect(sizeDelta=[110, 110], anchoredPosition=[0, 4]), image(icon)])] if icon else []
    children += extra or []
    return node(name, [rect(sizeDelta=[160, 164]), image("Map/side_btn", raycastTarget=True), button(),
                       {"type": "LayoutElement", "preferredWidth": 160, "preferredHeight": 164}], children, active)


def badge(name="tip", value="!", active=True):
    return node(name, [rect(sizeDelta=[58, 58], anchoredPosition=[56, 56]), image("UI/circle", color="#ff3030")],
                [label("Text", value, 34, 58, 58)], active)


def time_label(name="Text_time"):
    # Under the button: a countdown, or the offline notice of the network watch.
    return node(name, [rect(sizeDelta=[200, 56], anchoredPosition=[0, -86])] +
                text("", 36, bestFit=True, minSize=20, maxSize=36), active=False)


def portal_sparks(name, colour, seed):
    return node(name, [{"type": "RectTransform", "sizeDelta": [10, 10]},
                       {"type": "ParticleSystem", "duration": 2, "loop": True, "startLifetime": [0.6, 1.0],
                        "startSpeed": [20, 40], "startSize": [10, 18], "startColor": colour, "rateOverTime": 6,
                        "shape": "Circle", "shapeRadius": 40, "endColor": colour + "00", "endSize": 4,
                        "sprite": "UI/circle", "randomSeed": seed}])


def portal_button(name, icon, extra=None):
    # A zone's portal: a coloured disc behind the icon (purple for the hard zones) and two sparkle
    # effects around it (they take the disc's colours), drawn on the map's canvas.
    b = side_button(name, icon, [
        node("Bee", [rect(sizeDelta=[60, 60], anchoredPosition=[-50, 50]), image("Icons/star")], active=False),
        node("UIParticle", [rect(stretch=True), {"type": "UIParticle"}], [node("Portal01", [rect(stretch=True)], [
            portal_sparks("inner", "#8fe3ff", 21), portal_sparks("outer", "#3a7bff", 22)])])] + (extra or []) +
        [time_label()], active=False)
    b["children"].insert(0, node("Bg", [rect(sizeDelta=[134, 134], anchoredPosition=[0, 3]),
                                        image("UI/circle", color="#4aa8ff")]))
    return b


def weekend_button():
    return portal_button("btn_InstanceZones_weekend", "Map/icon_weekend")


def treasure_zone_button():
    # The zone's own mark over the portal: maps 0 to 6, then the football zone's.
    marks = ["Bubbles/Cover_MapPiece"] * 7 + ["Map/icon_wheel"]
    return portal_button("btn_InstanceZones_treasureMap", "Map/icon_zone", [
        node("icons", [rect(sizeDelta=[64, 64], anchoredPosition=[50, 50])],
             [node("icon%d" % i, [rect(stretch=True), image(m)], active=i == 0) for i, m in enumerate(marks)])])


def treasure_map_button():
    # The map piece at rest with its piece count, a clock face while it is explored or dug.
    return side_button("btn_treasureMap", None, [
        node("Image", [rect(sizeDelta=[110, 110], anchoredPosition=[0, 4]), image("Bubbles/Cover_MapPiece")]),
        node("Image2", [rect(sizeDelta=[110, 110], anchoredPosition=[0, 4]), image("Map/icon_reel")], active=False),
        node("progress", [rect(sizeDelta=[160, 40], anchoredPosition=[0, -86])], [
            node("progress", [rect(stretch=True), image("UI/bar_bg", imageType="Sliced"),
                              {"type": "Slider", "fillRect": "fill", "value": 0}], [
                node("fill", [rect(stretch=True), image("UI/bar_fill", imageType="Sliced")])]),
            label("Text", "0/0", 30, 160, 40)], active=False),
        time_label("Text"), badge(active=False)], active=False)


def side_bar(name, anchor_x, pos_x, buttons):
    return node(name, [rect(anchorMin=[anchor_x, 0.5], anchorMax=[anchor_x, 0.5], pivot=[anchor_x, 0.5],
                            sizeDelta=[190, 1100], anchoredPosition=[pos_x, 180]),
                       {"type": "VerticalLayoutGroup", "spacing": 40, "childAlignment": "UpperCenter",
                        "childControlWidth": False, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}], buttons)


def counter(name, icon):
    return node(name, [rect(sizeDelta=[380, 110])], [
        node("bg", [rect(stretch=True), image("UI/item_bg", imageType="Sliced", color="#1d3f7acc")]),
        node("icon", [rect(sizeDelta=[120, 120], anchoredPosition=[-170, 0]), image(icon)]),
        node("Text", [rect(sizeDelta=[240, 100], anchoredPosition=[10, 0])] + text("0", 60)),
        node("Button", [rect(sizeDelta=[80, 80], anchoredPosition=[170, 0]), image("UI/button_green", raycastTarget=True),
                        button()], [label("Text", "+", 60, 80, 80)]),
    ])


def map_screen():
    pages = [page(i) for i in range(PAGE_OBJECTS)]
    # A few units taller than a page, so that no seam shows between two pages.
    backgrounds = [node(str(i), [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0],
                                      sizeDelta=[PAGE_W, PAGE_H + 6], anchoredPosition=[0, PAGE_H * i]),
                                 image("Map/page_bg_a" if i % 2 == 0 else "Map/page_bg_b")])
                   for i in range(PAGE_OBJECTS)]
    left = side_bar("left", 0, 30, [
        side_button("btn_sign", "Map/icon_sign", [badge(), time_label("Text")]),
        side_button("btn_turn", "Map/icon_wheel", [
            node("tip", [rect(sizeDelta=[230, 64], anchoredPosition=[0, -92]),
                         image("UI/item_bg", imageType="Sliced", color="#3a2410e0")],
                 [label("Text", "", 34, 220, 60, bestFit=True, minSize=18, maxSize=34)], active=False),
            time_label("Text")]),
        side_button("btn_adGetGold", "Map/icon_freegold", [time_label(), badge(active=False)]),
        side_button("btn_task", "Tasks/chest_easy"),
        side_button("btn_festival", "Map/icon_festival", [
            label("Text", "", 34, 200, 56, (0, -86)),
            # The festival's own mark on the gift, one per festival kind.
            node("show", [rect(stretch=True)], [
                node("Christmas", [rect(sizeDelta=[76, 76], anchoredPosition=[52, 50]), image("Map/festival_christmas")],
                     active=False),
                node("NewYear", [rect(sizeDelta=[76, 76], anchoredPosition=[52, 50]), image("Map/festival_newyear")],
                     active=False)])],
            active=False),
    ])
    right = side_bar("right", 1, -30, [
        side_button("btn_shandian", "Map/rocket"),
        side_button("btn_piggyBank", "Map/icon_piggy", [
            time_label("Text"),
            # "Full", over the button so it stays clear of the countdown under it.
            node("tip", [rect(sizeDelta=[180, 60], anchoredPosition=[0, 92]),
                         image("UI/item_bg", imageType="Sliced", color="#b0201ce6")],
                 [label("Text", "", 34, 170, 56, bestFit=True, minSize=18, maxSize=34)], active=False)]),
        treasure_map_button(),
        side_button("btn_InstanceZones", "Map/icon_bee", [time_label()], active=False),
        weekend_button(),
        treasure_zone_button(),
        side_button("btn_InstanceZones_activity", "Map/icon_wheel", [
            time_label(), node("UIParticle", [rect(stretch=True)], [node("Portal01", [rect(stretch=True)])])],
            active=False),
        side_button("btn_StarterBundle", "Map/icon_bag", [label("Text", "", 36, 200, 56, (0, -86))], active=False),
        side_button("btn_StageReward", "Map/icon_bag",
                    [label("Text_title", "", 34, 160, 48, (0, 58)), time_label()], active=False),
    ])
    # The home shell's top bar shows the counters over the map; the map keeps its own, hidden.
    top = node("top", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 170],
                            anchoredPosition=[0, -40])], [
        node("gold", [rect(sizeDelta=[380, 110], anchoredPosition=[-330, 0])], counter("x", "Icons/coin")["children"]),
        node("lottery", [rect(sizeDelta=[380, 110], anchoredPosition=[110, 0]), image("UI/white", color="#00000000",
                                                                                       raycastTarget=True), button()],
             counter("x", "Icons/gem")["children"]),
        node("btn_set", [rect(sizeDelta=[130, 130], anchoredPosition=[590, 0]), image("UI/gear", raycastTarget=True),
                         button()]),
    ], active=False)
    start = node("btn_startGame", [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[720, 230],
                                        anchoredPosition=[0, 500]),
                                   image("UI/button_green", imageType="Sliced", raycastTarget=True), button()], [
        # One line that shrinks for longer words ("Уровень 200"), too low for two and clear of the boss icon.
        node("Text", [rect(sizeDelta=[540, 124], anchoredPosition=[0, 8])] + text("Level 1", 96, outline="#1d6410cc",
                                                                                bestFit=True, minSize=48, maxSize=96)),
        node("icon", [rect(sizeDelta=[150, 150], anchoredPosition=[-330, 30]), image("Map/boss_hard")], active=False),
    ])
    scroll = node("scroll", [rect(stretch=True), image("UI/white", color="#00000000", raycastTarget=True),
                             {"type": "TestScrollView", "totalLevel": 200}], pages)
    return {
        "name": "SelectLevel2",
        "components": [
            rect(stretch=True),
            {"type": "SelectLevelPanel", "scrollView": "map/scroll",
             "btnTypePng": ["Map/plate", "Map/plate_current", "Map/plate", "Map/node_locked", "Map/node_locked_boss"],
             "IconBossPngs2": ["Map/node", "Map/node_boss_hard", "Map/node_boss_super"],
             "IconBossPngs": ["Map/boss_hard", "Map/boss_super"],
             "IconBossPngs3": ["Map/button_purple", "Map/button_crimson"],
             "Golds": ["Icons/coin", "Icons/coin", "Icons/coin", "Icons/coin"],
             "SeasonVfxs": ["Prefabs/UI/selectLevel/SeasonCollectVfx", "Prefabs/UI/selectLevel/SeasonCollectVfx"]},
        ],
        "children": [
            node("map", [rect(stretch=True)], [
                node("bg1", [rect(stretch=True)], backgrounds),
                node("bg2", [rect(stretch=True)], [decoration(k) for k in range(17)]),
                node("decorates", [rect(stretch=True)]),
                scroll,
            ]),
            node("Content", [rect(stretch=True)], [
                top,
                start,
                node("UI1", [rect(stretch=True)], [
                    node("u2", [rect(stretch=True)], [left, right]),
                    node("u1", [rect(stretch=True)], [
                        season_block()]),
                ]),
            ]),
            node("Content2", [rect(stretch=True)], [
                node("btn_bag", [rect(anchorMin=[0, 0], anchorMax=[0, 0], sizeDelta=[160, 164],
                                      anchoredPosition=[140, 500]), image("Map/side_btn", raycastTarget=True), button()],
                     [node("icon", [rect(sizeDelta=[110, 110], anchoredPosition=[0, 4]), image("Map/icon_bag")])]),
            ]),
            node("stars", [rect(stretch=True)], [
                node("star", [rect(sizeDelta=[80, 80]), image("Icons/star")], active=False)]),
            # The picture of a held treasure-map reel that flies to the side bar and becomes the
            # zone's button; copies of it fly, the template stays hidden.
            node("Reel", [rect(stretch=True)], [
                node("0", [rect(sizeDelta=[200, 200])], [
                    node("bg", [rect(sizeDelta=[250, 250]), image("UI/glow")]),
                    node("vfx1", [rect(sizeDelta=[320, 320]), image("UI/glow", color="#ffffff80")]),
                    node("icon", [rect(sizeDelta=[160, 160]), image("Map/icon_reel")]),
                ], active=False)]),
        ],
    }


# ---- the paged map: pages are drawn 2048 wide (the page scale is the view's width / 2048) and
# carry 16 slots from the bottom up, evenly spaced so that the path runs on across page seams.
P_W = 2048
P_SLOTS = 16
P_STEP = 480
P_H = P_SLOTS * P_STEP
P_WIND = 500
P_NODE = 300


def p_slot_pos(s):
    return P_WIND * math.sin(2 * math.pi * s / P_SLOTS), -P_H / 2 + P_STEP / 2 + s * P_STEP


def p_road(s):
    # The piece from slot s up to the next one (on the page above for slot 15); the pieces lie
    # under all the slots, so no button or marker is ever drawn over.
    return road_segment(str(s), p_slot_pos(s), p_slot_pos(s + 1), 110)


def p_level_slot(s):
    x, y = p_slot_pos(s)
    stars = [node(str(k), [rect(sizeDelta=[110, 110], anchoredPosition=[sx, sy]), image("Icons/star")], active=False)
             for k, (sx, sy) in enumerate([(-112, -10), (0, 14), (112, -10)])]
    return node(str(s), [rect(sizeDelta=[P_NODE, P_NODE], anchoredPosition=[round(x, 1), round(y, 1)])], [
        node("curSelect", [rect(sizeDelta=[480, 480]), image("Map/ring"), {"type": "CanvasGroup"}], active=False),
        node("lv", [rect(sizeDelta=[P_NODE, P_NODE]), image("Map/node", raycastTarget=True), button()], [
            node("Text", [rect(sizeDelta=[300, 200], anchoredPosition=[0, 6])] + text("1", 118, outline="#0b2f6ecc")),
        ]),
        node("boss", [rect(sizeDelta=[140, 140], anchoredPosition=[-190, 30]), image("Map/boss_hard")], active=False),
        node("giftBox", [rect(sizeDelta=[150, 100], anchoredPosition=[150, 120]), image("Chests/treasure0_body")], [
            node("Image", [rect(sizeDelta=[150, 100])] + [image("Chests/treasure0_lid")])], active=False),
        node("starts", [rect(sizeDelta=[360, 120], anchoredPosition=[0, -175])], stars),
        node("currentTip", [rect(sizeDelta=[190, 190], pivot=[0.5, 0])] + [image("Map/current_arrow")], active=False),
    ])


P_DECOS = [("Map/deco_tree", -820, -2700, 1.6), ("Map/deco_bush", 760, -2300, 1.5), ("Map/deco_rock", 820, -1300, 1.4),
           ("Map/deco_flower", -700, -600, 1.6), ("Map/deco_mushroom", -820, 300, 1.5), ("Map/deco_tree", 800, 900, 1.7),
           ("Map/deco_flower", 700, 1900, 1.4), ("Map/deco_bush", -760, 2300, 1.6), ("Map/deco_rock", -880, 3000, 1.3)]


def p_page():
    half = P_H / 2
    backgrounds = [node(str(k), [rect(sizeDelta=[P_W, half + 8], anchoredPosition=[0, (k - 0.5) * half]),
                                 image("Map/page_bg_a" if k == 0 else "Map/page_bg_b")])
                   for k in range(2)]
    decos = []
    for j, (sprite, x, y, scale) in enumerate(P_DECOS):
        w, h = DECO_SIZES[sprite]
        decos.append(node(str(j), [rect(sizeDelta=[round(w * scale * 1.9), round(h * scale * 1.9)],
                                        anchoredPosition=[x, y]), image(sprite)]))
    # Moved down by the cut top when the map starts: it then sits just above the last level.
    clouds = node("clouds", [rect(sizeDelta=[1500, 440], anchoredPosition=[0, half - 580]), image("Map/clouds")], [
        node("texts", [rect(sizeDelta=[1400, 300], anchoredPosition=[0, 0])], [
            label("Text", "New levels are coming", 80, 1400, 130, (0, 55), color="#2a5a9a", outline="#ffffffcc"),
            label("Text_time", "00:00:00", 92, 700, 130, (0, -75), color="#e8602a", outline="#ffffffcc"),
        ]),
    ], active=False)
    return node("item", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], sizeDelta=[0, P_H])], [
        node("bg", [rect(sizeDelta=[P_W, P_H])], backgrounds),
        node("decos", [rect(sizeDelta=[P_W, P_H])], decos),
        node("roads", [rect(sizeDelta=[P_W, P_H])], [p_road(s) for s in range(P_SLOTS)]),
        clouds,
        node("lvs", [rect(sizeDelta=[P_W, P_H])], [p_level_slot(s) for s in range(P_SLOTS)]),
    ], active=False)


def paged_map_screen():
    doc = map_screen()
    doc["name"] = "SelectLevel"
    panel = doc["components"][1]
    panel["btnTypePng"] = ["Map/node", "Map/node_locked"]
    panel["IconBossPngs2"] = ["Map/boss_hard", "Map/boss_super"]
    panel["GiftPngs"] = ["Chests/treasure0_body", "Chests/treasure0_lid", "Chests/treasure2_body", "Chests/treasure2_lid"]
    scroll = node("scroll", [rect(stretch=True), image("UI/white", color="#4aa040", raycastTarget=True),
                             {"type": "ScrollRect", "content": "Content", "horizontal": False, "vertical": True,
                              "movementType": "Elastic"},
                             {"type": "SuperScrollView", "itemTemplate": "item", "itemHeight": P_H, "maxItemCount": 2,
                              "itemBtnNums": P_SLOTS, "noShowlevel1": 1},
                             # A sideways drag on the map still pages the home shell.
                             {"type": "PassMouseEvent"}], [
        node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, P_H])]),
        p_page(),
    ])
    doc["children"][0] = node("map", [rect(stretch=True)], [scroll])
    return doc


def play_buttons():
    return node("plays", [rect(sizeDelta=[1100, 190], anchoredPosition=[0, -600]),
                          {"type": "HorizontalLayoutGroup", "spacing": 50, "childAlignment": "MiddleCenter",
                           "childControlWidth": False, "childControlHeight": False,
                           "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        node("btn_play", [rect(sizeDelta=[500, 180]), image("UI/button_green", imageType="Sliced", raycastTarget=True),
                          button(), {"type": "LayoutElement", "preferredWidth": 500, "preferredHeight": 180}], [
            node("Text", [rect(sizeDelta=[440, 150], anchoredPosition=[0, 6])] + text("Play", 80, outline="#1d6410cc",
                                                                                    bestFit=True, minSize=40, maxSize=80)),
            node("bubble", [rect(sizeDelta=[110, 110], anchoredPosition=[230, 70]), image("Bubbles/bubble_blue")],
                 [label("Text", "+1", 40, 110, 60)], active=False),
        ]),
        node("btn_play2", [rect(sizeDelta=[500, 180]), image("UI/button_blue", imageType="Sliced", raycastTarget=True),
                           button(), {"type": "LayoutElement", "preferredWidth": 500, "preferredHeight": 180}], [
            node("AdPng", [rect(sizeDelta=[110, 86], anchoredPosition=[-170, 6]), image("Map/ad_icon")]),
            node("Text", [rect(sizeDelta=[320, 86], anchoredPosition=[50, 6])] + text("Play+", 72, outline="#0b2f6ecc",
                                                                                    bestFit=True, minSize=36, maxSize=72)),
            node("bubble", [rect(sizeDelta=[110, 110], anchoredPosition=[230, 70]), image("Bubbles/bubble_blue")],
                 [label("Text", "+1", 40, 110, 60)], active=False),
        ], active=False),
    ])


def rocket_slot(y):
    return node("shandian1", [rect(sizeDelta=[200, 200], anchoredPosition=[0, y]), image("Map/slot_open", raycastTarget=True),
                              button()], [
        node("icon", [rect(sizeDelta=[140, 140]), image("Map/rocket")]),
        node("Button", [rect(sizeDelta=[80, 84], anchoredPosition=[72, -66]), image("Map/badge_count")], [
            node("Text", [rect(sizeDelta=[80, 80], anchoredPosition=[0, 4])] + text("0", 44))]),
        node("tip", [rect(sizeDelta=[560, 140], anchoredPosition=[0, 190]), image("Map/tip_bubble", imageType="Sliced")], [
            node("Text", [rect(sizeDelta=[500, 110], anchoredPosition=[0, 6])] + text("", 44, outline=None,
                                                                                    bestFit=True, minSize=24, maxSize=44))],
             active=False),
    ])


def dialog(name, variant):
    goal_y = 140 if variant == 1 else 200
    children = [
        node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 0.5], sizeDelta=[940, 200],
                            anchoredPosition=[0, -10]), image("UI/title_ribbon", imageType="Sliced")], [
            node("Text", [rect(sizeDelta=[700, 150], anchoredPosition=[0, 14])] + text("Level 1", 84, outline="#7a0a14cc"))]),
        node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-50, -60]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True), button()]),
        label("Text_g1", "Goal", 60, 800, 90, (0, goal_y + 230), color="#7a4a1a", outline=None),
        node("gameGoal", [rect(sizeDelta=[300, 300], anchoredPosition=[0, goal_y]),
                          image("Map/goal_frame", imageType="Sliced")], [
            node("icon", [rect(sizeDelta=[210, 210]), image("Bubbles/bubble_blue")])]),
        label("Text_g2", "Pop the bubbles", 54, 1100, 90, (0, goal_y - 210), color="#5a3212", outline=None,
              bestFit=True, minSize=28, maxSize=54),
        node("boss", [rect(sizeDelta=[300, 120], anchoredPosition=[300, goal_y + 110])], [
            node("icon", [rect(sizeDelta=[130, 130], anchoredPosition=[-60, 0]), image("Map/boss_hard")]),
            label("Text", "!", 90, 80, 120, (60, 0), color="#e0302a", outline="#ffffffcc"),
        ], active=False),
        rocket_slot(-300 if variant == 1 else -260),
        node("shandian2", [rect(sizeDelta=[200, 200], anchoredPosition=[260, -300]), image("Map/slot_locked"), button()],
             active=False),
        node("treasureMap", [rect(sizeDelta=[900, 120], anchoredPosition=[0, -470])], [
            node("progress", [rect(stretch=True)], [
                node("progress", [rect(sizeDelta=[700, 44]), image("UI/bar_bg", imageType="Sliced"),
                                  {"type": "Slider", "fillRect": "fill", "value": 0}], [
                    node("fill", [rect(stretch=True), image("UI/bar_fill", imageType="Sliced")])]),
                node("pet", [rect(sizeDelta=[90, 90], anchoredPosition=[-350, 50]), image("Bubbles/Cover_MapPiece")]),
                node("btn_tip", [rect(sizeDelta=[80, 80], anchoredPosition=[400, 0]), image("UI/circle", color="#3a8af0",
                                                                                           raycastTarget=True), button()],
                     [label("Text", "?", 50, 80, 80)]),
                label("Text_time", "", 40, 300, 60, (0, -60), color="#5a3212", outline=None),
            ]),
            node("tip", [rect(sizeDelta=[560, 140], anchoredPosition=[200, 140]), image("Map/tip_bubble", imageType="Sliced")],
                 [label("Text", "", 40, 500, 110, outline=None)], active=False),
        ], active=False),
        play_buttons(),
    ]
    if variant == 1:
        stars = []
        for k, (x, y, s) in enumerate([(-170, -215, 130), (0, -190, 160), (170, -215, 130)]):
            stars.append(node(str(k), [rect(sizeDelta=[s, s], anchoredPosition=[x, y]), image("Map/star_empty")],
                              [node("star2", [rect(stretch=True), image("Icons/star")], active=False)]))
        children.insert(2, node("stars", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[600, 200],
                                                anchoredPosition=[0, 0])], stars))
    else:
        markers = []
        for k in range(3):
            markers.append(node("jiangli%d" % (k + 1), [rect(sizeDelta=[90, 90], anchoredPosition=[-180 + 180 * k + 90, -440])],
                                [node("icon", [rect(stretch=True), image("Map/rocket")])]))
        children += [
            node("jindus", [rect(sizeDelta=[900, 60], anchoredPosition=[0, -440]), image("UI/bar_bg", imageType="Sliced")], [
                node("jindu", [rect(stretch=True), image("UI/bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                         fillOrigin=0, fillAmount=0)])]),
        ] + markers + [
            node("show", [rect(sizeDelta=[260, 120], anchoredPosition=[240, -260])], [
                node("icon", [rect(sizeDelta=[100, 100], anchoredPosition=[-60, 0]), image("Map/rocket")]),
                label("Text", "x0", 70, 160, 110, (60, 0), color="#e8602a", outline="#ffffffcc")]),
        ]
    bg = node("bg", [rect(sizeDelta=[1300, 1560], anchoredPosition=[0, 60]), image("UI/panel", imageType="Sliced",
                                                                                   raycastTarget=True)], children)
    comp = {"type": name, "IsPopup": False,
            "BuyPngs": ["Map/badge_count", "Map/badge_check"],
            "RocketPngs": ["Map/slot_open", "Map/slot_locked"],
            "GameGoalPng": ["Bubbles/bubble_blue", "Bubbles/Collectable_Crystal", "Icons/coin", "Icons/gem"],
            "IconBossPngs": ["Map/boss_hard", "Map/boss_super"],
            "TreasureMapBoxPngs": ["Map/level_box"]}
    return {"name": name, "components": [rect(stretch=True), image(None, color="#000000a8", raycastTarget=True), comp],
            "children": [bg]}


def season_collect_vfx():
    # The glow that marks the won level while its items fly to the season bar.
    return node("SeasonCollectVfx", [rect(sizeDelta=[340, 340]), image("UI/glow", color="#ffe27ad0")])


def write(name, doc):
    write_template(os.path.join(ROOT, name + ".json"), doc, compact=True)


if __name__ == "__main__":
    write("SelectLevel2", map_screen())
    write("SelectLevel", paged_map_screen())
    write("LevelPlayPanel1", dialog("LevelPlayPanel1", 1))
    write("LevelPlayPanel2", dialog("LevelPlayPanel2", 2))
    write("SeasonCollectVfx", season_collect_vfx())

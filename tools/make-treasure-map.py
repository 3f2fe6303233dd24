#!/usr/bin/env python3
"""Writes the treasure map panel (Prefabs/UI/TreasureMap/TreasureMapPanel.json) and its art
(Sprites/TreasureMap/*.svg): the parchment with its two explorer paths, the jigsaw's slot and
piece, the fragment bag, the hourglass and the path marks; the explorer and his dog are
figures of tools/fx_rigs.py.

    tools/make-treasure-map.py
"""
import os

from fx_rigs import rig_node
from svg_art import svg, write_text
from ui_nodes import write_template, rect, image, text, node, label

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
ART = os.path.join(ROOT, "Sprites", "TreasureMap")

MAP_SIZE = 1200          # the map picture in canvas units; the SVGs are drawn at half of it
MAP_Y = 300              # the map's centre in the content root
SLOT = 200               # 6 x 6 slots over the map
BROWN = "#5a3212"

# The explorer's two walks across the map (canvas units from the map's centre, y up).
PATHS = [
    [(-420, -430), (-250, -300), (-300, -80), (-80, 40), (100, -60), (260, 120), (180, 320), (380, 420)],
    [(420, -430), (200, -320), (300, -100), (60, -20), (-160, 120), (-320, 260), (-150, 380), (-380, 420)],
]


def svg_point(p):
    return 300 + p[0] / 2, 300 - p[1] / 2


def catmull_rom(points, steps=10):
    pts = [points[0]] + points + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                                    (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2)))
    out.append(points[-1])
    return out


# ---------------------------------------------------------------- art

def parchment():
    defs = ('    <linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#fbeccb"/><stop offset="1" stop-color="#e6c68a"/></linearGradient>\n'
            '    <radialGradient id="sea" cx="0.5" cy="0.5" r="0.6">\n'
            '      <stop offset="0" stop-color="#bfe3e6"/><stop offset="1" stop-color="#8cc7d0"/></radialGradient>\n'
            '    <linearGradient id="land" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#b6d77a"/><stop offset="1" stop-color="#7fae4a"/></linearGradient>\n')
    edge = ("M18 30 Q60 12 110 24 T210 20 T320 26 T430 18 T540 24 Q588 20 584 64 Q594 130 580 200 T586 330 "
            "T578 460 Q590 560 560 580 Q500 592 430 578 T300 584 T170 576 T60 586 Q16 588 20 540 Q8 470 22 400 "
            "T14 270 T24 140 Q12 60 18 30 Z")
    body = [f'  <path d="{edge}" fill="#8a5a2b"/>',
            f'  <path d="{edge}" fill="url(#paper)" transform="translate(300 300) scale(0.965) translate(-300 -300)"/>',
            '  <path d="M70 90 Q150 60 260 90 Q330 70 420 100 Q520 90 530 180 Q560 300 520 420 Q540 520 430 520 '
            'Q320 550 220 520 Q110 540 80 440 Q40 330 76 220 Q50 130 70 90 Z" fill="url(#sea)" stroke="#6aa7b2" '
            'stroke-width="4"/>',
            '  <path d="M110 150 Q170 110 240 140 Q300 130 330 190 Q360 260 300 300 Q320 380 250 420 Q170 460 130 400 '
            'Q90 340 120 280 Q80 210 110 150 Z" fill="url(#land)" stroke="#5c7f2e" stroke-width="5"/>',
            '  <path d="M340 330 Q400 300 460 330 Q500 380 470 440 Q420 480 370 450 Q330 400 340 330 Z" '
            'fill="url(#land)" stroke="#5c7f2e" stroke-width="5"/>',
            '  <path d="M380 120 Q430 100 480 130 Q500 170 470 200 Q420 220 390 190 Q365 160 380 120 Z" '
            'fill="url(#land)" stroke="#5c7f2e" stroke-width="5"/>']
    for x, y in [(180, 220), (220, 190), (250, 330), (420, 380)]:
        body.append(f'  <path d="M{x - 26} {y + 18} L{x} {y - 24} L{x + 26} {y + 18} Z" fill="#a08562" stroke="#5e4426" '
                    f'stroke-width="4" stroke-linejoin="round"/>')
        body.append(f'  <path d="M{x - 9} {y - 10} L{x} {y - 24} L{x + 9} {y - 10} Z" fill="#ffffff"/>')
    for x, y in [(160, 330), (300, 240), (450, 160), (400, 420)]:
        body.append(f'  <circle cx="{x}" cy="{y}" r="14" fill="#3f8a3a" stroke="#24561f" stroke-width="3"/>')
        body.append(f'  <rect x="{x - 3}" y="{y + 10}" width="6" height="12" fill="#6b4a22"/>')
    # the compass rose in a corner
    body.append('  <g transform="translate(520 520)"><circle r="34" fill="#fbeccb" stroke="#8a5a2b" stroke-width="4"/>'
                '<path d="M0 -30 L8 0 L0 30 L-8 0 Z" fill="#c0392b"/><path d="M-30 0 L0 -8 L30 0 L0 8 Z" fill="#8a5a2b"/>'
                '</g>')
    return svg(600, 600, "\n".join(body) + "\n", defs)


def path_line(points):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in (svg_point(p) for p in catmull_rom(points)))
    body = (f'  <polyline points="{pts}" fill="none" stroke="#fff4d8" stroke-width="13" stroke-linecap="round" '
            f'stroke-linejoin="round" stroke-opacity="0.8"/>\n'
            f'  <polyline points="{pts}" fill="none" stroke="#b0301f" stroke-width="7" stroke-linecap="round" '
            f'stroke-linejoin="round" stroke-dasharray="14 12"/>\n')
    return svg(600, 600, body)


def slot():
    # drawn white: the panel tints an empty slot brown
    return svg(128, 128, '  <rect x="1" y="1" width="126" height="126" rx="10" fill="#ffffff"/>\n'
                         '  <rect x="9" y="9" width="110" height="110" rx="8" fill="none" stroke="#000000" '
                         'stroke-opacity="0.18" stroke-width="5"/>\n'
                         '  <circle cx="64" cy="64" r="16" fill="#000000" fill-opacity="0.12"/>\n')


def piece():
    # a laid piece lets the map show through its gilded edge
    defs = ('    <linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">\n'
            '      <stop offset="0" stop-color="#fff2a8"/><stop offset="1" stop-color="#d79a22"/></linearGradient>\n')
    return svg(128, 128, '  <rect x="4" y="4" width="120" height="120" rx="14" fill="#fff6d8" fill-opacity="0.08" '
                         'stroke="url(#gold)" stroke-width="6"/>\n'
                         '  <path d="M14 20 Q30 10 50 12" fill="none" stroke="#ffffff" stroke-opacity="0.7" '
                         'stroke-width="5" stroke-linecap="round"/>\n', defs)


def flying_piece():
    defs = ('    <linearGradient id="p" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#fbeccb"/><stop offset="1" stop-color="#dcb36a"/></linearGradient>\n')
    return svg(128, 128, '  <path d="M14 30 L50 30 Q48 12 64 12 Q80 12 78 30 L114 30 L114 66 Q98 64 98 80 Q98 96 114 94 '
                         'L114 118 L14 118 L14 94 Q30 96 30 80 Q30 64 14 66 Z" fill="url(#p)" stroke="#8a5a2b" '
                         'stroke-width="6" stroke-linejoin="round"/>\n'
                         '  <path d="M40 70 Q60 56 86 78" fill="none" stroke="#b0301f" stroke-width="5" '
                         'stroke-dasharray="7 6"/>\n', defs)


def bag():
    defs = ('    <linearGradient id="cloth" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#c98a4a"/><stop offset="1" stop-color="#8a5226"/></linearGradient>\n')
    body = ('  <path d="M60 92 Q24 140 28 190 Q34 236 128 238 Q222 236 228 190 Q232 140 196 92 Z" fill="url(#cloth)" '
            'stroke="#4e2a10" stroke-width="8" stroke-linejoin="round"/>\n'
            '  <path d="M70 60 L100 92 L156 92 L186 60 Q128 76 70 60 Z" fill="#b87a3e" stroke="#4e2a10" stroke-width="8" '
            'stroke-linejoin="round"/>\n'
            '  <rect x="88" y="84" width="80" height="18" rx="9" fill="#e0b040" stroke="#4e2a10" stroke-width="6"/>\n'
            '  <path d="M96 40 L150 30 L160 70 L106 80 Z" fill="#fbeccb" stroke="#8a5a2b" stroke-width="6"/>\n'
            '  <path d="M70 140 Q100 124 120 150" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="10" '
            'stroke-linecap="round"/>\n')
    return svg(256, 256, body, defs)


def hourglass():
    body = ('  <rect x="20" y="10" width="176" height="26" rx="12" fill="#a8641e" stroke="#4e2a10" stroke-width="6"/>\n'
            '  <rect x="20" y="284" width="176" height="26" rx="12" fill="#a8641e" stroke="#4e2a10" stroke-width="6"/>\n'
            '  <path d="M44 36 Q44 130 100 160 Q44 190 44 284 L172 284 Q172 190 116 160 Q172 130 172 36 Z" '
            'fill="#dff4ff" fill-opacity="0.35" stroke="#4e2a10" stroke-width="6"/>\n'
            '  <path d="M60 50 Q62 100 84 124" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>\n')
    return svg(216, 320, body)


def sand(w, h, shape):
    return svg(w, h, f'  <path d="{shape}" fill="#f2c14e" stroke="#b07a18" stroke-width="3"/>\n')


def flag():
    return svg(128, 128, '  <rect x="34" y="16" width="8" height="100" rx="4" fill="#6b4a22"/>\n'
                         '  <path d="M42 18 L104 34 L42 56 Z" fill="#2e9a4a" stroke="#145a26" stroke-width="5" '
                         'stroke-linejoin="round"/>\n'
                         '  <ellipse cx="38" cy="116" rx="26" ry="8" fill="#000000" fill-opacity="0.25"/>\n')


def xmark():
    return svg(128, 128, '  <path d="M28 28 L100 100 M100 28 L28 100" stroke="#fff4d8" stroke-width="28" '
                         'stroke-linecap="round"/>\n'
                         '  <path d="M28 28 L100 100 M100 28 L28 100" stroke="#c0392b" stroke-width="16" '
                         'stroke-linecap="round"/>\n')


def shadow():
    return svg(256, 64, '  <ellipse cx="128" cy="32" rx="124" ry="28" fill="#000000" fill-opacity="0.35"/>\n')


def write_art():
    art = {"parchment": parchment(), "path0": path_line(PATHS[0]), "path1": path_line(PATHS[1]), "slot": slot(),
           "piece": piece(), "piece_fly": flying_piece(), "bag": bag(),
           "hourglass": hourglass(), "sand_top": sand(120, 100, "M4 4 L116 4 Q112 60 60 96 Q8 60 4 4 Z"),
           "sand_bottom": sand(120, 90, "M4 86 Q10 30 60 8 Q110 30 116 86 Z"),
           "sand_line": sand(12, 120, "M3 0 L9 0 L9 120 L3 120 Z"), "flag": flag(), "xmark": xmark(),
           "shadow": shadow()}
    for name, body in art.items():
        write_text(os.path.join(ART, name + ".svg"), body)


# ---------------------------------------------------------------- the template

def button(name, sprite, w, h, pos, children, group=False):
    comps = [rect(sizeDelta=[w, h], anchoredPosition=list(pos)), image(sprite, imageType="Sliced", raycastTarget=True),
             {"type": "Button", "transition": "Scale"}]
    if group:
        comps.append({"type": "CanvasGroup"})
    return node(name, comps, children)


def pic(name, sprite, w, h, pos=(0, 0), active=True, **kw):
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos)), image(sprite, **kw)], active=active)


def fit(name, value, size, w, h, pos=(0, 0), **kw):
    kw.setdefault("bestFit", True)
    kw.setdefault("minSize", size // 2)
    kw.setdefault("maxSize", size)
    return label(name, value, size, w, h, pos, **kw)


def counter(pos):
    # the pieces in the bag, on a small bag
    return node("curNums", [rect(sizeDelta=[150, 150], anchoredPosition=list(pos))], [
        pic("icon", "TreasureMap/bag", 150, 150, preserveAspect=True),
        fit("Text", "0", 56, 120, 70, (0, -40), outline="#4e2a10")])


def map_layers():
    # Everything over the map picture shares its square: the paths, the slots, the glow.
    def stretch_node(name, comps=None, children=None, active=True):
        return node(name, [rect(sizeDelta=[MAP_SIZE, MAP_SIZE], anchoredPosition=[0, MAP_Y])] + (comps or []),
                    children, active)

    maps = [node(str(i), [rect(stretch=True)], [
        pic("start", "TreasureMap/flag", 130, 130, path[0]),
        pic("end", "TreasureMap/xmark", 150, 150, path[-1])]) for i, path in enumerate(PATHS)]
    lines = [node(str(i), [rect(stretch=True), image(f"TreasureMap/path{i}")]) for i in range(len(PATHS))]
    waypoints = [node(str(i), [rect(stretch=True)], [node(str(k), [rect(sizeDelta=[10, 10], anchoredPosition=list(p))])
                                                      for k, p in enumerate(path)]) for i, path in enumerate(PATHS)]
    go_path = stretch_node("GoPath", children=[
        node("maps", [rect(stretch=True)], maps),
        node("paths", [rect(stretch=True)], [node("line", [rect(stretch=True)], lines),
                                              node("path_UI", [rect(stretch=True)], waypoints)]),
        # The explorer walks, runs and digs as his dog on the bar does.
        node("npc", [rect(sizeDelta=[170, 170], anchoredPosition=list(PATHS[0][0]))], [
            rig_node("icon", "TreasureExplorer", 190, (0, 70), skeleton={})], active=False),
    ])
    slots = []
    for i in range(36):
        r, c = divmod(i, 6)
        slots.append(node(str(i), [rect(sizeDelta=[SLOT + 6, SLOT + 6],
                                        anchoredPosition=[-500 + SLOT * c, 500 - SLOT * r]),
                                   image("TreasureMap/slot", color="#7a4c1b")]))
    items = node("items", [rect(sizeDelta=[MAP_SIZE, MAP_SIZE], anchoredPosition=[0, MAP_Y])],
                 [node("36", [rect(stretch=True)], slots)])
    light = stretch_node("light", [image("UI/glow", color="#fff2a0"), {"type": "CanvasGroup"}], active=False)
    return go_path, items, light


def explore_group():
    return node("explore", [rect(stretch=True)], [
        fit("Text", "", 60, 1200, 100, (0, -520), color=BROWN, outline=None),
        pic("bag", "TreasureMap/bag", 260, 260, (-480, -770), preserveAspect=True),
        node("curNums", [rect(sizeDelta=[110, 110], anchoredPosition=[-380, -680]), image("Map/badge_count")], [
            fit("Text", "0", 56, 90, 70, (0, 2))]),
        button("btn_explore", "UI/button_green", 600, 200, (60, -770), [
            fit("Text", "", 72, 380, 130, (-60, 10), outline="#1d5a14cc"),
            pic("icon", "TreasureMap/piece_fly", 80, 80, (190, 20), preserveAspect=True),
            fit("Text_nums", "36", 44, 120, 60, (190, -40), outline="#1d5a14cc")], group=True),
    ], active=False)


def speed_up_group():
    bar = node("progress", [rect(sizeDelta=[1000, 150], anchoredPosition=[0, -660])], [
        node("progress", [rect(sizeDelta=[800, 56], anchoredPosition=[-40, 0]), image("UI/bar_bg", imageType="Sliced"),
                          {"type": "Slider", "fillRect": "fill", "value": 0}], [
            node("fill", [rect(stretch=True), image("UI/bar_fill", imageType="Sliced")])]),
        rig_node("pet", "TreasurePet", 130, (-440, 70), skeleton={}, active=False),
        node("btn_tip", [rect(sizeDelta=[100, 100], anchoredPosition=[440, 0]),
                         image("UI/circle", color="#3a8af0", raycastTarget=True), {"type": "Button", "transition": "Scale"}],
             [label("Text", "?", 60, 100, 100)]),
        fit("Text_time", "", 52, 500, 70, (-40, -80), color=BROWN, outline=None),
    ])
    return node("speedUp", [rect(stretch=True)], [
        fit("Text", "", 56, 1200, 100, (0, -496), color=BROWN, outline=None),
        bar,
        button("btn_speedUp", "UI/button_yellow", 560, 190, (0, -880), [
            fit("Text", "", 68, 480, 130, (0, 8), outline="#7a4a0acc")], group=True),
        counter((-520, -880)),
        node("tip", [rect(sizeDelta=[760, 170], anchoredPosition=[180, -470]), image("Map/tip_bubble", imageType="Sliced")],
             [fit("Text", "", 48, 700, 130, (0, 8), color=BROWN, outline=None)], active=False),
    ], active=False)


def receive_group():
    s1 = node("s1", [rect(sizeDelta=[MAP_SIZE, MAP_SIZE], anchoredPosition=[0, MAP_Y]), {"type": "CanvasGroup"}], [
        pic("guang", "UI/glow", 1000, 1000, (0, 20), color="#fff2a0"),
        pic("shadow", "TreasureMap/shadow", 520, 130, (0, -220)),
        # The same skeleton chest the reward panel opens, one skin per chest picture.
        node("spineBox", [rect(sizeDelta=[520, 520]), {"type": "CanvasGroup"},
                          {"type": "BoxSkeleton", "initialSkin": "a_1",
                           "bodySkins": [f"Chests/treasure{k}_body" for k in range(3)],
                           "lidSkins": [f"Chests/treasure{k}_lid" for k in range(3)]}], [
            pic("shine", "Rewards/rays", 760, 760, (0, 60), color="#fff2b0d0"),
            pic("body", "Chests/treasure0_body", 480, 320, (0, -60)),
            pic("lid", "Chests/treasure0_lid", 512, 224, (0, 150))]),
        node("Chest", [rect(sizeDelta=[560, 560])], [
            node("btn_box", [rect(stretch=True), image("UI/white", color="#ffffff00", raycastTarget=True),
                             {"type": "Button", "transition": "None"}])]),
    ])
    return node("receive", [rect(stretch=True)], [
        s1,
        button("btn_receive", "UI/button_green", 600, 200, (0, -770), [
            fit("Text", "", 76, 520, 140, (0, 8), outline="#1d5a14cc")], group=True),
        counter((-520, -770)),
    ], active=False)


def excavate_group():
    glass = node("hourglass", [rect(sizeDelta=[216, 320], anchoredPosition=[0, MAP_Y + 60])], [
        pic("frame", "TreasureMap/hourglass", 216, 320),
        node("sand_top", [rect(sizeDelta=[120, 100], anchoredPosition=[0, 70]),
                          image("TreasureMap/sand_top", imageType="Filled", fillMethod="Vertical")]),
        pic("sand_line", "TreasureMap/sand_line", 10, 120, (0, -42)),
        node("sand_bottom", [rect(sizeDelta=[120, 90], anchoredPosition=[0, -80]), {"type": "RectMask2D"}], [
            pic("sand1", "TreasureMap/sand_bottom", 120, 90, (0, -84))]),
    ])
    return node("excavate", [rect(stretch=True)], [
        glass,
        pic("bubble", "UI/panel", 700, 120, (0, MAP_Y - 530), imageType="Sliced"),
        fit("Text", "", 52, 640, 90, (0, MAP_Y - 530), color=BROWN, outline=None),
        fit("Text_time", "", 60, 420, 90, (0, MAP_Y - 160), outline="#4e2a10"),
    ], active=False)


def speed_up_select():
    # a dialog over the map: the shade keeps the taps off what is under it
    return node("speedUpSelect", [rect(sizeDelta=[1100, 760], anchoredPosition=[0, -100])], [
        node("shade", [rect(sizeDelta=[4000, 6000]), image(color="#000000a0", raycastTarget=True)]),
        node("frame", [rect(stretch=True), image("UI/panel", imageType="Sliced", raycastTarget=True)]),
        pic("icon", "TreasureMap/hourglass", 150, 222, (0, 210), preserveAspect=True),
        fit("Text", "", 56, 960, 140, (0, 10), color=BROWN, outline=None),
        node("btns", [rect(sizeDelta=[1000, 220], anchoredPosition=[0, -200])], [
            button("btn_ad", "UI/button_yellow", 560, 200, (0, 0), [
                fit("Text", "", 64, 480, 120, (0, 8), outline="#7a4a0acc")], group=True),
            button("btn_diamonds", "UI/button_green", 600, 200, (0, 0), [
                fit("Text", "", 64, 340, 120, (-90, 8), outline="#1d5a14cc"),
                pic("gem", "Icons/gem", 80, 80, (150, 8), preserveAspect=True),
                fit("Text_nums", "0", 64, 110, 100, (235, 8), outline="#1d5a14cc")], group=True),
        ]),
        node("btn_close", [rect(sizeDelta=[140, 140], anchoredPosition=[500, 330]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}]),
    ], active=False)


def panel():
    go_path, items, light = map_layers()
    s2 = node("s2", [rect(sizeDelta=[1440, 2400], anchoredPosition=[0, -60])], [
        node("frame", [rect(sizeDelta=[MAP_SIZE + 110, MAP_SIZE + 110], anchoredPosition=[0, MAP_Y]),
                       image("UI/panel", imageType="Sliced", raycastTarget=True)]),
        node("map", [rect(sizeDelta=[MAP_SIZE, MAP_SIZE], anchoredPosition=[0, MAP_Y]), image("TreasureMap/parchment")]),
        go_path, items, light,
        node("board", [rect(sizeDelta=[1360, 640], anchoredPosition=[0, -680]), image("UI/panel", imageType="Sliced")]),
        node("tip", [rect(sizeDelta=[700, 120], anchoredPosition=[0, MAP_Y - 530])], [
            node("exploring", [rect(stretch=True), image("UI/panel", imageType="Sliced")], [
                fit("Text", "", 52, 640, 90, (0, 0), color=BROWN, outline=None)])], active=False),
        node("needNums", [rect(sizeDelta=[600, 120], anchoredPosition=[0, -420])], [
            pic("icon", "TreasureMap/piece_fly", 110, 110, (-150, 0), preserveAspect=True),
            node("Text", [rect(sizeDelta=[300, 110], anchoredPosition=[60, 0])] +
                 text("0/36", 72, color=BROWN, outline=None, richText=True))]),
        node("mask1", [rect(sizeDelta=[MAP_SIZE, MAP_SIZE], anchoredPosition=[0, MAP_Y]),
                       image(color="#2a1404c0")], active=False),
        node("show", [rect(stretch=True)], [explore_group(), speed_up_group(), receive_group(), excavate_group()]),
        node("fragments", [rect(sizeDelta=[10, 10], anchoredPosition=[-480, -770])], [
            pic("0", "TreasureMap/piece_fly", SLOT, SLOT, active=False)]),
        node("title", [rect(sizeDelta=[1000, 210], anchoredPosition=[0, 1110]), image("UI/title_ribbon", imageType="Sliced")],
             [fit("Text", "", 84, 760, 150, (0, 14), outline="#7a0a14cc")]),
        node("btn_close", [rect(sizeDelta=[150, 150], anchoredPosition=[640, 1110]),
                           image("Icons/close", preserveAspect=True, raycastTarget=True),
                           {"type": "Button", "transition": "Scale"}]),
        speed_up_select(),
    ])
    return node("TreasureMapPanel", [rect(stretch=True), image(color="#000000c0", raycastTarget=True),
                                     {"type": "TreasureMapPanel",
                                      "FragmentPngs": ["TreasureMap/slot", "TreasureMap/piece"]}],
                [node("bg", [rect(stretch=True)], [s2])])


def main():
    write_art()
    write_template(os.path.join(ROOT, "Prefabs/UI/TreasureMap/TreasureMapPanel.json"), panel(), indent=2)


if __name__ == "__main__":
    main()

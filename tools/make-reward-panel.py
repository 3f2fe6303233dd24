#!/usr/bin/env python3
"""Writes the reward panel's template (Prefabs/UI/reward/RewardPanel.json) and the pictures it
adds to the game's art (Sprites/Rewards/*.svg): the hammer, the six avatar and booster fragments,
the gift box, the light rays behind a reward and the ad badge of the extra slot.

    tools/make-reward-panel.py
"""
import os

from svg_art import svg, write_text
from ui_nodes import write_template, rect, image, text, node, label

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

# Reward pictures by kind code 0..18 (the panel's own list: the map has no game UI to lend one).
KIND_ICONS = ["Icons/coin", "Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind",
              "Icons/booster_fire", "Map/rocket", "Rewards/hammer", "Icons/gem", "Bubbles/Cover_MapPiece",
              "Home/avatar_frame", "Icons/star", "Rewards/fragment_light", "Rewards/fragment_mine",
              "Rewards/fragment_wind", "Rewards/fragment_fire", "Rewards/fragment_hummer", "Rewards/fragment_head",
              "Icons/heart", "Map/icon_reel"]
BOX_TYPES = ["box", "piggyBank", "gift", "taskBox", "altarBox", "resultBox", "freeGoldBox", "treasureMap",
             "levelPassBox"]
# A drawn box gives at most twelve: gold, four boosters, the avatar or its gold, five fragments
# and the treasure map's zone.
LARGEST_ROW = 12
SLOT = 250
BROWN = "#5a3212"


# ---------------------------------------------------------------- art

def fragment(light, dark, mark):
    """A glossy puzzle piece in a booster's colours, with the booster's mark on it."""
    piece = ("M30 34 H52 C50 22 58 14 64 14 C70 14 78 22 76 34 H98 V56 C110 54 116 60 116 66 C116 72 110 78 98 76 "
             "V98 H30 Z")
    defs = (f'    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>\n')
    body = (f'  <path d="{piece}" transform="translate(0 6)" fill="#00000055"/>\n'
            f'  <path d="{piece}" fill="{dark}" stroke="#3a1c08" stroke-width="5" stroke-linejoin="round"/>\n'
            f'  <path d="{piece}" fill="url(#g)" transform="translate(4 3) scale(0.94)"/>\n'
            f'{mark}'
            '  <ellipse cx="48" cy="46" rx="14" ry="7" fill="#ffffff" fill-opacity="0.6"/>\n')
    return svg(128, 128, body, defs)


FRAGMENTS = {
    "light": ("#fff6a0", "#f0a400", '  <circle cx="64" cy="66" r="14" fill="#fffbe0"/>\n'),
    "mine": ("#d9b3ff", "#7a2fd0", '  <path d="M70 44 L54 68 H66 L58 90 L78 62 H66 Z" fill="#fff3a0"/>\n'),
    "wind": ("#b8f4ff", "#1c9cc8", '  <path d="M44 58 H76 C86 58 86 46 78 46 M44 72 H84 C94 72 94 86 84 86" '
                                   'fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>\n'),
    "fire": ("#ffb27a", "#d8341a", '  <path d="M64 44 C76 58 82 66 78 78 C75 88 53 88 50 78 C47 68 56 64 58 54 '
                                   'C62 60 64 62 64 44 Z" fill="#ffe27a"/>\n'),
    "hummer": ("#e8c08a", "#8a5222", '  <rect x="50" y="50" width="30" height="16" rx="4" fill="#d0d8e0"/>'
                                     '<rect x="61" y="64" width="8" height="26" rx="3" fill="#fff1d0"/>\n'),
    "head": ("#ffc4dc", "#d84a86", '  <circle cx="64" cy="60" r="11" fill="#fff1f6"/>'
                                   '<path d="M46 88 C48 72 80 72 82 88 Z" fill="#fff1f6"/>\n'),
}


def hammer():
    defs = ('    <linearGradient id="h" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#eef3f8"/>'
            '<stop offset="1" stop-color="#8796a8"/></linearGradient>\n'
            '    <linearGradient id="w" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#f0b46a"/>'
            '<stop offset="1" stop-color="#a4602a"/></linearGradient>\n')
    body = ('  <rect x="56" y="44" width="18" height="76" rx="8" fill="#5a3212"/>\n'
            '  <rect x="59" y="46" width="12" height="70" rx="6" fill="url(#w)"/>\n'
            '  <rect x="20" y="14" width="88" height="40" rx="12" fill="#3a4452"/>\n'
            '  <rect x="23" y="17" width="82" height="33" rx="10" fill="url(#h)"/>\n'
            '  <rect x="30" y="21" width="40" height="8" rx="4" fill="#ffffff" fill-opacity="0.8"/>\n')
    return svg(128, 128, body, defs)


def gift_body():
    defs = ('    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff8a9a"/>'
            '<stop offset="1" stop-color="#c41a3a"/></linearGradient>\n')
    body = ('  <ellipse cx="100" cy="186" rx="80" ry="12" fill="#000000" fill-opacity="0.25"/>\n'
            '  <rect x="22" y="40" width="156" height="142" rx="16" fill="#7a0a1e"/>\n'
            '  <rect x="26" y="40" width="148" height="134" rx="14" fill="url(#g)"/>\n'
            '  <rect x="86" y="40" width="28" height="142" fill="#ffd23a" stroke="#b87a00" stroke-width="3"/>\n'
            '  <rect x="36" y="52" width="40" height="10" rx="5" fill="#ffffff" fill-opacity="0.5"/>\n')
    return svg(200, 200, body, defs)


def gift_lid():
    defs = ('    <linearGradient id="l" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffa8b4"/>'
            '<stop offset="1" stop-color="#e0304c"/></linearGradient>\n')
    body = ('  <path d="M100 46 C70 6 34 14 48 36 C56 46 80 46 100 46 Z M100 46 C130 6 166 14 152 36 C144 46 120 46 100 46 Z" '
            'fill="#ffd23a" stroke="#b87a00" stroke-width="5"/>\n'
            '  <rect x="8" y="44" width="184" height="48" rx="12" fill="#7a0a1e"/>\n'
            '  <rect x="10" y="44" width="180" height="42" rx="11" fill="url(#l)"/>\n'
            '  <rect x="84" y="44" width="32" height="46" fill="#ffd23a" stroke="#b87a00" stroke-width="3"/>\n'
            '  <rect x="22" y="52" width="50" height="9" rx="4" fill="#ffffff" fill-opacity="0.6"/>\n')
    return svg(200, 100, body, defs)


def rays():
    import math
    parts = []
    for k in range(12):
        a0, a1 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
        x0, y0 = 256 + 250 * math.sin(a0), 256 - 250 * math.cos(a0)
        x1, y1 = 256 + 250 * math.sin(a1), 256 - 250 * math.cos(a1)
        parts.append(f"M256 256 L{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f} Z")
    defs = ('    <radialGradient id="r" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6c0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffd040" stop-opacity="0"/></radialGradient>\n')
    body = f'  <path d="{" ".join(parts)}" fill="url(#r)"/>\n  <circle cx="256" cy="256" r="90" fill="url(#r)"/>\n'
    return svg(512, 512, body, defs)


def sparkle():
    body = ('  <path d="M64 6 L74 54 L122 64 L74 74 L64 122 L54 74 L6 64 L54 54 Z" fill="#fff8c8" stroke="#ffb400" '
            'stroke-width="3" stroke-linejoin="round"/>\n'
            '  <circle cx="64" cy="64" r="10" fill="#ffffff"/>\n')
    return svg(128, 128, body)


def reel():
    defs = ('    <linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff4d8"/>'
            '<stop offset="1" stop-color="#e8c890"/></linearGradient>\n')
    body = ('  <rect x="14" y="26" width="100" height="76" rx="8" fill="#8a5222"/>\n'
            '  <rect x="18" y="28" width="92" height="70" rx="6" fill="url(#p)"/>\n'
            '  <path d="M30 80 C44 60 56 88 70 64 S 92 54 98 44" fill="none" stroke="#c0392b" stroke-width="5" '
            'stroke-dasharray="8 6" stroke-linecap="round"/>\n'
            '  <path d="M90 36 L102 48 M102 36 L90 48" stroke="#c0392b" stroke-width="6" stroke-linecap="round"/>\n'
            '  <rect x="8" y="18" width="14" height="92" rx="7" fill="#6a3a14"/>\n'
            '  <rect x="106" y="18" width="14" height="92" rx="7" fill="#6a3a14"/>\n')
    return svg(128, 128, body, defs)


def write_art():
    out = lambda name, doc: write_text(os.path.join(ROOT, "Sprites", "Rewards", name + ".svg"), doc)
    for name, (light, dark, mark) in FRAGMENTS.items():
        out("fragment_" + name, fragment(light, dark, mark))
    out("hammer", hammer())
    out("gift_body", gift_body())
    out("gift_lid", gift_lid())
    out("rays", rays())
    out("sparkle", sparkle())
    out("reel", reel())


# ---------------------------------------------------------------- template

def hidden(n):
    n["active"] = False
    return n


def button(name, sprite, w, h, pos, children, active=True):
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos)), image(sprite, imageType="Sliced", raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}], children, active)


def texts(value, w, extra=None):
    return node("texts", [rect(sizeDelta=[w, 120])], [label("Text", value, 58, w, 110, bestFit=True, minSize=30, maxSize=58)]
                + (extra or []))


def slot(i, x, y):
    head = node("head", [rect(sizeDelta=[150, 150]), image("Home/head_0", preserveAspect=True)], active=False)
    return node(f"s{i}", [rect(sizeDelta=[SLOT, SLOT], anchoredPosition=[x, y])], [
        node("frame", [rect(sizeDelta=[SLOT - 10, SLOT - 10]), image("UI/item_bg", imageType="Sliced")]),
        node("icon", [rect(sizeDelta=[170, 170], anchoredPosition=[0, 14]), image("Icons/coin", preserveAspect=True)], [head]),
        node("icon2", [rect(sizeDelta=[170, 170], anchoredPosition=[0, 14])], active=False),
        label("Text", "+0", 60, SLOT + 40, 80, (0, -SLOT // 2 - 10), color=BROWN, outline=None,
              bestFit=True, minSize=30, maxSize=60),
    ])


def row(n):
    """Slots of a row group: one line of up to four, two lines of up to eight, else three lines
    of four drawn a little smaller."""
    slots = []
    lines = 1 if n <= 4 else 2 if n <= 8 else 3
    per_line = -(-n // lines)
    step = SLOT + 20
    # Lines a slot and its count apart, so the lower counts clear the chest under the row.
    tops = {1: [0], 2: [165, -165], 3: [350, 0, -350]}[lines]
    for i in range(n):
        line, col = divmod(i, per_line)
        count = min(per_line, n - line * per_line)
        x = (col - (count - 1) / 2) * step
        slots.append(slot(i, round(x), tops[line]))
    extra = {"scale": 0.85} if lines == 3 else {}
    return node(f"r{n}", [rect(sizeDelta=[1100, 600], **extra)], slots, active=False)


def reward_area():
    ad = node("reward_ad", [rect(sizeDelta=[SLOT, SLOT])], [
        node("frame", [rect(sizeDelta=[SLOT - 10, SLOT - 10]), image("UI/item_bg", imageType="Sliced", color="#fff1b8")]),
        node("icon", [rect(sizeDelta=[150, 150], anchoredPosition=[0, 20]), image("Rewards/sparkle", preserveAspect=True)]),
        button("btn_get", "UI/button_yellow", 220, 96, (0, -SLOT // 2 - 10), [
            node("ad", [rect(sizeDelta=[70, 70], anchoredPosition=[-58, 0]), image("Map/ad_icon", preserveAspect=True)]),
            label("Text", "", 44, 130, 80, (36, 0), outline="#7a4a00cc", bestFit=True, minSize=24, maxSize=44)]),
    ], active=False)
    return node("reward", [rect(sizeDelta=[1100, 600])], [row(n) for n in range(0, LARGEST_ROW + 1)] + [ad])


def chest(body, lid, y=0, skins=None):
    """The chest the shop, treasure-map and level-pass rewards open: a skeleton of body, lid and
    shine whose lid throws open as the items pop out; `skins` are its looks by grade."""
    skins = skins or [(body, lid)]
    skeleton = {"type": "BoxSkeleton", "initialSkin": "a_1",
                "bodySkins": [b for b, _ in skins], "lidSkins": [l for _, l in skins]}
    return node("Chest", [rect(sizeDelta=[340, 290], anchoredPosition=[0, y]), {"type": "CanvasGroup"}], [
        node("Box", [rect(sizeDelta=[340, 290])], [
            node("Main", [rect(sizeDelta=[340, 290]), skeleton], [
                node("shine", [rect(sizeDelta=[560, 560], anchoredPosition=[0, 40]), image("Rewards/rays", color="#fff2b0d0")]),
                node("body", [rect(sizeDelta=[320, 210], anchoredPosition=[0, -40]), image(body, preserveAspect=True)]),
                node("lid", [rect(sizeDelta=[340, 160], anchoredPosition=[0, 72]), image(lid, preserveAspect=True)]),
                node("OpenVFX", [rect(sizeDelta=[600, 600]), image("Rewards/rays")], active=False)])])])


SKINS = ["treasure1", "treasure2", "zone", "event"]  # a_1, b_2, c_3, d_4
MAP_SKINS = ["treasure0", "treasure1", "treasure2"]  # the map's chests TreasureMap0, 1, 2 as a_1, b_2, c_3


def spine_box(name, skins):
    return node(name, [rect(sizeDelta=[400, 340], anchoredPosition=[0, -290]),
                       {"type": "BoxSkeleton", "initialSkin": "a_1",
                        "bodySkins": [f"Chests/{k}_body" for k in skins],
                        "lidSkins": [f"Chests/{k}_lid" for k in skins]}], [
        node("shine", [rect(sizeDelta=[640, 640], anchoredPosition=[0, 60]), image("Rewards/rays", color="#fff2b0d0")]),
        node("body", [rect(sizeDelta=[360, 240], anchoredPosition=[0, -50]), image(f"Chests/{skins[0]}_body", preserveAspect=True)]),
        node("lid", [rect(sizeDelta=[380, 180], anchoredPosition=[0, 80]), image(f"Chests/{skins[0]}_lid", preserveAspect=True)]),
    ], active=False)


def chest_skeleton():
    """The treasure chest that hands its items out one by one: a skeleton of body, lid and shine
    (the level box's and the zone's chests, and the treasure map's own), the sparkle over it and
    the item that flies out."""
    spines = [spine_box("spine_box", SKINS), spine_box("spine_box_map", MAP_SKINS)]
    star = node("UIVFX_Yellowstar", [rect(sizeDelta=[260, 260]), image("Rewards/sparkle", color="#ffe680")], active=False)
    item = node("icon", [rect(sizeDelta=[SLOT, SLOT])], [
        node("icon", [rect(sizeDelta=[170, 170], anchoredPosition=[0, 14]), image("Icons/coin", preserveAspect=True)],
             [node("head", [rect(sizeDelta=[150, 150]), image("Home/head_0", preserveAspect=True)], active=False)]),
        node("icon2", [rect(sizeDelta=[170, 170], anchoredPosition=[0, 14])], active=False),
        label("Text", "+0", 60, SLOT + 40, 80, (0, -SLOT // 2 - 10), outline="#3a1c08cc", bestFit=True, minSize=30,
              maxSize=60),
    ], active=False)
    return spines + [star, item]


def rewards_holder(y):
    return node("rewards", [rect(sizeDelta=[1100, 600], anchoredPosition=[0, y])])


def effect(name):
    if name == "gift":
        kids = [node("Image", [rect(sizeDelta=[360, 360], anchoredPosition=[0, 300]), image("Rewards/gift_body", preserveAspect=True)]),
                node("top", [rect(sizeDelta=[380, 190], anchoredPosition=[0, 470]), image("Rewards/gift_lid", preserveAspect=True)]),
                rewards_holder(-150)]
    elif name == "taskBox":
        kids = [node("box", [rect(sizeDelta=[380, 250], anchoredPosition=[0, 250]), image("Chests/treasure0_body", preserveAspect=True)]),
                node("box2", [rect(sizeDelta=[400, 190], anchoredPosition=[0, 410]), image("Chests/treasure0_lid", preserveAspect=True)]),
                rewards_holder(-150)]
    elif name == "freeGoldBox":
        kids = [node("Image", [rect(sizeDelta=[300, 300], anchoredPosition=[0, 300]), image("Icons/coin_pile3", preserveAspect=True)]),
                rewards_holder(-150)]
    elif name in ("box", "treasureMap", "levelPassBox"):
        art = {"box": ("Chests/sign_body", "Chests/sign_lid"), "treasureMap": ("Chests/treasure1_body", "Chests/treasure1_lid"),
               "levelPassBox": ("Chests/levelpass_body", "Chests/levelpass_lid")}[name]
        # The treasure map's chest by its picture (TreasureMap0, 1, 2 as skins a_1, b_2, c_3), as the
        # map's chest view shows it before the claim.
        skins = [(f"Chests/treasure{k}_body", f"Chests/treasure{k}_lid") for k in range(3)] if name == "treasureMap" else None
        # The chest stands low enough that its lid, thrown open, stays clear of the counts above it.
        kids = [chest(*art, y=-370, skins=skins), rewards_holder(320)]
        if name == "treasureMap":
            kids += chest_skeleton()
    else:
        kids = [rewards_holder(0)]
    return node(name, [rect(sizeDelta=[1100, 1300])], kids, active=False)


def result(name):
    kids = [label("Text", "", 46, 1000, 80, (0, -640), color=BROWN, outline=None)] if name == "box" else []
    return node(name, [rect(sizeDelta=[1000, 200])], kids, active=False)


def show_area():
    collect = lambda: button("btn_collect", "UI/button_green", 420, 170, (230, 0), [texts("", 380)])
    ad_button = lambda name, value: button(name, "UI/button_yellow", 420, 170, (-230, 0), [
        node("ad", [rect(sizeDelta=[90, 90], anchoredPosition=[-150, 0]), image("Map/ad_icon", preserveAspect=True)]),
        node("texts", [rect(sizeDelta=[280, 120], anchoredPosition=[40, 0])], [
            label("Text", value, 54, 280, 110, outline="#7a4a00cc", bestFit=True, minSize=28, maxSize=54),
            node("gift", [rect(sizeDelta=[70, 70], anchoredPosition=[150, 50]), image("Rewards/sparkle", preserveAspect=True)])])])
    group = lambda name, ad_label: node(name, [rect(sizeDelta=[1000, 180], anchoredPosition=[0, -625])],
                                        [ad_button("btn_ad", ad_label), collect()], active=False)
    extra = node("extra", [rect(sizeDelta=[SLOT, SLOT], anchoredPosition=[0, 330]), {"type": "Animator"}], [
        node("rewards", [rect(sizeDelta=[SLOT, SLOT])], [slot(0, 0, 0)])], active=False)
    return node("show", [rect(sizeDelta=[1100, 1300])],
                [result(t) for t in BOX_TYPES]
                + [group("btns", ""), group("btns2", ""), group("btns3", ""),
                   hidden(label("Text", "", 46, 1000, 90, (0, -640), color=BROWN, outline=None, bestFit=True, minSize=24,
                                maxSize=46)),
                   extra])


def panel():
    bg = node("bg", [rect(sizeDelta=[1150, 1500]), {"type": "CanvasGroup"}], [
        node("Image", [rect(sizeDelta=[1150, 1400], anchoredPosition=[0, -40]), image("UI/panel", imageType="Sliced")]),
        node("vfx_light", [rect(sizeDelta=[900, 900], anchoredPosition=[0, 280]), image("Rewards/rays", color="#ffffff90")]),
        node("bgPng2", [rect(sizeDelta=[1150, 1400], anchoredPosition=[0, -40]), image("UI/panel", imageType="Sliced"),
                        {"type": "CanvasGroup"}],
             [node("glow", [rect(sizeDelta=[1100, 1100], anchoredPosition=[0, 100]), image("UI/glow", color="#ffd86080")])],
             active=False),
        node("title", [rect(sizeDelta=[980, 210], anchoredPosition=[0, 690]), image("UI/title_ribbon", imageType="Sliced")],
             [label("Text", "", 80, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=80)],
             active=False),
        hidden(label("tip1", "", 44, 1000, 80, (0, -950), color="#fff6d8", outline="#3a1c08cc")),
        node("effects", [rect(sizeDelta=[1100, 1300])], [effect(t) for t in BOX_TYPES]),
        reward_area(),
        show_area(),
        node("base", [rect(sizeDelta=[10, 10])], [
            node("Light", [rect(sizeDelta=[340, 340]), image("Rewards/rays")], active=False),
            node("vfx", [rect(sizeDelta=[300, 300]), image("Rewards/sparkle", color="#ffffffc0")], active=False),
            node("Reel", [rect(sizeDelta=[220, 220])], [
                node("bg", [rect(sizeDelta=[220, 220]), image("UI/glow")]),
                node("icon", [rect(sizeDelta=[180, 180]), image("Rewards/reel", preserveAspect=True)]),
                node("vfx1", [rect(sizeDelta=[10, 10])], [node("p", [rect(sizeDelta=[10, 10])])])], active=False),
        ], active=False),
    ])
    stage = node("show", [rect(stretch=True), {"type": "CanvasGroup"}], [
        node("boxOpen1", [rect(sizeDelta=[800, 900])], [
            node("light", [rect(sizeDelta=[900, 900], anchoredPosition=[0, 60]), image("Rewards/rays"), {"type": "CanvasGroup"}]),
            node("shadow", [rect(sizeDelta=[420, 70], anchoredPosition=[0, -190]), image("UI/circle", color="#00000060"),
                            {"type": "CanvasGroup"}]),
            node("spine_box", [rect(sizeDelta=[420, 420], anchoredPosition=[0, 40]), image("Map/level_box", preserveAspect=True)], [
                node("btn_box", [rect(sizeDelta=[420, 420]), image(color="#00000000", raycastTarget=True),
                                 {"type": "Button", "transition": "None"}])]),
            button("btn_open", "UI/button_green", 460, 170, (0, -380), [label("Text", "", 62, 400, 130,
                                                                                bestFit=True, minSize=30, maxSize=62)]),
        ]),
    ], active=False)
    coins = [node(f"c{i}", [rect(sizeDelta=[110, 110], anchoredPosition=[(i - 2) * 60, 0]), image("Icons/coin", preserveAspect=True)],
                  active=False) for i in range(5)]
    actions = node("actions", [rect(stretch=True)], [
        node("golds", [rect(sizeDelta=[10, 10])], coins, active=False),
        node("prop", [rect(sizeDelta=[10, 10])], [node("icon", [rect(sizeDelta=[200, 200]), image("Icons/booster_light",
                                                                                                  preserveAspect=True)])],
             active=False)])
    return node("RewardPanel", [rect(stretch=True), image(color="#000000b8", raycastTarget=True),
                                {"type": "Button", "transition": "None"}, {"type": "CanvasGroup"},
                                {"type": "RewardPanel", "IsPopup": True, "rewardIconPngs": KIND_ICONS,
                                 "rewardIconPngs2": ["Icons/gem"]}],
                [bg, stage, actions])


def main():
    write_art()
    write_template(os.path.join(ROOT, "Prefabs/UI/reward/RewardPanel.json"), panel())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the piggy bank (Prefabs/UI/piggyBank/PiggyBankPanel.json), the free gold and gift gold
panels (selectLevel/FreeGoldPanel.json, game/GiveGoldPanel.json), the daily ad gold panel
(selectLevel/FreeGold2Panel.json) and the pig's pictures (Sprites/Piggy: whole, full, broken).

    tools/make-piggy-gold-panels.py
"""
import os

from fx_rigs import particles, burst, sparkle_burst
from svg_art import svg, write_text
from ui_nodes import write_template, rect, image, text, node, label, ribbon

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
BROWN = "#4a2a10"


def write(path, tree):
    write_template(os.path.join(ROOT, "Prefabs/UI", path), tree)


# ---- the pig: a glossy pink body with an outline, a coin slot on its back
PIG_DEFS = """    <radialGradient id="body" cx="0.4" cy="0.35" r="0.75">
      <stop offset="0" stop-color="#ffd0e2"/><stop offset="0.55" stop-color="#ff8fb8"/><stop offset="1" stop-color="#d9557f"/>
    </radialGradient>
    <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fff3a0"/><stop offset="1" stop-color="#f0a818"/>
    </linearGradient>
"""


def pig_body(coins):
    parts = [
        '  <ellipse cx="256" cy="452" rx="170" ry="26" fill="#00000033"/>',
        '  <rect x="150" y="370" width="56" height="80" rx="24" fill="#d9557f" stroke="#7a2040" stroke-width="10"/>',
        '  <rect x="310" y="370" width="56" height="80" rx="24" fill="#d9557f" stroke="#7a2040" stroke-width="10"/>',
        '  <path d="M128 150 L150 60 L220 120 Z" fill="#ff8fb8" stroke="#7a2040" stroke-width="10" stroke-linejoin="round"/>',
        '  <ellipse cx="250" cy="270" rx="200" ry="160" fill="url(#body)" stroke="#7a2040" stroke-width="12"/>',
        '  <ellipse cx="420" cy="280" rx="58" ry="48" fill="#ff9fc2" stroke="#7a2040" stroke-width="10"/>',
        '  <ellipse cx="404" cy="278" rx="10" ry="14" fill="#7a2040"/><ellipse cx="436" cy="278" rx="10" ry="14" fill="#7a2040"/>',
        '  <circle cx="350" cy="210" r="18" fill="#2a1020"/><circle cx="356" cy="203" r="6" fill="#ffffff"/>',
        '  <rect x="200" y="120" width="110" height="22" rx="11" fill="#7a2040"/>',
        '  <ellipse cx="190" cy="200" rx="80" ry="34" fill="#ffffff" fill-opacity="0.5"/>',
        '  <path d="M52 270 q-30 -10 -20 -40" fill="none" stroke="#7a2040" stroke-width="10" stroke-linecap="round"/>',
    ]
    for x, y in coins:
        parts.append(f'  <ellipse cx="{x}" cy="{y}" rx="36" ry="30" fill="url(#gold)" stroke="#9a5a08" stroke-width="7"/>')
        parts.append(f'  <rect x="{x - 6}" y="{y - 16}" width="12" height="32" rx="6" fill="#c07810"/>')
    return "\n".join(parts) + "\n"


def pig_broken():
    # The two halves fall apart with coins spilling out between them.
    left = ('  <g transform="rotate(-14 140 300)">'
            '<path d="M60 270 A200 160 0 0 1 240 112 L214 180 L252 230 L206 290 L246 350 L224 428 A200 160 0 0 1 60 270 Z"'
            ' fill="url(#body)" stroke="#7a2040" stroke-width="12" stroke-linejoin="round"/>'
            '<path d="M128 150 L150 60 L220 120 Z" fill="#ff8fb8" stroke="#7a2040" stroke-width="10"/>'
            '<ellipse cx="150" cy="200" rx="60" ry="28" fill="#ffffff" fill-opacity="0.5"/></g>')
    right = ('  <g transform="translate(40 10) rotate(12 360 300)">'
             '<path d="M252 112 A200 160 0 0 1 450 270 A200 160 0 0 1 236 428 L258 350 L218 290 L264 230 L226 180 Z"'
             ' fill="url(#body)" stroke="#7a2040" stroke-width="12" stroke-linejoin="round"/>'
             '<ellipse cx="430" cy="280" rx="54" ry="44" fill="#ff9fc2" stroke="#7a2040" stroke-width="10"/>'
             '<path d="M330 200 l24 12 M330 212 l24 -12" stroke="#2a1020" stroke-width="9" stroke-linecap="round"/></g>')
    coins = "".join(
        f'  <ellipse cx="{x}" cy="{y}" rx="34" ry="28" fill="url(#gold)" stroke="#9a5a08" stroke-width="7"/>\n'
        for x, y in [(250, 430), (200, 450), (300, 452), (256, 380), (330, 410), (180, 400)])
    star = '  <path d="M256 40 l18 46 48 4 -37 31 12 47 -41 -26 -41 26 12 -47 -37 -31 48 -4 z" fill="#fff6b0" stroke="#e0a020" stroke-width="6"/>\n'
    return '  <ellipse cx="256" cy="470" rx="190" ry="26" fill="#00000033"/>\n' + left + "\n" + right + "\n" + coins + star


def art():
    out = os.path.join(ROOT, "Sprites/Piggy")
    write_text(os.path.join(out, "pig_whole.svg"), svg(512, 512, pig_body([]), PIG_DEFS))
    write_text(os.path.join(out, "pig_full.svg"), svg(512, 512, pig_body([(180, 96), (252, 70), (326, 96)]), PIG_DEFS))
    write_text(os.path.join(out, "pig_broken.svg"), svg(512, 512, pig_broken(), PIG_DEFS))


# ---- template pieces
def button(name, sprite, w, h, pos, children, group=True, active=True):
    comps = [rect(sizeDelta=[w, h], anchoredPosition=list(pos)), image(sprite, imageType="Sliced", raycastTarget=True),
             {"type": "Button", "transition": "Scale"}]
    if group:
        comps.append({"type": "CanvasGroup"})
    return node(name, comps, children, active=active)


def close_button(pos):
    return node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=list(pos)),
                              image("Icons/close", preserveAspect=True, raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}])


def icon(name, sprite, size, pos=(0, 0), active=True, children=None):
    return node(name, [rect(sizeDelta=[size, size], anchoredPosition=list(pos)), image(sprite, preserveAspect=True)],
                children, active=active)


def slider(name, w, h, pos, fill="UI/bar_fill"):
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos)), image("UI/bar_bg", imageType="Sliced"),
                       {"type": "Slider", "fillRect": "fill", "value": 0}],
                [node("fill", [rect(stretch=True), image(fill, imageType="Sliced")])])


def fit(name, value, size, w, h, pos=(0, 0), **kw):
    kw.setdefault("bestFit", True)
    kw.setdefault("minSize", size // 2)
    kw.setdefault("maxSize", size)
    return label(name, value, size, w, h, pos, **kw)


def piggy_bank():
    bar_w = 900
    progress = node("progress", [rect(sizeDelta=[bar_w, 150], anchoredPosition=[0, -120])], [
        slider("progress", bar_w, 64, (0, 0)),
        node("Image", [rect(sizeDelta=[bar_w, 64])]),
        # "Half" under the bar's middle, where the pig can be broken, with a notch in the bar;
        # "Full" under its end.
        node("half", [rect(sizeDelta=[10, 90]), image("UI/white", color="#7a3b12")]),
        fit("Text_min", "", 44, 300, 70, (0, -80), color=BROWN, outline=None),
        fit("Text_max", "", 44, 300, 70, (bar_w / 2 - 60, -80), color=BROWN, outline=None),
        node("showGold", [rect(sizeDelta=[240, 90], anchoredPosition=[0, 108])], [
            node("bubble", [rect(stretch=True), image("UI/info_bar", imageType="Sliced")]),
            icon("coin", "Icons/coin", 64, (-80, 0)),
            fit("Text", "0", 48, 150, 80, (30, 0))]),
    ])
    btns = node("btns", [rect(sizeDelta=[1100, 200], anchoredPosition=[0, -390]),
                         {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
                          "childControlWidth": False, "childControlHeight": False,
                          "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        button("btn_buy2", "UI/button_yellow", 480, 180, (0, 0), [
            icon("hammer", "Icons/hammer", 110, (-150, 0)),
            fit("Text", "x1", 60, 220, 120, (40, 0)),
            icon("AdPng", "Icons/star", 70, (200, 60))]),
        button("btn_buy1", "UI/button_green", 480, 180, (0, 0), [
            node("texts", [rect(stretch=True)], [
                fit("Text", "", 52, 420, 80, (0, 36)),
                fit("Text_gold", "", 56, 420, 80, (0, -40), color="#fff06a")]),
            node("diamonds", [rect(stretch=True)], [
                icon("gem", "Icons/gem", 100, (-90, 0)),
                fit("Text_gold", "0", 64, 200, 120, (60, 0))], active=False),
            icon("AdPng", "Icons/star", 70, (200, 60), active=False)]),
        button("btn_buy1_2", "UI/button_blue", 480, 180, (0, 0), [
            node("texts", [rect(stretch=True)], [fit("Text", "", 56, 300, 120, (40, 0))]),
            icon("hammer", "Icons/hammer", 110, (-150, 0))], active=False),
        button("btn_Fragment_hummer", "UI/button_blue", 480, 180, (0, 0), [
            icon("icon", "Icons/fragment_hummer", 110, (-150, 0)),
            fit("Text", "0/12", 56, 260, 120, (50, 0))], active=False),
    ])
    buy_panel = node("buyPanel", [rect(stretch=True)], [
        ribbon(""),
        close_button((-30, -30)),
        fit("Text", "", 52, 1100, 160, (0, 480), color=BROWN, outline=None),
        node("glow", [rect(sizeDelta=[700, 700], anchoredPosition=[0, 170]), image("UI/glow", color="#fff2a0")]),
        icon("pig", "Piggy/pig_whole", 560, (0, 170)),
        node("full", [rect(sizeDelta=[300, 110], anchoredPosition=[300, 360])], [
            node("badge", [rect(stretch=True), image("UI/info_bar", imageType="Sliced", color="#ffd24a")]),
            fit("Text", "0", 56, 260, 90)], active=False),
        progress,
        btns,
        node("hammerNums", [rect(sizeDelta=[260, 110], anchoredPosition=[-440, 360])], [
            icon("icon", "Icons/hammer", 100, (-70, 0)),
            fit("Text", "0", 60, 140, 90, (50, 0), color=BROWN, outline=None),
            fit("Text2", "", 56, 140, 90, (50, 60), color=BROWN, outline=None)]),
        node("tip", [rect(sizeDelta=[1100, 110], anchoredPosition=[0, -580])], [
            fit("Text", "", 40, 1100, 100, color=BROWN, outline=None)]),
        # The hammer hint: the bag of hammers shows at "bagPos", its hammer knocks where "action"'s
        # marker sits over the buy button, and the knock flashes there.
        node("bag", [rect(sizeDelta=[170, 170], anchoredPosition=[0, -390]), image("Map/icon_bag", preserveAspect=True),
                     {"type": "CanvasGroup"}], [
            node("hammer", [rect(sizeDelta=[150, 150], pivot=[0.8, 0.2]), image("Icons/hammer", preserveAspect=True)],
                 active=False)], active=False),
        node("action", [rect(sizeDelta=[160, 160], anchoredPosition=[0, -390])], [
            node("hammer", [rect(sizeDelta=[10, 10], anchoredPosition=[110, 40])]),
            node("vfx", [rect(sizeDelta=[360, 360], anchoredPosition=[150, 0]), image("UI/glow", color="#fff2a0")],
                 [sparkle_burst("sparks", 360, 31, count=12)], active=False)],
             active=False),
    ])
    show = node("show", [rect(stretch=True), image(color="#00000000", raycastTarget=True),
                         {"type": "Button", "transition": "None"}], [
        node("vfx_light", [rect(sizeDelta=[1100, 1100], anchoredPosition=[0, 100]), image("UI/glow", color="#fff2a0")],
             active=False),
        icon("pig", "Piggy/pig_whole", 620, (0, 60)),
        node("hammer", [rect(sizeDelta=[260, 260], anchoredPosition=[260, 300], pivot=[0.8, 0.2]), {"type": "CanvasGroup"}],
             [icon("icon", "Icons/hammer", 260)]),
        # the pig bursts: coins up and over, pink pieces every way, sparkles
        particles("PigEffect", 800, [
            burst(14, (900, 1500), (1.0, 1.4), (70, 110), "Icons/coin", "#ffffff", 11, gravity=220, angle=55,
                  radius=60, end_size=0.8, end_alpha="80"),
            burst(10, (600, 1200), (0.7, 1.0), (50, 90), "Effects/shard_pink", "#ffffff", 12, gravity=160, angle=180,
                  radius=40, end_size=0.6),
            burst(18, (300, 900), (0.4, 0.8), (40, 90), "Effects/spark", "#fff6c0", 13, angle=180, end_size=0.2),
        ], pos=(0, 60), active=False),
        node("gold", [rect(sizeDelta=[420, 130], anchoredPosition=[0, -360])], [
            node("bubble", [rect(stretch=True), image("UI/info_bar", imageType="Sliced")]),
            icon("coin", "Icons/coin", 96, (-130, 0)),
            fit("Text", "0", 70, 260, 110, (50, 0))]),
        fit("Text", "", 48, 900, 90, (0, -560), color=BROWN, outline=None),
    ])
    # "bagPos", where the hint's bag shows, scales with the panel: under "bg", not the panel root.
    bg = node("bg", [rect(sizeDelta=[1300, 1400]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        buy_panel, show, node("tips", [rect(sizeDelta=[10, 10])], active=False),
        node("bagPos", [rect(sizeDelta=[10, 10], anchoredPosition=[520, -300])])])
    return node("PiggyBankPanel", [rect(stretch=True), image(color="#000000a8", raycastTarget=True), {"type": "CanvasGroup"},
                                   {"type": "PiggyBankPanel"}],
                [bg])


def gold_panel(name, cls, with_progress):
    children = [
        node("ribbon", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[980, 210], anchoredPosition=[0, -10]),
                        image("UI/title_ribbon", imageType="Sliced")]),
        node("Text_title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[760, 150], anchoredPosition=[0, 4])]
             + text("", 80, outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=80)),
        close_button((-30, -30)),
        node("glow", [rect(sizeDelta=[640, 640], anchoredPosition=[0, 200]), image("UI/glow", color="#fff2a0")]),
        icon("coins", "Icons/coin_pile3", 420, (0, 200)),
        fit("Text", "", 52, 1060, 160, (0, -90), color=BROWN, outline=None),
        button("btn_ad", "UI/button_green", 620, 190, (0, -420), [
            icon("ad", "Icons/star", 90, (-220, 0)),
            fit("Text_ad0", "", 56, 340, 90, (20, 20)),
            fit("Text_ad", "0/0", 44, 300, 70, (20, -45), color="#fff06a")]),
        fit("Text_time", "00:00:00", 72, 600, 120, (0, -420), color="#ffffff", outline="#5a3010cc"),
    ]
    if with_progress:
        children += [slider("progress", 800, 60, (0, -230)), fit("Text_progress", "0/5", 44, 300, 60, (0, -230))]
    bg = node("bg", [rect(sizeDelta=[1200, 1200]), image("UI/panel", imageType="Sliced", raycastTarget=True)], children)
    return node(name, [rect(stretch=True), image(color="#000000a8", raycastTarget=True), {"type": "CanvasGroup"},
                       {"type": cls}], [bg])


def free_gold2():
    def slot(i):
        # Dark counts on the pale card.
        count = lambda: fit("Text", "0", 46, 170, 60, (0, -80), color=BROWN, outline="#fff3d6cc")
        icons = [node("icon1", [rect(sizeDelta=[150, 150], anchoredPosition=[-60 if i == 3 else 0, 40])],
                      [icon("img", "Icons/coin_pile%d" % (1 + min(i, 2)), 150), count()])]
        if i == 3:
            icons.append(node("icon2", [rect(sizeDelta=[130, 130], anchoredPosition=[80, 40])],
                              [icon("img", "Icons/gem", 120), count()]))
        return node("item%d" % i, [rect(sizeDelta=[300, 560])], [
            node("card", [rect(stretch=True), image("UI/item_bg", imageType="Sliced")]),
            node("icons", [rect(sizeDelta=[300, 300], anchoredPosition=[0, 80])], icons),
            button("btn_ad", "UI/button_green", 270, 140, (0, -190), [
                node("times", [rect(stretch=True)], [fit("Text", "00:00:00", 44, 240, 90)], active=False),
                # Room for two lines: a long word for "free" and the views left under it.
                fit("Text", "", 44, 250, 116, minSize=24),
                # A slot that the one before it has not unlocked yet.
                icon("lock", "Icons/lock", 90, active=False)]),
            node("complete", [rect(sizeDelta=[130, 130], anchoredPosition=[0, -190]), image("Icons/check", preserveAspect=True)],
                 active=False)])
    items = node("items", [rect(sizeDelta=[1300, 560], anchoredPosition=[0, -120]),
                           {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                            "childControlWidth": False, "childControlHeight": False,
                            "childForceExpandWidth": False, "childForceExpandHeight": False}],
                 [slot(i) for i in range(4)])
    bg = node("bg", [rect(sizeDelta=[1400, 1100]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        ribbon(""), close_button((-30, -30)), fit("Text", "", 48, 1200, 150, (0, 300), color=BROWN, outline=None), items])
    return node("FreeGold2Panel", [rect(stretch=True), image(color="#000000a8", raycastTarget=True), {"type": "CanvasGroup"},
                                   {"type": "FreeGold2Panel"}], [bg])


def main():
    art()
    write("piggyBank/PiggyBankPanel.json", piggy_bank())
    write("selectLevel/FreeGoldPanel.json", gold_panel("FreeGoldPanel", "FreeGoldPanel", True))
    write("game/GiveGoldPanel.json", gold_panel("GiveGoldPanel", "GiveGoldPanel", False))
    write("selectLevel/FreeGold2Panel.json", free_gold2())


if __name__ == "__main__":
    main()

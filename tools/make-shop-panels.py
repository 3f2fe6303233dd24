#!/usr/bin/env python3
"""Writes the shop (Prefabs/UI/shop/ShopPanel.json), the free shop (ShopPanel_Free.json) and the
shop's own art (Sprites/Shop/*.svg). The shop's rows stand in the order of Data/Shop: row 0 the
season pass, rows 1-7 packs, row 8 remove-ads, rows 9-14 gold; the code names them shop0..shop14."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_art import svg, write_text  # noqa: E402
from ui_nodes import image, label, node, rect, text, write_template  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
BROWN = "#5a3212"
# Opened over the map a shop is a page of its own: its backdrop, beyond the safe area that the
# page covers, is the deep blue of the home screen's bars.
PAGE_BACKDROP = "#0e2a6cff"


# The letters "AD" in bold capitals as outlines (a sprite draws no text): 29 high on the baseline
# y=56, centred on x=64; each "A" and "D" keeps its counter through the even-odd rule.
AD_LETTERS = ("M29.5 56 L42.5 27 L52.5 27 L65.5 56 L56.5 56 L54.1 50 L40.9 50 L38.5 56 Z "
              "M44 43 L51 43 L47.5 35.3 Z "
              "M69.5 27 L81.5 27 C92.5 27 98.5 34 98.5 41.5 C98.5 49 92.5 56 81.5 56 L69.5 56 Z "
              "M78 34 L81 34 C86.5 34 89.5 37 89.5 41.5 C89.5 46 86.5 49 81 49 L78 49 Z")


def ad_letters(baseline, scale):
    """The letters on a baseline, scaled about their own centre line."""
    return (f'  <path d="{AD_LETTERS}" fill="#ffffff" fill-rule="evenodd" '
            f'transform="translate(64 {baseline}) scale({scale}) translate(-64 -56)"/>\n')


def art():
    """The shop's pictures, in the glossy outlined look of the other sprites."""
    ad = svg(128, 80, """  <rect x="4" y="8" width="120" height="68" rx="22" fill="#8a1010"/>
  <rect x="4" y="4" width="120" height="68" rx="22" fill="#ff4a3b"/>
  <rect x="16" y="10" width="96" height="18" rx="9" fill="#ffffff" fill-opacity="0.35"/>
""" + ad_letters(56, 1))
    no_ads = svg(128, 128, """  <circle cx="64" cy="68" r="56" fill="#7a1010"/>
  <circle cx="64" cy="62" r="56" fill="#ffffff"/>
  <circle cx="64" cy="62" r="46" fill="#ff5a4a"/>
  <ellipse cx="64" cy="34" rx="30" ry="12" fill="#ffffff" fill-opacity="0.4"/>
""" + ad_letters(78, 1.1) + """  <rect x="58" y="8" width="12" height="108" rx="6" fill="#ffffff" transform="rotate(45 64 62)"/>
  <rect x="60" y="10" width="8" height="104" rx="4" fill="#c81e1e" transform="rotate(45 64 62)"/>
""")
    ticket = svg(160, 128, """  <path d="M16 30 h128 v20 a14 14 0 0 0 0 28 v20 h-128 v-20 a14 14 0 0 0 0 -28 z" fill="#8a4a00" transform="translate(0 6)"/>
  <path d="M16 30 h128 v20 a14 14 0 0 0 0 28 v20 h-128 v-20 a14 14 0 0 0 0 -28 z" fill="#ffc83a"/>
  <path d="M26 38 h108 v8 h-108 z" fill="#ffffff" fill-opacity="0.45"/>
  <path d="M50 82 l8 -28 l14 16 l8 -20 l8 20 l14 -16 l8 28 z" fill="#e0701a"/>
  <circle cx="80" cy="46" r="5" fill="#e0701a"/>
""")
    tag = svg(200, 80, """  <path d="M8 10 h170 l14 30 l-14 30 h-170 z" fill="#1d6410"/>
  <path d="M8 6 h170 l14 30 l-14 30 h-170 z" fill="#4cc23a"/>
  <rect x="16" y="12" width="150" height="14" rx="7" fill="#ffffff" fill-opacity="0.35"/>
""")
    for name, body in (("ad_badge", ad), ("no_ads", no_ads), ("season_ticket", ticket), ("tag", tag)):
        write_text(os.path.join(ROOT, "Sprites", "Shop", name + ".svg"), body)


def txt(name, size, w, h, pos=(0, 0), color="#ffffff", outline="#00000099", **kw):
    kw.setdefault("bestFit", True)
    kw.setdefault("minSize", max(18, size // 2))
    kw.setdefault("maxSize", size)
    return label(name, "", size, w, h, pos, color=color, outline=outline, **kw)


def button(name, sprite, w, h, pos, children, group=False):
    comps = [rect(sizeDelta=[w, h], anchoredPosition=list(pos)), image(sprite, raycastTarget=True, imageType="Sliced"),
             {"type": "Button", "transition": "Scale"}]
    if group:
        comps.append({"type": "CanvasGroup"})
    return node(name, comps, children)


def buy_button(pos=(470, -40), w=360):
    return button("btn_buy", "UI/button_green", w, 150, pos, [txt("Text", 60, w - 50, 110, (0, 6), outline="#1d6410cc")])


def ad_badge(pos):
    return node("ad", [rect(sizeDelta=[110, 70], anchoredPosition=list(pos)), image("Shop/ad_badge", preserveAspect=True)],
                active=False)


def goods(name, sprite, pos, size=120, text_w=200):
    return node(name, [rect(sizeDelta=[size, size], anchoredPosition=list(pos)), image(sprite, preserveAspect=True)], [
        # Dark on the pale card, so the counts read at a glance.
        txt("Text", 48, text_w, 70, (0, -size / 2 - 30), color=BROWN, outline="#fff3d6cc")])


def card(name, h, children):
    return node(name, [rect(sizeDelta=[1400, h]), image("Home/card", imageType="Sliced"),
                       {"type": "LayoutElement", "preferredWidth": 1400, "preferredHeight": h}], children)


def pack_row(name, with_gems=True, with_time=False):
    """Item1 (and Item4, the stage offer): gold, diamonds and up to four boosters."""
    boosters = ["Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind", "Icons/booster_fire"]
    kids = [
        node("title", [rect(sizeDelta=[900, 100], anchoredPosition=[-200, 200])], [
            txt("Text", 64, 760, 100, (-60, 0), color="#a0421a", outline="#fff3d6cc", alignment="MiddleLeft"),
            node("tip", [rect(sizeDelta=[300, 96], anchoredPosition=[530, 0]), image("Shop/tag", imageType="Sliced")], [
                txt("Text2", 40, 250, 70, (-6, 2), outline="#1d6410cc", horizontalOverflow="Overflow")]),
        ]),
        goods("s1", "Icons/coin", (-540, 40), 150, 300),
    ]
    if with_gems:
        kids.append(node("s6", [rect(sizeDelta=[150, 150], anchoredPosition=[-300, 40]), image("Icons/gem", preserveAspect=True)], [
            txt("Text", 48, 220, 70, (0, -105), color=BROWN, outline="#fff3d6cc"),
            txt("Text_name", 32, 220, 46, (0, 95), color=BROWN, outline=None)]))
    for i, icon in enumerate(boosters):
        kids.append(goods("s%d" % (i + 2), icon, (-560 + i * 170, -190), 110, 160))
    kids += [buy_button((470, -150)), ad_badge((600, -60))]
    if with_time:
        kids.append(node("time", [rect(sizeDelta=[380, 80], anchoredPosition=[470, 30]), image("UI/info_bar", imageType="Sliced")], [
            txt("Text", 44, 340, 64)], active=False))
    return card(name, 560, kids)


def gold_row(name, i):
    # The amount stands large beside the coins.
    coins = node("s1", [rect(sizeDelta=[190, 190], anchoredPosition=[-540, 0]),
                        image("Icons/coin_pile%d" % (1 + min(2, (i - 9) // 2)), preserveAspect=True)], [
        txt("Text", 90, 420, 130, (330, 0), color="#c8501a", outline="#fff3d6cc", alignment="MiddleLeft")])
    kids = [coins, buy_button((450, 0), 380), ad_badge((600, 80))]
    if name.endswith("_8"):
        kids = [node("icon", [rect(sizeDelta=[180, 180], anchoredPosition=[-540, 0]), image("Shop/no_ads", preserveAspect=True)]),
                txt("Text", 54, 560, 200, (-90, 0), color=BROWN, outline=None),
                node("s1", [rect(sizeDelta=[10, 10], anchoredPosition=[-540, -120])], [txt("Text", 40, 200, 60)], active=False),
                buy_button((470, 0)), ad_badge((600, 80))]
    return card(name, 300, kids)


def season_row():
    return card("Item3", 440, [
        node("icon", [rect(sizeDelta=[260, 210], anchoredPosition=[-520, 0]), image("Shop/season_ticket", preserveAspect=True)]),
        node("title2", [rect(sizeDelta=[640, 100], anchoredPosition=[-80, 140])], [
            txt("Text", 66, 640, 100, color="#a0421a", outline="#fff3d6cc", alignment="MiddleLeft")]),
        txt("Text", 44, 640, 140, (-80, 10), color=BROWN, outline=None, alignment="MiddleLeft"),
        node("time", [rect(sizeDelta=[380, 76], anchoredPosition=[470, 120]), image("UI/info_bar", imageType="Sliced")], [
            txt("Text", 40, 340, 60)]),
        buy_button((470, -70)), ad_badge((600, 10)),
    ])


def scroll(children, top_gap=520, drop=50, vertical=True):
    return node("Scroll View", [rect(stretch=True, sizeDelta=[-60, -top_gap], anchoredPosition=[0, -drop]),
                                {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                 "horizontal": False, "vertical": vertical, "movementType": "Elastic"}], [
        node("Viewport", [rect(stretch=True), {"type": "RectMask2D"}, image("UI/white", color="#00000001", raycastTarget=True)], [
            node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0]),
                             {"type": "VerticalLayoutGroup", "spacing": 30, "padding": [0, 0, 20, 40], "childAlignment": "UpperCenter",
                              # The shop scales its rows to the screen's width: each takes the room it covers.
                              "childScaleWidth": True, "childScaleHeight": True},
                             {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], children)])])


def title_bar(close=True):
    kids = [
        # Narrow enough to leave the close button its room on a 9:19.5 screen.
        node("ribbon", [rect(sizeDelta=[840, 220]), image("UI/title_ribbon", imageType="Sliced")]),
        txt("Text", 90, 660, 150, (0, 14), outline="#7a0a14cc"),
        # The ad-free note under the ribbon, shown only to an ad-free player.
        node("Image", [rect(sizeDelta=[120, 120], anchoredPosition=[-380, -190]), image("Shop/no_ads", preserveAspect=True)], active=False),
        node("Text2", [rect(sizeDelta=[760, 110], anchoredPosition=[60, -190])] +
             text("", 50, outline="#1d6410cc", alignment="MiddleLeft", bestFit=True, minSize=25, maxSize=50), active=False),
    ]
    if close:
        kids.append(node("btn_close", [rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], sizeDelta=[150, 150], anchoredPosition=[-95, 20]),
                                       image("Icons/close", raycastTarget=True, preserveAspect=True),
                                       {"type": "Button", "transition": "Scale"}]))
    return node("title", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 260], anchoredPosition=[0, -40])], kids)


def shop_panel():
    rows = [season_row()] + [pack_row("Item1_%d" % i) for i in range(1, 8)] + [gold_row("Item2_%d" % i, i) for i in range(8, 15)]
    # The hidden original the panel copies for each open stage offer.
    stage_offer = pack_row("Item4", with_gems=False, with_time=True)
    stage_offer["active"] = False
    bg = node("bg", [rect(stretch=True), image("Home/splash_bg", raycastTarget=True)], [
        node("Image", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 420], anchoredPosition=[0, -300]),
                       image("UI/glow", color="#fff1a055")]),
        title_bar(),
        scroll(rows),
        stage_offer,
        node("btn_more", [rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[620, 170], anchoredPosition=[0, 130]),
                          image("UI/button_yellow", raycastTarget=True, imageType="Sliced"), {"type": "Button", "transition": "Scale"}], [
            node("Text", [rect(sizeDelta=[540, 120], anchoredPosition=[0, 6])] +
                 text("", 64, outline="#9a5a00cc", bestFit=True, minSize=30, maxSize=64) + [{"type": "LocalizedText", "textId": 30402}])],
             active=False),
    ])
    return node("ShopPanel", [rect(stretch=True), image(color=PAGE_BACKDROP, raycastTarget=True), {"type": "ShopPanel"}], [bg])


def free_slot(name, pos, chest):
    icon = "Chests/sign_body" if chest else "Icons/gem"
    return node(name, [rect(sizeDelta=[660, 620], anchoredPosition=list(pos)), image("Home/card", imageType="Sliced")], [
        node("title", [rect(sizeDelta=[600, 90], anchoredPosition=[0, 240])], [txt("Text", 56, 600, 90, color="#a0421a", outline="#fff3d6cc")]),
        node("icon", [rect(sizeDelta=[240, 240], anchoredPosition=[0, 60]), image(icon, preserveAspect=True)]),
        txt("Text_adCount", 40, 600, 60, (0, -90), color=BROWN, outline=None),
        txt("Text_countDown", 52, 500, 90, (0, -200)),
        button("btn_buy", "UI/button_green", 400, 150, (0, -200), [
            node("show", [rect(stretch=True)], [
                node("ad", [rect(sizeDelta=[100, 70], anchoredPosition=[-130, 4]), image("Map/ad_icon", preserveAspect=True)]),
                txt("Text", 60, 300, 110, (20, 6), outline="#1d6410cc")]),
            node("tip", [rect(sizeDelta=[70, 70], anchoredPosition=[180, 60]), image("Home/badge")], active=False),
        ], group=True),
    ])


def diamond_good(name, pos):
    boosters = ["Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind", "Icons/booster_fire"]
    kids = [node("title", [rect(sizeDelta=[420, 80], anchoredPosition=[0, 250])], [txt("Text", 48, 420, 80, color="#a0421a", outline="#fff3d6cc")]),
            goods("s1", "Icons/coin_pile2", (0, 120), 150, 300)]
    for i, icon in enumerate(boosters):
        g = goods("s%d" % (i + 2), icon, (-165 + i * 110, -50), 80, 110)
        g["children"][0]["components"][0].update(anchoredPosition=[0, -70], sizeDelta=[110, 56])
        kids.append(g)
    kids.append(button("btn_buy", "UI/button_blue", 340, 140, (0, -220), [
        node("gem", [rect(sizeDelta=[70, 70], anchoredPosition=[-110, 4]), image("Icons/gem", preserveAspect=True)]),
        txt("Text", 60, 200, 100, (30, 6), outline="#0b2f6ecc")]))
    return node(name, [rect(sizeDelta=[440, 620], anchoredPosition=list(pos)), image("Home/card", imageType="Sliced")], kids)


def free_panel():
    steps, labels = [], []
    icons = ["Icons/coin", "Icons/gem", "Icons/booster_light", "Chests/sign_body", "Icons/coin_pile3"]
    for i in range(5):
        steps.append(node("step%d" % i, [rect(sizeDelta=[150, 150], anchoredPosition=[-500 + i * 250, 90]),
                                         image("UI/item_bg", raycastTarget=True, imageType="Sliced"),
                                         {"type": "Button", "transition": "Scale"}], [
            node("Image", [rect(sizeDelta=[110, 110]), image(icons[i], preserveAspect=True)]),
            node("complete", [rect(sizeDelta=[90, 90], anchoredPosition=[40, -40]), image("Icons/check", preserveAspect=True)], active=False),
            node("tip", [rect(sizeDelta=[60, 60], anchoredPosition=[60, 60]), image("Home/badge")], active=False)]))
        labels.append(label("t%d" % i, "", 44, 120, 60, (-500 + i * 250, -110), color=BROWN, outline=None))
    track = node("free_item_ad", [rect(sizeDelta=[1400, 760]), image("Home/card", imageType="Sliced"),
                                  {"type": "LayoutElement", "preferredWidth": 1400, "preferredHeight": 760}], [
        txt("Text_title", 60, 1200, 100, (0, 300), color="#a0421a", outline="#fff3d6cc"),
        node("rewards", [rect(sizeDelta=[1300, 300], anchoredPosition=[0, 60])], steps),
        node("progress", [rect(sizeDelta=[1100, 50], anchoredPosition=[0, -40]), image("UI/bar_bg", imageType="Sliced"),
                          {"type": "Slider", "fillRect": "fill", "value": 0}], [
            node("fill", [rect(stretch=True), image("UI/bar_fill", imageType="Sliced")]),
            txt("Text", 40, 300, 50)]),
        node("targetText", [rect(sizeDelta=[1300, 80], anchoredPosition=[0, 0])], labels),
        node("showReward", [rect(sizeDelta=[10, 10])]),
        txt("Text_adCount", 40, 600, 60, (-350, -250), color=BROWN, outline=None),
        txt("Text_countDown", 40, 400, 60, (-350, -250), color=BROWN, outline=None),
        button("btn_receive", "UI/button_yellow", 460, 150, (330, -250), [txt("Text", 60, 400, 110, (0, 6), outline="#9a5a00cc")], group=True),
    ])
    slots = node("goods1", [rect(sizeDelta=[1400, 640]), {"type": "LayoutElement", "preferredWidth": 1400, "preferredHeight": 640}],
                 [free_slot("slot0", (-360, 0), False), free_slot("slot1", (360, 0), True)])
    goods2 = node("goods2", [rect(sizeDelta=[1400, 640]), {"type": "LayoutElement", "preferredWidth": 1400, "preferredHeight": 640}],
                  [diamond_good("good%d" % g, (-470 + g * 470, 0)) for g in range(3)])
    counter = lambda name, icon, x: node(name, [rect(sizeDelta=[380, 110], anchoredPosition=[x, 0]), image("Home/counter_bar", imageType="Sliced")], [
        node("icon", [rect(sizeDelta=[110, 110], anchoredPosition=[-160, 0]), image(icon, preserveAspect=True)]),
        txt("Text", 56, 240, 90, (30, 0))])
    top = node("Content", [rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 200], anchoredPosition=[0, -30])], [
        node("top", [rect(stretch=True)], [
            node("btn_back", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[150, 150], anchoredPosition=[100, 0]),
                              image("Icons/close", raycastTarget=True, preserveAspect=True), {"type": "Button", "transition": "Scale"}]),
            counter("gold", "Icons/coin", -40), counter("lottery", "Icons/gem", 380)])])
    bg = node("bg", [rect(stretch=True), image("Home/splash_bg", raycastTarget=True)], [
        node("ribbon", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1100, 220], anchoredPosition=[0, -330]),
                        image("UI/title_ribbon", imageType="Sliced")], [
            node("Text", [rect(sizeDelta=[820, 150], anchoredPosition=[0, 14])] +
                 text("", 90, outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=90) + [{"type": "LocalizedText", "textId": 30403}])]),
        scroll([track, slots, goods2], top_gap=560, drop=200),
        top,
    ])
    return node("ShopPanel_Free", [rect(stretch=True), image(color=PAGE_BACKDROP, raycastTarget=True),
                                   {"type": "ShopPanel_Free", "GoldPngs": ["Icons/coin_pile1", "Icons/coin_pile2", "Icons/coin_pile3"],
                                    "PropPngs": ["Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind",
                                                 "Icons/booster_fire", "Rewards/hammer", "Rewards/hammer"],
                                    "DiamondsPngs": ["Icons/gem"], "BoxPngs": ["Chests/sign_body"]}], [bg])


def main():
    art()
    write_template(os.path.join(ROOT, "Prefabs", "UI", "shop", "ShopPanel.json"), shop_panel(), compact=True)
    write_template(os.path.join(ROOT, "Prefabs", "UI", "shop", "ShopPanel_Free.json"), free_panel(), compact=True)


if __name__ == "__main__":
    main()

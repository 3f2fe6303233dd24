#!/usr/bin/env python3
"""Writes the monthly sign-in calendar, the sign-challenge result, the seven-day sign-in and its
extras: their art (Sprites/Sign/: day cell, today ring, selection frame, progress nodes, the
seven-day card) and their templates (Prefabs/UI/sign/Sign2Panel.json,
Prefabs/UI/sign/New/SignRewardPanel.json, Prefabs/UI/sign/SignPanel.json, SignPanel2.json). A calendar page is
1350 wide; its day grid "page/content" is 1300 x 700 with its pivot at the top left, so the
cells' local positions count right and down from the grid's corner.

    tools/make-sign-panels.py
"""
import os

from svg_art import svg, write_text
from ui_nodes import rect, image, text, node, label, write_template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
PAGE_W, PAGE_H = 1350, 1180
CELL_W, CELL_H = 172, 106
# weekday initials, Sunday first (resources/Data/Texts.csv)
WEEKDAY_TEXTS = list(range(30900, 30907))


def write(path, body):
    write_text(os.path.join(ROOT, path), body)


def day_cell():
    return svg(172, 106, '  <rect x="4" y="8" width="164" height="94" rx="20" fill="#c98a3e"/>\n'
                         '  <rect x="4" y="4" width="164" height="92" rx="20" fill="url(#g)" stroke="#b06a22" stroke-width="4"/>\n'
                         '  <rect x="16" y="12" width="110" height="18" rx="9" fill="#ffffff" fill-opacity="0.55"/>\n',
               '    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff8e6"/>'
               '<stop offset="1" stop-color="#ffe2a8"/></linearGradient>\n')


def ring(color, width):
    return svg(172, 106, f'  <rect x="{width / 2 + 1}" y="{width / 2 + 1}" width="{170 - width}" height="{104 - width}" '
                         f'rx="22" fill="none" stroke="{color}" stroke-width="{width}"/>\n')


def select_frame():
    # the chosen day: a warm orange tile under its white number
    return svg(192, 126, '  <rect x="6" y="10" width="180" height="112" rx="24" fill="#a8480a"/>\n'
                         '  <rect x="6" y="6" width="180" height="110" rx="24" fill="url(#g)" stroke="#ffffff" stroke-width="6"/>\n'
                         '  <rect x="22" y="16" width="120" height="18" rx="9" fill="#ffffff" fill-opacity="0.45"/>\n',
               '    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffb347"/>'
               '<stop offset="1" stop-color="#f06a10"/></linearGradient>\n')


def progress_node(deep, light):
    return svg(96, 96, f'  <circle cx="48" cy="52" r="42" fill="#00000040"/>\n'
                       f'  <circle cx="48" cy="48" r="42" fill="url(#g)" stroke="#ffffff" stroke-width="6"/>\n'
                       f'  <ellipse cx="38" cy="30" rx="18" ry="9" fill="#ffffff" fill-opacity="0.5"/>\n',
               f'    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
               f'<stop offset="1" stop-color="{deep}"/></linearGradient>\n')


def group(alpha=1):
    return {"type": "CanvasGroup", "alpha": alpha}


def button(name, sprite, size, pos, children, active=True, anchor=None):
    r = rect(sizeDelta=size, anchoredPosition=pos)
    if anchor:
        r.update(anchorMin=anchor, anchorMax=anchor)
    return node(name, [r, image(sprite, imageType="Sliced", raycastTarget=True),
                       {"type": "Button", "transition": "Scale"}, group()], children, active=active)


def cell():
    return node("cell", [rect(anchorMin=[0, 1], anchorMax=[0, 1], sizeDelta=[CELL_W, CELL_H], anchoredPosition=[92.85714, -58.333332]),
                         image("Sign/day_cell", raycastTarget=True), {"type": "Button", "transition": "Scale"},
                         {"type": "SignDayData"}], [
        node("cur", [rect(sizeDelta=[CELL_W + 12, CELL_H + 12]), image("Sign/today_ring")], active=False),
        node("select", [rect(sizeDelta=[CELL_W + 20, CELL_H + 20]), image("Sign/select_frame")], active=False),
        node("Text", [rect(sizeDelta=[CELL_W - 10, CELL_H - 10])] +
             text("1", 58, color="#e06e00", outline=None)),
        node("finish", [rect(sizeDelta=[76, 76], anchoredPosition=[52, -24]), image("Map/badge_check", preserveAspect=True)],
             active=False),
    ])


def page(i):
    head = node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[640, 120], anchoredPosition=[0, -70]),
                          image("UI/info_bar", imageType="Sliced")], [
        label("Text", "2026-01", 66, 560, 100, outline="#5a2a0ecc"),
        button("btn_prev", "UI/button_round", [110, 110], [-400, 0], [label("Text", "<", 70, 100, 100, (0, 4))]),
        button("btn_next", "UI/button_round", [110, 110], [400, 0], [label("Text", ">", 70, 100, 100, (0, 4))]),
    ])
    week = node("week", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1300, 70], anchoredPosition=[0, -185])],
                [node(f"d{k}", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[180, 70],
                                     anchoredPosition=[round(k * 185.71428 + 92.85714, 3), 0]),
                                {"type": "LocalizedText", "textId": WEEKDAY_TEXTS[k]}] +
                      text("", 46, color="#ffffff" if k not in (0, 6) else "#ffe27a", outline="#7a3b12cc"))
                 for k in range(7)])
    grid = node("content", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0, 1], sizeDelta=[1300, 700],
                                 anchoredPosition=[-650, -230])], [cell()])
    play = button("btn_play", "UI/button_green", [520, 170], [0, 70], [
        node("ad", [rect(sizeDelta=[100, 76], anchoredPosition=[-180, 6]), image("Map/ad_icon", preserveAspect=True)],
             active=False),
        node("Text", [rect(sizeDelta=[330, 120], anchoredPosition=[30, 6])] +
             text("", 70, outline="#1d6410cc", bestFit=True, minSize=32, maxSize=70))], anchor=[0.5, 0])
    body = node("page", [rect(stretch=True)], [head, week, grid, play])
    return node(f"p{i}", [rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], sizeDelta=[PAGE_W, PAGE_H],
                               anchoredPosition=[PAGE_W / 2 + i * PAGE_W, 0])], [body])


def chest(i, x):
    inner = [node("boxs", [rect(sizeDelta=[230, 230]), {"type": "FeedbackPlayer"}],
                  [node("chest", [rect(sizeDelta=[200, 200]),
                                  image(f"Tasks/chest_{('easy', 'hard', 'superhard')[i]}", preserveAspect=True)])])]
    if i == 2:
        inner.append(node("tip", [rect(sizeDelta=[150, 130], anchoredPosition=[-190, 20]), image("Map/tip_bubble", imageType="Sliced")],
                          [node("icon", [rect(sizeDelta=[90, 90], anchoredPosition=[0, 8]), image("Icons/coin", preserveAspect=True)])]))
    return node(f"c{i}", [rect(sizeDelta=[240, 240], anchoredPosition=[x, 0])], inner)


def calendar():
    xs = [-600 + 1200 * t / 5 for t in (1, 3, 5)]
    scroll = node("Scroll View", [rect(sizeDelta=[PAGE_W, PAGE_H], anchoredPosition=[0, 230]),
                                  {"type": "ScrollRect", "content": "Viewport/Content", "horizontal": True, "vertical": False,
                                   "movementType": "Elastic", "inertia": False},
                                  {"type": "ScrollPageTool", "m_dragNum": 1}], [
        node("Viewport", [rect(stretch=True), image(color="#ffffff01", raycastTarget=True), {"type": "RectMask2D"}], [
            node("Content", [rect(anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], sizeDelta=[PAGE_W * 3, 0])],
                 [page(i) for i in range(3)])])])
    progress = node("progress", [rect(sizeDelta=[1200, 120], anchoredPosition=[0, -560])], [
        node("progress", [rect(sizeDelta=[1200, 52]), image("UI/bar_bg", imageType="Sliced"),
                          {"type": "Slider", "fillRect": "fill", "value": 0}],
             [node("fill", [rect(stretch=True), image("UI/bar_fill", imageType="Sliced")])]),
        node("show1", [rect(stretch=True)],
             [node(f"n{i}", [rect(sizeDelta=[96, 96], anchoredPosition=[x, 0]), image("Sign/node_off")],
                   [node("Text", [rect(sizeDelta=[96, 96])] + text(str(t), 44, outline="#00446bff"))])
              for i, (x, t) in enumerate(zip(xs, (7, 14, 31)))]),
    ])
    chests = node("Chests", [rect(sizeDelta=[1200, 260], anchoredPosition=[0, -790])], [chest(i, x) for i, x in enumerate(xs)])
    bg = node("bg", [rect(sizeDelta=[1450, 2280], anchoredPosition=[0, 20]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1000, 210], anchoredPosition=[0, -10]),
                       image("UI/title_ribbon", imageType="Sliced")],
             [label("Text", "", 80, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=80)]),
        scroll, progress, chests,
        button("btn_close", "UI/white", [150, 150], [-40, -40], [], anchor=[1, 1]),
    ])
    # the close button is the cross icon, not a box
    bg["children"][-1]["components"][1] = image("Icons/close", preserveAspect=True, raycastTarget=True)
    coin = lambda n: f"Icons/coin_pile{n}"
    return node("Sign2Panel", [rect(stretch=True), image(color="#000000b4", raycastTarget=True),
                               {"type": "Sign2Panel", "ChestNodePngs": ["Sign/node_off", "Sign/node_on"],
                               "ChestPngs": [f"Tasks/chest_{k}{s}" for k in ("easy", "hard", "superhard") for s in ("", "_open")],
                                "RewadPngs": ["Chests/sign_body", "Icons/gem", "Icons/star", "Map/icon_bag"],
                                "Golds": ["Icons/coin", coin(1), coin(2), coin(3)]}], [bg])


def result():
    gold_bar = node("gold", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[430, 120], anchoredPosition=[0, -330])], [
        node("bar", [rect(sizeDelta=[360, 96], anchoredPosition=[20, 0]), image("Home/counter_bar", imageType="Sliced")]),
        node("gold", [rect(sizeDelta=[130, 130], anchoredPosition=[-175, 0]), image("Icons/coin")]),
        node("Text", [rect(sizeDelta=[240, 90], anchoredPosition=[10, 0])] + text("0", 60, outline="#00000080")),
        node("vfxs", [rect(sizeDelta=[130, 130], anchoredPosition=[-175, 0])],
             [node("vfx", [rect(sizeDelta=[220, 220]), image("Bubbles/Sparkle", color="#fffbe0dd")], active=False)]),
    ])
    golds = node("golds", [rect(sizeDelta=[10, 10])],
                 [node("coin", [rect(sizeDelta=[90, 90])], [node("Image", [rect(sizeDelta=[90, 90]), image("Icons/coin")])],
                       active=False)])
    bg = node("bg", [rect(sizeDelta=[1300, 1300]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        # the challenge's day and what became of it
        node("Text", [rect(sizeDelta=[1100, 200], anchoredPosition=[0, 380])] +
             text("", 60, color="#7a4a1a", outline=None, bestFit=True, minSize=30, maxSize=60)),
        node("light", [rect(sizeDelta=[1000, 800], anchoredPosition=[0, 120]), image("UI/glow", color="#fff1a0aa")]),
        node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1000, 210], anchoredPosition=[0, -10]),
                       image("UI/title_ribbon", imageType="Sliced")],
             [label("Text", "", 80, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=80)]),
        node("gold1", [rect(sizeDelta=[380, 380], anchoredPosition=[0, 40]), image("Icons/coin_pile3", preserveAspect=True)]),
        node("gold2", [rect(sizeDelta=[500, 130], anchoredPosition=[0, -230])],
             [node("Text", [rect(sizeDelta=[500, 130])] + text("+0", 96, color="#ffe27a", outline="#7a3b12ee"))]),
        button("btn_collect", "UI/button_green", [560, 190], [0, -450], [
            node("Text", [rect(sizeDelta=[480, 140], anchoredPosition=[0, 6])] +
                 text("", 72, outline="#1d6410cc", bestFit=True, minSize=32, maxSize=72))]),
    ])
    close = node("btn_close", [rect(sizeDelta=[150, 150], anchoredPosition=[560, 560]),
                               image("Icons/close", preserveAspect=True, raycastTarget=True),
                               {"type": "Button", "transition": "Scale"}, group()], active=False)
    return node("SignRewardPanel", [rect(stretch=True), image(color="#000000b4", raycastTarget=True), {"type": "SignRewardPanel"}],
                [bg, close, gold_bar, golds])


REWARD_ICONS = ["Icons/coin", "Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind",
                "Icons/booster_fire", "Map/rocket", "Icons/lottery_hammer", "Icons/gem"]


def day_card():
    return svg(360, 400, '  <rect x="6" y="12" width="348" height="384" rx="34" fill="#b8742e"/>\n'
                         '  <rect x="6" y="6" width="348" height="382" rx="34" fill="url(#g)" stroke="#a85a10" stroke-width="6"/>\n'
                         '  <rect x="30" y="20" width="200" height="26" rx="13" fill="#ffffff" fill-opacity="0.5"/>\n',
               '    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6dc"/>'
               '<stop offset="1" stop-color="#ffd88a"/></linearGradient>\n')


SEVEN_DAY_SLOTS = 7


def seven_day_cell(i):
    last = i == 6
    w, h = (1140, 330) if last else (360, 400)
    x = 0 if last else (i % 3 - 1) * 380
    y = -600 if last else (180 if i < 3 else -230)
    # A slot for every good a day can give (gold, five boosters, diamonds); the panel spreads the
    # used ones across the cell.
    slots = [node(f"s{k}", [rect(sizeDelta=[150, 150], anchoredPosition=[(k - 0.5) * 170, 10])], [
        node("icon", [rect(sizeDelta=[130, 130]), image("Icons/coin", preserveAspect=True)]),
        node("Text", [rect(sizeDelta=[200, 70], anchoredPosition=[0, -80])] + text("x0", 50, outline="#7a3b12cc"))])
        for k in range(SEVEN_DAY_SLOTS)]
    return node(f"day{i + 1}", [rect(sizeDelta=[w, h], anchoredPosition=[x, y]),
                                image("Sign/day_card", imageType="Sliced", raycastTarget=True),
                                {"type": "Button", "transition": "Scale"}, group()], [
        node("top", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[w - 40, 90], anchoredPosition=[0, -50])], [
            node("icon", [rect(stretch=True), image("UI/info_bar", imageType="Sliced")]),
            node("Text", [rect(stretch=True)] + text("", 50, outline="#5a2a0ecc", bestFit=True, minSize=26, maxSize=50))]),
        node("show1", [rect(stretch=True)], active=False),
        node("show2", [rect(stretch=True)], [
            # The seventh day's goods sit higher, so the diamonds' count clears its long line.
            node("icons", [rect(sizeDelta=[w - 40, 200], anchoredPosition=[0, 25 if last else -10])], slots),
            node("Text", [rect(sizeDelta=[w - 30, 80], anchoredPosition=[0, -h / 2 + (45 if last else 60)])] +
                 # one line, shrunk to the cell: a day's goods read as one list
                 text("", 44, color="#7a3b12", outline=None, bestFit=True, minSize=20, maxSize=44,
                      horizontalOverflow="Overflow"), active=False),
            node("complete", [rect(sizeDelta=[110, 110], anchoredPosition=[w / 2 - 40, h / 2 - 40]),
                              image("Map/badge_check", preserveAspect=True)], active=False)]),
    ])


def close_button():
    return node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[150, 150], anchoredPosition=[-40, -40]),
                              image("Icons/close", preserveAspect=True, raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}, group()])


def ribbon_title():
    return node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[1000, 210], anchoredPosition=[0, -10]),
                          image("UI/title_ribbon", imageType="Sliced")],
                [label("Text", "", 80, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=80)])


def seven_day():
    btns = node("btns", [rect(sizeDelta=[1200, 200], anchoredPosition=[0, -860])], [
        button("btn_sign", "UI/button_green", [520, 180], [-290, 0], [
            node("Text", [rect(sizeDelta=[440, 130], anchoredPosition=[0, 6])] +
                 text("", 70, outline="#1d6410cc", bestFit=True, minSize=32, maxSize=70))]),
        button("btn_ad", "UI/button_yellow", [520, 180], [290, 0], [
            node("ad", [rect(sizeDelta=[100, 76], anchoredPosition=[-180, 6]), image("Map/ad_icon", preserveAspect=True)]),
            node("Text", [rect(sizeDelta=[340, 84], anchoredPosition=[50, 6])] +
                 text("", 60, outline="#7a3b12cc", bestFit=True, minSize=22, maxSize=60)),
            label("x2", "x2", 50, 120, 70, (230, 85), color="#ffe27a", outline="#7a3b12ee")])])
    effects = node("effects", [rect(sizeDelta=[10, 10])], [
        node("Light", [rect(sizeDelta=[420, 420]), image("UI/glow", color="#fff1a080")], active=False),
        node("gold star", [rect(sizeDelta=[110, 110], anchoredPosition=[-140, 150]), image("Bubbles/Sparkle", color="#fffbe0dd")],
             active=False)])
    bg = node("bg", [rect(sizeDelta=[1300, 2100]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        ribbon_title(),
        node("sign", [rect(sizeDelta=[1200, 1400], anchoredPosition=[0, 300])], [seven_day_cell(i) for i in range(7)]),
        effects,
        # the countdown sits above the buttons and shows only with the extras
        node("countDownTime", [rect(sizeDelta=[10, 10])], [node("Text", [rect(sizeDelta=[10, 10])] + text("", 10, outline=None)),
                                                           node("Text2", [rect(sizeDelta=[10, 10])] + text("", 10, outline=None))],
             active=False),
        btns, close_button()])
    return node("SignPanel", [rect(stretch=True), image(color="#000000b4", raycastTarget=True),
                              {"type": "SignPanel", "DayBgPngs": ["UI/info_bar", "Map/button_crimson"],
                               "RewardIconPngs": REWARD_ICONS}], [bg])


def extras():
    def slot(i):
        return node(f"slot{i + 1}", [rect(sizeDelta=[270, 560], anchoredPosition=[(i - 1.5) * 290, 0]),
                                     image("Sign/day_card", imageType="Sliced")], [
            label("Text", str(i + 1), 56, 200, 80, (0, 220), outline="#5a2a0ecc"),
            node("icon", [rect(sizeDelta=[160, 160], anchoredPosition=[0, 70]), image("Icons/coin", preserveAspect=True)]),
            label("Text_nums", "x0", 54, 240, 80, (0, -50), outline="#7a3b12cc"),
            node("btn_sign", [rect(sizeDelta=[230, 130], anchoredPosition=[0, -190]),
                              image("UI/button_green", imageType="Sliced", raycastTarget=True),
                              {"type": "Button", "transition": "Scale"}, group()], [
                node("Image", [rect(sizeDelta=[80, 62], anchoredPosition=[-70, 4]), image("Map/ad_icon", preserveAspect=True)]),
                node("Text", [rect(sizeDelta=[140, 100], anchoredPosition=[36, 4])] +
                     text("", 48, outline="#1d6410cc", bestFit=True, minSize=24, maxSize=48))]),
            node("complete", [rect(sizeDelta=[140, 140], anchoredPosition=[80, 180]), image("Map/badge_check", preserveAspect=True)],
                 active=False)])
    bg = node("bg", [rect(sizeDelta=[1300, 1300]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
        ribbon_title(),
        node("sign2", [rect(sizeDelta=[1200, 800], anchoredPosition=[0, 40])], [
            node("tip", [rect(sizeDelta=[1100, 100], anchoredPosition=[0, 360])],
                 [node("Text", [rect(stretch=True)] + text("", 50, color="#7a3b12", outline=None, bestFit=True, minSize=26, maxSize=50))]),
            node("ads", [rect(sizeDelta=[1160, 560], anchoredPosition=[0, -40])], [slot(i) for i in range(4)])]),
        node("countDownTime", [rect(sizeDelta=[1100, 110], anchoredPosition=[0, -500])], [
            node("Text2", [rect(sizeDelta=[640, 90], anchoredPosition=[-200, 0])] +
                 text("", 48, color="#7a3b12", outline=None, bestFit=True, minSize=24, maxSize=48, alignment="MiddleRight")),
            node("Text", [rect(sizeDelta=[400, 90], anchoredPosition=[330, 0])] +
                 text("", 60, outline="#5a2a0ecc", alignment="MiddleLeft"))]),
        close_button()])
    return node("SignPanel2", [rect(stretch=True), image(color="#000000b4", raycastTarget=True),
                               {"type": "SignPanel2", "RewardIconPngs": REWARD_ICONS}], [bg])


def main():
    write("Sprites/Sign/day_cell.svg", day_cell())
    write("Sprites/Sign/today_ring.svg", ring("#2fa8ff", 8))
    write("Sprites/Sign/select_frame.svg", select_frame())
    write("Sprites/Sign/node_off.svg", progress_node("#7a8a9a", "#c8d4de"))
    write("Sprites/Sign/node_on.svg", progress_node("#1a8ae0", "#8ad8ff"))
    write_template(os.path.join(ROOT, "Prefabs/UI/sign/Sign2Panel.json"), calendar())
    write_template(os.path.join(ROOT, "Prefabs/UI/sign/New/SignRewardPanel.json"), result())
    write("Sprites/Sign/day_card.svg", day_card())
    write_template(os.path.join(ROOT, "Prefabs/UI/sign/SignPanel.json"), seven_day())
    write_template(os.path.join(ROOT, "Prefabs/UI/sign/SignPanel2.json"), extras())


if __name__ == "__main__":
    main()

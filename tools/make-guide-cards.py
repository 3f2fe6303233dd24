#!/usr/bin/env python3
"""Draws the pictures of the tutorial cards (Sprites/Guide/card_NN.svg) from the board's own
bubble art, numbered as the tutorial overlay's "Tip2Pngs" index them (tools/make-guide-template.py lists them).
Each booster or blocker gets two pictures: itself on a sky tile, and itself in a little cluster
of bubbles with the burst that clears them.

    tools/make-guide-cards.py      rewrites resources/Sprites/Guide/
"""
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Sprites")
OUT = os.path.join(ROOT, "Guide")

# Picture pair index -> (item sprite, colour bubble under a cover or None).
PAIRS = {
    0: ("Bubbles/Blocker_FireBomb", None), 1: ("Bubbles/Cover_Spark", "Bubbles/Color_Yellow"),
    2: ("Bubbles/Blocker_Eye", None), 3: ("Bubbles/Blocker_Pot", None), 4: ("Bubbles/Blocker_Stone", None),
    5: ("Bubbles/Cover_Rope", "Bubbles/Color_Green"), 6: ("Bubbles/Blocker_Arrow", None),
    7: ("Bubbles/Blocker_BlackHole", None), 8: ("Bubbles/Blocker_SamadhiFire", None),
    9: ("Bubbles/Mix_Red", None), 10: ("Bubbles/Blocker_PaintBubble", None),
    11: ("Bubbles/Cover_Honey", "Bubbles/Color_Orange"), 12: ("Bubbles/Blocker_SwitchBlackHole", None),
    13: ("Bubbles/Cover_ColorSwitch", "Bubbles/Color_Blue"), 14: ("Bubbles/Cover_SparSwitch_On", "Bubbles/Color_Pink"),
    15: ("Bubbles/Cover_Silk", "Bubbles/Color_Purple"), 16: ("Bubbles/Cover_Dragonfly", "Bubbles/Color_Sky"),
    17: ("Bubbles/Blocker_LuckyUnlucky", None), 18: ("Bubbles/Cover_Bee", "Bubbles/Color_Yellow"),
    # A booster's card shows the icon its button, the bag and the shop show.
    19: ("Bubbles/Color_Red", None), 20: ("Icons/booster_light", None), 21: ("Icons/booster_thunder", None),
    22: ("Icons/booster_wind", None), 23: ("Icons/booster_fire", None),
    24: ("Bubbles/Blocker_HorizontalBomb", None), 25: ("Bubbles/Blocker_Light", None),
    26: ("Bubbles/Blocker_MaskFull", None), 27: ("Bubbles/Cover_Moth", "Bubbles/Color_Green"),
    28: ("Bubbles/Blocker_Air", None), 29: ("Bubbles/Cover_Mirror", "Bubbles/Color_Sky"),
    30: ("Bubbles/Blocker_ThreeSpark", None), 31: ("Bubbles/Blocker_Fence", None),
    32: ("Bubbles/Blocker_Censer", None), 33: ("Bubbles/Blocker_Cannon", None),
    34: ("Bubbles/Blocker_LuckyBag", None), 35: ("Bubbles/Cover_BigSnow", "Bubbles/Color_Blue"),
    36: ("Bubbles/Blocker_Disc", None),
}
CLUSTER = ["Bubbles/Color_Red", "Bubbles/Color_Blue", "Bubbles/Color_Green", "Bubbles/Color_Yellow",
           "Bubbles/Color_Purple"]
SIZE = 256


def read_svg(name):
    with open(os.path.join(ROOT, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    head = re.search(r"<svg\b[^>]*>", text)
    box = re.search(r'viewBox="([^"]*)"', head.group(0))
    w, h = [float(v) for v in box.group(1).split()[2:4]]
    body = text[head.end():text.rindex("</svg>")]
    return body, w, h


class Card:
    def __init__(self):
        self.parts = []
        self.n = 0

    def place(self, name, cx, cy, size, opacity=1.0):
        """Draws sprite `name` centred at (cx, cy), `size` wide; its ids get a prefix of their own."""
        body, w, h = read_svg(name)
        self.n += 1
        prefix = "p%d_" % self.n
        body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
        body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)
        body = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (prefix, m.group(1)), body)
        k = size / w
        extra = ' opacity="%g"' % opacity if opacity < 1 else ""
        self.parts.append('<g transform="translate(%g %g) scale(%g)"%s>%s</g>' %
                          (cx - w * k / 2, cy - h * k / 2, k, extra, body))

    def item(self, pair, cx, cy, size):
        sprite, under = PAIRS[pair]
        if under:
            self.place(under, cx, cy, size)
        self.place(sprite, cx, cy, size)

    def svg(self):
        tile = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
                '<stop offset="0" stop-color="#8fd6ff"/><stop offset="1" stop-color="#3f7fd8"/></linearGradient></defs>'
                '<rect x="6" y="6" width="244" height="244" rx="36" fill="#2b4f9a"/>'
                '<rect x="14" y="14" width="228" height="228" rx="30" fill="url(#sky)"/>'
                '<ellipse cx="128" cy="60" rx="92" ry="26" fill="#ffffff" fill-opacity="0.18"/>')
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n' %
                (SIZE, SIZE, SIZE, SIZE, tile, "".join(self.parts)))


def picture_alone(pair):
    c = Card()
    c.item(pair, 128, 132, 170)
    return c.svg()


def picture_at_work(pair):
    c = Card()
    ring = [(-62, -40), (62, -40), (-62, 44), (62, 44), (0, -78)]
    for i, (dx, dy) in enumerate(ring):
        c.place(CLUSTER[(pair + i) % len(CLUSTER)], 128 + dx, 132 + dy, 78, 0.85)
    c.place("Effects/blast_ring", 128, 132, 220, 0.55)
    c.item(pair, 128, 132, 112)
    for dx, dy, s in [(-80, -82, 44), (84, -70, 36), (76, 82, 40)]:
        c.place("Bubbles/Sparkle", 128 + dx, 132 + dy, s)
    return c.svg()


def main():
    os.makedirs(OUT, exist_ok=True)
    for pair in sorted(PAIRS):
        for k, draw in ((0, picture_alone), (1, picture_at_work)):
            index = 2 * pair + k
            with open(os.path.join(OUT, "card_%02d.svg" % index), "w", encoding="utf-8") as f:
                f.write(draw(pair))


if __name__ == "__main__":
    main()

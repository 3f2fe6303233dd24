#!/usr/bin/env python3
"""Writes the colour-blind art of the colour bubbles (resources/Sprites/Bubbles/Color_*_Blind.svg):
each colour bubble's own sprite with a shape of its colour's own drawn on the body, under the
shine, so that colours told apart by hue are told apart by shape too.

    python3 tools/make-colorblind-art.py

It reads the hand-drawn Color_*.svg and adds the mark; the output is deterministic.
"""
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "resources" / "Sprites" / "Bubbles"

FILL = 'fill="#ffffff" fill-opacity="0.92" stroke="#1e1e28" stroke-opacity="0.7" stroke-width="7" stroke-linejoin="round"'


def polygon(points):
    return "<polygon points=\"" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + f"\" {FILL}/>"


def regular(n, r, turn=0.0, cx=128, cy=136):
    return [(cx + r * math.sin(math.radians(turn + 360 * i / n)), cy - r * math.cos(math.radians(turn + 360 * i / n)))
            for i in range(n)]


def star(r_out, r_in, cx=128, cy=136):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(36 * i)
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return pts


# One shape per colour, none two alike in outline.
MARKS = {
    "Red": polygon(regular(3, 50)),
    "Yellow": polygon(star(52, 22)),
    "Blue": f'<rect x="92" y="100" width="72" height="72" rx="6" {FILL}/>',
    "Purple": polygon(regular(4, 50)),
    "Green": f'<circle cx="128" cy="136" r="38" fill="none" stroke="#1e1e28" stroke-opacity="0.7" stroke-width="26"/>'
             f'<circle cx="128" cy="136" r="38" fill="none" stroke="#ffffff" stroke-opacity="0.92" stroke-width="14"/>',
    "Sky": polygon(regular(6, 44)),
    "Orange": polygon([(114, 92), (142, 92), (142, 122), (172, 122), (172, 150), (142, 150), (142, 180), (114, 180),
                       (114, 150), (84, 150), (84, 122), (114, 122)]),
    "Pink": f'<path d="M128,182 C84,150 76,128 84,112 C94,92 120,96 128,116 C136,96 162,92 172,112 C180,128 172,150 128,182 Z" {FILL}/>',
}


def blind(svg, mark):
    """The sprite with the mark drawn after the body and its rim, before the shine."""
    at = svg.index("<ellipse")
    return svg[:at] + mark + "\n  " + svg[at:]


def main():
    for colour, mark in MARKS.items():
        source = (SPRITES / f"Color_{colour}.svg").read_text()
        (SPRITES / f"Color_{colour}_Blind.svg").write_text(blind(source, mark))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the avatars of the avatar picker: glossy bubble faces on a round badge, drawn like the
game's bubbles. Common avatars are plain faces with a hat or a trinket, rare ones sit in a gold
ring, limited ones on a night-sky badge with a gold ring and sparkles.

    tools/make-avatars.py      rewrites Sprites/Home/head_<n>.svg (common avatar n),
                               head_rare_<n>.svg and head_limit_<n>.svg under resources/

The home scene's avatar lists (tools/gen_home_scenes.py) and the picker's slots
(tools/make-account-panels.py) take their counts from COMMON, RARE and LIMITED below.
"""
import os

from svg_art import svg, write_text

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Sprites", "Home")

# Body colours (highlight, middle, rim) of the bubble colours.
PINK = ("#ffb3c8", "#ff5c8a", "#b8234f")
GREEN = ("#b9f3a8", "#45c46a", "#1c7a3a")
BLUE = ("#b8dcff", "#3a8ef0", "#184fa8")
YELLOW = ("#fff3a8", "#ffd23a", "#c98a0a")
PURPLE = ("#e2c4ff", "#a45cf0", "#5a23a8")
ORANGE = ("#ffd2a8", "#ff8a2e", "#b8480a")
SKY = ("#c8f6ff", "#3fd0f0", "#127a9a")
RED = ("#ffb8b0", "#f0443a", "#a01818")
MINT = ("#d2fff0", "#4ee0b0", "#168a66")
PEACH = ("#ffe0cc", "#ffa88a", "#c8604a")

BADGE = "#2a6fd0"

# (body, badge colour, eyes, mouth, trinket). Avatars 0 and 1 are the two every player owns.
COMMON = [
    (PINK, BADGE, "round", "smile", None),
    (GREEN, BADGE, "round", "smile", None),
    (BLUE, "#f0a83a", "round", "grin", "bow"),
    (YELLOW, "#3aa86a", "happy", "open", "leaf"),
    (PURPLE, "#ff8ab0", "round", "o", "party"),
    (ORANGE, "#2a9ad0", "wink", "smile", "cap"),
    (SKY, "#7a5ad8", "round", "cat", "cat"),
    (RED, "#38b0a0", "happy", "grin", "horns"),
    (MINT, "#e0604a", "sleepy", "smile", "antenna"),
    (PEACH, "#4a7ad8", "round", "tongue", "flower"),
    (GREEN, "#d8508a", "wink", "open", "headphones"),
    (PINK, "#3ab0e0", "round", "smile", "bunny"),
    (YELLOW, "#7a4ad0", "round", "grin", "glasses"),
    (BLUE, "#ffb83a", "happy", "cat", "star"),
    (ORANGE, "#5a9a3a", "sleepy", "o", "bow"),
    (PURPLE, "#2ab8a0", "happy", "tongue", "leaf"),
]
RARE = [
    (SKY, "#3a4ab8", "round", "grin", "halo"),
    (RED, "#3a4ab8", "wink", "smile", "pirate"),
    (MINT, "#3a4ab8", "happy", "open", "tiara"),
    (PURPLE, "#3a4ab8", "round", "smile", "wizard"),
    (YELLOW, "#3a4ab8", "round", "tongue", "headphones"),
    (PINK, "#3a4ab8", "happy", "grin", "flower"),
]
LIMITED = [
    (YELLOW, None, "star", "grin", "crown"),
    (SKY, None, "star", "open", "wizard"),
    (RED, None, "happy", "smile", "horns"),
    (GREEN, None, "star", "cat", "tiara"),
]

INK = "#22223a"


def face(eyes, mouth):
    out = []
    if eyes in ("round", "wink", "star"):
        left = [f'<ellipse cx="48" cy="70" rx="8" ry="10" fill="#ffffff"/>']
        if eyes == "star":
            left.append(star_path(50, 72, 5.5, 2.4, "#ffd23a"))
        else:
            left += ['<circle cx="50" cy="72" r="5" fill="%s"/>' % INK, '<circle cx="52" cy="70" r="1.8" fill="#ffffff"/>']
        out += left
        if eyes == "wink":
            out.append(f'<path d="M72 72 Q 80 64 88 72" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
        else:
            out.append('<ellipse cx="80" cy="70" rx="8" ry="10" fill="#ffffff"/>')
            if eyes == "star":
                out.append(star_path(82, 72, 5.5, 2.4, "#ffd23a"))
            else:
                out += ['<circle cx="82" cy="72" r="5" fill="%s"/>' % INK, '<circle cx="84" cy="70" r="1.8" fill="#ffffff"/>']
    elif eyes == "happy":
        for x in (48, 80):
            out.append(f'<path d="M{x - 8} 72 Q {x} 62 {x + 8} 72" fill="none" stroke="{INK}" stroke-width="4" '
                       'stroke-linecap="round"/>')
    elif eyes == "sleepy":
        for x in (48, 80):
            out.append(f'<path d="M{x - 8} 70 Q {x} 77 {x + 8} 70" fill="none" stroke="{INK}" stroke-width="4" '
                       'stroke-linecap="round"/>')
    if mouth == "smile":
        out.append(f'<path d="M52 92 Q 64 102 76 92" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    elif mouth == "grin":
        out.append(f'<path d="M50 90 Q 64 106 78 90 Z" fill="{INK}"/>')
        out.append('<path d="M53 91 L75 91 L73 95 L55 95 Z" fill="#ffffff"/>')
    elif mouth == "open":
        out.append(f'<ellipse cx="64" cy="94" rx="9" ry="7" fill="{INK}"/>')
        out.append('<ellipse cx="64" cy="97" rx="5" ry="3" fill="#ff7a8a"/>')
    elif mouth == "o":
        out.append(f'<circle cx="64" cy="94" r="5" fill="{INK}"/>')
    elif mouth == "cat":
        out.append(f'<path d="M54 91 Q 59 97 64 91 Q 69 97 74 91" fill="none" stroke="{INK}" stroke-width="4" '
                   'stroke-linecap="round" stroke-linejoin="round"/>')
    elif mouth == "tongue":
        out.append(f'<path d="M52 91 Q 64 101 76 91" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
        out.append('<path d="M60 96 Q 64 106 68 96 Z" fill="#ff6a86"/>')
    out.append('<ellipse cx="38" cy="88" rx="7" ry="4" fill="#ff7aa0" fill-opacity="0.6"/>')
    out.append('<ellipse cx="90" cy="88" rx="7" ry="4" fill="#ff7aa0" fill-opacity="0.6"/>')
    return out


def star_path(cx, cy, r, inner, fill):
    import math
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else inner
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}"/>'


def trinket(kind, body):
    """What sits on (or around) the head; drawn over the body."""
    light, mid, dark = body
    if kind is None:
        return []
    if kind == "bow":
        return ['<path d="M64 30 L44 18 Q 38 30 44 42 Z" fill="#ff4a7a"/>',
                '<path d="M64 30 L84 18 Q 90 30 84 42 Z" fill="#ff4a7a"/>',
                '<circle cx="64" cy="30" r="6" fill="#d8245a"/>',
                '<ellipse cx="46" cy="25" rx="4" ry="2.5" fill="#ffffff" fill-opacity="0.5"/>']
    if kind == "leaf":
        return ['<path d="M64 30 Q 62 20 66 12" fill="none" stroke="#2e8a3a" stroke-width="4" stroke-linecap="round"/>',
                '<path d="M66 14 Q 84 4 90 16 Q 78 26 66 14 Z" fill="#5ad06a"/>',
                '<path d="M66 18 Q 50 8 44 20 Q 56 28 66 18 Z" fill="#3fb84e"/>']
    if kind == "party":
        return ['<path d="M48 30 L64 0 L80 30 Z" fill="#ffd23a"/>',
                '<path d="M52 22 L76 22 L78 27 L50 27 Z" fill="#ff5c8a"/>',
                '<path d="M57 12 L71 12 L73 16 L55 16 Z" fill="#3a8ef0"/>',
                '<circle cx="64" cy="2" r="5" fill="#ff5c8a"/>']
    if kind == "cap":
        return ['<path d="M30 42 Q 32 14 64 14 Q 96 14 98 42 Z" fill="#e0443a"/>',
                '<path d="M30 42 Q 60 34 108 44 Q 100 50 30 46 Z" fill="#b02a22"/>',
                '<circle cx="64" cy="15" r="4" fill="#ffffff"/>',
                '<ellipse cx="50" cy="24" rx="10" ry="4" fill="#ffffff" fill-opacity="0.35"/>']
    if kind == "cat":
        return [f'<path d="M26 48 L30 16 L52 32 Z" fill="{mid}"/>', '<path d="M31 40 L33 24 L45 33 Z" fill="#ffb3c8"/>',
                f'<path d="M102 48 L98 16 L76 32 Z" fill="{mid}"/>', '<path d="M97 40 L95 24 L83 33 Z" fill="#ffb3c8"/>']
    if kind == "bunny":
        return [f'<ellipse cx="46" cy="18" rx="9" ry="20" fill="{light}" transform="rotate(-12 46 18)"/>',
                '<ellipse cx="46" cy="19" rx="4" ry="14" fill="#ffb3c8" transform="rotate(-12 46 19)"/>',
                f'<ellipse cx="82" cy="18" rx="9" ry="20" fill="{light}" transform="rotate(12 82 18)"/>',
                '<ellipse cx="82" cy="19" rx="4" ry="14" fill="#ffb3c8" transform="rotate(12 82 19)"/>']
    if kind == "horns":
        return ['<path d="M38 36 Q 26 20 34 8 Q 40 24 50 30 Z" fill="#fff0d0" stroke="#c8a060" stroke-width="2"/>',
                '<path d="M90 36 Q 102 20 94 8 Q 88 24 78 30 Z" fill="#fff0d0" stroke="#c8a060" stroke-width="2"/>']
    if kind == "antenna":
        return ['<path d="M56 28 Q 50 16 44 10" fill="none" stroke="#22223a" stroke-width="3" stroke-linecap="round"/>',
                '<path d="M72 28 Q 78 16 84 10" fill="none" stroke="#22223a" stroke-width="3" stroke-linecap="round"/>',
                '<circle cx="44" cy="10" r="6" fill="#ffd23a"/>', '<circle cx="84" cy="10" r="6" fill="#ffd23a"/>']
    if kind == "flower":
        petals = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff"/>'
                         for x, y in ((84, 20), (96, 24), (98, 36), (86, 40), (78, 30)))
        return [petals, '<circle cx="88" cy="30" r="6" fill="#ffd23a"/>']
    if kind == "headphones":
        return ['<rect x="14" y="60" width="18" height="28" rx="8" fill="#ff5c8a"/>',
                '<rect x="96" y="60" width="18" height="28" rx="8" fill="#ff5c8a"/>',
                '<rect x="17" y="64" width="6" height="16" rx="3" fill="#ffffff" fill-opacity="0.4"/>']
    if kind == "headband":  # the headphones' band, behind the head
        return ['<path d="M22 70 Q 18 14 64 14 Q 110 14 106 70" fill="none" stroke="#3a3a5a" stroke-width="8"/>']
    if kind == "glasses":
        return [f'<circle cx="48" cy="70" r="13" fill="#ffffff" fill-opacity="0.15" stroke="{INK}" stroke-width="4"/>',
                f'<circle cx="80" cy="70" r="13" fill="#ffffff" fill-opacity="0.15" stroke="{INK}" stroke-width="4"/>',
                f'<path d="M61 69 Q 64 66 67 69" fill="none" stroke="{INK}" stroke-width="4"/>']
    if kind == "star":
        return [star_path(88, 26, 14, 6, "#ffd23a"), star_path(88, 26, 7, 3, "#fff3a8")]
    if kind == "halo":
        return ['<ellipse cx="64" cy="16" rx="26" ry="8" fill="none" stroke="#ffe27a" stroke-width="6"/>',
                '<ellipse cx="64" cy="14" rx="26" ry="8" fill="none" stroke="#fff6c0" stroke-width="2"/>']
    if kind == "pirate":
        return ['<path d="M26 40 Q 30 14 64 12 Q 98 14 102 40 Q 64 30 26 40 Z" fill="#2a2a3a"/>',
                '<circle cx="64" cy="24" r="5" fill="#ffffff"/>',
                f'<path d="M38 64 L58 64 L56 78 Q 48 84 40 78 Z" fill="{INK}"/>',
                f'<path d="M30 58 L96 52" stroke="{INK}" stroke-width="3"/>']
    if kind == "tiara":
        return ['<path d="M40 34 L46 18 L55 28 L64 10 L73 28 L82 18 L88 34 Z" fill="#e8ecff" stroke="#a8b4e0" stroke-width="2"/>',
                '<circle cx="64" cy="20" r="4" fill="#ff4a8a"/>', '<circle cx="47" cy="26" r="2.5" fill="#3ad0f0"/>',
                '<circle cx="81" cy="26" r="2.5" fill="#3ad0f0"/>']
    if kind == "wizard":
        return ['<path d="M36 34 L70 -2 L92 34 Z" fill="#4a3ab8"/>',
                '<path d="M28 36 Q 64 26 100 36 Q 64 44 28 36 Z" fill="#3a2a98"/>',
                star_path(66, 18, 6, 2.6, "#ffd23a"), star_path(78, 28, 4, 1.8, "#fff3a8")]
    if kind == "crown":
        return ['<path d="M34 36 L34 12 L48 24 L64 6 L80 24 L94 12 L94 36 Z" fill="#ffd23a" stroke="#c98a0a" stroke-width="3"/>',
                '<rect x="34" y="30" width="60" height="8" fill="#f0b41a"/>',
                '<circle cx="64" cy="24" r="5" fill="#ff3a5a"/>', '<circle cx="46" cy="30" r="3" fill="#3a8ef0"/>',
                '<circle cx="82" cy="30" r="3" fill="#3ac06a"/>']
    raise ValueError(kind)


def avatar(spec, tier):
    body, badge, eyes, mouth, kind = spec
    defs = ('    <radialGradient id="body" gradientUnits="userSpaceOnUse" cx="50" cy="42" r="86" fx="46" fy="36">\n'
            f'      <stop offset="0" stop-color="{body[0]}"/>\n'
            f'      <stop offset="0.6" stop-color="{body[1]}"/>\n'
            f'      <stop offset="1" stop-color="{body[2]}"/>\n'
            '    </radialGradient>\n')
    parts = []
    if tier == "limit":
        defs += ('    <radialGradient id="sky" cx="0.5" cy="0.35" r="0.7">\n'
                 '      <stop offset="0" stop-color="#7a4ad8"/>\n      <stop offset="1" stop-color="#24185a"/>\n'
                 '    </radialGradient>\n')
        parts.append('<circle cx="64" cy="64" r="60" fill="url(#sky)"/>')
        parts += [star_path(x, y, r, r * 0.45, "#fff6c0") for x, y, r in ((20, 40, 5), (108, 44, 4), (24, 104, 4),
                                                                             (104, 100, 5))]
    else:
        parts.append(f'<circle cx="64" cy="64" r="60" fill="{badge}"/>')
    behind = kind in ("cat", "bunny", "horns", "antenna")
    if behind:
        parts += trinket(kind, body)
    if kind == "headphones":
        parts += trinket("headband", body)
    parts += ['<circle cx="64" cy="72" r="46" fill="url(#body)"/>',
              '<ellipse cx="52" cy="44" rx="20" ry="11" fill="#ffffff" fill-opacity="0.55"/>']
    parts += face(eyes, mouth)
    if not behind:
        parts += trinket(kind, body)
    if tier in ("rare", "limit"):
        parts.append('<circle cx="64" cy="64" r="58" fill="none" stroke="#c98a0a" stroke-width="7"/>')
        parts.append('<circle cx="64" cy="64" r="58" fill="none" stroke="#ffd84a" stroke-width="4"/>')
        parts.append('<path d="M22 40 A 48 48 0 0 1 52 12" fill="none" stroke="#fff6c0" stroke-width="2" '
                     'stroke-linecap="round"/>')
    return svg(128, 128, "".join(f"  {p}\n" for p in parts), defs)


GROUPS = (("common", COMMON, "head_{0}"), ("rare", RARE, "head_rare_{0}"), ("limit", LIMITED, "head_limit_{0}"))


def sprite_lists():
    """The sprite paths of each group in avatar order: {"common": [...], "rare": [...], "limit": [...]}."""
    return {tier: ["Home/" + name.format(i) for i in range(len(specs))] for tier, specs, name in GROUPS}


def main():
    for tier, specs, name in GROUPS:
        for i, spec in enumerate(specs):
            write_text(os.path.join(ROOT, name.format(i) + ".svg"), avatar(spec, tier))


if __name__ == "__main__":
    main()

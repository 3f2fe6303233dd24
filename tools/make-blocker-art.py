#!/usr/bin/env python3
"""Writes the blocker sprites (resources/Sprites/Bubbles/Blocker_*.svg), the blocker templates
(resources/Prefabs/Board/Bubbles/Blocker_*.json), their effect templates
(resources/Prefabs/Board/Effects/Blocker_*.json), the gameplay and cover effect templates and the
pool lists of BubblePool.json and FxPool.json that name them; also the play effects no blocker
owns: the wall-bounce flash, the chain link's spark, the score label over a popped bubble and
the booster gifts' bursts (with their sprites ReboundFlash.svg and GiftBurst_*.svg).

    python3 tools/make-blocker-art.py

Sprites are 256 px squares drawn like the colour bubbles (a lit sphere, a dark rim, the shine on
top) with the kind's mark; 94.72 px make one unit, so a sprite at the bubble scale 0.37 is one
tile wide. The output is deterministic.
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "resources" / "Sprites" / "Bubbles"
BUBBLES = ROOT / "resources" / "Prefabs" / "Board" / "Bubbles"
EFFECTS = ROOT / "resources" / "Prefabs" / "Board" / "Effects"
BOARD = ROOT / "resources" / "Prefabs" / "Board"

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256" data-ppu="94.72">\n'
SHINE = ('<linearGradient id="shine" gradientUnits="userSpaceOnUse" x1="0" y1="30" x2="0" y2="122">'
         '<stop offset="0" stop-color="#ffffff" stop-opacity="0.92"/>'
         '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')


def grad(name, light, mid, dark):
    return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="100" cy="92" r="176" fx="90" fy="78">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="0.45" stop-color="{mid}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>')


def ball(light, mid, dark, rim, mark, shine=True, extra_defs=""):
    """A lit sphere with the kind's mark drawn over the body and under the shine."""
    s = HEAD + "  <defs>" + grad("body", light, mid, dark) + SHINE + extra_defs + "</defs>\n"
    s += '  <circle cx="128" cy="128" r="122" fill="url(#body)"/>\n'
    s += "  " + mark + "\n"
    s += f'  <circle cx="128" cy="128" r="119" fill="none" stroke="{rim}" stroke-width="5" stroke-opacity="0.8"/>\n'
    if shine:
        s += '  <ellipse cx="108" cy="76" rx="68" ry="40" fill="url(#shine)"/>\n'
        s += '  <circle cx="188" cy="180" r="13" fill="#ffffff" fill-opacity="0.38"/>\n'
    return s + "</svg>\n"


def plain(body, defs=""):
    return HEAD + "  <defs>" + SHINE + defs + "</defs>\n  " + body + "\n</svg>\n"


# Sprites of blocker kinds drawn by hand with the boosters and the coin.
DRAWN_ELSEWHERE = {"Blocker_Coin", "Blocker_FireBomb", "Blocker_HorizontalBomb"}

STAR = "128,64 145,108 192,110 155,138 168,184 128,158 88,184 101,138 64,110 111,108"

SPRITE = {
    "Blocker_Stone": ball("#d7d7db", "#9696a0", "#3c3c40", "#3c3c46",
        '<path d="M 84 70 L 118 120 L 96 150 L 126 196" fill="none" stroke="#505060" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="M 118 120 L 170 104 L 190 134" fill="none" stroke="#505060" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
        '<circle cx="170" cy="170" r="10" fill="#6e6e7a"/><circle cx="80" cy="176" r="7" fill="#6e6e7a"/>'),
    "Blocker_Pot": plain(
        '<path d="M84 40 L172 40 L162 66 Q232 98 210 168 Q192 236 128 238 Q64 236 46 168 Q24 98 94 66 Z" fill="url(#clay)" stroke="#5a2c10" stroke-width="6" stroke-linejoin="round"/>'
        '<rect x="78" y="28" width="100" height="20" rx="8" fill="#c8703a" stroke="#5a2c10" stroke-width="6"/>'
        '<path d="M60 150 Q128 178 196 150" fill="none" stroke="#f0c080" stroke-width="8" stroke-linecap="round"/>'
        '<path d="M66 122 Q128 146 190 122" fill="none" stroke="#7a3a14" stroke-width="6" stroke-linecap="round"/>'
        '<ellipse cx="100" cy="104" rx="30" ry="18" fill="url(#shine)"/>',
        grad("clay", "#ffc89a", "#d0703a", "#6a2c0c")),
    "Blocker_Eye": ball("#ffffff", "#eef0f6", "#9aa0b4", "#5a6078",
        '<circle cx="128" cy="132" r="58" fill="#3aa0ff" stroke="#10407a" stroke-width="6"/>'
        '<circle cx="128" cy="132" r="26" fill="#0a0a14"/><circle cx="112" cy="116" r="11" fill="#ffffff"/>'),
    "Blocker_Arrow": ball("#b8fff0", "#1ac0a0", "#06503e", "#04402f",
        '<path d="M128 30 L190 112 L150 112 L150 206 L106 206 L106 112 L66 112 Z" fill="#ffffff" stroke="#045040" stroke-width="7" stroke-linejoin="round"/>'),
    "Blocker_Arrow_Lock": plain(
        '<circle cx="128" cy="128" r="112" fill="none" stroke="#ffd24a" stroke-width="10" stroke-dasharray="22 14"/>'),
    "Blocker_Air": plain(
        '<circle cx="128" cy="128" r="116" fill="#e8f6ff" fill-opacity="0.28" stroke="#ffffff" stroke-opacity="0.85" stroke-width="6" stroke-dasharray="18 12"/>'
        '<ellipse cx="104" cy="82" rx="44" ry="22" fill="url(#shine)"/>'),
    "Blocker_BlackHole": ball("#7a5aa8", "#24103e", "#040008", "#000000",
        '<path d="M128 128 m-80 0 a80 80 0 0 1 80 -80 a60 60 0 0 1 60 60 a44 44 0 0 1 -44 44 a30 30 0 0 1 -30 -30 a18 18 0 0 1 18 -18" fill="none" stroke="#c090ff" stroke-width="9" stroke-linecap="round"/>'
        '<circle cx="128" cy="128" r="20" fill="#000000"/>', shine=False),
    "Blocker_SwitchBlackHole": ball("#6a88c8", "#182a5a", "#020410", "#000000",
        '<path d="M128 128 m-80 0 a80 80 0 0 1 80 -80 a60 60 0 0 1 60 60 a44 44 0 0 1 -44 44 a30 30 0 0 1 -30 -30 a18 18 0 0 1 18 -18" fill="none" stroke="#7ae0ff" stroke-width="9" stroke-linecap="round"/>'
        '<path d="M30 110 Q128 30 226 110 L226 20 L30 20 Z" fill="#3a4a6a" stroke="#9ab0d8" stroke-width="6"/>'
        '<circle cx="128" cy="128" r="18" fill="#000000"/>', shine=False),
    "Blocker_Cloud": plain(
        '<path d="M56 186 Q14 186 18 148 Q22 112 62 114 Q66 64 116 62 Q160 60 176 100 Q222 92 236 134 Q246 186 196 188 Z" fill="url(#cloud)" stroke="#8aa6c8" stroke-width="6" stroke-linejoin="round"/>'
        '<ellipse cx="110" cy="98" rx="44" ry="20" fill="url(#shine)"/>',
        grad("cloud", "#ffffff", "#f0f6ff", "#b8cce8")),
    "Blocker_PaintBubble": ball("#ffffff", "#f2f2f2", "#b0b0b8", "#6a6a74",
        '<circle cx="86" cy="96" r="30" fill="#ff3a3a"/><circle cx="166" cy="100" r="28" fill="#3a8aff"/>'
        '<circle cx="124" cy="170" r="32" fill="#ffd23a"/><circle cx="178" cy="166" r="14" fill="#3ac05a"/>'
        '<circle cx="74" cy="160" r="12" fill="#a03aff"/>'),
    "Blocker_Fragile": ball("#e8faff", "#9ad8f0", "#3a7a98", "#2a6078",
        '<path d="M70 60 L116 120 L84 170 M116 120 L176 96 L200 140 M116 120 L150 200" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'),
    "Blocker_MixPaintBubble": ball("#ffffff", "#e8e8ee", "#a0a0ac", "#5a5a66",
        '<path d="M128 128 L128 8 A120 120 0 0 1 248 128 Z" fill="#ff4a4a"/><path d="M128 128 L248 128 A120 120 0 0 1 128 248 Z" fill="#4a9aff"/>'
        '<path d="M128 128 L128 248 A120 120 0 0 1 8 128 Z" fill="#ffd84a"/><path d="M128 128 L8 128 A120 120 0 0 1 128 8 Z" fill="#4ad06a"/>'
        '<circle cx="128" cy="128" r="40" fill="#ffffff" stroke="#5a5a66" stroke-width="5"/>'),
    "Blocker_Light": ball("#fffbe0", "#ffd23a", "#a86a00", "#7a4800",
        '<path d="M128 52 Q180 52 180 110 Q180 140 156 160 L156 180 L100 180 L100 160 Q76 140 76 110 Q76 52 128 52 Z" fill="#fff6b0" stroke="#a86a00" stroke-width="6"/>'
        '<rect x="102" y="184" width="52" height="22" rx="6" fill="#8a8a96"/><path d="M112 150 L120 112 L136 112 L144 150" fill="none" stroke="#ff9a1a" stroke-width="5"/>'),
    "Blocker_SamadhiFire": ball("#bfe8ff", "#1a6adf", "#061a50", "#04143a",
        '<path d="M128 30 Q176 90 168 140 Q192 120 188 100 Q214 150 190 190 Q168 226 128 226 Q84 226 66 190 Q46 148 76 110 Q80 140 96 150 Q84 90 128 30 Z" fill="#6ac8ff" stroke="#e0f6ff" stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M128 110 Q152 150 146 180 Q140 204 128 204 Q112 204 108 182 Q104 150 128 110 Z" fill="#ffffff"/>'),
    "Blocker_LuckyUnlucky": ball("#fff0c8", "#e0b060", "#6a4a10", "#4a3008", "", shine=True),
    "Blocker_LuckyUnlucky_On": plain(
        '<circle cx="128" cy="128" r="98" fill="#4ad06a" stroke="#16602a" stroke-width="6"/>'
        '<path d="M128 126 Q96 70 128 60 Q160 70 128 126 Q184 96 194 128 Q184 160 128 130 Q160 186 128 196 Q96 186 128 130 Q72 160 62 128 Q72 96 128 126 Z" fill="#c8ffb0" stroke="#16602a" stroke-width="5"/>'),
    "Blocker_LuckyUnlucky_Off": plain(
        '<circle cx="128" cy="128" r="98" fill="#e03a3a" stroke="#6a1010" stroke-width="6"/>'
        '<circle cx="96" cy="108" r="12" fill="#2a0808"/><circle cx="160" cy="108" r="12" fill="#2a0808"/>'
        '<path d="M84 178 Q128 138 172 178" fill="none" stroke="#2a0808" stroke-width="10" stroke-linecap="round"/>'),
    "Blocker_GiftBubble": ball("#ffd0e8", "#ff5aa8", "#7a1048", "#5a0a30",
        '<rect x="62" y="104" width="132" height="96" rx="8" fill="#ffe05a" stroke="#8a5a00" stroke-width="6"/>'
        '<rect x="54" y="84" width="148" height="30" rx="6" fill="#ffec8a" stroke="#8a5a00" stroke-width="6"/>'
        '<rect x="116" y="84" width="24" height="116" fill="#e83a6a"/><path d="M128 84 Q90 40 86 72 Q90 88 128 84 Q166 88 170 72 Q166 40 128 84 Z" fill="#e83a6a" stroke="#7a1048" stroke-width="5"/>'),
    "Blocker_MaskHalf": ball("#f0e0ff", "#a06ad8", "#3a1068", "#2a0850",
        '<path d="M128 84 Q190 70 214 100 Q210 150 168 156 Q140 156 128 136 Z" fill="#ffd24a" stroke="#7a5000" stroke-width="6" stroke-linejoin="round"/>'
        '<ellipse cx="170" cy="112" rx="18" ry="11" fill="#2a0850"/>'),
    "Blocker_MaskFull": ball("#f0e0ff", "#8a4ad0", "#2a0858", "#200640",
        '<path d="M42 100 Q128 54 214 100 Q210 156 168 160 Q142 160 128 140 Q114 160 88 160 Q46 156 42 100 Z" fill="#ffd24a" stroke="#7a5000" stroke-width="6" stroke-linejoin="round"/>'
        '<ellipse cx="88" cy="114" rx="20" ry="12" fill="#200640"/><ellipse cx="168" cy="114" rx="20" ry="12" fill="#200640"/>'
        '<path d="M96 196 Q128 214 160 196" fill="none" stroke="#ffd24a" stroke-width="7" stroke-linecap="round"/>'),
    "Blocker_Firefly": ball("#7adf8a", "#1a6a30", "#041a0a", "#021006",
        '<ellipse cx="128" cy="150" rx="34" ry="44" fill="#fff06a"/><circle cx="128" cy="150" r="56" fill="#fff06a" fill-opacity="0.3"/>'
        '<ellipse cx="90" cy="104" rx="34" ry="18" fill="#d8f8ff" fill-opacity="0.8" transform="rotate(-30 90 104)"/>'
        '<ellipse cx="166" cy="104" rx="34" ry="18" fill="#d8f8ff" fill-opacity="0.8" transform="rotate(30 166 104)"/>'
        '<circle cx="128" cy="96" r="22" fill="#203020"/>'),
    "Blocker_ThreeSpark": ball("#ffe0b8", "#ff8a1a", "#7a3000", "#5a2000",
        '<polygon points="128,34 138,66 170,66 144,84 154,116 128,96 102,116 112,84 86,66 118,66" fill="#fff6a0" stroke="#7a3000" stroke-width="4"/>'
        '<polygon points="76,116 86,148 118,148 92,166 102,198 76,178 50,198 60,166 34,148 66,148" fill="#fff6a0" stroke="#7a3000" stroke-width="4"/>'
        '<polygon points="180,116 190,148 222,148 196,166 206,198 180,178 154,198 164,166 138,148 170,148" fill="#fff6a0" stroke="#7a3000" stroke-width="4"/>'),
    "Blocker_Fence": plain(
        '<rect x="6" y="92" width="244" height="22" rx="6" fill="url(#wood)" stroke="#4a2a0a" stroke-width="5"/>'
        '<rect x="6" y="146" width="244" height="22" rx="6" fill="url(#wood)" stroke="#4a2a0a" stroke-width="5"/>'
        '<path d="M36 210 L36 56 L52 36 L68 56 L68 210 Z" fill="url(#wood)" stroke="#4a2a0a" stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M112 218 L112 48 L128 28 L144 48 L144 218 Z" fill="url(#wood)" stroke="#4a2a0a" stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M188 210 L188 56 L204 36 L220 56 L220 210 Z" fill="url(#wood)" stroke="#4a2a0a" stroke-width="5" stroke-linejoin="round"/>',
        grad("wood", "#ffd9a0", "#c07a30", "#6a3a10")),
    "Blocker_Censer": ball("#ffe8b0", "#c0882a", "#4a2a06", "#3a2004",
        '<path d="M58 120 L198 120 Q194 196 128 204 Q62 196 58 120 Z" fill="#8a5a1a" stroke="#3a2004" stroke-width="6"/>'
        '<path d="M70 120 Q128 60 186 120" fill="#d8a040" stroke="#3a2004" stroke-width="6"/>'
        '<circle cx="128" cy="70" r="12" fill="#ffe08a" stroke="#3a2004" stroke-width="5"/>'
        '<circle cx="100" cy="150" r="8" fill="#ffd24a"/><circle cx="128" cy="160" r="8" fill="#ffd24a"/><circle cx="156" cy="150" r="8" fill="#ffd24a"/>'),
    "Blocker_Cannon": ball("#9aa4b8", "#3a4458", "#0c1018", "#06080c",
        '<circle cx="128" cy="112" r="56" fill="#5a6478" stroke="#1a2030" stroke-width="6"/>'
        '<circle cx="128" cy="112" r="20" fill="#ffb03a"/>'),
    # drawn low in its square: the barrel node sits above the body's centre
    "Blocker_Cannon_Barrel": plain(
        '<path d="M108 150 L148 150 L156 236 L100 236 Z" fill="#4a5468" stroke="#10141c" stroke-width="6" stroke-linejoin="round"/>'
        '<rect x="92" y="226" width="72" height="22" rx="8" fill="#2a3040" stroke="#10141c" stroke-width="6"/>'
        '<path d="M116 160 L120 226" stroke="#8a94a8" stroke-width="5" stroke-linecap="round"/>'),
    "Blocker_LuckyBag": plain(
        '<path d="M90 70 Q40 110 40 170 Q44 236 128 238 Q212 236 216 170 Q216 110 166 70 Z" fill="url(#bag)" stroke="#5a0a0a" stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M82 40 Q128 64 174 40 L166 76 Q128 90 90 76 Z" fill="#e84a3a" stroke="#5a0a0a" stroke-width="6" stroke-linejoin="round"/>'
        '<rect x="80" y="70" width="96" height="16" rx="8" fill="#ffd24a" stroke="#7a5000" stroke-width="5"/>'
        f'<polygon points="{STAR}" fill="#ffd24a" stroke="#7a5000" stroke-width="5" transform="translate(40 56) scale(0.68)"/>'
        '<ellipse cx="96" cy="124" rx="28" ry="16" fill="url(#shine)"/>',
        grad("bag", "#ff9a8a", "#d8281a", "#5a0a0a")),
    "Blocker_Football": ball("#ffffff", "#f0f0f0", "#a8a8b0", "#303038",
        '<polygon points="128,92 162,116 150,156 106,156 94,116" fill="#202028"/>'
        '<polygon points="128,10 158,22 150,46 106,46 98,22" fill="#202028"/><polygon points="236,120 226,162 204,152 208,110 226,96" fill="#202028"/>'
        '<polygon points="20,120 30,162 52,152 48,110 30,96" fill="#202028"/><polygon points="84,232 64,206 84,190 118,206 110,236" fill="#202028"/>'
        '<polygon points="172,232 192,206 172,190 138,206 146,236" fill="#202028"/>'
        '<path d="M128 92 L128 46 M162 116 L208 110 M94 116 L48 110 M106 156 L84 190 M150 156 L172 190" stroke="#606068" stroke-width="4"/>'),
    "Blocker_Football_Fire": plain(
        '<path d="M128 2 Q170 50 176 86 Q204 60 200 30 Q246 90 236 150 Q226 220 128 242 Q30 220 20 150 Q10 90 56 30 Q52 60 80 86 Q86 50 128 2 Z" fill="#ff6a1a" fill-opacity="0.8" stroke="#ffd23a" stroke-width="6" stroke-linejoin="round"/>'),
    "Blocker_Football_Aim": plain(
        '<path d="M128 0 L168 44 L146 44 L146 80 L110 80 L110 44 L88 44 Z" fill="#ffffff" stroke="#ff6a1a" stroke-width="6" stroke-linejoin="round"/>'),
    "Blocker_Disc": ball("#e8eef8", "#8a9ab8", "#2a3448", "#1a2030",
        '<circle cx="128" cy="128" r="30" fill="#4a5a78" stroke="#1a2030" stroke-width="6"/>', shine=True),
    "Blocker_Disc_Gear": plain(
        '<path d="M128 40 L142 40 L146 62 Q160 66 172 74 L190 60 L200 70 L186 88 Q194 100 198 114 L220 118 L220 138 L198 142 Q194 156 186 168 L200 186 L190 196 L172 182 Q160 190 146 194 L142 216 L114 216 L110 194 Q96 190 84 182 L66 196 L56 186 L70 168 Q62 156 58 142 L36 138 L36 118 L58 114 Q62 100 70 88 L56 70 L66 60 L84 74 Q96 66 110 62 L114 40 Z" fill="#ffb03a" stroke="#6a3a00" stroke-width="6" stroke-linejoin="round"/>'
        '<circle cx="128" cy="128" r="34" fill="#6a3a00"/><circle cx="128" cy="128" r="14" fill="#ffe08a"/>'
        '<rect x="122" y="44" width="12" height="30" fill="#fff6c0"/>'),
    # an invisible filler: nothing to draw
    "Blocker_Null": HEAD + "</svg>\n",
    "BlockerVFX_Light_Glow": plain(
        '<ellipse cx="128" cy="128" rx="120" ry="60" fill="url(#glow)"/>',
        '<radialGradient id="glow"><stop offset="0" stop-color="#fff6c0" stop-opacity="1"/><stop offset="1" stop-color="#fff6c0" stop-opacity="0"/></radialGradient>'),
    "BlockerVFX_Light_Fire": plain(
        '<path d="M128 20 Q176 100 170 160 Q166 230 128 236 Q90 230 86 160 Q80 100 128 20 Z" fill="url(#flame)"/>',
        '<linearGradient id="flame" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.5" stop-color="#fff2a0" stop-opacity="0.9"/><stop offset="1" stop-color="#ffb03a" stop-opacity="0.6"/></linearGradient>'),
}

# ---------------------------------------------------------------- templates

# kind: (component type, extra children of main, own vfx children, number of objects first made)
CLASS = {
    "Blocker_Cloud": "BlockerBubble_Cloud",
    "Blocker_PaintBubble": "BlockerBubble_PaintBubble",
    "Blocker_Fence": "BlockerBubble_Fence",
    "Blocker_Null": "BlockerBubble_Null",
    "Blocker_Arrow": "BlockerBubble_Arrow",
    "Blocker_Cannon": "BlockerBubble_Cannon",
    "Blocker_Censer": "BlockerBubble_Censer",
    "Blocker_Disc": "BlockerBubble_Disc",
    "Blocker_Football": "BlockerBubble_Football",
    "Blocker_SwitchBlackHole": "BlockerBubble_SwitchBlackHole",
    "Blocker_LuckyUnlucky": "Blocker_LuckyUnlucky",
    "Blocker_GiftBubble": "Blocker_GiftBubble",
}

KINDS = ["Blocker_FireBomb", "Blocker_Stone", "Blocker_Pot", "Blocker_Eye", "Blocker_HorizontalBomb", "Blocker_Arrow",
         "Blocker_Air", "Blocker_BlackHole", "Blocker_Cloud", "Blocker_PaintBubble", "Blocker_Fragile",
         "Blocker_MixPaintBubble", "Blocker_Light", "Blocker_SamadhiFire", "Blocker_SwitchBlackHole",
         "Blocker_LuckyUnlucky", "Blocker_GiftBubble", "Blocker_Null", "Blocker_MaskHalf", "Blocker_MaskFull",
         "Blocker_Firefly", "Blocker_ThreeSpark", "Blocker_Fence", "Blocker_Censer", "Blocker_Cannon",
         "Blocker_LuckyBag", "Blocker_Football", "Blocker_Disc", "Blocker_Coin"]

TINT = {
    "Blocker_FireBomb": "#ff8a2a", "Blocker_Stone": "#a0a0aa", "Blocker_Pot": "#d0803a", "Blocker_Eye": "#ffffff",
    "Blocker_HorizontalBomb": "#6ab8ff", "Blocker_Arrow": "#3ae0c0", "Blocker_Air": "#e8f6ff",
    "Blocker_BlackHole": "#a070ff", "Blocker_Cloud": "#ffffff", "Blocker_PaintBubble": "#ffffff",
    "Blocker_Fragile": "#bff0ff", "Blocker_MixPaintBubble": "#ffd84a", "Blocker_Light": "#fff0a0",
    "Blocker_SamadhiFire": "#6ac8ff", "Blocker_SwitchBlackHole": "#7ae0ff", "Blocker_LuckyUnlucky": "#ffd24a",
    "Blocker_GiftBubble": "#ff7ac0", "Blocker_Null": "#ffffff", "Blocker_MaskHalf": "#c08aff",
    "Blocker_MaskFull": "#ffd24a", "Blocker_Firefly": "#fff06a", "Blocker_ThreeSpark": "#ffb03a",
    "Blocker_Fence": "#c07a30", "Blocker_Censer": "#e0c8a0", "Blocker_Cannon": "#ffb03a",
    "Blocker_LuckyBag": "#ff5a4a", "Blocker_Football": "#ffffff", "Blocker_Disc": "#ffb03a", "Blocker_Coin": "#ffd24a",
}


def sprite_node(name, sprite, order, scale=None, pos=None, extra=None):
    t = {"type": "Transform"}
    if scale is not None:
        t["scale"] = scale
    if pos is not None:
        t["position"] = pos
    comps = [t, {"type": "SpriteRenderer", "sprite": "Bubbles/" + sprite, "sortingOrder": order}]
    node = {"name": name, "components": comps}
    if extra:
        node["children"] = extra
    return node


def burst(colour, count=14, speed=(1.8, 3.4), size=(0.16, 0.32), duration=0.6, loop=False, rate=0, sprite="Bubbles/Particle"):
    return {"type": "ParticleSystem", "duration": duration, "loop": loop, "startLifetime": [0.3, 0.6],
            "startSpeed": list(speed), "startSize": list(size), "startColor": colour, "rateOverTime": rate,
            "bursts": [] if rate else [{"time": 0, "count": count}], "shape": "Circle", "shapeRadius": 0.2,
            "endColor": colour + "00", "endSize": 0.35, "sprite": sprite, "sortingOrder": 30}


def bubble_template(kind):
    comp = {"type": CLASS.get(kind, "BlockerBubble"), "blockerType": kind}
    main_children = []
    vfx_children = []
    if kind == "Blocker_Arrow":
        main_children.append(sprite_node("static", "Blocker_Arrow_Lock", 11))
        vfx_children += [{"name": "turning"}, {"name": "fixed"}]
    elif kind == "Blocker_Cannon":
        main_children.append(sprite_node("barrel", "Blocker_Cannon_Barrel", 11, scale=1.09, pos=[-0.034, 0.54, 0]))
    elif kind == "Blocker_Disc":
        main_children.append(sprite_node("gear", "Blocker_Disc_Gear", 11, scale=0.7))
    elif kind == "Blocker_LuckyUnlucky":
        main_children += [sprite_node("on", "Blocker_LuckyUnlucky_On", 11), sprite_node("off", "Blocker_LuckyUnlucky_Off", 11)]
    elif kind == "Blocker_Football":
        main_children.append(sprite_node("fireball", "Blocker_Football_Fire", 9, scale=1.3))
        smoke = burst("#fff6a0", rate=8, loop=True, duration=1, size=(0.08, 0.16), speed=(0.3, 0.8))
        smoke["playOnAwake"] = False
        vfx_children += [{"name": "sparkle", "components": [smoke, {"type": "ParticleSystemRenderer"}]},
                         {"name": "aim", "children": [sprite_node("arrow", "Blocker_Football_Aim", 13, scale=0.37, pos=[0, 0.45, 0])]}]
    elif kind == "Blocker_Light":
        beam = light_beam()
        beam["name"] = "beam"
        vfx_children.append(beam)
    elif kind == "Blocker_Censer":
        smoke = burst("#d8d0c8", rate=6, loop=True, duration=2, size=(0.2, 0.4), speed=(0.3, 0.7))
        smoke["playOnAwake"] = False
        vfx_children.append({"name": "smoke", "components": [{"type": "Transform", "position": [0, 0.2, 0]}, smoke,
                                                             {"type": "ParticleSystemRenderer"}]})
    main = {"name": "main", "components": [{"type": "Transform", "scale": 0.37}]}
    if kind in SPRITE or kind in DRAWN_ELSEWHERE:
        main["components"].append({"type": "SpriteRenderer", "sprite": "Bubbles/" + kind, "sortingOrder": 10})
    if main_children:
        main["children"] = main_children
    children = [main, {"name": "cover"}, {"name": "destory"}]
    if vfx_children:
        children.append({"name": "vfx", "children": vfx_children})
    layer = "Air" if kind == "Blocker_Air" else "Bubble"
    return {"name": kind, "layer": layer, "tag": "Bubble",
            "components": [{"type": "CircleCollider2D", "radius": 0.5}, comp], "children": children}


def effect_template(kind):
    if kind == "Blocker_Football":
        # the kicked ball: ball, spinning part, (free), direction marker, trail
        return {"name": kind, "components": [{"type": "AutoKillPooled", "delay": 1.0}], "children": [
            sprite_node("ball", "Blocker_Football_Fire", 31, scale=1.1),
            sprite_node("spin", "Blocker_Football", 30),
            {"name": "spare"},
            sprite_node("marker", "Blocker_Football_Aim", 29, pos=[0, 1.2, 0]),
            {"name": "trail", "components": [{"type": "TrailRenderer"}]}]}
    if kind == "Blocker_LuckyUnlucky":
        lucky = burst("#6aff8a", count=18)
        unlucky = burst("#ff5a4a", count=18)
        for p in (lucky, unlucky):
            p["playOnAwake"] = False
        return {"name": kind, "components": [{"type": "AutoKillPooled", "delay": 1.0}], "children": [
            {"name": "lucky", "components": [lucky, {"type": "ParticleSystemRenderer"}]},
            {"name": "unlucky", "components": [unlucky, {"type": "ParticleSystemRenderer"}]}]}
    if kind == "Blocker_Coin":
        # the coin that flies into the HUD bag (the coin's own burst is the air pool's)
        return collect_flight(kind, "Blocker_Coin", "#ffd24a")
    return {"name": kind, "components": [burst(TINT[kind], count=16, size=(0.5, 1.0), speed=(3, 6)),
                                         {"type": "ParticleSystemRenderer"}, {"type": "AutoKillPooled", "delay": 1.0}]}


COLOURS = ["Red", "Yellow", "Blue", "Purple", "Green", "Sky", "Orange", "Pink"]


def collect_flight(name, sprite, trail, components=None):
    """A pickup flying to the HUD: the root moves to the target, child 0 arcs on the way and
    carries the sprite and a short streak."""
    arc = sprite_node("arc", sprite, 41)
    arc["components"].append({"type": "TrailRenderer", "time": 0.12, "startWidth": 0.16, "endWidth": 0,
                              "minVertexDistance": 0.04, "startColor": trail + "aa", "endColor": trail + "00"})
    return {"name": name, "components": components or [], "children": [arc]}


COLLECT_EFFECTS = {
    "GamePlayVFX_CollectionMapPiece": collect_flight("GamePlayVFX_CollectionMapPiece", "Cover_MapPiece", "#ffe9a8"),
    "GamePlayVFX_CollectionCrystal": collect_flight(
        "GamePlayVFX_CollectionCrystal", "Cover_Crystal", "#ffffff",
        [{"type": "Collection_Crystal", "sprites": ["Bubbles/Cover_Crystal_" + c for c in COLOURS]}]),
}

GAMEPLAY_EFFECTS = {"GamePlayVFX_WhiteVFX": "#ffffff", "GamePlayVFX_Bomb": "#ffb03a", "GamePlayVFX_BlueVFX": "#6ac8ff",
                    "GamePlayVFX_SparkVFX": "#ffd21a"}

# Effects of the covers: bursts where a layer or an animal goes, and the snowflake a broken big
# snow throws (child 0 is the flake the flight swings out and fades).
COVER_BURSTS = {"Cover_Honey": "#ffb62e", "Cover_Silk": "#f2eefa", "Cover_Oil": "#dff2ff", "Cover_Bee": "#ffe27a",
                "Cover_BigSnow": "#ffffff"}


def cover_effect(kind):
    if kind == "Cover_LitSnow":
        return {"name": kind, "children": [sprite_node("flake", "Snowflake", 31, scale=0.3)]}
    return {"name": kind, "components": [burst(COVER_BURSTS[kind], count=14, size=(0.3, 0.6), speed=(2, 4)),
                                         {"type": "ParticleSystemRenderer"}, {"type": "AutoKillPooled", "delay": 1.0}]}


COVER_EFFECTS = list(COVER_BURSTS) + ["Cover_LitSnow"]


def pool_child(name, template, size):
    return {"name": name, "components": [{"type": "ObjectPool", "template": template, "initialSize": size}]}


def light_beam():
    return {"name": "BlockerVFX_Light", "components": [{"type": "BlockerVFX_Light"}], "children": [
        sprite_node("top", "BlockerVFX_Light_Glow", 5, pos=[0, 1.2, 0]),
        sprite_node("fire", "BlockerVFX_Light_Fire", 5, scale=[0.6, 2.2, 1]),
        sprite_node("bottom", "BlockerVFX_Light_Glow", 5, pos=[0, -1.2, 0]),
        {"name": "vfx", "components": [{"type": "Light2D", "lightType": "Point", "radius": 1.2, "intensity": 1,
                                        "color": "#fff3c8"}]}]}


# A trail's texture: even along its length, across it a bright core fading to nothing at both
# edges, so a ribbon reads as a glow and not as a drawn line.
TRAIL_GLOW = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
    '  <defs><linearGradient id="glow" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="64">'
    '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
    '<stop offset="0.15" stop-color="#ffffff" stop-opacity="0.12"/>'
    '<stop offset="0.3" stop-color="#ffffff" stop-opacity="0.45"/>'
    '<stop offset="0.42" stop-color="#ffffff" stop-opacity="0.85"/>'
    '<stop offset="0.5" stop-color="#ffffff" stop-opacity="1"/>'
    '<stop offset="0.58" stop-color="#ffffff" stop-opacity="0.85"/>'
    '<stop offset="0.7" stop-color="#ffffff" stop-opacity="0.45"/>'
    '<stop offset="0.85" stop-color="#ffffff" stop-opacity="0.12"/>'
    '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'
    '</linearGradient></defs>\n'
    '  <rect x="0" y="0" width="64" height="64" fill="url(#glow)"/>\n'
    '</svg>\n')


# A shot's bounce off a wall or the ceiling: a short white-blue flash with a few sparks.
REBOUND_FLASH = HEAD.replace('data-ppu="94.72"', 'data-ppu="256"') + (
    '  <defs><radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">'
    '<stop offset="0" stop-color="#ffffff"/><stop offset="0.25" stop-color="#e6f6ff" stop-opacity="0.9"/>'
    '<stop offset="0.6" stop-color="#8fd4ff" stop-opacity="0.35"/><stop offset="1" stop-color="#8fd4ff" stop-opacity="0"/>'
    '</radialGradient></defs>\n'
    '  <circle cx="128" cy="128" r="128" fill="url(#glow)"/>\n'
    '  <path d="M128,18 C134,100 156,122 238,128 C156,134 134,156 128,238 C122,156 100,134 18,128 C100,122 122,100 128,18 Z" '
    'fill="#ffffff" fill-opacity="0.9"/>\n</svg>\n')

# The booster gifts' bursts: a ring in the booster's colour around the opened gift, and its mark.
GIFT_BURSTS = {
    "OnceVFX_PropsCollect_Fire": ("#ff7a1a", "#ffd23a",
        '<path d="M128,40 C150,80 190,96 176,150 C168,184 146,204 128,206 C110,204 88,184 80,150 C72,112 100,104 104,70 '
        'C116,86 118,96 128,100 C134,82 134,62 128,40 Z" fill="#ffd23a" stroke="#c2410c" stroke-width="6"/>'),
    "OnceVFX_PropsCollect_Wind": ("#5ad7c8", "#d8fff8",
        '<path d="M52,104 L170,104 C196,104 200,70 176,68 M52,136 L196,136 C224,136 226,176 198,178 M68,168 L140,168" '
        'fill="none" stroke="#d8fff8" stroke-width="16" stroke-linecap="round"/>'),
    "OnceVFX_PropsCollect_Thunder": ("#9a6bff", "#fff36a",
        '<path d="M146,36 L82,138 L124,138 L104,220 L178,108 L134,108 Z" fill="#fff36a" stroke="#6b3fd6" '
        'stroke-width="6" stroke-linejoin="round"/>'),
}


def gift_burst_sprite(ring, mark):
    return HEAD + ('  <defs><radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">'
                   f'<stop offset="0" stop-color="{ring}" stop-opacity="0.55"/><stop offset="0.7" stop-color="{ring}" stop-opacity="0.25"/>'
                   f'<stop offset="0.86" stop-color="{ring}" stop-opacity="0.9"/><stop offset="1" stop-color="{ring}" stop-opacity="0"/>'
                   '</radialGradient></defs>\n'
                   '  <circle cx="128" cy="128" r="128" fill="url(#halo)"/>\n  ' + mark + '\n</svg>\n')


def one_particle(sprite, size, end_size, life, colour="#ffffff", order=32):
    """A single still particle that grows and fades: a flash or a ring."""
    return {"type": "ParticleSystem", "duration": life, "loop": False, "startLifetime": [life, life],
            "startSpeed": [0, 0], "startSize": [size, size], "startColor": colour, "rateOverTime": 0,
            "bursts": [{"time": 0, "count": 1}], "shape": "Circle", "shapeRadius": 0,
            "endColor": colour[:7] + "00", "endSize": end_size, "sprite": sprite, "sortingOrder": order}


def layered(name, layers, life):
    return {"name": name, "components": [{"type": "AutoKillPooled", "delay": life}],
            "children": [{"name": n, "components": [ps, {"type": "ParticleSystemRenderer"}]} for n, ps in layers]}


def rebound_effect():
    # (the pool hands it out at half scale)
    sparks = burst("#cfeeff", count=10, speed=(2, 4), size=(0.2, 0.36), duration=0.3, sprite="Bubbles/Sparkle")
    return layered("GamePlayVFX_ReboundVFX", [("flash", one_particle("Bubbles/ReboundFlash", 2.2, 1.5, 0.25)),
                                              ("sparks", sparks)], 0.6)


def chain_add_effect():
    # a chain link going off: a golden ring that widens with sparks thrown off it
    sparks = burst("#ffe27a", count=12, speed=(2, 4), size=(0.1, 0.2), duration=0.4, sprite="Bubbles/Sparkle")
    return layered("GamePlayVFX_ChainAddVFX", [("ring", one_particle("Bubbles/PopRing", 0.5, 3.2, 0.35, "#ffd24a")),
                                               ("sparks", sparks)], 0.8)


def gift_burst_effect(name, ring):
    sparks = burst(ring, count=18, speed=(2.5, 5), size=(0.12, 0.26), duration=0.6, sprite="Bubbles/Sparkle")
    return layered(name, [("halo", one_particle("Bubbles/GiftBurst_" + name.rsplit("_", 1)[1], 1.2, 2.4, 0.7)),
                          ("ring", one_particle("Bubbles/PopRing", 0.6, 4.5, 0.5, ring)), ("sparks", sparks)], 1.2)


def score_label():
    """The points over a popped or dropped bubble: a world-space number over an outlined copy,
    shown by ScoreText, which fades it and hands it back to its pool. Each text is a canvas of
    its own laid out in hundredths of a unit, so the label keeps its size at any pool scale."""
    def text(name, colour, order, outline):
        comps = [{"type": "RectTransform", "sizeDelta": [220, 90], "scale": 0.01},
                 {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": order},
                 {"type": "Text", "text": "0", "fontSize": 60, "color": colour, "alignment": "MiddleCenter",
                  "fontStyle": "Bold", "raycastTarget": False}]
        if outline:
            comps.append({"type": "Outline", "effectColor": "#5a2a00", "effectDistance": [4, -4]})
        return {"name": name, "components": comps}
    return {"name": "GamePlayVFX_ScoreVFX", "components": [{"type": "ScoreText", "textDuration": 0.6, "fadeDuration": 0.2}],
            "children": [text("scoreTextBorder", "#ffb02e", 40, True), text("scoreText", "#fff7d6", 41, False)]}


PLAY_EFFECTS = {"GamePlayVFX_ReboundVFX": rebound_effect, "GamePlayVFX_ChainAddVFX": chain_add_effect,
                "GamePlayVFX_ScoreVFX": score_label}


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def dump(obj):
    return json.dumps(obj, indent=2, ensure_ascii=False) + "\n"


def set_pools(doc, list_name, names, templates, size):
    comp = doc["components"][0]
    present = set(comp.get(list_name, []))
    comp[list_name] = comp.get(list_name, []) + [n for n in names if n not in present]
    have = {c["name"] for c in doc["children"]}
    for n in names:
        if n not in have:
            doc["children"].append(pool_child(n, templates[n], size))
        else:
            for c in doc["children"]:
                if c["name"] == n:
                    c["components"][0]["template"] = templates[n]


def main():
    for name, svg in SPRITE.items():
        if svg:
            write(SPRITES / (name + ".svg"), svg)
    for kind in KINDS:
        write(BUBBLES / (kind + ".json"), dump(bubble_template(kind)))
        write(EFFECTS / (kind + ".json"), dump(effect_template(kind)))
    for name, colour in GAMEPLAY_EFFECTS.items():
        write(EFFECTS / (name + ".json"), dump({"name": name, "components": [
            burst(colour, count=20, size=(0.6, 1.2), speed=(3, 6)), {"type": "ParticleSystemRenderer"},
            {"type": "AutoKillPooled", "delay": 1.0}]}))
    write(EFFECTS / "Trail_Cannon.json", dump({"name": "Trail_Cannon", "components": [
        {"type": "SpriteRenderer", "sprite": "Bubbles/Particle", "sortingOrder": 30, "color": "#ffd24a"},
        {"type": "TrailRenderer"}]}))
    # the blue fire's flame: a glowing head (child 0 wobbles) that leaves a fading blue streak
    write(EFFECTS / "Trail_SamadhiFire.json", dump({"name": "Trail_SamadhiFire", "components": [
        {"type": "TrailRenderer", "time": 0.25, "startWidth": 0.35, "endWidth": 0, "minVertexDistance": 0.04,
         "startColor": "#6ac8ffcc", "endColor": "#2a6cff00"}], "children": [
        {"name": "flame", "components": [
            {"type": "Transform", "scale": [2.2, 2.2, 1]}, {"type": "SpriteRenderer", "sprite": "Bubbles/Particle", "sortingOrder": 30, "color": "#9ad8ff"}]}]}))
    # The shots' trails: a soft glowing ribbon (white core, feathered edges) the flight tints with
    # the bubble's colour; the win celebration's leftover shots also shed sparkles.
    write(SPRITES / "Trail_Glow.svg", TRAIL_GLOW)
    write(EFFECTS / "Trail_LineVFX.json", dump({"name": "Trail_LineVFX", "components": [
        {"type": "TrailRenderer", "time": 0.3, "startWidth": 0.95, "endWidth": 0.15, "minVertexDistance": 0.04,
         "startColor": "#ffffffb4", "endColor": "#ffffff00", "texture": "Bubbles/Trail_Glow"}]}))
    write(EFFECTS / "Trail_EndVFX.json", dump({"name": "Trail_EndVFX", "components": [
        {"type": "TrailRenderer", "time": 0.3, "startWidth": 0.8, "endWidth": 0.06, "minVertexDistance": 0.04,
         "texture": "Bubbles/Trail_Glow"}], "children": [
        {"name": "sparkles", "components": [
            {"type": "Transform"},
            {"type": "ParticleSystem", "duration": 1, "loop": True, "startDelay": 0.1, "simulationSpace": "World",
             "startLifetime": [0.25, 0.5], "startSpeed": [0.2, 0.7], "startSize": [0.14, 0.3],
             "startColor": "#fff6c8", "rateOverTime": 45, "shape": "Circle", "shapeRadius": 0.18,
             "endColor": "#fff6c800", "endSize": 0.04, "sprite": "Bubbles/Sparkle", "sortingOrder": 31},
            {"type": "ParticleSystemRenderer"}]}]}))
    write(EFFECTS / "BlockerVFX_Light.json", dump(light_beam()))
    for name, doc in COLLECT_EFFECTS.items():
        write(EFFECTS / (name + ".json"), dump(doc))
    for kind in COVER_EFFECTS:
        write(EFFECTS / (kind + ".json"), dump(cover_effect(kind)))

    write(SPRITES / "ReboundFlash.svg", REBOUND_FLASH)
    for name, make in PLAY_EFFECTS.items():
        write(EFFECTS / (name + ".json"), dump(make()))
    for name, (ring, _glow, mark) in GIFT_BURSTS.items():
        write(SPRITES / ("GiftBurst_" + name.rsplit("_", 1)[1] + ".svg"), gift_burst_sprite(ring, mark))
        write(EFFECTS / (name + ".json"), dump(gift_burst_effect(name, ring)))

    pool_doc = json.loads((BOARD / "BubblePool.json").read_text())
    # every blocker kind has its own pool now
    pool_doc["components"][0].pop("PlaceholderBlockerPool", None)
    pool_doc["children"] = [c for c in pool_doc["children"] if c["name"] != "PlaceholderBlocker"]
    set_pools(pool_doc, "BlockerBubblePools", KINDS, {k: "Prefabs/Board/Bubbles/" + k for k in KINDS}, 0)
    write(BOARD / "BubblePool.json", dump(pool_doc))

    fx_doc = json.loads((BOARD / "FxPool.json").read_text())
    set_pools(fx_doc, "BlockerBubbleParticlePools", KINDS, {k: "Prefabs/Board/Effects/" + k for k in KINDS}, 0)
    set_pools(fx_doc, "GameplayParticlePools", list(GAMEPLAY_EFFECTS),
              {k: "Prefabs/Board/Effects/" + k for k in GAMEPLAY_EFFECTS}, 0)
    set_pools(fx_doc, "GameplayParticlePools", list(COLLECT_EFFECTS),
              {k: "Prefabs/Board/Effects/" + k for k in COLLECT_EFFECTS}, 0)
    set_pools(fx_doc, "TrailParticlePools", ["Trail_Cannon", "Trail_SamadhiFire"],
              {k: "Prefabs/Board/Effects/" + k for k in ("Trail_Cannon", "Trail_SamadhiFire")}, 0)
    set_pools(fx_doc, "CoverParticlePools", COVER_EFFECTS, {k: "Prefabs/Board/Effects/" + k for k in COVER_EFFECTS}, 0)
    set_pools(fx_doc, "GameplayParticlePools", list(PLAY_EFFECTS), {k: "Prefabs/Board/Effects/" + k for k in PLAY_EFFECTS}, 0)
    set_pools(fx_doc, "OnceVFXPrefs", list(GIFT_BURSTS), {k: "Prefabs/Board/Effects/" + k for k in GIFT_BURSTS}, 0)
    write(BOARD / "FxPool.json", dump(fx_doc))


if __name__ == "__main__":
    main()

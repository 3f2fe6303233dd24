#!/usr/bin/env python3
"""Writes the gift bubble's contents: the sprites (resources/Sprites/Gifts), the pet's animation
data (resources/Animations/Board/GiftPet.json) and one template per gift kind
(resources/Prefabs/Board/Gifts/<kind>.json) that the gift bubble builds under its body.
The icon is the template's first child (one level deeper for coins and tickets)."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "resources"
SPRITES = ROOT / "Sprites" / "Gifts"
PREFABS = ROOT / "Prefabs" / "Board" / "Gifts"
ANIMS = ROOT / "Animations" / "Board"

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256" data-ppu="94.72">'

ART = {
    # a round kitten face, peeking out of the bubble
    "pet": HEAD + """
  <defs><radialGradient id="fur" gradientUnits="userSpaceOnUse" cx="110" cy="110" r="140"><stop offset="0" stop-color="#fff3dc"/><stop offset="0.6" stop-color="#ffc070"/><stop offset="1" stop-color="#d9822b"/></radialGradient></defs>
  <path d="M58 104 L70 40 L112 82 Z" fill="#d9822b"/><path d="M198 104 L186 40 L144 82 Z" fill="#d9822b"/>
  <path d="M70 92 L76 58 L100 84 Z" fill="#ffb3c8"/><path d="M186 92 L180 58 L156 84 Z" fill="#ffb3c8"/>
  <ellipse cx="128" cy="140" rx="84" ry="76" fill="url(#fur)" stroke="#a85a16" stroke-width="5"/>
  <ellipse cx="98" cy="132" rx="12" ry="16" fill="#3a2410"/><ellipse cx="158" cy="132" rx="12" ry="16" fill="#3a2410"/>
  <circle cx="102" cy="126" r="5" fill="#ffffff"/><circle cx="162" cy="126" r="5" fill="#ffffff"/>
  <path d="M120 158 L136 158 L128 168 Z" fill="#e8607a"/>
  <path d="M128 168 Q118 182 106 176 M128 168 Q138 182 150 176" fill="none" stroke="#3a2410" stroke-width="4" stroke-linecap="round"/>
  <ellipse cx="80" cy="160" rx="14" ry="8" fill="#ff9aa8" opacity="0.6"/><ellipse cx="176" cy="160" rx="14" ry="8" fill="#ff9aa8" opacity="0.6"/>
</svg>
""",
    # the pet's call: a small speech bubble with an exclamation mark
    "help": HEAD + """
  <path d="M40 40 H216 Q236 40 236 60 V140 Q236 160 216 160 H120 L84 196 L92 160 H40 Q20 160 20 140 V60 Q20 40 40 40 Z" fill="#ffffff" stroke="#7a1048" stroke-width="8"/>
  <rect x="116" y="62" width="24" height="56" rx="12" fill="#ff3a6a"/><circle cx="128" cy="136" r="12" fill="#ff3a6a"/>
</svg>
""",
    # a golden ticket
    "ticket": HEAD + """
  <defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff0a0"/><stop offset="1" stop-color="#f0a020"/></linearGradient></defs>
  <path d="M28 76 H228 V108 Q212 128 228 148 V180 H28 V148 Q44 128 28 108 Z" fill="url(#t)" stroke="#9a5a08" stroke-width="8" transform="rotate(-12 128 128)"/>
  <path d="M92 80 V176" stroke="#9a5a08" stroke-width="5" stroke-dasharray="10 8" transform="rotate(-12 128 128)"/>
  <path d="M150 104 L158 122 L178 124 L163 137 L167 156 L150 146 L133 156 L137 137 L122 124 L142 122 Z" fill="#ff7a2a" transform="rotate(-12 128 128)"/>
</svg>
""",
    # nothing inside: a few soft sparkles
    "empty": HEAD + """
  <path d="M128 76 L138 118 L180 128 L138 138 L128 180 L118 138 L76 128 L118 118 Z" fill="#ffffff" opacity="0.85"/>
  <path d="M178 70 L183 86 L199 91 L183 96 L178 112 L173 96 L157 91 L173 86 Z" fill="#ffffff" opacity="0.7"/>
</svg>
""",
}

ICON_SCALE = 0.8


def node(name, sprite, order=12, scale=ICON_SCALE, pos=None, extra=None, children=None):
    t = {"type": "Transform", "scale": scale}
    if pos is not None:
        t["position"] = pos
    comps = [t, {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]
    if extra:
        comps.extend(extra)
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    return n


def template(kind):
    if kind == "Gift_GuidePet":
        skeleton = {"type": "SkeletonAnimation", "skeletonDataAsset": "Board/GiftPet", "animationName": "Help", "loop": True}
        kids = [node("pet", "Gifts/pet", extra=[skeleton, {"type": "GiftPetPose"}]),
                node("help", "Gifts/help", order=14, scale=0.4, pos=[0.55, 0.6, 0])]
    elif kind == "Gift_TreasureMapA":
        kids = [node("icon", "Bubbles/Cover_MapPiece")]
    elif kind.startswith("Gift_Booster"):
        name = kind[len("Gift_Booster"):].lower()
        kids = [node("icon", "Icons/booster_" + name, scale=1.45)]
    elif kind == "Gift_Empty":
        kids = [node("icon", "Gifts/empty")]
    elif kind.startswith("Gift_TreasureBox"):
        index = "ABC".index(kind[-1])
        kids = [node("icon", "Chests/treasure%d_body" % index, scale=1.0)]
    elif kind == "Gift_RewardCoin":
        kids = [{"name": "coins", "children": [node("icon", "Icons/coin", scale=1.4)]}]
    else:
        kids = [{"name": "ticket", "children": [node("icon", "Gifts/ticket")]}]
    return {"name": kind, "children": kids}


KINDS = ["Gift_GuidePet", "Gift_TreasureMapA", "Gift_BoosterLight", "Gift_BoosterThunder", "Gift_BoosterWind",
         "Gift_BoosterFire", "Gift_Empty", "Gift_TreasureBoxA", "Gift_TreasureBoxB", "Gift_TreasureBoxC",
         "Gift_RewardCoin", "Gift_RewardTicket"]


def main():
    SPRITES.mkdir(parents=True, exist_ok=True)
    PREFABS.mkdir(parents=True, exist_ok=True)
    ANIMS.mkdir(parents=True, exist_ok=True)
    for name, text in ART.items():
        (SPRITES / (name + ".svg")).write_text(text)
    pet = {"skins": ["default"], "defaultMix": 0.1,
           "animations": {"happy": {"duration": 0.8}, "Help": {"duration": 1.2}, "wait": {"duration": 1.6}}}
    (ANIMS / "GiftPet.json").write_text(json.dumps(pet, indent=2) + "\n")
    for kind in KINDS:
        (PREFABS / (kind + ".json")).write_text(json.dumps(template(kind), indent=2) + "\n")


if __name__ == "__main__":
    main()

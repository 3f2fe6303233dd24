#!/usr/bin/env python3
"""Writes the chest pictures of the reward screens into resources/Sprites/Chests/.

Each chest look is a body and a lid in the glossy style of the other sprites; the looks differ by
colour and by their drawn size, since the chest scales some looks up (treasure maps x2, the
second sign-in chest x1.5) and all should end up about the same size on screen. Run again after
changing the table; the results are committed.
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "Sprites", "Chests")

# name, wood top and bottom, wood rim, metal light and dark, drawn size factor
LOOKS = [
    ("levelpass", "#c9803a", "#7a4518", "#4a2608", "#ffe27a", "#c88a10", 1.0),
    ("zone", "#5aa0f0", "#1f57b8", "#10306a", "#f4f7ff", "#9aa8c0", 1.0),
    ("event", "#b070e8", "#5e2aa8", "#321060", "#ffe27a", "#c88a10", 1.0),
    ("sign", "#62c85a", "#237a2a", "#0f4014", "#ffe27a", "#c88a10", 1 / 1.5),
    ("treasure0", "#e8604c", "#9a2020", "#501010", "#ffe27a", "#c88a10", 0.5),
    ("treasure1", "#3cc8c0", "#147a80", "#063c40", "#fff6c0", "#d0a030", 0.5),
    ("treasure2", "#4a4e66", "#1c1e2e", "#08080e", "#ffd24a", "#b07800", 0.5),
]

BODY = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 300 200">
  <defs>
    <linearGradient id="wood" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="200">
      <stop offset="0" stop-color="{top}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
    <linearGradient id="metal" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="200">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
  </defs>
  <rect x="6" y="6" width="288" height="190" rx="30" fill="{rim}"/>
  <rect x="16" y="12" width="268" height="174" rx="24" fill="url(#wood)"/>
  <rect x="16" y="12" width="268" height="20" fill="#000000" fill-opacity="0.18"/>
  <rect x="30" y="60" width="240" height="10" rx="5" fill="#000000" fill-opacity="0.12"/>
  <rect x="30" y="120" width="240" height="10" rx="5" fill="#000000" fill-opacity="0.12"/>
  <rect x="40" y="8" width="34" height="186" rx="8" fill="{rim}"/>
  <rect x="44" y="10" width="26" height="182" rx="6" fill="url(#metal)"/>
  <rect x="226" y="8" width="34" height="186" rx="8" fill="{rim}"/>
  <rect x="230" y="10" width="26" height="182" rx="6" fill="url(#metal)"/>
  <rect x="112" y="4" width="76" height="86" rx="18" fill="{rim}"/>
  <rect x="118" y="8" width="64" height="76" rx="14" fill="url(#metal)"/>
  <circle cx="150" cy="38" r="11" fill="{rim}"/>
  <rect x="145" y="40" width="10" height="26" rx="5" fill="{rim}"/>
  <rect x="124" y="12" width="36" height="10" rx="5" fill="#ffffff" fill-opacity="0.55"/>
  <rect x="28" y="150" width="244" height="26" rx="13" fill="#000000" fill-opacity="0.15"/>
</svg>
"""

LID = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 320 140">
  <defs>
    <linearGradient id="wood" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="140">
      <stop offset="0" stop-color="{top}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
    <linearGradient id="metal" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="140">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
  </defs>
  <path d="M6 134 L6 78 C6 24 60 4 160 4 C260 4 314 24 314 78 L314 134 Z" fill="{rim}"/>
  <path d="M18 124 L18 80 C18 34 66 16 160 16 C254 16 302 34 302 80 L302 124 Z" fill="url(#wood)"/>
  <rect x="8" y="112" width="304" height="24" rx="10" fill="{rim}"/>
  <rect x="14" y="114" width="292" height="16" rx="8" fill="url(#metal)"/>
  <path d="M46 116 L46 44 C52 32 62 26 80 22 L80 116 Z" fill="url(#metal)" stroke="{rim}" stroke-width="5"/>
  <path d="M274 116 L274 44 C268 32 258 26 240 22 L240 116 Z" fill="url(#metal)" stroke="{rim}" stroke-width="5"/>
  <path d="M60 40 C90 24 130 22 160 22 C190 22 230 24 260 40" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="10" stroke-linecap="round"/>
</svg>
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, top, bottom, rim, light, dark, size in LOOKS:
        colours = dict(top=top, bottom=bottom, rim=rim, light=light, dark=dark)
        with open(os.path.join(OUT, f"{name}_body.svg"), "w") as f:
            f.write(BODY.format(w=round(300 * size), h=round(200 * size), **colours))
        with open(os.path.join(OUT, f"{name}_lid.svg"), "w") as f:
            f.write(LID.format(w=round(320 * size), h=round(140 * size), **colours))
    print(f"make-chest-sprites: {2 * len(LOOKS)} sprites written")


if __name__ == "__main__":
    main()

"""The animated figures and effects of the meta screens, shared by the generators that place them:
the treasure map's explorer and his dog, the returning player's dog, the season pass's level
marker and banner, and the particle effects (the pig's burst, sparkles, the zone map's
backgrounds).

A figure ("rig") is drawn once in a 256-unit design square, cut into parts that each get a
picture (Sprites/Rigs/<rig>_<part>.svg, drawn in the square's own coordinates so the parts meet
where they were drawn). A template holds the figure as a 256-unit node, scaled to its size,
with one child per part; the figure's clips key those children by path, as skeleton data
(Animations/UI/<Rig>.json, played by a SkeletonAnimation) or as the states of an animator.
Offsets in the clips are in design units, so a figure moves alike at any size.

    tools/make-rigs.py      writes the pictures and the animation data
"""
import json
import math
import os

from svg_art import svg
from ui_nodes import rect, image, node

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
DESIGN = 256
LINE = "#5a2e12"          # the outline every figure is drawn with


# ---------------------------------------------------------------- pictures

def part_svg(box, body, defs=""):
    """A part's picture: `body` is drawn in design coordinates and cut to `box` (x, y, w, h)."""
    x, y, w, h = box
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * 2}" height="{h * 2}" '
            f'viewBox="{x} {y} {w} {h}">\n')
    return head + (f"  <defs>\n{defs}  </defs>\n" if defs else "") + body + "</svg>\n"


def grad(gid, top, bottom, radial=False):
    if radial:
        return (f'    <radialGradient id="{gid}" cx="0.4" cy="0.35" r="0.75">'
                f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></radialGradient>\n')
    return (f'    <linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>\n')


FUR = grad("fur", "#ffd08a", "#d98a34", radial=True)
EAR = grad("ear", "#b8642a", "#7a3a14")
CREAM = grad("cream", "#fff6e4", "#f3d6ac")
HAT = grad("hat", "#ecd08a", "#b08838")
SHIRT = grad("shirt", "#6aa8ea", "#2f62b4")
PANTS = grad("pants", "#a7834c", "#6e5128")
SKIN = grad("skin", "#ffe4c4", "#e9a877", radial=True)
WOOD = grad("wood", "#c98a4a", "#7a4a1e")
METAL = grad("metal", "#f4f7ff", "#9aa8c0")


def ellipse(cx, cy, rx, ry, fill, stroke=LINE, width=6, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}{extra}/>\n'


def path(d, fill, stroke=LINE, width=6, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'  <path d="{d}" fill="{fill}"{s}{extra}/>\n'


def leg(x, top, bottom, fill, paw="#f3d6ac", w=26):
    """A rounded leg hanging from (x, top) to a paw at `bottom`."""
    return (path(f"M{x - w / 2} {top} L{x - w / 2} {bottom - 12} Q{x - w / 2} {bottom} {x} {bottom} "
                 f"Q{x + w / 2} {bottom} {x + w / 2} {bottom - 12} L{x + w / 2} {top} Z", fill) +
            ellipse(x + 3, bottom - 6, w / 2 + 3, 9, paw))


def shadow(box):
    x, y, w, h = box
    return part_svg(box, ellipse(x + w / 2, y + h / 2, w / 2 - 2, h / 2 - 2, "#000000", None, extra=' fill-opacity="0.22"'))


def dirt(box):
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    return part_svg(box, path(f"M{cx - 9} {cy + 8} Q{cx - 12} {cy - 6} {cx} {cy - 9} Q{cx + 12} {cy - 6} {cx + 9} {cy + 6} "
                              f"Q{cx} {cy + 12} {cx - 9} {cy + 8} Z", "#8a5a2a", "#4a2a10", 3))


# ---- the dog: side on, looking right; the returning player's friend and the explorer's pet
DOG_PARTS = {
    "shadow": ((40, 224, 180, 24), None),
    "tail": ((22, 92, 66, 78), path("M78 156 Q44 150 34 110 Q32 98 44 100 Q52 132 84 138 Z", "url(#fur)")),
    "legB2": ((72, 160, 36, 80), leg(90, 166, 232, "#c47a30")),
    "legF2": ((158, 160, 36, 80), leg(176, 166, 232, "#c47a30")),
    "body": ((50, 104, 166, 98), ellipse(132, 152, 76, 42, "url(#fur)") +
             ellipse(140, 170, 46, 20, "url(#cream)", None) +
             ellipse(112, 134, 34, 12, "#ffffff", None, ' fill-opacity="0.45"')),
    "legB1": ((86, 164, 36, 78), leg(104, 168, 236, "url(#fur)")),
    "legF1": ((172, 164, 36, 78), leg(190, 168, 236, "url(#fur)")),
    "head": ((148, 36, 108, 112), ellipse(196, 92, 46, 44, "url(#fur)") +
             ellipse(226, 110, 26, 20, "url(#cream)") +
             ellipse(246, 100, 9, 8, "#2a1408", None) +
             ellipse(244, 97, 3, 2, "#ffffff", None) +
             ellipse(208, 80, 7, 9, "#2a1408", None) + ellipse(210, 77, 2.5, 3, "#ffffff", None) +
             path("M214 120 Q226 130 238 122", "none", LINE, 4) +
             ellipse(230, 128, 7, 8, "#ff7f9e", "#b03a58", 3)),
    "head/ear": ((156, 46, 50, 72), path("M170 52 Q196 48 200 70 Q204 100 184 112 Q166 110 164 86 Q160 62 170 52 Z",
                                         "url(#ear)")),
    "head/hat": ((146, 14, 110, 60), ellipse(198, 56, 52, 11, "url(#hat)") +
                 path("M168 56 Q168 20 198 18 Q228 20 228 56 Z", "url(#hat)") +
                 path("M170 44 L226 44 L226 52 L170 52 Z", "#7a3a1a", None)),
}
DOG_DEFS = FUR + EAR + CREAM + HAT

# ---- the explorer: a boy in a safari hat with a spade, walking to the right
EXPLORER_PARTS = {
    "shadow": ((62, 224, 132, 24), None),
    "armB": ((84, 128, 30, 70), path("M88 132 L108 132 L106 182 Q99 194 90 184 Z", "url(#shirt)") +
             ellipse(98, 188, 10, 10, "url(#skin)", LINE, 5)),
    "legL": ((96, 176, 32, 64), path("M100 178 L124 178 L122 222 L100 222 Z", "url(#pants)") +
             ellipse(114, 228, 17, 9, "#5a3212")),
    "legR": ((126, 176, 32, 64), path("M130 178 L154 178 L152 222 L130 222 Z", "url(#pants)") +
             ellipse(146, 228, 17, 9, "#5a3212")),
    "body": ((82, 122, 92, 70), path("M90 130 Q128 116 166 130 L160 186 L96 186 Z", "url(#shirt)") +
             path("M96 176 L160 176 L160 186 L96 186 Z", "#7a4a1e", None) +
             path("M104 128 L150 184", "none", "#8a5a2a", 7)),
    "head": ((60, 6, 136, 132), ellipse(128, 92, 44, 42, "url(#skin)") +
             ellipse(114, 94, 6, 7, "#2a1a10", None) + ellipse(146, 94, 6, 7, "#2a1a10", None) +
             ellipse(112, 91, 2, 2, "#ffffff", None) + ellipse(144, 91, 2, 2, "#ffffff", None) +
             path("M116 112 Q130 124 144 112", "none", LINE, 5) +
             ellipse(102, 106, 7, 5, "#ff9a8a", None, ' fill-opacity="0.6"') +
             ellipse(156, 106, 7, 5, "#ff9a8a", None, ' fill-opacity="0.6"') +
             ellipse(128, 56, 64, 14, "url(#hat)") +
             path("M90 56 Q92 14 128 12 Q164 14 166 56 Z", "url(#hat)") +
             path("M92 42 L164 42 L165 52 L91 52 Z", "#7a3a1a", None)),
    "armF": ((150, 128, 30, 70), path("M152 132 L172 132 L170 182 Q163 194 154 184 Z", "url(#shirt)") +
             ellipse(162, 188, 10, 10, "url(#skin)", LINE, 5)),
    "armF/spade": ((146, 150, 48, 100), path("M158 156 L166 156 L166 214 L158 214 Z", "url(#wood)", LINE, 4) +
                   path("M150 212 L174 212 L172 238 Q162 248 152 238 Z", "url(#metal)", LINE, 4)),
}
EXPLORER_DEFS = SKIN + HAT + SHIRT + PANTS + WOOD + METAL

DIRT_BOXES = {"dirt1": (196, 196, 26, 26), "dirt2": (206, 200, 22, 22), "dirt3": (186, 204, 20, 20)}


# ---------------------------------------------------------------- rigs and their clips

def keys(*ks):
    return [dict(k) for k in ks]


def swing(part, period, degrees, phase=0.0, extra=None):
    """A part swinging back and forth once per `period` (from -degrees to +degrees)."""
    a, b = (-degrees, degrees) if phase == 0 else (degrees, -degrees)
    out = {part: keys({"time": 0, "rotate": a}, {"time": period / 2, "rotate": b, "curve": "smooth"},
                      {"time": period, "rotate": a, "curve": "smooth"})}
    return out


def bob(part, period, height, lean=0.0):
    return {part: keys({"time": 0, "y": 0, "rotate": lean}, {"time": period / 4, "y": height, "curve": "smooth"},
                       {"time": period / 2, "y": 0, "curve": "smooth"}, {"time": 3 * period / 4, "y": height, "curve": "smooth"},
                       {"time": period, "y": 0, "curve": "smooth"})}


def merge(*tracks):
    out = {}
    for t in tracks:
        out.update(t)
    return out


def dig_dirt(period, start, offsets):
    """The clods a dig throws: hidden, then each flies up and back over the second half."""
    out = {}
    for i, (name, (dx, dy)) in enumerate(offsets):
        t0 = start + 0.05 * i
        out[name] = keys({"time": 0, "show": False, "x": 0, "y": 0, "scale": 0.6},
                         {"time": t0, "show": True, "curve": "stepped"},
                         {"time": t0 + (period - t0) * 0.5, "x": dx * 0.6, "y": dy, "scale": 1, "curve": "smooth"},
                         {"time": period, "x": dx, "y": dy * 0.3, "scale": 0.7})
    return out


def dog_clips(hat):
    go, run, dig, idle = 0.6, 0.36, 0.7, 1.2
    clips = {
        "go": merge(swing("legF1", go, 22), swing("legB2", go, 22), swing("legF2", go, 22, 1), swing("legB1", go, 22, 1),
                    bob("body", go, 5), bob("head", go, 4), swing("tail", go / 2, 14)),
        "run": merge(swing("legF1", run, 38), swing("legF2", run, 34), swing("legB1", run, 38, 1), swing("legB2", run, 34, 1),
                     {"body": keys({"time": 0, "y": 0, "rotate": -6}, {"time": run / 2, "y": 10, "curve": "smooth"},
                                   {"time": run, "y": 0, "curve": "smooth"})},
                     {"head": keys({"time": 0, "y": 0, "x": 6}, {"time": run / 2, "y": 10, "curve": "smooth"},
                                   {"time": run, "y": 0, "curve": "smooth"})},
                     {"head/ear": keys({"time": 0, "rotate": 18}, {"time": run / 2, "rotate": 30, "curve": "smooth"},
                                       {"time": run, "rotate": 18, "curve": "smooth"})},
                     {"tail": keys({"time": 0, "rotate": -20})}),
        "Excavate": merge(
            {"body": keys({"time": 0, "rotate": -12, "y": -6})},
            {"head": keys({"time": 0, "rotate": -24, "y": -22, "x": -4}, {"time": dig / 2, "rotate": -18, "y": -18, "curve": "smooth"},
                          {"time": dig, "rotate": -24, "y": -22, "curve": "smooth"})},
            {"legF1": keys({"time": 0, "rotate": 40}, {"time": dig / 4, "rotate": -30, "curve": "smooth"},
                           {"time": dig / 2, "rotate": 40, "curve": "smooth"}, {"time": 3 * dig / 4, "rotate": -30, "curve": "smooth"},
                           {"time": dig, "rotate": 40, "curve": "smooth"})},
            {"legF2": keys({"time": 0, "rotate": -30}, {"time": dig / 4, "rotate": 40, "curve": "smooth"},
                           {"time": dig / 2, "rotate": -30, "curve": "smooth"}, {"time": 3 * dig / 4, "rotate": 40, "curve": "smooth"},
                           {"time": dig, "rotate": -30, "curve": "smooth"})},
            swing("tail", dig / 2, 24),
            dig_dirt(dig, 0.12, [("dirt1", (-150, 70)), ("dirt2", (-120, 100)), ("dirt3", (-170, 40))])),
    }
    if not hat:
        # The returning player's friend: sits up, wags and tilts its head.
        clips = {"idle": merge(swing("tail", idle / 4, 26),
                               {"head": keys({"time": 0, "rotate": 0}, {"time": idle / 2, "rotate": 10, "curve": "smooth"},
                                             {"time": idle, "rotate": 0, "curve": "smooth"})},
                               {"head/ear": keys({"time": 0, "rotate": 0}, {"time": idle / 2, "rotate": -12, "curve": "smooth"},
                                                 {"time": idle, "rotate": 0, "curve": "smooth"})},
                               bob("body", idle, 3))}
    return clips


def explorer_clips():
    go, run, dig = 0.7, 0.4, 0.8
    return {
        "go": merge(swing("legL", go, 20), swing("legR", go, 20, 1), swing("armB", go, 24, 1), swing("armF", go, 18),
                    bob("body", go, 4), bob("head", go, 5)),
        "run": merge(swing("legL", run, 36), swing("legR", run, 36, 1), swing("armB", run, 40, 1), swing("armF", run, 34),
                     {"body": keys({"time": 0, "rotate": -8, "y": 0}, {"time": run / 2, "y": 8, "curve": "smooth"},
                                   {"time": run, "y": 0, "curve": "smooth"})},
                     {"head": keys({"time": 0, "rotate": -6, "x": 6, "y": 0}, {"time": run / 2, "y": 10, "curve": "smooth"},
                                   {"time": run, "y": 0, "curve": "smooth"})}),
        "Excavate": merge(
            {"body": keys({"time": 0, "rotate": -10}, {"time": dig * 0.35, "rotate": -22, "y": -8, "curve": "smooth"},
                          {"time": dig * 0.7, "rotate": -4, "y": 0, "curve": "smooth"}, {"time": dig, "rotate": -10})},
            {"head": keys({"time": 0, "y": 0, "rotate": -6}, {"time": dig * 0.35, "y": -14, "x": 8, "rotate": -14, "curve": "smooth"},
                          {"time": dig * 0.7, "y": 0, "x": 0, "rotate": -2, "curve": "smooth"}, {"time": dig, "rotate": -6})},
            {"armF": keys({"time": 0, "rotate": 40}, {"time": dig * 0.35, "rotate": -10, "curve": "smooth"},
                          {"time": dig * 0.7, "rotate": 70, "curve": "smooth"}, {"time": dig, "rotate": 40, "curve": "smooth"})},
            {"armB": keys({"time": 0, "rotate": 30}, {"time": dig * 0.35, "rotate": -20, "curve": "smooth"},
                          {"time": dig * 0.7, "rotate": 50, "curve": "smooth"}, {"time": dig, "rotate": 30, "curve": "smooth"})},
            {"legL": keys({"time": 0, "rotate": 8})}, {"legR": keys({"time": 0, "rotate": -14})},
            dig_dirt(dig, dig * 0.4, [("dirt1", (70, 80)), ("dirt2", (100, 60)), ("dirt3", (40, 100))])),
    }


# name -> (pictures, their gradients, the parts with their pivots, the clips)
def rigs():
    dog_pivots = {"tail": (0.9, 0.25), "legB2": (0.5, 0.92), "legF2": (0.5, 0.92), "legB1": (0.5, 0.94),
                  "legF1": (0.5, 0.94), "body": (0.5, 0.5), "head": (0.3, 0.2), "head/ear": (0.35, 0.9),
                  "head/hat": (0.5, 0.2), "shadow": (0.5, 0.5)}
    explorer_pivots = {"armB": (0.5, 0.92), "armF": (0.5, 0.92), "armF/spade": (0.33, 0.62), "legL": (0.5, 0.96),
                       "legR": (0.5, 0.96), "body": (0.5, 0.1), "head": (0.5, 0.1), "shadow": (0.5, 0.5)}
    pet = {k: v for k, v in DOG_PARTS.items()}
    dog = {k: v for k, v in DOG_PARTS.items() if k != "head/hat"}
    return {
        "TreasurePet": ("dog", DOG_DEFS, pet, dog_pivots, dog_clips(True), True),
        "ReturnDog": ("dog", DOG_DEFS, dog, dog_pivots, dog_clips(False), False),
        "TreasureExplorer": ("explorer", EXPLORER_DEFS, EXPLORER_PARTS, explorer_pivots, explorer_clips(), True),
    }


def clip_duration(tracks):
    return max(k["time"] for ks in tracks.values() for k in ks)


def rig_node(name, rig, size, pos=(0, 0), skeleton=None, extra=(), children_after=(), active=True):
    """The figure as a node of the template: `size` units across, its parts as children. With
    `skeleton` (component fields) the node carries the figure's SkeletonAnimation."""
    kind, _, parts, pivots, _, digs = rigs()[rig]
    scale = size / DESIGN

    def part_node(path_name, parent_box):
        box, _ = parts[path_name]
        x, y, w, h = box
        px, py = pivots.get(path_name, (0.5, 0.5))
        pivot_x, pivot_y = x + px * w, y + (1 - py) * h
        cx, cy = (parent_box[0] + parent_box[2] / 2, parent_box[1] + parent_box[3] / 2)
        kids = [part_node(p, box) for p in parts if p.startswith(path_name + "/") and p.count("/") == path_name.count("/") + 1]
        short = path_name.split("/")[-1]
        return node(short, [rect(sizeDelta=[w, h], pivot=[px, py], anchoredPosition=[round(pivot_x - cx, 2), round(cy - pivot_y, 2)]),
                            image(f"Rigs/{kind}_{short}")], kids)

    square = (0, 0, DESIGN, DESIGN)
    children = [part_node(p, square) for p in parts if "/" not in p]
    if digs:
        for dname, box in DIRT_BOXES.items():
            x, y, w, h = box
            children.append(node(dname, [rect(sizeDelta=[w, h], anchoredPosition=[x + w / 2 - 128, 128 - y - h / 2]),
                                         image(f"Rigs/{dname}")], active=False))
    comps = [rect(sizeDelta=[DESIGN, DESIGN], anchoredPosition=list(pos), scale=[scale, scale, 1])]
    if skeleton is not None:
        comps.append(dict({"type": "SkeletonAnimation", "skeletonDataAsset": f"UI/{rig}"}, **skeleton))
    comps += list(extra)
    return node(name, comps, children + list(children_after), active=active)


# ---------------------------------------------------------------- the season pass's animators

def season_marker_states():
    """The level marker's "unLock": a ring bursts out of the level badge with four sparks; the
    map plays it backwards (playSpeed -2) to gather the marker on the new level."""
    length = 0.8
    sparks = {}
    for i, (dx, dy) in enumerate([(-120, 110), (120, 110), (-130, -90), (130, -90)]):
        sparks[f"spark{i}"] = keys({"time": 0, "x": 0, "y": 0, "scale": 0, "rotate": 0},
                                   {"time": 0.15, "scale": 1.2},
                                   {"time": length, "x": dx, "y": dy, "scale": 0.6, "rotate": 180, "curve": "smooth"})
    return {"defaultState": "unLock",
            "parameters": [{"name": "playSpeed", "type": "Float", "default": 1}],
            "states": [{"name": "unLock", "length": length, "speedParameter": "playSpeed",
                        "timelines": merge({"glow": keys({"time": 0, "scale": 0.3}, {"time": 0.25, "scale": 1.35, "curve": "smooth"},
                                                         {"time": length, "scale": 1.0, "curve": "smooth"})},
                                           {"ring": keys({"time": 0, "scale": 0.2}, {"time": length, "scale": 1.6, "curve": "smooth"})},
                                           {"rays": keys({"time": 0, "scale": 0, "rotate": 0},
                                                         {"time": 0.3, "scale": 1.1, "rotate": 30, "curve": "smooth"},
                                                         {"time": length, "scale": 0.9, "rotate": 80})},
                                           sparks)}]}


def season_banner_states():
    """The level-up banner: the new level's badge pops in and turns upright under turning rays,
    its line rises, sparks come out."""
    length = 1.2
    sparks = {}
    for i, (dx, dy) in enumerate([(-380, 200), (380, 220), (-300, -40), (320, -60), (0, 300)]):
        sparks[f"sparks/{i}"] = keys({"time": 0, "x": 0, "y": 0, "scale": 0}, {"time": 0.2, "scale": 0, "curve": "stepped"},
                                     {"time": 0.35, "scale": 1.3}, {"time": length, "x": dx, "y": dy, "scale": 0.4, "curve": "smooth"})
    return {"defaultState": "show",
            "states": [{"name": "show", "length": length,
                        "timelines": merge({"lock/badge": keys({"time": 0, "scale": 0, "rotate": -25},
                                                               {"time": 0.3, "scale": 1.25, "rotate": 6, "curve": "smooth"},
                                                               {"time": 0.5, "scale": 1, "rotate": 0, "curve": "smooth"})},
                                           {"lock/pass": keys({"time": 0, "y": -60, "scaleY": 0}, {"time": 0.25, "scaleY": 0, "curve": "stepped"},
                                                              {"time": 0.5, "y": 0, "scaleY": 1, "curve": "smooth"})},
                                           {"rays": keys({"time": 0, "scale": 0, "rotate": 0}, {"time": 0.4, "scale": 1, "rotate": 40, "curve": "smooth"},
                                                         {"time": length, "scale": 1, "rotate": 110})},
                                           sparks)}]}


def spark_svg():
    defs = ('    <radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.45" stop-color="#fff3a0"/><stop offset="1" stop-color="#ffc43a"/></radialGradient>\n')
    return svg(96, 96, '  <path d="M48 4 Q54 42 92 48 Q54 54 48 92 Q42 54 4 48 Q42 42 48 4 Z" fill="url(#g)"/>\n', defs)


def rays_svg():
    """Twelve rays round a centre, brighter in than out (two layers: no gradient's opacity)."""
    def ray_paths(r, half):
        out = []
        for i in range(12):
            a = math.radians(i * 30)
            x0, y0 = 256 + r * math.sin(a - half), 256 - r * math.cos(a - half)
            x1, y1 = 256 + r * math.sin(a + half), 256 - r * math.cos(a + half)
            out.append(f"M256 256 L{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f} Z")
        return " ".join(out)
    return svg(512, 512, f'  <path d="{ray_paths(250, 0.1)}" fill="#ffe680" fill-opacity="0.35"/>\n'
                         f'  <path d="{ray_paths(170, 0.12)}" fill="#fff6c0" fill-opacity="0.6"/>\n'
                         '  <circle cx="256" cy="256" r="70" fill="#fff6c0" fill-opacity="0.5"/>\n')


def shard_svg():
    return svg(96, 96, '  <path d="M14 30 L60 10 L84 52 L40 86 Z" fill="url(#g)" stroke="#7a2040" stroke-width="6" '
                       'stroke-linejoin="round"/>\n'
                       '  <path d="M28 34 L56 22" stroke="#ffffff" stroke-opacity="0.6" stroke-width="6" stroke-linecap="round"/>\n',
               grad("g", "#ffc0d8", "#e0608c"))


def puff_svg():
    defs = ('    <radialGradient id="g" cx="0.45" cy="0.4" r="0.6"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#d6e6f6"/></radialGradient>\n')
    return svg(128, 128, '  <path d="M24 92 Q6 88 10 70 Q14 52 34 56 Q36 30 62 30 Q86 28 92 50 Q116 46 118 70 Q120 94 96 94 Z" '
                         'fill="url(#g)" stroke="#9ab4d0" stroke-width="5"/>\n', defs)


def leaf_svg():
    return svg(96, 96, '  <path d="M12 84 Q10 24 84 12 Q86 72 12 84 Z" fill="url(#g)" stroke="#a0501a" stroke-width="5"/>\n'
                       '  <path d="M14 82 Q44 50 80 16" fill="none" stroke="#a0501a" stroke-width="4" stroke-linecap="round"/>\n',
               grad("g", "#ffe08a", "#f08a2a"))


def confetti_svg():
    return svg(64, 96, '  <rect x="8" y="8" width="48" height="80" rx="10" fill="#ffffff" stroke="#00000033" stroke-width="4"/>\n'
                       '  <rect x="16" y="14" width="12" height="68" rx="6" fill="#ffffff" fill-opacity="0.7"/>\n')


# ---------------------------------------------------------------- particles

def particles(name, size, systems, pos=(0, 0), scale=None, active=True):
    """A node that draws particle systems on its canvas: `systems` are the ParticleSystem
    fields of each child (named "0", "1", ... unless a system names itself)."""
    comps = [rect(sizeDelta=[size, size], anchoredPosition=list(pos)), {"type": "UIParticle"}]
    if scale:
        comps[0]["scale"] = [scale, scale, scale]
    kids = []
    for i, s in enumerate(systems):
        s = dict(s)
        child = s.pop("name", str(i))
        kids.append(node(child, [rect(sizeDelta=[10, 10], anchoredPosition=s.pop("at", [0, 0])),
                                 dict({"type": "ParticleSystem"}, **s)]))
    return node(name, comps, kids, active=active)


def burst(count, speed, life, size, sprite, color, seed, gravity=0, angle=180, radius=10, end_size=0.4,
          end_alpha="00", color_max=None, delay=0):
    """A one-shot burst at the start, fading and shrinking out."""
    s = {"duration": max(life[1], 0.5) + delay, "loop": False, "startDelay": delay, "startLifetime": list(life),
         "startSpeed": list(speed), "startSize": list(size), "startColor": color, "rateOverTime": 0,
         "bursts": [{"time": 0, "count": count}], "shape": "Cone", "shapeAngle": angle, "shapeRadius": radius,
         "gravityModifier": gravity, "endColor": color[:7] + end_alpha, "endSize": end_size, "sprite": sprite,
         "randomSeed": seed}
    if color_max:
        s["startColorMax"] = color_max
    return s


def stream(rate, speed, life, size, sprite, color, seed, shape="Circle", radius=100, angle=25, gravity=0,
           end_size=1.0, end_alpha="00", color_max=None, at=None, name=None):
    """A looping stream, steady from the start."""
    s = {"duration": 4, "loop": True, "startLifetime": list(life), "startSpeed": list(speed), "startSize": list(size),
         "startColor": color, "rateOverTime": rate, "shape": shape, "shapeRadius": radius, "shapeAngle": angle,
         "gravityModifier": gravity, "endColor": color[:7] + end_alpha, "endSize": end_size, "sprite": sprite,
         "randomSeed": seed}
    if color_max:
        s["startColorMax"] = color_max
    if at:
        s["at"] = at
    if name:
        s["name"] = name
    return s


def sparkle_burst(name, size, seed, count=14, active=True, pos=(0, 0)):
    return particles(name, size, [burst(count, (300, 700), (0.5, 0.9), (30, 70), "Effects/spark", "#fff6c0", seed,
                                        gravity=40, angle=180, end_size=0.2)], pos=pos, active=active)


# The zone map's backgrounds, drawn in world units: the screen scales each 270 times. A stream
# that starts at the top falls with a negative speed.
def zone_effect(kind):
    """Bubbles rising (the bee and the first weekends and treasure maps), leaves drifting down
    (the other weekends), gold sparks (the other treasure maps), confetti (football)."""
    if kind == "bubbles":
        return [stream(2.5, (0.4, 0.9), (6, 8), (0.12, 0.34), "UI/circle", "#ffffff50", 71, "Cone", 3.4, 8,
                       at=[0, -5.4], end_size=1.3),
                stream(1.0, (0.3, 0.6), (7, 9), (0.3, 0.6), "UI/glow", "#fff6c060", 72, "Cone", 3.0, 10,
                       at=[0, -5.4], end_size=1.2)]
    if kind == "leaves":
        return [stream(2.5, (-1.6, -1.0), (6, 8), (0.3, 0.45), "Effects/leaf", "#ffffffd0", 73, "Cone", 3.4, 14,
                       at=[0, 4.6], color_max="#ffd8a0d0", end_size=0.8)]
    if kind == "gold":
        return [stream(6, (0.05, 0.2), (1.5, 2.5), (0.12, 0.28), "Effects/spark", "#fff3a0e0", 74, "Circle", 3.6,
                       end_size=0.1),
                stream(1.2, (0.05, 0.15), (3, 4), (0.5, 0.9), "UI/glow", "#ffd24a50", 75, "Circle", 3.2, end_size=1.2)]
    if kind == "confetti":
        return [stream(4, (-1.6, -1.0), (6, 8), (0.12, 0.2), "Effects/confetti", "#ff5a5ae0", 76, "Cone", 3.4, 14,
                       at=[0, 4.6], color_max="#4ac8ffe0", end_size=0.9)]
    raise ValueError(kind)


def zone_effect_node(name, kind, scaled=False, active=True):
    """The effect in world units; the screen scales a created one 270 times, the scene's own
    comes scaled (`scaled`)."""
    return particles(name, 14, zone_effect(kind), scale=270 if scaled else None, active=active)


# ---------------------------------------------------------------- writing

def write_assets():
    out_art = os.path.join(RES, "Sprites", "Rigs")
    os.makedirs(out_art, exist_ok=True)
    written = set()
    for rig, (kind, defs, parts, _, clips, digs) in rigs().items():
        for part, (box, body) in parts.items():
            short = part.split("/")[-1]
            file = os.path.join(out_art, f"{kind}_{short}.svg")
            if file in written:
                continue
            written.add(file)
            with open(file, "w", encoding="utf-8") as f:
                f.write(shadow(box) if body is None else part_svg(box, body, defs))
        if digs:
            for dname, box in DIRT_BOXES.items():
                with open(os.path.join(out_art, f"{dname}.svg"), "w", encoding="utf-8") as f:
                    f.write(dirt(box))
        data = {"skins": ["default"], "defaultMix": 0,
                "animations": {c: {"duration": round(clip_duration(t), 4), "timelines": t} for c, t in clips.items()}}
        write_json(os.path.join(RES, "Animations", "UI", f"{rig}.json"), data)
    write_json(os.path.join(RES, "Animations", "UI", "SeasonMarker.json"), season_marker_states())
    write_json(os.path.join(RES, "Animations", "UI", "SeasonLevelBanner.json"), season_banner_states())
    effects = os.path.join(RES, "Sprites", "Effects")
    for name, art in (("spark", spark_svg()), ("rays", rays_svg()), ("shard_pink", shard_svg()), ("puff", puff_svg()), ("leaf", leaf_svg()),
                      ("confetti", confetti_svg())):
        with open(os.path.join(effects, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(art)


def write_json(file, data):
    """Indented JSON with each small object (a key, a parameter, a burst) on one line."""
    def dump(v, pad):
        if isinstance(v, dict) and v and not any(isinstance(x, (dict, list)) for x in v.values()):
            return json.dumps(v, ensure_ascii=False)
        if isinstance(v, dict):
            inner = ",\n".join(f'{pad} {json.dumps(k)}: {dump(x, pad + " ")}' for k, x in v.items())
            return "{\n" + inner + "\n" + pad + "}"
        if isinstance(v, list) and v and all(isinstance(x, dict) for x in v):
            inner = ",\n".join(f"{pad} {dump(x, pad + ' ')}" for x in v)
            return "[\n" + inner + "\n" + pad + "]"
        return json.dumps(v, ensure_ascii=False)
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8") as f:
        f.write(dump(data, "") + "\n")

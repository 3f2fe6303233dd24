#!/usr/bin/env python3
"""Generates the authored levels under resources/Data/Levels/ (levels 1-30) and
resources/Data/Levels/SignChallenge/ (challenge levels 1-15), and checks them.

    python3 tools/make-levels.py           # write the files
    python3 tools/make-levels.py --check   # fail when a committed file differs or a level is unsound

Each level is described by one row of the tables at the end: size, colours, the pattern the
colours are laid in, the shape of the field, the extras (random cells, mixed bubbles, crystals,
coins) and the goal. Launcher presets follow from the board by the rules in `finish()`.

Shot budgets and star thresholds come from play: tools/measure-levels has the perfect and the
human-like test bot play every level on a fixed set of seeds and records the shots each took in
tools/level-figures.json; `tuned()` picks the budget that lets the human-like bot win the share of
boards its place on the map asks for (ordinary, hard and boss nodes, falling over each stretch),
with two shots to spare for the perfect bot on the boards CI plays (the fresh start's and the
in-order run's) and enough for it to win nine boards in ten, and star thresholds above a bare
win; where play on the tuned budget itself missed a share, the budget moves by a shot ("nudge"). A level whose
layout changed since it was measured keeps the old rule of thumb and `--check` names it. The
tutorial levels (every level that shows a tutorial or first brings in a blocker kind) are tuned
alike; those that bring in a blocker keep their layouts, as their tutorial shows it there. The
output is deterministic: the
same tables and figures give the same files. The file format is described in
resources/Data/Levels/README.md.

    python3 tools/make-levels.py --record-figures LINES --seeds N   # tools/measure-levels' steps
    python3 tools/make-levels.py --record-ci LINES [--keep-max]
    python3 tools/make-levels.py --record-nudges LINES
    python3 tools/make-levels.py --table LINES
"""
import functools
import hashlib
import json
import re
import math
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = ROOT / "resources" / "Data" / "Levels"
COLS = 11
LETTER = {"Red": "r", "Yellow": "y", "Blue": "b", "Purple": "p", "Green": "g", "Sky": "s", "Orange": "o", "Pink": "k"}
NAME = {v: k for k, v in LETTER.items()}


# ---------------------------------------------------------------- hex grid (odd rows shifted right)

def neighbours(r, c):
    if r % 2 == 0:
        cells = [(r - 1, c - 1), (r - 1, c), (r, c - 1), (r, c + 1), (r + 1, c - 1), (r + 1, c)]
    else:
        cells = [(r - 1, c), (r - 1, c + 1), (r, c - 1), (r, c + 1), (r + 1, c), (r + 1, c + 1)]
    return cells


def cube(r, c):
    x = c - (r - (r & 1)) // 2
    return x, -x - r, r


def distance(a, b):
    (x1, y1, z1), (x2, y2, z2) = cube(*a), cube(*b)
    return max(abs(x1 - x2), abs(y1 - y2), abs(z1 - z2))


# ---------------------------------------------------------------- shapes: which cells hold something

def shape_full(rows):
    return lambda r, c: True


def shape_funnel(rows):
    # wide at the top, narrowing downwards
    return lambda r, c: r // 3 <= c <= COLS - 1 - r // 3 - (r % 2)


def shape_diamond(rows):
    # a lozenge hanging from the middle of the top row
    def inside(r, c):
        half = min(5.5, 1.5 + min(r, rows - 1 - r))
        return abs(c + (0.5 if r % 2 else 0) - 5.25) <= half
    return inside


def shape_honeycomb(rows):
    # regular holes that leave every cell hanging
    return lambda r, c: r < 2 or not ((c + 2 * (r // 2)) % 4 == 0 and r % 2 == 0)


def shape_pillars(rows):
    # a bridge of two rows and three hanging pillars
    return lambda r, c: r < 2 or c in (0, 1, 2, 4, 5, 6, 8, 9, 10) and not (r > rows - 3 and c in (5,))


def shape_zigzag(rows):
    return lambda r, c: not (r >= 2 and (c - r) % 6 == 0)


def shape_anchors(rows):
    # a wide board hanging from three short stems: the player who hits a stem drops a great part
    # of it, the one who clears what is in front of him shoots on
    stems = (1, 5, 9)
    return lambda r, c: r >= 3 or c in stems or (r == 2 and c - 1 in stems)


SHAPES = {"full": shape_full, "funnel": shape_funnel, "diamond": shape_diamond, "honeycomb": shape_honeycomb,
          "pillars": shape_pillars, "zigzag": shape_zigzag,
          "anchors": shape_anchors}


# ---------------------------------------------------------------- colour patterns

def pattern_stripes(rng, rows, colours, grain=8):
    order = colours[:]
    rng.shuffle(order)
    return lambda r, c: order[(r // 2) % len(order)]


def pattern_columns(rng, rows, colours, grain=8):
    order = colours[:]
    rng.shuffle(order)
    return lambda r, c: order[((c + (r % 2)) // 3 + r // 4) % len(order)]


def pattern_diagonal(rng, rows, colours, grain=8):
    order = colours[:]
    rng.shuffle(order)
    return lambda r, c: order[((c + r // 2) // 2) % len(order)]


def pattern_patches(rng, rows, colours, grain=8):
    # clusters: every cell takes the colour of the nearest of a few seeds; a smaller grain
    # gives smaller clusters (harder)
    count = max(len(colours) * 2, (rows * COLS) // grain)
    seeds = [((rng.randrange(rows), rng.randrange(COLS)), colours[i % len(colours)]) for i in range(count)]
    return lambda r, c: min(seeds, key=lambda s: (distance((r, c), s[0]), s[0]))[1]


PATTERNS = {"stripes": pattern_stripes, "columns": pattern_columns, "diagonal": pattern_diagonal, "patches": pattern_patches}


# ---------------------------------------------------------------- building one level

def connected(cells, rows):
    """Cells reachable from row 0 through occupied cells."""
    seen = set()
    stack = [(0, c) for c in range(COLS) if cells[0][c] != "."]
    while stack:
        rc = stack.pop()
        if rc in seen:
            continue
        seen.add(rc)
        for nr, nc in neighbours(*rc):
            if 0 <= nr < rows and 0 <= nc < COLS and cells[nr][nc] != "." and (nr, nc) not in seen:
                stack.append((nr, nc))
    return seen


def build(plan, seed):
    rng = random.Random(seed)
    rows, colours = plan["rows"], plan["colours"]
    inside = SHAPES[plan.get("shape", "full")](rows)
    grain = max(5, round(12 - 1.5 * plan["ratio"]))
    colour_at = PATTERNS[plan["pattern"]](rng, rows, colours, grain)
    cells = [[LETTER[colour_at(r, c)] if inside(r, c) else "." for c in range(COLS)] for r in range(rows)]
    held = connected(cells, rows)
    for r in range(rows):
        for c in range(COLS):
            if (r, c) not in held:
                cells[r][c] = "."

    def plain(lower=0.0):
        first = int(rows * lower)
        return [(r, c) for r in range(first, rows) for c in range(COLS) if cells[r][c] in NAME]

    # Extras, each on plain colour cells not yet taken.
    for _ in range(plan.get("random", 0)):
        r, c = rng.choice(plain(0.2))
        cells[r][c] = "?"
    for g in range(plan.get("groups", 0)):
        r, c = rng.choice(plain(0.25))
        for nr, nc in [(r, c)] + neighbours(r, c)[2:5]:
            if 0 <= nr < rows and 0 <= nc < COLS and cells[nr][nc] in NAME:
                cells[nr][nc] = "?%d" % (g + 1)
    for _ in range(plan.get("randmix", 0)):
        r, c = rng.choice(plain(0.3))
        cells[r][c] = "?m"
    for _ in range(plan.get("mixed", 0)):
        r, c = rng.choice(plain(0.2))
        other = rng.choice([LETTER[x] for x in colours if LETTER[x] != cells[r][c]])
        cells[r][c] = cells[r][c] + "+" + other
    # Collectables sit in the lower rows, where a drop brings them down; "high" hangs them near
    # the top, where they take play to reach.
    low = 0.15 if plan.get("high") else 0.45
    crystals = plan.get("crystals", 0)
    for (r, c) in rng.sample(plain(low), crystals):
        cells[r][c] += "@Cover_Crystal"
    coins = plan.get("coins", 0)
    for (r, c) in rng.sample(plain(low if plan.get("high") else 0.4), coins):
        cells[r][c] = "Blocker_Coin"
    # Bombs go off when a shot lands next to them or a blast reaches them; they hang from colour
    # bubbles like any cell and need not be cleared.
    for kind, count in (("Blocker_FireBomb", plan.get("firebombs", 0)), ("Blocker_HorizontalBomb", plan.get("rowbombs", 0))):
        for (r, c) in rng.sample(plain(0.3), count):
            cells[r][c] = kind
    # Other blockers: (token, count, upper), placed on colour cells of the upper `upper` share of
    # the rows below the top row, never two side by side, so every colour bubble stays reachable.
    # Covers: (suffix, count, upper) laid over plain colour cells below the top row.
    for suffix, count, upper in plan.get("covers", []):
        first, last = 1, max(2, int(rows * upper))
        spots = [(r, c) for (r, c) in plain() if first <= r < last]
        for (r, c) in rng.sample(spots, min(count, len(spots))):
            cells[r][c] += suffix
    for token, count, upper in plan.get("blockers", []):
        first, last = 1, max(2, int(rows * upper))
        spots = [(r, c) for (r, c) in plain() if first <= r < last and 0 < c < COLS - 1
                 and not any(0 <= nr < rows and 0 <= nc < COLS and cells[nr][nc].startswith("Blocker_")
                             for nr, nc in neighbours(r, c))]
        for (r, c) in rng.sample(spots, min(count, len(spots))):
            cells[r][c] = token
    return cells


def rule_of_thumb(plan, colour_cells):
    # Shots: a generous budget early, tighter as the levels go on and as colours are added.
    ratio = plan["ratio"]
    shots = max(14, min(48, round(colour_cells / ratio)))
    # Stars: clearing the board earns the first; a decent streak and a few shots to spare the
    # others (each shot left pays 500 at the end).
    star1 = int(round(colour_cells * 12, -2))
    star2 = int(round(colour_cells * 20 + 500 * 0.15 * shots, -2))
    star3 = int(round(colour_cells * 28 + 500 * 0.30 * shots, -2))
    return shots, star1, star2, star3


def finish(number, plan, cells):
    rows, colours = plan["rows"], plan["colours"]
    colour_cells = sum(1 for row in cells for t in row if t != "." and not t.startswith("Blocker_"))
    shots, star1, star2, star3 = rule_of_thumb(plan, colour_cells)
    goal, goal_param = "Bubbles", 0
    if plan.get("crystals"):
        goal, goal_param = "Crystals", plan["crystals"] - (1 if plan["crystals"] >= 6 else 0)
    elif plan.get("coins"):
        goal, goal_param = "Gold", plan["coins"] - (1 if plan["coins"] >= 6 else 0)
    const = []
    if plan.get("preset"):
        bottom = next(row for row in reversed(cells) if any(t in NAME for t in row))
        const = [NAME[t] for t in bottom if t in NAME][1::3][: plan["preset"]]
    # columns aligned, each as wide as its longest token
    widths = [max(len(row[c]) for row in cells) for c in range(COLS)]
    level = {
        "format": 1,
        "Number": number,
        "Rows": rows,
        "Columns": COLS,
        "NumBubbles": shots,
        "Star1Score": star1,
        "Star2Score": star2,
        "Star3Score": star3,
        "BanColor": plan.get("ban", colours[-1]),
        "BanColorProbability": plan.get("banProbability", -1),
        "BanBubbleTotal": 0,
        "ForceBanColors": plan.get("forceBan", []),
        "ColorBubbleTotal": colour_cells,
        "AvailableColors": colours,
        "ConstShootColors": const,
        "Goals": goal,
        "GoalParam": goal_param,
        "LightType": plan.get("light", "Light"),
        **booster_offers(number, plan),
        "Tiles": [" ".join(t.ljust(widths[c]) for c, t in enumerate(row)).rstrip() for row in cells],
    }
    return level


# The booster each level flag offers, by the tutorial table's column that introduces it.
BOOSTER_FLAGS = [
    ("IsCircleBombAvailable", "LightBombGet"),   # slot A, the bomb (and its free charge)
    ("IsNuclearBombAvailable", "LightningUse"),  # slot B, the thunder
    ("IsHorizontalBombAvailable", "WindUse"),    # slot C, the wind
    ("IsVerticalBombAvailable", "FireBallGet"),  # slot D, the laser (and its free charge)
]


GUIDE = ROOT / "resources" / "Data" / "Guide.csv"


def read_guide():
    """Data/Guide's column names and its row of levels."""
    lines = GUIDE.read_text().splitlines()
    return lines, lines[0].split(","), lines[1].split(",")


@functools.lru_cache(maxsize=None)
def booster_intro_levels():
    """Data/Guide's level of each booster tutorial: the booster is offered from there on. Read
    once: every level asks."""
    _, head, levels = read_guide()
    return {column: int(levels[head.index(column)]) for _, column in BOOSTER_FLAGS}


def booster_offers(number, plan):
    # Challenge levels come after the tutorials: every booster is offered there, unannounced.
    intro = booster_intro_levels()
    challenge = plan.get("challenge", False)
    flags = {}
    for flag, column in BOOSTER_FLAGS:
        flags[flag] = challenge or number >= intro[column]
    for flag, column in BOOSTER_FLAGS:
        flags[flag + "_Anim"] = not challenge and number == intro[column]
    return flags


def dump(level):
    # One row per line so that a level reads as a picture.
    fields = ["  %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in level.items() if k != "Tiles"]
    rows = ",\n".join("    " + json.dumps(r) for r in level["Tiles"])
    return "{\n" + ",\n".join(fields) + ',\n  "Tiles": [\n' + rows + "\n  ]\n}\n"


# ---------------------------------------------------------------- checks (the game's own tests check again)

def check(level, name):
    problems = []
    cells = [row.split() for row in level["Tiles"]]
    rows = level["Rows"]
    if len(cells) != rows or any(len(row) != COLS for row in cells):
        problems.append("size")
    held = connected([[t for t in row] for row in cells], rows)
    loose = [(r, c) for r in range(rows) for c in range(COLS) if cells[r][c] != "." and (r, c) not in held]
    if loose:
        problems.append("loose cells %s" % loose[:4])
    used = {NAME[p] for row in cells for t in row for p in t.split("@")[0].split("+") if p in NAME}
    if not used <= set(level["AvailableColors"]):
        problems.append("colours outside AvailableColors")
    if not 0 < level["Star1Score"] < level["Star2Score"] < level["Star3Score"]:
        problems.append("stars")
    crystals = sum(t.count("@Cover_Crystal") for row in cells for t in row)
    coins = sum(t == "Blocker_Coin" for row in cells for t in row)
    if level["Goals"] == "Crystals" and not 1 <= level["GoalParam"] <= crystals:
        problems.append("crystal goal")
    if level["Goals"] == "Gold" and not 1 <= level["GoalParam"] <= coins:
        problems.append("gold goal")
    return ["%s: %s" % (name, p) for p in problems]


# ---------------------------------------------------------------- the levels

C3 = ["Red", "Yellow", "Blue"]
C3b = ["Red", "Green", "Blue"]
C4 = ["Red", "Yellow", "Blue", "Green"]
C4b = ["Red", "Blue", "Purple", "Green"]
C5 = ["Red", "Yellow", "Blue", "Green", "Purple"]
C5b = ["Red", "Yellow", "Sky", "Green", "Pink"]
C6 = ["Red", "Yellow", "Blue", "Green", "Purple", "Orange"]
C6b = ["Red", "Yellow", "Sky", "Green", "Purple", "Pink"]

# ratio: colour bubbles per shot the player is given (higher is harder).
NORMAL = [
    dict(rows=6, colours=C3, pattern="stripes", ratio=2.4, preset=3),
    dict(rows=7, colours=C3, pattern="columns", ratio=2.5, preset=2),
    dict(rows=7, colours=C3b, pattern="patches", ratio=2.6, random=3, preset=1),
    dict(rows=9, colours=C4, pattern="patches", ratio=2.8, crystals=4, high=True, variant=2),
    dict(rows=8, colours=C4, pattern="patches", ratio=2.8),
    dict(rows=10, colours=C3b, pattern="stripes", ratio=2.8, coins=8, high=True),
    dict(rows=9, colours=C4, pattern="patches", ratio=2.9, mixed=3),
    dict(rows=9, colours=C4b, pattern="diagonal", shape="honeycomb", ratio=2.9, groups=2),
    dict(rows=9, colours=C4, pattern="patches", ratio=3.0, crystals=5, firebombs=2),
    dict(rows=11, colours=C4b, pattern="patches", shape="honeycomb", ratio=3.1, random=5, variant=1100),
    dict(rows=10, colours=C4, pattern="columns", shape="pillars", ratio=3.1, mixed=4),
    dict(rows=11, colours=C5, pattern="patches", ratio=3.2, coins=5, high=True, variant=3),
    dict(rows=11, colours=C5, pattern="patches", ratio=3.2, firebombs=3, rowbombs=1),
    dict(rows=11, colours=C4, pattern="diagonal", shape="zigzag", ratio=3.3, randmix=3, random=3),
    dict(rows=12, colours=C5b, pattern="patches", shape="anchors", ratio=3.3, crystals=8, high=True, variant=3),
    dict(rows=12, colours=C5, pattern="patches", ratio=3.4, mixed=5),
    dict(rows=12, colours=C5b, pattern="stripes", shape="honeycomb", ratio=3.4, random=4),
    dict(rows=13, colours=C5, pattern="patches", ratio=3.5, coins=8, high=True),
    dict(rows=12, colours=C5b, pattern="patches", ratio=3.5, groups=3, rowbombs=2),
    dict(rows=14, colours=C5, pattern="patches", shape="anchors", ratio=3.6, crystals=9, high=True),
    dict(rows=13, colours=C5b, pattern="patches", ratio=3.6, random=6, banProbability=50),
    dict(rows=13, colours=C5, pattern="diagonal", ratio=3.7, mixed=6),
    dict(rows=14, colours=C5b, pattern="patches", shape="pillars", ratio=3.7, coins=7),
    dict(rows=14, colours=C6, pattern="patches", ratio=3.8, random=6, groups=2, forceBan=["Orange"]),
    dict(rows=14, colours=C6b, pattern="patches", ratio=3.8, crystals=8, firebombs=3),
    dict(rows=15, colours=C6, pattern="patches", ratio=3.9, mixed=4, randmix=2),
    dict(rows=15, colours=C6b, pattern="columns", shape="honeycomb", ratio=4.0, groups=3, random=4),
    dict(rows=15, colours=C6, pattern="patches", ratio=4.0, coins=8),
    dict(rows=16, colours=C6b, pattern="patches", ratio=4.1, crystals=10, mixed=3, high=True),
    dict(rows=16, colours=C6, pattern="patches", shape="zigzag", ratio=4.2, mixed=5, random=5, groups=2,
         banProbability=60),
]

CHALLENGE = [
    dict(rows=8, colours=C4, pattern="patches", ratio=3.4, random=2),
    dict(rows=8, colours=C4b, pattern="columns", ratio=3.4, crystals=4),
    dict(rows=9, colours=C4, pattern="diagonal", shape="diamond", ratio=3.5, coins=4),
    dict(rows=9, colours=C5, pattern="patches", ratio=3.5, mixed=3),
    dict(rows=9, colours=C5b, pattern="stripes", shape="funnel", ratio=3.6, random=3, groups=1),
    dict(rows=10, colours=C4b, pattern="patches", ratio=3.6, crystals=5),
    dict(rows=10, colours=C5, pattern="patches", shape="pillars", ratio=3.7, coins=5),
    dict(rows=10, colours=C5b, pattern="diagonal", ratio=3.7, randmix=3),
    dict(rows=11, colours=C5, pattern="patches", ratio=3.8, mixed=4, random=3),
    dict(rows=11, colours=C5b, pattern="patches", shape="honeycomb", ratio=3.8, crystals=6),
    dict(rows=11, colours=C5, pattern="columns", ratio=3.9, coins=6),
    dict(rows=12, colours=C6, pattern="patches", ratio=3.9, groups=3, firebombs=2, rowbombs=1),
    dict(rows=12, colours=C6b, pattern="patches", shape="zigzag", ratio=4.0, crystals=7, mixed=2),
    dict(rows=12, colours=C6, pattern="diagonal", ratio=4.1, coins=7, random=3),
    dict(rows=12, colours=C6b, pattern="patches", ratio=4.2, mixed=4, randmix=2, random=4, banProbability=45),
]


# Levels 31 on: each odd level brings one new blocker kind (its tutorial level in Data/Guide),
# the even level after it mixes it with the kinds before.
def B(token, count=3, upper=0.6):
    return (token, count, upper)


INTRO = [
    ("Stone", B("Blocker_Stone", 4)),
    ("Eye", B("Blocker_Eye", 3)),
    ("Pot", B("Blocker_Pot", 3)),
    ("Arrow", B("Blocker_Arrow", 3)),
    ("BlackHole", B("Blocker_BlackHole", 2, 0.35)),
    ("SamadhiFire", B("Blocker_SamadhiFire", 2)),
    ("PaintBubble", B("Blocker_PaintBubble", 3)),
    ("Blocker_SwitchBlackHole", B("Blocker_SwitchBlackHole", 2, 0.35)),
    ("LuckyUnlucky", B("Blocker_LuckyUnlucky", 3)),
    ("Light", B("Blocker_Light#2", 3)),
    ("MaskFull", B("Blocker_MaskFull", 3)),
    ("Air", B("Blocker_Air", 4)),
    ("ThreeSpark", B("Blocker_ThreeSpark", 2)),
    ("Fence", B("Blocker_Fence", 3)),
    ("Censer", B("Blocker_Censer", 3)),
    ("Cannon", B("Blocker_Cannon", 2, 0.35)),
    ("LuckyBag", B("Blocker_LuckyBag", 3)),
    ("Disc", B("Blocker_Disc", 1, 0.5)),
    ("Cloud", B("Blocker_Cloud", 3)),
    ("Fragile", B("Blocker_Fragile", 3)),
    ("MaskHalf", B("Blocker_MaskHalf", 3)),
    ("Firefly", B("Blocker_Firefly", 3)),
    ("MixPaintBubble", B("Blocker_MixPaintBubble", 3)),
    ("Football", B("Blocker_Football", 2)),
]
FIRST_BLOCKER_LEVEL = len(NORMAL) + 1
PATTERNS_CYCLE = ["patches", "stripes", "diagonal", "columns"]
SHAPES_CYCLE = ["full", "funnel", "full", "honeycomb", "full", "pillars"]


# Blocker levels whose cycle's bands of colour let a shot or two near the top drop the board, and
# the boss nodes among them, hung from a few anchors so that skill pays (the kind each brings in
# stays on it, where its tutorial shows it).
BLOCKER_TWEAKS = {1: dict(pattern="patches", shape="full"), 5: dict(pattern="patches"), 7: dict(shape="anchors"),
                  12: dict(shape="anchors"), 13: dict(pattern="patches", shape="full"), 17: dict(pattern="patches")}


# The hard node among the levels that mix the kinds, whose fresh board took the perfect bot about
# as many shots as the human-like bot needs: hung from a few anchors.
MIX_TWEAKS = {14: dict(shape="anchors")}


def blocker_plans():
    plans = []
    for i, (_, intro) in enumerate(INTRO):
        colours = [C5, C5b, C6, C6b][(i // 2) % 4]
        rows = 12 + (i % 4)
        base = dict(rows=rows, colours=colours, pattern=PATTERNS_CYCLE[i % 4], shape=SHAPES_CYCLE[i % 6],
                    ratio=3.2 + 0.02 * i)
        plans.append(dict(base, blockers=[intro], **BLOCKER_TWEAKS.get(i, {})))
        mix = [intro[:1] + (2,) + intro[2:]]
        for j in (i - 1, i - 3):
            if j >= 0:
                t, _, upper = INTRO[j][1]
                mix.append((t, 2, upper))
        plans.append(dict(dict(base, rows=rows + 1, pattern=PATTERNS_CYCLE[(i + 1) % 4], ratio=base["ratio"] + 0.05,
                               blockers=mix), **MIX_TWEAKS.get(i, {})))
    return plans


BLOCKER_LEVELS = blocker_plans()

# After the blockers: one level for each cover kind laid over bubbles.
COVER_INTRO = [
    ("Honey", B("@Cover_Honey", 5)),
    ("Oil", B("@Cover_Oil", 5)),
    ("Chain", B("@Cover_Chain2", 4)),
    ("Silk", B("@Cover_Silk", 5)),
    ("BigSnow", B("@Cover_BigSnow", 3)),
    ("LitSnow", B("@Cover_LitSnow", 5)),
    ("ColorSwitch", B("@Cover_ColorSwitch%8", 3)),
    ("SparSwitch", B("@Cover_SparSwitch%1", 3)),
    ("Mirror", B("@Cover_Mirror", 3)),
    ("Bee", B("@Cover_Bee", 2)),
    ("Moth", B("@Cover_Moth", 2)),
    ("Dragonfly", B("@Cover_Dragonfly", 3, 0.5)),
    ("Rope", B("@Cover_Rope", 4)),
    ("Spark", B("@Cover_Spark", 3)),
    ("CountDown", B("@Cover_CountDown%6", 4)),
]


def cover_plans():
    plans = []
    for i, (_, intro) in enumerate(COVER_INTRO):
        colours = [C5, C5b][i % 2]
        plans.append(dict(dict(rows=12 + (i % 3), colours=colours, pattern=PATTERNS_CYCLE[i % 4],
                               shape=SHAPES_CYCLE[i % 6], ratio=3.3, covers=[intro]), **COVER_TWEAKS.get(i, {})))
    return plans


# Cover levels whose cycle's shape or bands of colour let one shot drop the board, and the boss
# node among them, hung from a few anchors so that skill pays.
COVER_TWEAKS = {1: dict(pattern="patches", shape="full", variant=2), 5: dict(shape="full"),
                6: dict(shape="anchors", rows=13), 11: dict(variant=3), 13: dict(pattern="patches", shape="full")}


COVER_LEVELS = cover_plans()

# Gift bubbles (parameter: gift kind x 10 + size): a rescued pet, boosters, a treasure box, coins
# and an empty one, hanging from colour bubbles so that they drop and open during play.
GIFT_LEVELS = [
    dict(rows=13, colours=C6, pattern="patches", shape="full", ratio=4.2, variant=7,
         blockers=[B("Blocker_GiftBubble#1", 1, 0.7), B("Blocker_GiftBubble#21", 1, 0.7),
                   B("Blocker_GiftBubble#32", 1, 0.7), B("Blocker_GiftBubble#81", 1, 0.7),
                   B("Blocker_GiftBubble#101", 1, 0.7), B("Blocker_GiftBubble#60", 1, 0.7)]),
]


# Played in the dark: a dim field (Dark) or none at all but the launcher's light and the lights
# the bubbles carry (Black). The dark one is a boss node, hung from a few anchors.
DARK_LEVELS = [
    dict(rows=12, colours=C5, pattern="patches", shape="anchors", ratio=3.3, light="Dark"),
    dict(rows=13, colours=C4b, pattern="patches", shape="full", ratio=3.3, light="Black"),
]


def tutorial_levels():
    """Data/Guide's first level of each blocker kind introduced here."""
    return {name: FIRST_BLOCKER_LEVEL + 2 * i for i, (name, _) in enumerate(INTRO)}


# ---------------------------------------------------------------- budgets and stars from play

FIGURES = ROOT / "tools" / "level-figures.json"
TUNED_FIELDS = ("NumBubbles", "Star1Score", "Star2Score", "Star3Score")
STRETCHES = [(1, 10), (11, 30), (31, 50), (51, 70), (71, 96)]
# Share of boards the human-like bot should win, by node kind: over the first stretch (its first
# and its last level), then from level 11 to the map's last level, falling evenly along the map, so
# that a late level asks more of the player than an early one of its kind.
TARGETS = {"normal": ((0.95, 0.90), (0.92, 0.65)), "hard": ((0.70, 0.70), (0.66, 0.40)),
           "boss": ((0.50, 0.50), (0.50, 0.26))}
BAND = 0.10  # how far a level's share may stray from its target before its budget moves by a shot
# The fall --check holds on the shares measured on the levels' own budgets: per node kind, the
# mean share of each stretch past the first stays within FALL_SLACK of the mean target there and
# rises by no more than RISE_SLACK over the stretch before; the ordinary levels of the second
# stretch win at least FALL_GAP more than those of the last.
FALL_SLACK = {"normal": 0.05, "hard": 0.10, "boss": 0.10}
RISE_SLACK = 0.02
FALL_GAP = 0.10
FEWEST_SHOTS = 4  # past the first stretch no map level is won in fewer
CI_SPARE = 2  # shots the perfect bot has to spare on the boards CI plays
PERFECT_SHARE = 0.9  # of the measured boards the perfect bot wins on the budget
LAST_MAP_LEVEL = 96  # the configuration's RealMaxLevel: later map levels replay these
# Levels whose rule-of-thumb budget other tests lean on (the first three levels, which the
# start-up tests play as a new player meets them; level 5, whose HUD the reference picture of a
# pop shows; the HUD's booster flights on level 14).
KEPT_BUDGETS = {1, 2, 3, 5, 14}


def layout_key(level):
    """What play depends on: everything but the budget and the stars."""
    fields = {k: v for k, v in level.items() if k not in TUNED_FIELDS}
    return hashlib.sha1(json.dumps(fields, sort_keys=True).encode()).hexdigest()[:16]


@functools.lru_cache(maxsize=None)
def figures():
    if not FIGURES.exists():
        return {}
    return json.loads(FIGURES.read_text())


@functools.lru_cache(maxsize=None)
def node_kinds():
    """Map node kinds from Data/LevelData200 (column 1: -1 normal, 0 hard, 1 boss)."""
    kinds = {}
    lines = (ROOT / "resources" / "Data" / "LevelData200.csv").read_text().splitlines()[1:]
    for line in lines:
        cols = line.split(",")
        if len(cols) > 1 and cols[0].isdigit():
            kinds[int(cols[0])] = {"0": "hard", "1": "boss"}.get(cols[1].strip(), "normal")
    return kinds


@functools.lru_cache(maxsize=None)
def tutorial_set():
    _, _, levels = read_guide()
    return {int(v) for v in levels[1:] if v.isdigit()} | set(tutorial_levels().values())


def stretch_of(number):
    for i, (first, last) in enumerate(STRETCHES):
        if first <= number <= last:
            return i, (number - first) / (last - first)
    return len(STRETCHES) - 1, 1.0  # past the map: as its last stretch ends


def target_share(number):
    kind = node_kinds().get(number, "normal")
    (first, last), (top, bottom) = TARGETS[kind]
    if number <= STRETCHES[0][1]:
        a, b, x = first, last, (number - 1) / (STRETCHES[0][1] - 1)
    else:
        a, b, x = top, bottom, min(1.0, (number - STRETCHES[1][0]) / (LAST_MAP_LEVEL - STRETCHES[1][0]))
    return round(a + (b - a) * x, 3)


def band(number):
    t = target_share(number)
    return t - BAND, t + BAND


def floor100(v):
    return int(v // 100 * 100)


def tuned(number, level):
    """Budget and stars from the measured figures, or None when there are none for this layout."""
    fig = figures().get(str(number))
    if not fig or fig["layout"] != layout_key(level):
        return None
    huge = 10 ** 6
    human = sorted(shots if won else huge for _, won, shots, _ in fig["human"])
    perfect = [shots for _, won, shots, _ in fig["perfect"] if won]
    need = math.ceil(target_share(number) * len(human) - 1e-9)
    budget = human[max(need, 1) - 1]
    # Boards won on the same count of shots can carry the share past its band: one shot fewer,
    # when that stays in the band.
    low, high = band(number)
    share = lambda b: sum(h <= b for h in human) / len(human)
    if share(budget) > high and low <= share(budget - 1) <= high:
        budget -= 1
    if budget >= huge:  # the human-like bot wins too few boards: as many shots as its slowest win
        budget = max([h for h in human if h < huge] or [fig["budget"]])
    # CI plays the fresh start's board and, in the in-order run, the board a long-used profile
    # meets: on both the perfect bot keeps shots to spare. On the other boards a perfect player may
    # lose a bad draw, but not often.
    spare = max([shots for seed, won, shots, _ in fig["perfect"] if won and seed == 0]
                + [fig.get("ci", 0), fig.get("inorder", 0)]) + CI_SPARE
    boards = sorted(shots if won else huge for seed, won, shots, _ in fig["perfect"] if seed != 0)
    floor = boards[max(math.ceil(PERFECT_SHARE * len(boards) - 1e-9), 1) - 1] if boards else 0
    if floor >= huge:  # the perfect bot loses too many boards: as many shots as its slowest win
        floor = max(perfect or [0])
    # What playing on the tuned budget itself showed (tools/measure-levels' last step).
    budget = max(max(budget, floor, spare) + fig.get("nudge", 0), spare)
    # Scores of the wins on that budget: each shot left pays 500 at the end.
    finals = sorted(pre + 500 * (budget - shots) for _, won, shots, pre in fig["human"] if won and shots <= budget)
    best = sorted(pre + 500 * (budget - shots) for _, won, shots, pre in fig["perfect"] if won and shots <= budget)
    every = sorted(finals + best)
    if not every:  # neither bot won on this budget: nothing to set the stars by
        return budget, level["Star1Score"], level["Star2Score"], level["Star3Score"]
    star1 = max(100, floor100(0.9 * every[0]))
    # Three stars: what the better quarter of the human-like bot's wins reaches, and clearly
    # more than a bare win.
    top = finals[min(len(finals) - 1, int(0.75 * len(finals)))] if finals else every[-1]
    star3 = max(floor100(top), floor100(star1 * 1.5))
    star2 = floor100((star1 + star3) / 2)
    return budget, star1, max(star2, star1 + 100), max(star3, star2 + 200)


def apply_figures(number, level, notes):
    if number in KEPT_BUDGETS:
        return level
    values = tuned(number, level)
    if values is None:
        notes.append("level %d: no figures for its layout; run tools/measure-levels" % number)
        return level
    return dict(level, **dict(zip(TUNED_FIELDS, values)))


def record_figures(lines_path, seeds):
    """Folds tools/measure-levels' lines into tools/level-figures.json."""
    runs = {}
    for line in Path(lines_path).read_text().splitlines():
        _, name, mode, seed, won, shots, pre, budget = line.split()
        entry = runs.setdefault(name, {"perfect": [], "human": [], "budget": int(budget)})
        entry[mode].append([int(seed), int(won), int(shots), int(pre)])
    out = {}
    for path, level in all_levels(tuning=False):
        name = str(path.relative_to(LEVELS).with_suffix(""))
        if name in figures() and name not in runs:  # a measurement of some levels keeps the rest
            out[name] = figures()[name]
        if name in runs:
            r = runs[name]
            out[name] = {"layout": layout_key(level), "seeds": seeds, "budget": r["budget"],
                         "perfect": sorted(r["perfect"]), "human": sorted(r["human"])}
    FIGURES.write_text("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in out.items()) + "\n}\n")
    print("recorded figures of %d levels" % len(out))


def all_levels(tuning=True, notes=None):
    notes = [] if notes is None else notes
    for i, plan in enumerate(NORMAL + BLOCKER_LEVELS + COVER_LEVELS + GIFT_LEVELS + DARK_LEVELS, 1):
        level = finish(i, plan, build(plan, plan.get("variant", 1000) + i))
        yield LEVELS / ("%d.json" % i), apply_figures(i, level, notes) if tuning else level
    for i, plan in enumerate(CHALLENGE, 1):
        yield LEVELS / "SignChallenge" / ("%d.json" % i), finish(i, dict(plan, challenge=True), build(plan, 5000 + i))


def write_guide():
    """Points the blocker and cover columns of Data/Guide at the levels that bring each kind in."""
    lines, head, levels = read_guide()
    wanted = tutorial_levels()
    # each cover kind's card on the cover level that brings it in
    first_cover = FIRST_BLOCKER_LEVEL + len(BLOCKER_LEVELS)
    wanted.update({name: first_cover + i for i, (name, _) in enumerate(COVER_INTRO)})
    # kinds first met in the early levels
    wanted.update({"FireBomb": first_level_with("Blocker_FireBomb"), "HorizontalBomb": first_level_with("Blocker_HorizontalBomb")})
    for i, name in enumerate(head):
        if name in wanted and wanted[name]:
            levels[i] = str(wanted[name])
    lines[1] = ",".join(levels)
    GUIDE.write_text("\n".join(lines) + "\n")


def first_level_with(kind):
    for i, plan in enumerate(NORMAL, 1):
        if (kind == "Blocker_FireBomb" and plan.get("firebombs")) or (kind == "Blocker_HorizontalBomb" and plan.get("rowbombs")):
            return i
    return 0


def read_runs(lines_path):
    runs = {}
    for line in Path(lines_path).read_text().splitlines():
        _, name, mode, seed, won, shots, pre, budget = line.split()
        entry = runs.setdefault(name, {"perfect": [], "human": [], "budget": int(budget)})
        entry[mode].append([int(seed), int(won), int(shots), int(pre), int(budget)])
    return runs


def record_ci(lines_path, keep_max=False):
    """The perfect bot's shots on the boards CI plays (the level bench's lines): the fresh start's
    board of each level ("ci") and the board the in-order run meets ("inorder"). A lost level
    counts the whole budget, so that the next budget grows. With `keep_max` a figure only grows:
    a budget changes what the later levels of the in-order run draw, and the rounds of
    tools/measure-levels must settle."""
    data = figures()
    for line in Path(lines_path).read_text().splitlines():
        parts = line.split()
        if len(parts) < 5 or parts[0] != "level" or parts[2] not in ("won", "lost"):
            continue
        name, key = parts[1], "ci"
        if name.startswith("InOrder/"):
            name, key = name[len("InOrder/"):], "inorder"
        if name in data:
            shots = int(parts[4])
            data[name][key] = max(shots, data[name].get(key, 0)) if keep_max else shots
    FIGURES.write_text("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in data.items()) + "\n}\n")


def record_nudges(lines_path):
    """Each level played on its own budget: one shot more where the perfect bot won too few boards
    or the human-like bot fell short of its band, one fewer where the human-like bot passed its band
    and the perfect bot has boards to spare."""
    data = figures()
    for name, run in read_runs(lines_path).items():
        if not name.isdigit() or name not in data or int(name) in KEPT_BUDGETS:
            continue
        perfect = [won for seed, won, *_ in run["perfect"] if seed != 0]
        human = [won for _, won, *_ in run["human"]]
        p, h = sum(perfect) / max(len(perfect), 1), sum(human) / max(len(human), 1)
        low, high = band(int(name))
        step = 1 if p < PERFECT_SHARE - 1e-9 or h < low - 1e-9 else -1 if h > high + 1e-9 and p >= PERFECT_SHARE + 0.05 - 1e-9 else 0
        if step:
            data[name]["nudge"] = data[name].get("nudge", 0) + step
    FIGURES.write_text("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in data.items()) + "\n}\n")


def record_own(lines_path):
    """Each map level played on its own budget (the last step of tools/measure-levels): the boards
    each bot won there, which the fall along the map is checked on ("own": budget, the perfect
    bot's wins and boards past the fresh start's, the human-like bot's wins and boards)."""
    data = figures()
    for name, run in read_runs(lines_path).items():
        if name not in data:
            continue
        perfect = [won for seed, won, *_ in run["perfect"] if seed != 0]
        human = [won for _, won, *_ in run["human"]]
        data[name]["own"] = [run["budget"], sum(perfect), len(perfect), sum(human), len(human)]
    FIGURES.write_text("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in data.items()) + "\n}\n")


def compare(own_path):
    """A stretch played again on its own budgets (tools/measure-levels --check) against the
    recorded figures: the boards each bot won must be what the figures say, or the figures are
    stale or were edited by hand."""
    problems = []
    data = figures()
    runs = read_runs(own_path)
    for name, run in runs.items():
        perfect = [won for seed, won, *_ in run["perfect"] if seed != 0]
        human = [won for _, won, *_ in run["human"]]
        again = [run["budget"], sum(perfect), len(perfect), sum(human), len(human)]
        if data.get(name, {}).get("own") != again:
            problems.append("level %s: on its own budget the bots won %s, the figures say %s" % (
                name, again, data.get(name, {}).get("own")))
    for p in problems:
        print(p, file=sys.stderr)
    if not problems:
        print("the figures of %d levels are what play gives" % len(runs))
    return 1 if problems else 0


def fall(levels):
    """The human-like bot's share on each map level's own budget, averaged by stretch past the
    first and node kind, against the mean target there: rows of (kind, stretch, levels, share,
    target), and the levels whose share was measured on another budget than they now have."""
    stale, shares = [], {}
    for path, level in levels:
        if path.parent != LEVELS or not path.stem.isdigit():
            continue
        number = int(path.stem)
        if not STRETCHES[1][0] <= number <= LAST_MAP_LEVEL:
            continue
        own = figures().get(path.stem, {}).get("own")
        if not own or own[0] != level["NumBubbles"]:
            stale.append(number)
            continue
        key = (node_kinds().get(number, "normal"), stretch_of(number)[0])
        shares.setdefault(key, []).append((own[3] / max(own[4], 1), target_share(number)))
    rows = []
    for (kind, i), values in sorted(shares.items(), key=lambda kv: (list(TARGETS).index(kv[0][0]), kv[0][1])):
        n = len(values)
        rows.append((kind, "%d-%d" % STRETCHES[i], n, sum(v for v, _ in values) / n, sum(t for _, t in values) / n))
    if stale:
        stale = ["levels %s: the shares on their own budgets were measured on other budgets or not at all; run "
                 "tools/measure-levels --own" % ", ".join(map(str, stale))]
    return rows, stale


def fall_problems(levels):
    rows, stale = fall(levels)
    problems = list(stale)
    last = {}
    for kind, stretch, n, share, target in rows:
        if abs(share - target) > FALL_SLACK[kind] + 1e-9:
            problems.append("%s levels %s: the human-like bot wins %.0f%%, the fall asks %.0f%%" % (
                kind, stretch, 100 * share, 100 * target))
        if kind in last and share > last[kind][1] + RISE_SLACK + 1e-9:
            problems.append("%s levels %s: the human-like bot wins %.0f%%, more than on %s (%.0f%%)" % (
                kind, stretch, 100 * share, last[kind][0], 100 * last[kind][1]))
        last[kind] = (stretch, share)
    normal = [share for kind, _, _, share, _ in rows if kind == "normal"]
    if len(normal) >= 2 and normal[0] - normal[-1] < FALL_GAP - 1e-9:
        problems.append("ordinary levels: the human-like bot wins %.0f%% early on and %.0f%% at the end, "
                        "less than %.0f points apart" % (100 * normal[0], 100 * normal[-1], 100 * FALL_GAP))
    return problems


def print_fall():
    rows, stale = fall(list(all_levels()))
    print("%-7s %-7s %6s %6s %6s" % ("kind", "levels", "count", "human", "target"))
    for kind, stretch, n, share, target in rows:
        print("%-7s %-7s %6d %5.0f%% %5.0f%%" % (kind, stretch, n, 100 * share, 100 * target))
    for s in stale:
        print(s)


def print_table(lines_path):
    """Both bots on each level's own budget, per level and by stretch and node kind."""
    runs = read_runs(lines_path)

    def figures_of(rows, stars):
        wins = [(shots, budget, pre + 500 * (budget - shots)) for _, won, shots, pre, budget in rows if won]
        n = len(wins) or 1
        got = sum(sum(score >= t for t in stars) for _, _, score in wins)
        return [len(rows), len(wins), sum(s for s, _, _ in wins), sum(b - s for s, b, _ in wins), got]

    def text(f):
        n = f[1] or 1
        return "%5.0f%% %5.1f %5.1f %4.2f" % (100.0 * f[1] / max(f[0], 1), f[2] / n, f[3] / n, f[4] / n)

    head = "%-16s %-6s %6s | perfect  win  shots  left stars | human    win  shots  left stars"
    print(head % ("level", "kind", "budget"))
    groups = {}
    for path, level in all_levels():
        name = str(path.relative_to(LEVELS).with_suffix(""))
        if name not in runs:
            continue
        stars = (level["Star1Score"], level["Star2Score"], level["Star3Score"])
        p, h = figures_of(runs[name]["perfect"], stars), figures_of(runs[name]["human"], stars)
        if name.isdigit():
            number = int(name)
            kind = node_kinds().get(number, "normal")
            stretch = "%d-%d" % STRETCHES[stretch_of(number)[0]] if number <= STRETCHES[-1][1] else "past the map"
            past_first = STRETCHES[0][1] < number <= LAST_MAP_LEVEL
            keys = ["stretch " + stretch, "kind " + kind, "%s %s" % (kind, stretch)] + (
                ["levels 11-%d " % LAST_MAP_LEVEL + kind] if past_first else [])
        else:
            kind, keys = "sign", ["sign-in challenge"]
        for k in keys:
            g = groups.setdefault(k, [[0] * 5, [0] * 5])
            g[0] = [a + b for a, b in zip(g[0], p)]
            g[1] = [a + b for a, b in zip(g[1], h)]
        print("%-16s %-6s %6d |        %s |        %s" % (name, kind, level["NumBubbles"], text(p), text(h)))
    print()
    print("%-23s  | perfect  win  shots  left stars | human    win  shots  left stars" % "summary")
    for k, (p, h) in groups.items():
        print("%-23s  |        %s |        %s" % (k, text(p), text(h)))


def fewest_shots_problems():
    """Map levels past the first stretch that the perfect bot won in fewer than FEWEST_SHOTS shots."""
    problems = []
    for name, fig in figures().items():
        if not name.isdigit() or int(name) <= STRETCHES[0][1] or int(name) > LAST_MAP_LEVEL:
            continue
        quick = [shots for _, won, shots, _ in fig["perfect"] if won and shots < FEWEST_SHOTS]
        if quick:
            problems.append("level %s: the perfect bot won in %d shots" % (name, min(quick)))
    return problems


def guide_problems(levels):
    """Data/Guide columns named after a blocker or cover kind that point at a level without it."""
    problems = []
    carried = {}
    for path, level in levels:
        if path.parent == LEVELS and path.stem.isdigit():
            kinds = set(re.findall(r"(?:Blocker|Cover)_([A-Za-z]+)", json.dumps(level["Tiles"])))
            carried[int(path.stem)] = kinds
    known = set().union(*carried.values())
    _, head, row = read_guide()
    for name, value in zip(head, row):
        kind = name.replace("Blocker_", "")
        if kind in known and value.isdigit() and kind not in carried.get(int(value), set()):
            problems.append("Data/Guide: the %s card shows on level %s, which has no %s" % (name, value, kind))
    return problems


def main():
    args = sys.argv[1:]
    if "--record-ci" in args:
        record_ci(args[args.index("--record-ci") + 1], keep_max="--keep-max" in args)
        return 0
    if "--record-nudges" in args:
        record_nudges(args[args.index("--record-nudges") + 1])
        return 0
    if "--record-own" in args:
        record_own(args[args.index("--record-own") + 1])
        return 0
    if "--compare" in args:
        return compare(args[args.index("--compare") + 1])
    if "--fall" in args:
        print_fall()
        return 0
    if "--table" in args:
        print_table(args[args.index("--table") + 1])
        return 0
    if "--record-figures" in args:
        seeds = int(args[args.index("--seeds") + 1]) if "--seeds" in args else 0
        record_figures(args[args.index("--record-figures") + 1], seeds)
        return 0
    checking = "--check" in args
    failures = []
    notes = []
    levels = list(all_levels(notes=notes))
    for path, level in levels:
        text = dump(level)
        name = str(path.relative_to(ROOT))
        failures += check(json.loads(text), name)
        if checking:
            if not path.exists() or path.read_text() != text:
                failures.append("%s: differs from the generator's output" % name)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    failures += notes if checking else []
    for note in ([] if checking else notes):
        print(note, file=sys.stderr)
    failures += fewest_shots_problems()
    if checking:
        failures += guide_problems(levels)
        failures += fall_problems(levels)
    for f in failures:
        print(f, file=sys.stderr)
    if not checking and not failures:
        print("wrote %d normal and %d sign-in challenge levels" % (len(NORMAL) + len(BLOCKER_LEVELS) + len(COVER_LEVELS) + len(GIFT_LEVELS) + len(DARK_LEVELS), len(CHALLENGE)))
        write_guide()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Generates the authored levels under resources/Data/Levels/ (levels 1-30) and
resources/Data/Levels/SignChallenge/ (challenge levels 1-15), and checks them.

    python3 tools/make-levels.py           # write the files
    python3 tools/make-levels.py --check   # fail when a committed file differs or a level is unsound

Each level is described by one row of the tables at the end: size, colours, the pattern the
colours are laid in, the shape of the field, the extras (random cells, mixed bubbles, crystals,
coins) and the goal. Launcher presets follow from the board by the rules in `finish()`.

Shot budgets and star thresholds come from play. tools/measure-levels has the perfect and the
human-like test bot play every level on a fixed set of seeds, and records in
tools/level-figures.json the shots each took on 150 shots (a first guess at each budget, the star
thresholds, the check that no level is won in a few shots) and the boards each won on the budgets
it tried for the level ("tries"). Play on a budget follows from the layout, the budget and the
seeds alone, so a try stays true until one of them changes. `settled()` picks each level's budget
among the sound ones it was tried on (the perfect bot wins nine boards in ten and keeps two shots
to spare on the boards CI plays, the fresh start's and the in-order run's): the one whose
human-like share comes nearest what the level's place on the map asks (ordinary, hard and boss
nodes, falling along the map), then moved where a stretch of a node kind strays from the fall.
measure-levels tries the budgets either side of each pick (and, in a stretch that no measured
budgets bring to the fall, one past the fewest or the most shots tried) until no pick moves. A
level whose layout changed since it was measured keeps the old rule of thumb and `--check` names it. The
tutorial levels (every level that shows a tutorial or first brings in a blocker kind) are tuned
alike; those that bring in a blocker keep their layouts, as their tutorial shows it there. The
output is deterministic: the same tables and figures give the same files. The file format is
described in resources/Data/Levels/README.md.

    python3 tools/make-levels.py --fall    # the human-like share by stretch and node kind
    # tools/measure-levels' steps:
    python3 tools/make-levels.py --most DIR                           # a copy of the resources on 150 shots
    python3 tools/make-levels.py --record-figures LINES --seeds N
    python3 tools/make-levels.py --plan DIR [--all]                   # copies with the budgets to try
    python3 tools/make-levels.py --record-tries DIR LINES INORDER [--verify]
    python3 tools/make-levels.py --compare LINES [--inorder LINES]
    python3 tools/make-levels.py --table LINES
"""
import functools
import hashlib
import json
import re
import math
import random
import shutil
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
# The fall --check holds on the shares measured on the levels' own budgets: per node kind, the
# mean share of each stretch past the first stays within FALL_SLACK of the mean target there and
# rises by no more than RISE_SLACK over the stretch before; the ordinary levels of the second
# stretch win at least FALL_GAP more than those of the last.
FALL_SLACK = {"normal": 0.05, "hard": 0.10, "boss": 0.10}
RISE_SLACK = 0.02
FALL_GAP = 0.10
# What the choice of budgets aims at, well inside the check's slack: a stretch's mean share within
# FIT_SLACK of its target, and a rise over the stretch before of at most FIT_RISE.
FIT_SLACK = {"normal": 0.025, "hard": 0.05, "boss": 0.05}
FIT_RISE = 0.01
FEWEST_SHOTS = 4  # past the first stretch no map level is won in fewer
CI_SPARE = 2  # shots the perfect bot has to spare on the boards CI plays
PERFECT_SHARE = 0.9  # of the measured boards the perfect bot wins on the budget
MOST_SHOTS = 150  # the budget the shots a level takes are measured on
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


def write_figures(data):
    FIGURES.write_text("{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v)) for k, v in data.items()) + "\n}\n")
    figures.cache_clear()
    settled.cache_clear()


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


def floor100(v):
    return int(v // 100 * 100)


# A level played on a budget of its own ("tries", by budget): the boards the perfect bot won and
# played past the fresh start's, the boards the human-like bot won and played, and the perfect
# bot's shots on the fresh start's board (-1: lost). "inorder", by budget: the perfect bot's shots
# on the board the in-order run meets (-1: lost). Play on a budget follows from the layout, the
# budget and the seeds alone, so these stay true until either changes.

def by_budget(name, key):
    found = figures().get(name, {}).get(key)
    return {int(b): v for b, v in found.items()} if isinstance(found, dict) else {}


def tries(name):
    return by_budget(name, "tries")


def inorder(name):
    return by_budget(name, "inorder")


def human_share(t):
    return t[2] / max(t[3], 1)


def soundness(name, budget):
    """Whether the perfect bot wins nine boards in ten on `budget` and keeps CI_SPARE shots on the
    boards CI plays (the fresh start's, the in-order run's): True, False, or None when not measured."""
    t, shots = tries(name).get(budget), inorder(name).get(budget)
    if t is None or shots is None:
        return None
    perfect_won, perfect_boards, _, _, fresh = t
    return (perfect_won >= math.ceil(PERFECT_SHARE * perfect_boards - 1e-9)
            and 0 <= fresh <= budget - CI_SPARE and 0 <= shots <= budget - CI_SPARE)


def estimate(number, fig):
    """A first budget from the shots taken on MOST_SHOTS: the human-like bot wins its share, the
    perfect bot nine boards in ten and the fresh start's with shots to spare."""
    huge = 10 ** 6
    human = sorted(shots if won else huge for _, won, shots, _ in fig["human"])
    budget = human[max(math.ceil(target_share(number) * len(human) - 1e-9), 1) - 1]
    if budget >= huge:  # the human-like bot wins too few boards: as many shots as its slowest win
        budget = max([h for h in human if h < huge] or [fig["budget"]])
    boards = sorted(shots if won else huge for seed, won, shots, _ in fig["perfect"] if seed != 0)
    floor = boards[max(math.ceil(PERFECT_SHARE * len(boards) - 1e-9), 1) - 1] if boards else 0
    if floor >= huge:
        floor = max([shots for _, won, shots, _ in fig["perfect"] if won] or [0])
    spare = max([shots for seed, won, shots, _ in fig["perfect"] if won and seed == 0] or [0]) + CI_SPARE
    return min(MOST_SHOTS, max(budget, floor, spare))


def next_budget(name, fallback):
    """Where a level none of whose measured budgets is sound goes next: past the highest measured
    one, and far enough for the shots the perfect bot took on the CI boards there."""
    measured = tries(name)
    if not measured:
        return fallback
    need = max(measured) + 1
    for b, t in measured.items():
        shots = inorder(name).get(b, -1)
        need = max(need, t[4] + CI_SPARE, shots + CI_SPARE)
    return min(MOST_SHOTS, need)


@functools.lru_cache(maxsize=None)
def settled():
    """Every tuned map level's budget, chosen among the sound budgets it was measured on: each the
    one whose human-like share comes nearest the level's target, then moved where a stretch of a
    node kind strays from the fall (fit_stretches). Returns (budgets, levels): `levels` holds, per
    level, its target, kind, stretch and shares by sound budget; a budget of a level with no sound
    one measured is where the measuring goes next."""
    levels, budgets = {}, {}
    for path, level in all_levels(tuning=False):
        if path.parent != LEVELS:
            continue
        number, name = int(path.stem), path.stem
        fig = figures().get(name)
        kept = number in KEPT_BUDGETS
        if not kept and (not fig or fig.get("layout") != layout_key(level)):
            continue
        shares = {b: human_share(t) for b, t in tries(name).items() if soundness(name, b)}
        if kept:
            b = level["NumBubbles"]
            shares = {b: human_share(tries(name)[b])} if b in tries(name) else {}
        info = dict(target=target_share(number), kind=node_kinds().get(number, "normal"),
                    stretch=stretch_of(number)[0], shares=shares, kept=kept)
        levels[number] = info
        if kept:
            budgets[number] = level["NumBubbles"]
        elif shares:
            first = estimate(number, fig)
            budgets[number] = min(shares, key=lambda b: (abs(shares[b] - info["target"]), abs(b - first), b))
        else:
            budgets[number] = next_budget(name, estimate(number, fig))
    fit_stretches(levels, budgets)
    return budgets, levels


def fit_stretches(levels, budgets):
    """Moves budgets among the sound ones measured until each stretch of each node kind wins, on
    average, within FIT_SLACK of its target and at most FIT_RISE more than the stretch before: each
    step the move that brings the mean nearest its aim for the least added distance of levels from
    their own targets."""
    for kind in TARGETS:
        before = None
        for stretch in range(1, len(STRETCHES)):
            group = [n for n, i in levels.items() if i["kind"] == kind and i["stretch"] == stretch
                     and n <= LAST_MAP_LEVEL and budgets[n] in i["shares"]]
            if not group:
                continue
            target = sum(levels[n]["target"] for n in group) / len(group)
            low, high = target - FIT_SLACK[kind], target + FIT_SLACK[kind]
            if before is not None:
                high = max(low, min(high, before + FIT_RISE))
            mean = lambda: sum(levels[n]["shares"][budgets[n]] for n in group) / len(group)
            off = lambda m: max(low - m, m - high, 0.0)
            while off(mean()) > 1e-9:
                m, best = mean(), None
                for n in group:
                    info = levels[n]
                    if info["kept"]:
                        continue
                    now = info["shares"][budgets[n]]
                    for b, share in sorted(info["shares"].items()):
                        gain = off(m) - off(m + (share - now) / len(group))
                        if gain <= 1e-9:
                            continue
                        cost = (share - info["target"]) ** 2 - (now - info["target"]) ** 2
                        if best is None or (cost / gain, n, b) < best:
                            best = (cost / gain, n, b)
                if best is None:
                    break
                budgets[best[1]] = best[2]
            if off(mean()) > 1e-9:  # no measured budget brings the stretch in: where to look next
                for n in group:
                    levels[n]["astray"] = 1 if mean() < low else -1
            before = mean()


def stars(level, fig, budget):
    """Star thresholds from the scores of the wins on MOST_SHOTS, each shot left on `budget`
    paying 500 at the end: a bare win earns the first, the better quarter of the human-like bot's
    wins the third."""
    finals = sorted(pre + 500 * (budget - shots) for _, won, shots, pre in fig["human"] if won and shots <= budget)
    best = sorted(pre + 500 * (budget - shots) for _, won, shots, pre in fig["perfect"] if won and shots <= budget)
    every = sorted(finals + best)
    if not every:  # neither bot won on this budget: nothing to set the stars by
        return level["Star1Score"], level["Star2Score"], level["Star3Score"]
    star1 = max(100, floor100(0.9 * every[0]))
    top = finals[min(len(finals) - 1, int(0.75 * len(finals)))] if finals else every[-1]
    star3 = max(floor100(top), floor100(star1 * 1.5))
    star2 = floor100((star1 + star3) / 2)
    return star1, max(star2, star1 + 100), max(star3, star2 + 200)


def apply_figures(number, level, notes):
    if number in KEPT_BUDGETS:
        return level
    budget = settled()[0].get(number)
    if budget is None:
        notes.append("level %d: no figures for its layout; run tools/measure-levels" % number)
        return level
    return dict(level, **dict(zip(TUNED_FIELDS, (budget,) + stars(level, figures()[str(number)], budget))))


def record_figures(lines_path, seeds):
    """Folds the shots each bot took on MOST_SHOTS into tools/level-figures.json. What was measured
    on the levels' own budgets stays where the layout did."""
    runs = read_runs(lines_path)
    out = {}
    for path, level in all_levels(tuning=False):
        name = str(path.relative_to(LEVELS).with_suffix(""))
        old = figures().get(name)
        if name not in runs:  # a measurement of some levels keeps the rest
            if old:
                out[name] = old
            continue
        r = runs[name]
        out[name] = {"layout": layout_key(level), "seeds": seeds, "budget": r["budget"],
                     "perfect": sorted(x[:4] for x in r["perfect"]), "human": sorted(x[:4] for x in r["human"])}
        if old and old.get("layout") == out[name]["layout"]:
            for key in ("tries", "inorder"):
                if isinstance(old.get(key), dict):
                    out[name][key] = old[key]
    write_figures(out)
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
        if not line.startswith("figure "):
            continue
        _, name, mode, seed, won, shots, pre, budget = line.split()
        entry = runs.setdefault(name, {"perfect": [], "human": [], "budget": int(budget)})
        entry[mode].append([int(seed), int(won), int(shots), int(pre), int(budget)])
    return runs


def read_inorder(lines_path):
    """The perfect bot's shots on each level of the in-order run, from the level bench's lines
    (-1: lost; a level left open is not there)."""
    shots = {}
    for line in Path(lines_path).read_text().splitlines():
        parts = line.split()
        if len(parts) >= 5 and parts[0] == "level" and parts[1].startswith("InOrder/") and parts[2] in ("won", "lost"):
            shots[parts[1][len("InOrder/"):]] = int(parts[4]) if parts[2] == "won" else -1
    return shots


def try_of(run):
    """A level's boards on one budget as recorded in "tries"."""
    perfect = [won for seed, won, *_ in run["perfect"] if seed != 0]
    human = [won for _, won, *_ in run["human"]]
    fresh = [shots if won else -1 for seed, won, shots, *_ in run["perfect"] if seed == 0]
    return [sum(perfect), len(perfect), sum(human), len(human), fresh[0] if fresh else -1]


def level_budgets(root):
    """The budget of each level file under a copy of the resources (PELLORA_RESOURCES)."""
    out = {}
    folder = Path(root) / "Data" / "Levels"
    for path in sorted(folder.rglob("*.json")):
        out[str(path.relative_to(folder).with_suffix(""))] = json.loads(path.read_text())["NumBubbles"]
    return out


def record_tries(root, table_path, inorder_path, verify=False):
    """Folds one round of tools/measure-levels into the figures: each level of the table on the
    budget of its file under `root`, and the in-order run over those files. With `verify`, a
    level whose recorded figures on the same budget differ means play changed: every other
    budget's figures are dropped."""
    data = figures()
    budgets = level_budgets(root)
    runs = read_runs(table_path)
    changed = []
    for name, run in runs.items():
        if name not in data:
            continue
        if run["budget"] != budgets.get(name):
            print("level %s played %d shots, its file %s" % (name, run["budget"], budgets.get(name)), file=sys.stderr)
        new = try_of(run)
        old = data[name].get("tries", {}).get(str(run["budget"]))
        if old is not None and old != new:
            changed.append("level %s on %d shots: %s, the figures said %s" % (name, run["budget"], new, old))
        data[name].setdefault("tries", {})[str(run["budget"])] = new
    if verify and changed:
        print("play changed since the figures were taken (%s); measuring the budgets again" % "; ".join(changed[:3]),
              file=sys.stderr)
        for name, entry in data.items():
            if name in runs:
                entry["tries"] = {str(runs[name]["budget"]): entry["tries"][str(runs[name]["budget"])]}
            else:
                entry.pop("tries", None)
            entry.pop("inorder", None)
    for entry in data.values():
        for key in ("tries", "inorder"):
            if not isinstance(entry.get(key, {}), dict):
                del entry[key]
    for name, shots in read_inorder(inorder_path).items():
        if name in data and name in budgets:
            data[name].setdefault("inorder", {})[str(budgets[name])] = shots
    for entry in data.values():  # budgets in order, for a readable file
        for key in ("tries", "inorder"):
            if key in entry:
                entry[key] = dict(sorted(entry[key].items(), key=lambda kv: int(kv[0])))
    write_figures(data)
    return 0


def write_copy(root, budgets):
    """A copy of the resources under `root` whose level files carry `budgets` (by name; the
    others keep what the generator writes)."""
    root = Path(root)
    if root.exists():
        shutil.rmtree(root)
    shutil.copytree(ROOT / "resources", root, symlinks=True)
    for path, level in all_levels():
        name = str(path.relative_to(LEVELS).with_suffix(""))
        if name in budgets:
            level = dict(level, NumBubbles=budgets[name])
        target = root / path.relative_to(ROOT / "resources")
        target.write_text(dump(level))


def plan(scratch, everything=False):
    """The next round of tools/measure-levels: copies of the resources under `scratch` (0, 1),
    each with the budgets to measure, and a line per copy naming its levels to play ("0 12 17
    ..."). Each tuned level is measured on its chosen budget and the budgets either side of it;
    `everything`: every level once, on the budget its file has (which also tells whether play
    changed). No line: every level is settled."""
    levels = [(str(p.relative_to(LEVELS).with_suffix("")), lv) for p, lv in all_levels()]
    if everything:
        write_copy(Path(scratch) / "0", {})
        print("0 " + " ".join(name for name, _ in levels))
        return 0
    budgets, info = settled()
    wanted = {}
    for name, level in levels:
        if not name.isdigit() or int(name) not in budgets:
            continue
        number, budget = int(name), budgets[int(name)]
        share = info[number]["shares"].get(budget)
        if info[number]["kept"] or share is None:
            around = [budget]
        else:  # a side that cannot bring the share nearer any aim is left out
            around = [b for b, useful in ((budget - 1, share > 0), (budget + 1, share < 1)) if useful]
        # A stretch that none of the measured budgets brings to the fall: its levels also try past
        # the fewest or the most shots measured (not below a budget the perfect bot mostly loses).
        measured, astray = sorted(tries(name)), info[number].get("astray")
        if astray and not info[number]["kept"]:
            edge = measured[0] if astray < 0 else measured[-1]
            lowest = tries(name)[edge]
            if astray > 0 or 2 * lowest[0] >= lowest[1]:
                around.append(edge + astray)
        todo = [b for b in around if 1 <= b <= MOST_SHOTS and soundness(name, b) is None]
        if todo:
            wanted[name] = todo
    for slot in range(max((len(v) for v in wanted.values()), default=0)):
        write_copy(Path(scratch) / str(slot), {n: v[slot] for n, v in wanted.items() if len(v) > slot})
        print("%d %s" % (slot, " ".join(n for n, v in wanted.items() if len(v) > slot)))
    return 0


def scratch_most(root):
    """A copy of the resources with every level on MOST_SHOTS shots."""
    write_copy(root, {str(p.relative_to(LEVELS).with_suffix("")): MOST_SHOTS for p, _ in all_levels(tuning=False)})
    return 0


def compare(own_path, inorder_path=None):
    """Levels played again on their own budgets (tools/measure-levels --check) against the
    recorded figures: the boards each bot won must be what the figures say, and with the in-order
    run the shots the perfect bot took there, or the figures are stale or were edited by hand."""
    problems = []
    runs = read_runs(own_path)
    for name, run in runs.items():
        again, said = try_of(run), tries(name).get(run["budget"])
        if said != again:
            problems.append("level %s: on its own budget (%d) the bots won %s, the figures say %s" % (
                name, run["budget"], again, said))
    checked = len(runs)
    if inorder_path:
        budgets = level_budgets(ROOT / "resources")
        for name, again in read_inorder(inorder_path).items():
            said = inorder(name).get(budgets.get(name))
            if said != again:
                problems.append("level %s: in the in-order run on %s shots the perfect bot took %d (-1: lost), "
                                "the figures say %s" % (name, budgets.get(name), again, said))
    for p in problems:
        print(p, file=sys.stderr)
    if not problems:
        print("the figures of %d levels%s are what play gives" % (checked, " and of the in-order run" if inorder_path else ""))
    return 1 if problems else 0


def budget_problems(levels):
    """Map levels whose budget was not measured, or on which the perfect bot wins too few boards
    or keeps too few shots on the boards CI plays."""
    problems = []
    for path, level in levels:
        if path.parent != LEVELS or not path.stem.isdigit():
            continue
        name, budget = path.stem, level["NumBubbles"]
        sound = soundness(name, budget)
        if sound is None:
            problems.append("level %s: not measured on its budget of %d; run tools/measure-levels --settle" % (name, budget))
        elif not sound:
            t, shots = tries(name)[budget], inorder(name)[budget]
            problems.append("level %s: on %d shots the perfect bot wins %d of %d boards, and takes %d on the fresh "
                            "start's and %d in the in-order run (-1: lost); it should keep %d to spare" % (
                                name, budget, t[0], t[1], t[4], shots, CI_SPARE))
    return problems


def fall(levels):
    """The human-like bot's share on each map level's own budget, averaged by stretch past the
    first and node kind, against the mean target there: rows of (kind, stretch, levels, share,
    target)."""
    shares = {}
    for path, level in levels:
        if path.parent != LEVELS or not path.stem.isdigit():
            continue
        number = int(path.stem)
        t = tries(path.stem).get(level["NumBubbles"])
        if not STRETCHES[1][0] <= number <= LAST_MAP_LEVEL or t is None:
            continue  # a level not measured on its budget is named by budget_problems
        key = (node_kinds().get(number, "normal"), stretch_of(number)[0])
        shares.setdefault(key, []).append((human_share(t), target_share(number)))
    rows = []
    for (kind, i), values in sorted(shares.items(), key=lambda kv: (list(TARGETS).index(kv[0][0]), kv[0][1])):
        n = len(values)
        rows.append((kind, "%d-%d" % STRETCHES[i], n, sum(v for v, _ in values) / n, sum(t for _, t in values) / n))
    return rows


def fall_problems(levels):
    problems = []
    last = {}
    rows = fall(levels)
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
    levels = list(all_levels())
    print("%-7s %-7s %6s %6s %6s" % ("kind", "levels", "count", "human", "target"))
    for kind, stretch, n, share, target in fall(levels):
        print("%-7s %-7s %6d %5.0f%% %5.0f%%" % (kind, stretch, n, 100 * share, 100 * target))
    for p in budget_problems(levels):
        print(p)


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

    def arg(flag, n=1):
        i = args.index(flag)
        return args[i + 1] if n == 1 else args[i + 1:i + 1 + n]

    if "--record-figures" in args:
        record_figures(arg("--record-figures"), int(arg("--seeds")) if "--seeds" in args else 0)
        return 0
    if "--record-tries" in args:
        return record_tries(*arg("--record-tries", 3), verify="--verify" in args)
    if "--plan" in args:
        return plan(arg("--plan"), everything="--all" in args)
    if "--most" in args:
        return scratch_most(arg("--most"))
    if "--compare" in args:
        return compare(arg("--compare"), arg("--inorder") if "--inorder" in args else None)
    if "--fall" in args:
        print_fall()
        return 0
    if "--table" in args:
        print_table(arg("--table"))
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
        failures += budget_problems(levels)
        failures += fall_problems(levels)
    for f in failures:
        print(f, file=sys.stderr)
    if not checking and not failures:
        print("wrote %d normal and %d sign-in challenge levels" % (len(NORMAL) + len(BLOCKER_LEVELS) + len(COVER_LEVELS) + len(GIFT_LEVELS) + len(DARK_LEVELS), len(CHALLENGE)))
        write_guide()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

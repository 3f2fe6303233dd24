#!/usr/bin/env python3
"""Writes the animated figures' pictures (Sprites/Rigs/*.svg), their clips and the season pass's
animator states (Animations/UI/*.json) and the effect pictures the particle effects use
(Sprites/Effects: spark, shard_pink, puff, leaf, confetti). The figures and effects themselves
are described in tools/fx_rigs.py; the panel generators place them.

    tools/make-rigs.py
"""
from fx_rigs import write_assets

if __name__ == "__main__":
    write_assets()

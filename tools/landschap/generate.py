#!/usr/bin/env python3
"""Writes the twelve landscape backdrops as SVG files: generate.py OUTDIR [NUMBER...]"""

import os
import random
import sys

from svgkit import Svg
import scenes

SCENES = [
    scenes.meadow,
    scenes.beach,
    scenes.orchard,
    scenes.sunset,
    scenes.mountain_lake,
    scenes.autumn,
    scenes.winter,
    scenes.rainbow_hills,
    scenes.duck_pond,
    scenes.night,
    scenes.tulips,
    scenes.island,
]


def main():
    out = sys.argv[1]
    wanted = [int(a) for a in sys.argv[2:]] or range(1, len(SCENES) + 1)
    os.makedirs(out, exist_ok=True)
    for n in wanted:
        # one fixed seed per scene keeps every rerun byte-identical
        s = Svg(random.Random(1000 + n))
        SCENES[n - 1](s)
        with open(os.path.join(out, f"landschap{n}.svg"), "w", encoding="utf-8") as fh:
            fh.write(s.text())


if __name__ == "__main__":
    main()

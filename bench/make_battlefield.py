#!/usr/bin/env python3
"""Writes the map sheets of a large battlefield for measuring the program.

    make_battlefield.py OUTDIR ACROSS DOWN WIDTH HEIGHT [--seed N] [--list FILE]

Writes ACROSS x DOWN sheets of WIDTH x HEIGHT hexes (sheet_RR_CC.map, every
one different) into OUTDIR and, with --list, the sheet paths in area order
(one a line) into FILE, ready for `skirmark --build AxD --output OUT AREA...`.
Every sheet is a "normal" board that accepts "normal" on all four sides, with
woods, rough, water, creeks, roads, hills and a few units.
"""
import argparse
import os
import random

GROUND = [
    ("heavywoods", 14), ("lightwoods", 14), ("rough", 8), ("water", 5), ("concrete", 2),
    ("creek14", 3), ("creek25", 3), ("creek36", 3), ("creek135", 1), ("creek246", 1),
    ("road14", 4), ("road25", 4), ("road36", 4), ("road26", 1), ("road35", 1),
]
UNITS = ["vanguards1", "vanguards2", "vraxen", "grendax", "morvane", "thaldric"]


def sheet_text(rng, name, width, height):
    lines = [f"; {name}: generated for measuring", "", "; version", "1.0", "",
             "; total size of map", f"{width},{height}", "", "; size of submaps", "0,0", "",
             "; type", "normal", "", "; acceptable adjacent types (above, right, below, left)",
             "normal", "normal", "normal", "normal", "", "; terrain"]
    kinds = [k for k, _ in GROUND]
    weights = [w for _, w in GROUND]
    for y in range(1, height + 1):
        for x in range(1, width + 1):
            roll = rng.random()
            if roll < 0.35:
                continue  # clear
            feature = rng.choices(kinds, weights)[0] if roll < 0.9 else ""
            if rng.random() < 0.15:
                feature += rng.choice(["+1", "+2", "+3", "-1"])
            if feature:
                lines.append(f"terrain,{x},{y},{feature}")
    lines += ["", "; objects"]
    for k in range(max(1, width * height // 80)):
        x, y = rng.randint(1, width), rng.randint(1, height)
        lines.append(f"object,{x},{y},{rng.randint(1, 6)},Unit {k + 1},{rng.choice(UNITS)},"
                     f"{rng.randint(0, 16777215)},generated")
    return "\r\n".join(lines) + "\r\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("outdir")
    parser.add_argument("across", type=int)
    parser.add_argument("down", type=int)
    parser.add_argument("width", type=int)
    parser.add_argument("height", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--list")
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    rng = random.Random(args.seed)
    paths = []
    for r in range(1, args.down + 1):
        for c in range(1, args.across + 1):
            name = f"sheet_{r:02d}_{c:02d}"
            path = os.path.join(args.outdir, name + ".map")
            with open(path, "w", newline="") as out:
                out.write(sheet_text(rng, name, args.width, args.height))
            paths.append(path)
    if args.list:
        with open(args.list, "w") as out:
            out.write("\n".join(paths) + "\n")


if __name__ == "__main__":
    main()

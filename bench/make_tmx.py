#!/usr/bin/env python3
"""Writes a hexagonal TMX map of a saved scenario, for comparing our image
export with a general map rasterizer on the same battlefield.

    make_tmx.py SCENARIO.scn OUT.tmx

The map has as many hexes as the scenario (flat-topped, odd columns half a
hex higher) and four tile layers: ground (clear, water, rough, concrete),
roads and creeks, woods, and an outline on every hex. Its tileset is made
beside OUT.tmx (OUT.tiles.png) from this program's own terrain pictures with
ImageMagick's convert.
"""
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
SIZE = 64  # the catalogue's pictures are 64 x 64

# Tile number (from 1) -> picture, and which layer a feature goes to.
TILES = [
    ("clear", None), ("water", "terrain/water/0.png"), ("rough", "terrain/rough/0.png"),
    ("concrete", "terrain/concrete/0.png"),
    ("road14", "terrain/road/14.png"), ("road25", "terrain/road/25.png"), ("road36", "terrain/road/36.png"),
    ("road26", "terrain/road/26.png"), ("road35", "terrain/road/35.png"),
    ("creek14", "terrain/creek/14.png"), ("creek25", "terrain/creek/25.png"), ("creek36", "terrain/creek/36.png"),
    ("creek135", "terrain/creek/135.png"), ("creek246", "terrain/creek/246.png"),
    ("heavywoods", "terrain/woods/normal/heavy/0.png"), ("lightwoods", "terrain/woods/normal/light/0.png"),
    ("outline", "outline/white/normal.png"),
]
NUMBER = {name: k + 1 for k, (name, _) in enumerate(TILES)}


def tileset(path):
    pictures = []
    for name, picture in TILES:
        if picture is None or not os.path.exists(os.path.join(ASSETS, picture)):
            # Plain ground: a green square the size of a picture.
            pictures += ["-size", f"{SIZE}x{SIZE}", "xc:#208000"]
        else:
            pictures.append(os.path.join(ASSETS, picture))
    subprocess.run(["convert"] + pictures + ["+append", path], check=True)


def main():
    scenario, out = sys.argv[1], sys.argv[2]
    text = open(scenario, encoding="utf-8", errors="replace").read().replace("\r\n", "\n").split("\n")
    numbers = [t for t in text if t and not t.startswith(";")]
    width, height = (int(v) for v in numbers[1].split(","))
    ground = [[NUMBER["clear"]] * width for _ in range(height)]
    lines = [[0] * width for _ in range(height)]
    woods = [[0] * width for _ in range(height)]
    for line in text:
        parts = line.split(",")
        if len(parts) < 4 or parts[0] != "terrain":
            continue
        x, y = int(parts[1]) - 1, int(parts[2]) - 1
        feature = parts[3].split("+")[0].split("-")[0]
        if feature in ("water", "rough", "concrete"):
            ground[y][x] = NUMBER[feature]
        elif feature in NUMBER and feature.startswith(("road", "creek")):
            lines[y][x] = NUMBER[feature]
        elif feature in ("heavywoods", "lightwoods"):
            woods[y][x] = NUMBER[feature]
    outline = [[NUMBER["outline"]] * width for _ in range(height)]
    tiles = os.path.splitext(out)[0] + ".tiles.png"
    tileset(tiles)

    def layer(k, name, grid):
        rows = ",\n".join(",".join(str(v) for v in row) for row in grid)
        return (f' <layer id="{k}" name="{name}" width="{width}" height="{height}">\n'
                f'  <data encoding="csv">\n{rows}\n</data>\n </layer>\n')

    with open(out, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write(f'<map version="1.8" orientation="hexagonal" renderorder="right-down" width="{width}" '
                f'height="{height}" tilewidth="{SIZE}" tileheight="{SIZE}" hexsidelength="{SIZE // 2}" '
                f'staggeraxis="x" staggerindex="even" infinite="0" nextlayerid="5" nextobjectid="1">\n')
        f.write(f' <tileset firstgid="1" name="terrain" tilewidth="{SIZE}" tileheight="{SIZE}" '
                f'tilecount="{len(TILES)}" columns="{len(TILES)}">\n'
                f'  <image source="{os.path.basename(tiles)}" width="{SIZE * len(TILES)}" height="{SIZE}"/>\n'
                f' </tileset>\n')
        for k, (name, grid) in enumerate([("ground", ground), ("roads and creeks", lines), ("woods", woods),
                                          ("outline", outline)], start=1):
            f.write(layer(k, name, grid))
        f.write("</map>\n")


if __name__ == "__main__":
    main()

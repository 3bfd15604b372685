#!/usr/bin/env python3
"""Draws the game's icon, the dragon's head of assets/art/dragon_head.json, as an SVG
for the desktop (app/desktop/burrowdragon.svg)."""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
ART = ROOT / "assets" / "art" / "dragon_head.json"
OUT = ROOT / "app" / "desktop" / "burrowdragon.svg"

# The art's units (y up) onto a 256-unit square (y down), the head centred.
SCALE = 125.0
CENTRE = (0.55, 0.27)


def point(x, y):
    return (128 + (x - CENTRE[0]) * SCALE, 128 - (y - CENTRE[1]) * SCALE)


def part_svg(p):
    c = p["color"]
    if p["shape"] == "polygon":
        pts = " ".join("%.1f,%.1f" % point(*q) for q in p["points"])
        return '<polygon points="%s" fill="%s"/>' % (pts, c)
    if p["shape"] == "ellipse":
        x, y = point(*p["center"])
        rx, ry = (r * SCALE for r in p["radii"])
        return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (x, y, rx, ry, c)
    if p["shape"] == "circle":
        x, y = point(*p["center"])
        return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, p["radius"] * SCALE, c)
    raise ValueError("shape %s is not drawn in the icon" % p["shape"])


def main():
    parts = json.loads(ART.read_text())["parts"]
    body = "\n  ".join(part_svg(p) for p in parts)
    OUT.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
        '  <clipPath id="tile"><rect x="8" y="8" width="240" height="240" rx="40"/></clipPath>\n'
        '  <g clip-path="url(#tile)">\n'
        '  <rect x="0" y="0" width="256" height="256" fill="#8fd3f4"/>\n'
        '  <rect x="0" y="180" width="256" height="76" fill="#7a4f2a"/>\n'
        "  %s\n  </g>\n</svg>\n" % body)


if __name__ == "__main__":
    main()

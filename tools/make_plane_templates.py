#!/usr/bin/env python3
"""Writes the far background planes, assets/resources/Plany/World<w>/<name>.json, that the
four layer streamers of the main scene place behind the segments.

Layer 1 is the sky (a sun, a sky glow, upper clouds and a lower cloud band; in world 2
two ringed planets whose glints take the lower cloud colour); layers 2, 4 and 5 are
skylines from far to near, 4 and 5 with rows of lit windows. Every part is drawn white
and takes its colour from the theme through the plane's KolorPlan1 (its plane number
picks the lists), so the same art shows dusk, noon and night. Each plane carries a Plan
with its right end (KoniecPlanu), where the next plane of the layer starts.

Skylines per world: 0 a ruined town (crooked towers, chimneys, a church spire, water
tanks), 1 the desert (mesas, a water tower, a windmill, cacti), 2 the moon base (craters,
domes, antennas), 3 the old kingdom (pyramids, obelisks, palms, a sphinx).

Seeds come from the template's name. Run from the repository root:
python3 tools/make_plane_templates.py
"""
import math
import os
import random
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
OUT = os.path.join(ROOT, "assets", "resources", "Plany")

# Layer number -> (width of a plane, sorting order, height scale).
LAYERS = {1: (44.0, -400, 1.0), 2: (36.0, -300, 0.8), 4: (40.0, -200, 1.0), 5: (44.0, -100, 1.25)}
# Template names per layer, in the order the streamers list them (shared by all worlds).
NAMES = {1: ["Niebo_A", "Niebo_B", "Niebo_C"], 2: ["Miasto2_A", "Miasto2_B"],
         4: ["Miasto4_A", "Miasto4_B", "Miasto4_C"], 5: ["Miasto5_A", "Miasto5_B"]}


def r2(v):
    return round(v, 2)


# ---------------------------------------------------------------- shapes
# A shape is a list of convex polygons (lists of points), drawn as triangle fans.


def rect(x, y, w, h):
    return [[(x, y), (x + w, y), (x + w, y + h), (x, y + h)]]


def lean_rect(x, y, w, h, lean):
    return [[(x, y), (x + w, y), (x + w + lean, y + h), (x + lean, y + h)]]


def tri(x, y, w, h, apex=0.5):
    return [[(x, y), (x + w, y), (x + w * apex, y + h)]]


def ellipse(cx, cy, rx, ry, a0=0.0, a1=2 * math.pi, n=18):
    pts = [(cx, cy)] + [(cx + rx * math.cos(a0 + (a1 - a0) * i / n),
                         cy + ry * math.sin(a0 + (a1 - a0) * i / n)) for i in range(n + 1)]
    return [pts]


def dome(cx, y, r, h):
    return ellipse(cx, y, r, h, 0, math.pi, 14)


def beam(x0, y0, x1, y1, t):
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    ox, oy = -dy / n * t / 2, dx / n * t / 2
    return [[(x0 + ox, y0 + oy), (x0 - ox, y0 - oy), (x1 - ox, y1 - oy), (x1 + ox, y1 + oy)]]


def crooked_tower(rng, x, s):
    w, h = rng.uniform(2, 3.2) * s, rng.uniform(6, 10) * s
    lean = rng.uniform(-0.8, 0.8) * s
    parts = lean_rect(x, 0, w, h, lean)
    parts += tri(x + lean - 0.2 * s, h, w + 0.4 * s, rng.uniform(1, 2.2) * s)
    return parts, w, [(x + lean * 0.5, w, h)]


def chimney(rng, x, s):
    w, h = rng.uniform(0.7, 1.0) * s, rng.uniform(6, 9) * s
    parts = rect(x, 0, w, h) + rect(x - 0.15 * s, h, w + 0.3 * s, 0.5 * s)
    return parts, w + 0.3 * s, []


def spire(rng, x, s):
    w, h = 2.4 * s, rng.uniform(5, 7) * s
    parts = rect(x, 0, w, h) + tri(x - 0.1 * s, h, w + 0.2 * s, 4.5 * s)
    parts += rect(x + w / 2 - 0.08 * s, h + 4.5 * s, 0.16 * s, 1.2 * s)
    parts += rect(x + w / 2 - 0.45 * s, h + 5.1 * s, 0.9 * s, 0.16 * s)
    return parts, w, [(x, w, h)]


def water_tank(rng, x, s):
    w, leg = rng.uniform(2.2, 3) * s, rng.uniform(3, 5) * s
    parts = beam(x + 0.3 * s, 0, x + 0.6 * s, leg, 0.2 * s)
    parts += beam(x + w - 0.3 * s, 0, x + w - 0.6 * s, leg, 0.2 * s)
    parts += rect(x, leg, w, 2.2 * s) + tri(x - 0.2 * s, leg + 2.2 * s, w + 0.4 * s, 1 * s)
    return parts, w, []


def block(rng, x, s):
    w, h = rng.uniform(3, 5) * s, rng.uniform(3, 6) * s
    return rect(x, 0, w, h), w, [(x, w, h)]


def mesa(rng, x, s):
    w, h = rng.uniform(7, 12) * s, rng.uniform(3, 6) * s
    top = rng.uniform(0.5, 0.7) * w
    return [[(x, 0), (x + w, 0), (x + (w + top) / 2, h), (x + (w - top) / 2, h)]], w, []


def windmill(rng, x, s):
    h = rng.uniform(6, 8) * s
    parts = [[(x, 0), (x + 1.2 * s, 0), (x + 0.75 * s, h), (x + 0.45 * s, h)]]
    cx, cy = x + 0.6 * s, h
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        parts += beam(cx, cy, cx + math.cos(a) * 2.2 * s, cy + math.sin(a) * 2.2 * s, 0.25 * s)
    parts += tri(x + 0.6 * s, h - 0.4 * s, 2 * s, 0.5 * s, 0.9)
    return parts, 1.2 * s, []


def cactus(rng, x, s):
    h = rng.uniform(2.5, 4) * s
    parts = rect(x + 0.5 * s, 0, 0.6 * s, h) + dome(x + 0.8 * s, h, 0.3 * s, 0.3 * s)
    parts += rect(x, 1.2 * s, 0.5 * s, 0.35 * s) + rect(x, 1.2 * s, 0.35 * s, 1.3 * s)
    parts += rect(x + 1.1 * s, 1.6 * s, 0.5 * s, 0.35 * s) + rect(x + 1.25 * s, 1.6 * s, 0.35 * s, 1.1 * s)
    return parts, 1.6 * s, []


def crater(rng, x, s):
    w = rng.uniform(6, 9) * s
    h = rng.uniform(1.2, 2) * s
    parts = [[(x, 0), (x + w * 0.3, 0), (x + w * 0.22, h)], [(x + w * 0.7, 0), (x + w, 0), (x + w * 0.78, h)]]
    parts += rect(x + w * 0.2, 0, w * 0.6, h * 0.35)
    return parts, w, []


def dome_shape(rng, x, s):
    r = rng.uniform(2.5, 4) * s
    parts = rect(x, 0, 2 * r, 0.6 * s) + dome(x + r, 0.6 * s, r, r * 0.8)
    return parts, 2 * r, [(x + r * 0.4, r * 1.2, r * 0.8)]


def antenna(rng, x, s):
    h = rng.uniform(6, 9) * s
    parts = rect(x + 0.4 * s, 0, 0.3 * s, h) + tri(x - 0.2 * s, 0, 1.5 * s, 2.5 * s)
    parts += ellipse(x + 0.55 * s, h, 1.3 * s, 0.6 * s, math.pi, 2 * math.pi, 10)
    parts += rect(x + 0.5 * s, h, 0.1 * s, 1 * s)
    return parts, 1.2 * s, []


def pyramid(rng, x, s):
    w = rng.uniform(8, 13) * s
    return tri(x, 0, w, w * 0.62), w, [(x + w * 0.4, w * 0.2, w * 0.28)]


def obelisk(rng, x, s):
    h = rng.uniform(6, 9) * s
    parts = [[(x, 0), (x + 1.1 * s, 0), (x + 0.85 * s, h), (x + 0.25 * s, h)]]
    parts += tri(x + 0.25 * s, h, 0.6 * s, 0.8 * s)
    return parts, 1.1 * s, []


def palm(rng, x, s):
    h = rng.uniform(4, 6) * s
    bend = rng.uniform(0.5, 1.2) * s
    parts, px, py = [], x, 0.0
    for k in range(4):
        nx, ny = x + bend * ((k + 1) / 4) ** 2, h * (k + 1) / 4
        parts += beam(px, py, nx, ny, 0.35 * s)
        px, py = nx, ny
    for k in range(6):
        a = math.pi * (0.05 + 0.18 * k)
        ex, ey = px + math.cos(a) * 2.2 * s, py + math.sin(a) * 1.1 * s - 0.6 * s
        parts += [[(px, py + 0.1 * s), (ex, ey), (px, py - 0.15 * s)]]
    return parts, 2 * s, []


def sphinx(rng, x, s):
    parts = rect(x, 0, 6 * s, 1.8 * s) + rect(x + 4.2 * s, 1.8 * s, 1.6 * s, 2 * s)
    parts += [[(x + 4 * s, 3.8 * s), (x + 6 * s, 3.8 * s), (x + 5.9 * s, 2.4 * s), (x + 4.1 * s, 2.4 * s)]]
    parts += rect(x + 6 * s, 0, 2 * s, 0.6 * s) + dome(x + 1 * s, 1.8 * s, 1.2 * s, 0.8 * s)
    return parts, 8 * s, []


SKYLINES = {
    0: [crooked_tower, crooked_tower, chimney, spire, water_tank, block],
    1: [mesa, mesa, water_tank, windmill, cactus, cactus],
    2: [crater, crater, dome_shape, dome_shape, antenna],
    3: [pyramid, pyramid, obelisk, palm, palm, sphinx],
}


def cloud(rng, cx, cy, s):
    parts = []
    for k in range(rng.randint(3, 5)):
        parts += ellipse(cx + rng.uniform(-1.6, 1.6) * s, cy + rng.uniform(-0.2, 0.5) * s,
                         rng.uniform(1.0, 1.8) * s, rng.uniform(0.6, 1.0) * s, n=14)
    parts += rect(cx - 2.2 * s, cy - 0.6 * s, 4.4 * s, 0.6 * s)
    return parts


def windows(rng, holders, s):
    """Rows of small lit windows on the buildings that have them."""
    parts = []
    for (x, w, h) in holders:
        cols = max(1, int(w / (0.9 * s)))
        rows = max(1, int(h / (1.3 * s)) - 1)
        for r in range(rows):
            for c in range(cols):
                if rng.random() < 0.45:
                    parts += rect(x + (c + 0.3) * w / cols, (r + 0.6) * 1.3 * s, 0.35 * s, 0.5 * s)
    return parts


# ---------------------------------------------------------------- output


def mesh(name, parts, order, white="#ffffff", alpha=None):
    verts, tris = [], []
    for poly in parts:
        a = len(verts)
        verts += [[r2(px), r2(py)] for px, py in poly]
        for k in range(1, len(poly) - 1):
            tris += [a, a + k, a + k + 1]
    comp = {"type": "MeshRenderer2D", "sortingLayer": "Plan3", "sortingOrder": order,
            "vertices": verts, "triangles": tris}
    if alpha is not None:
        comp["color"] = white + alpha
    return {"name": name, "components": [comp]}


def sky_plane(world, name, index):
    rng = random.Random(zlib.crc32(("%d/%s" % (world, name)).encode()))
    width, order, _ = LAYERS[1]
    children, roles = [], {"ChmurTk2s": [], "ChmurTk2sWarst2": [], "Slonce": [], "BlikiPlanet": [],
                           "Plan_": []}
    if index == 0:
        children.append(mesh("Slonce", ellipse(width * 0.6, 9.5, 1.6, 1.6, n=24), order + 2))
        roles["Slonce"].append("Slonce")
        glow = mesh("GlowNieba", ellipse(width * 0.6, 9.5, 5.5, 5.5, n=24), order + 1)
        # Bright at the sun, gone at the rim.
        glow["components"][0]["colors"] = ["#ffffffff"] + ["#ffffff00"] * 25
        children.append(glow)
    if world == 2 and index == 1:
        for k, (px, py, r) in enumerate(((width * 0.3, 9.0, 2.2), (width * 0.75, 11.0, 1.2))):
            body = mesh("Planeta_%d" % k, ellipse(px, py, r, r, n=24), order + 3)
            body["components"][0]["color"] = ["#c8a0d8", "#9fc0e8"][k]
            ring = mesh("Pierscien_%d" % k, ellipse(px, py, r * 1.9, r * 0.35, n=24), order + 4)
            ring["components"][0]["color"] = "#e0d8f0b0"
            glint = mesh("Blik_%d" % k, ellipse(px - r * 0.35, py + r * 0.35, r * 0.45, r * 0.3, n=12),
                         order + 5)
            children += [body, ring, glint]
            roles["Plan_"] += ["Planeta_%d" % k, "Pierscien_%d" % k]
            roles["BlikiPlanet"].append("Blik_%d" % k)
    for k in range(rng.randint(2, 3)):
        c = mesh("Chmura_%d" % k, cloud(rng, rng.uniform(4, width - 4), rng.uniform(7, 12),
                                        rng.uniform(0.8, 1.3)), order + 6)
        children.append(c)
        roles["ChmurTk2s"].append("Chmura_%d" % k)
    band = []
    x = -2.0
    while x < width + 2:
        band += ellipse(x, 4.2, rng.uniform(2.5, 4), rng.uniform(0.8, 1.4), n=14)
        x += rng.uniform(2.5, 4)
    band += rect(-2, 3.0, width + 4, 1.2)
    children.append(mesh("ChmuraDol", band, order + 7))
    roles["ChmurTk2sWarst2"].append("ChmuraDol")
    plan = {"type": "KolorPlan1", "KtoryPlan": 1}
    for role, names in roles.items():
        if names:
            plan[role] = [{"ref": name + "/" + n} for n in names]
    if index == 0:
        plan["Glow_"] = {"ref": name + "/GlowNieba"}
    return template(name, width, children, plan)


def skyline_plane(world, layer, name):
    rng = random.Random(zlib.crc32(("%d/%s" % (world, name)).encode()))
    width, order, s = LAYERS[layer]
    parts, holders = [], []
    x = rng.uniform(0, 1.5)
    while x < width - 2:
        shape = rng.choice(SKYLINES[world])
        p, w, h = shape(rng, x, s * rng.uniform(0.8, 1.1))
        parts += p
        holders += h
        x += w + rng.uniform(0.3, 2.5) * s
    # A low base joins the shapes so the skyline reads as one line.
    parts += rect(-0.5, -3, width + 1, 3 + 0.6 * s)
    children = [mesh("City", parts, order)]
    plan = {"type": "KolorPlan1", "KtoryPlan": layer, "City": [{"ref": name + "/City"}]}
    if layer in (4, 5):
        w = windows(rng, holders, s)
        if w:
            children.append(mesh("Okna", w, order + 1))
            plan["Okna"] = [{"ref": name + "/Okna"}]
    return template(name, width, children, plan)


def template(name, width, children, plan):
    children = children + [{"name": "Koniec", "position": [r2(width), 0, 0]}]
    return {"object": {
        "name": name,
        "components": [{"type": "Plan", "KoniecPlanu": {"ref": name + "/Koniec"}}, plan],
        "children": children,
    }}


def main():
    import importlib.util
    spec = importlib.util.spec_from_file_location("segments", os.path.join(HERE, "make_segment_scenes.py"))
    seg = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(seg)
    n = 0
    for world in range(4):
        for layer, names in NAMES.items():
            for i, name in enumerate(names):
                t = sky_plane(world, name, i) if layer == 1 else skyline_plane(world, layer, name)
                seg.write(os.path.join(OUT, "World%d" % world, name + ".json"), t)
                n += 1
    print("%d plane templates written" % n)


if __name__ == "__main__":
    main()

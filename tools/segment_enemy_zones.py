"""The zones that kill a ground enemy walking or falling into water, slime or lava, for
make_segment_scenes.py.

`place(content)` reads a segment's finished content and appends one container,
StrefyWrogow, with a KilerEnemy trigger in the water of every pond (segment_fixtures.py)
and in the fluid of every slime and lava pit (segment_hazards.py). An enemy that enters
one dies there, corpse, hat and brain as from any other kill. The dips under the
bridges need none: their disposal zones already take enemies.

A zone sits on the default layer, which the enemy layer meets; it lies low over the
surface, so an enemy's body overlaps it as it walks in and the dragon flying over does
not matter to it (the zone looks only for enemies). Nothing here draws at random: the
zones follow the ponds and pits, and the rest of the segment stays as it was.
"""

# Pond water and pit fluid: the width of each zone and its height over the surface.
POND_WIDTH = 3.6  # the pond's splash trigger is 4 wide
PIT_WIDTH = {"KwasDol": 6.2, "LawaDol": 6.2}  # the pits are 7 wide, their rims slope in
ZONE_HEIGHT = 0.6


def r2(v):
    return round(v, 2)


def _zone(name, x, y, width):
    return {"name": name, "position": [r2(x), r2(y), 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [r2(width), ZONE_HEIGHT],
         "offset": [0, r2(ZONE_HEIGHT / 2 - 0.1)]},
        {"type": "KilerEnemy"}]}


def _children(content, container):
    for obj in content:
        if obj.get("name") == container:
            return obj.get("children", [])
    return []


def place(content):
    """Appends the zones to `content`, the segment's container list; each zone is named
    after what it lies in."""
    zones = []
    for f in _children(content, "Fizyka"):
        if f["name"].startswith("Staw_"):
            x, y = f["position"][0], f["position"][1]
            zones.append(_zone("KilerEnemy_" + f["name"], x, y, POND_WIDTH))
    for h in _children(content, "Zagrozenia"):
        for c in h.get("children", []):
            kind = c.get("template", "").rsplit("/", 1)[-1]
            if kind in PIT_WIDTH:
                x, y = h["position"][0], h["position"][1]
                zones.append(_zone("KilerEnemy_" + h["name"], x, y, PIT_WIDTH[kind]))
    if zones:
        content.append({"name": "StrefyWrogow", "children": zones})
    return zones

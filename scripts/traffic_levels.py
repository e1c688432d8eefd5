#!/usr/bin/env python3
"""Writes the ten levels of scenes/data/traffic_levels.json: the traffic mode's
routes through the city of scenes/data/traffic_city.json. Each level is drawn
as the points its truck drives through (start, the junctions it turns at, the
finish); from them this script lays the truck's lane (the inner lane, the
outer one before and after each right turn), the "fail" strips along both
edges and across every exit the route does not take, the turn arrows, the
finish, the vehicle barrier and the traffic: closed loops in the kerb lane
round the blocks on either side of every leg, so cars drive beside, towards
and across the truck. The shared part of the file (the city's loops) is kept.

    python3 scripts/traffic_levels.py
"""
import json
import math
import re
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "scenes", "data")
CITY = json.load(open(os.path.join(DATA, "traffic_city.json")))
OUT = os.path.join(DATA, "traffic_levels.json")

ROADS = [(tuple(r["from"]), tuple(r["to"]), r["width"]) for r in CITY["roads"]]
BLOCK = 150.0
RAIL_Z = CITY["rail"]["from"][1]  # the rail line runs east-west
CHANGE_BEFORE = (95.0, 65.0)  # inner to outer lane this far before a right turn
CHANGE_AFTER = (35.0, 65.0)   # and back this far after it
STRIP = 2.0                   # the fail strips: this wide, 2 m past the road's edge
BEHIND = 15.0                 # the strip across the road behind the start
ARROW_BEFORE = 40.0
TURN_RADIUS = 11.0            # the truck's way turns left on this curve
RIGHT_TURN = 12.0             # and right from this far before the junction's middle
EXIT_OUT = 9.0
CORNER_GAP = 10.0             # the edge strips stop this far short of a turn's junction                # exits not taken are closed this far past the road's edge

# name, what it is (for the reader of this list), the points driven through,
# cars, their speed (m/s)
LEVELS = [
    ("West Ring", "north up the ring road over the rail line, right into Street 450",
     [(-600, -420), (-600, 450), (-330, 450)], 8, 8.0),
    ("Harbour Road", "along the quay past the cranes, up through the police checkpoint",
     [(-540, -645), (0, -645), (0, -300), (260, -300)], 14, 8.5),
    ("Rail Crossings", "over the rail line and back across it, past the west fuel station",
     [(-450, -100), (-450, 300), (-300, 300), (-300, -150), (-180, -150)], 20, 9.0),
    ("Park Lane", "round the city park between the avenues",
     [(-420, 450), (-150, 450), (-150, 150), (0, 150), (0, 420)], 27, 9.5),
    ("Downtown", "between the towers of the city centre",
     [(-440, -300), (-150, -300), (-150, 0), (150, 0), (150, -300), (300, -300)], 34, 10.0),
    ("Depot Run", "from the south streets to the depot gate",
     [(-60, -450), (150, -450), (150, -150), (450, -150), (450, 330)], 42, 10.5),
    ("Toll Plaza", "down the east ring through the toll plaza, back along the ring south",
     [(380, 150), (600, 150), (600, -450), (300, -450), (300, -600), (60, -600)], 50, 11.0),
    ("Container Quay", "down to the harbour road, along the container stacks and back up town",
     [(-300, -380), (-300, -645), (300, -645), (300, -450), (0, -450), (0, -200)], 59, 11.5),
    ("Crosstown", "across the whole city, south-west to north-east",
     [(-540, -450), (-300, -450), (-300, -150), (0, -150), (0, 150), (150, 150),
      (150, 300), (450, 300), (450, 420)], 69, 12.0),
    ("Rush Hour", "the ring north, down through the centre and out through the toll plaza",
     [(-420, 600), (0, 600), (0, 0), (300, 0), (300, -150), (600, -150), (600, -450),
      (430, -450)], 80, 12.5),
]


def r3(v):
    return round(float(v), 3)


def pt(p):
    return [r3(p[0]), r3(p[1])]


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def unit(a, b):
    d = sub(b, a)
    n = math.hypot(*d)
    return (d[0] / n, d[1] / n)


def right_of(d):
    return (d[1], -d[0])


def yaw_of(d):
    return r3(math.degrees(math.atan2(d[0], d[1]))) + 0.0


def on_road(p, q):
    """The narrowest width of the roads that hold segment pq whole (one road or
    several in line), or None where some of it is off them."""
    length = math.dist(p, q)
    d = unit(p, q) if length > 1e-6 else (0.0, 1.0)
    narrowest = None
    steps = max(1, int(length / 5.0))
    for k in range(steps + 1):
        x = add(p, mul(d, length * k / steps))
        best = None
        for a, b, w in ROADS:
            e = unit(a, b)
            if length > 1e-6 and abs(e[0] * d[1] - e[1] * d[0]) > 1e-6:
                continue  # not in line with pq
            t = (x[0] - a[0]) * e[0] + (x[1] - a[1]) * e[1]
            s = (x[0] - a[0]) * e[1] - (x[1] - a[1]) * e[0]
            if abs(s) <= 0.5 and -0.5 <= t <= math.dist(a, b) + 0.5:
                best = w if best is None else max(best, w)
        if best is None:
            return None
        narrowest = best if narrowest is None else min(narrowest, best)
    return narrowest


def width(p, q):
    w = on_road(p, q)
    if w is None:
        raise SystemExit("no road holds %s to %s" % (p, q))
    return w


def junctions():
    out = []
    for i, (a, b, _) in enumerate(ROADS):
        for c, e, _ in ROADS[i + 1:]:
            r, s = sub(b, a), sub(e, c)
            den = r[0] * s[1] - r[1] * s[0]
            if abs(den) < 1e-9:
                continue
            ac = sub(c, a)
            t = (ac[0] * s[1] - ac[1] * s[0]) / den
            u = (ac[0] * r[1] - ac[1] * r[0]) / den
            if -1e-6 <= t <= 1 + 1e-6 and -1e-6 <= u <= 1 + 1e-6:
                p = add(a, mul(r, t))
                if all(math.dist(p, q) > 0.5 for q in out):
                    out.append(p)
    return out


JUNCTIONS = junctions()


def exits(node):
    """The ways out of a junction: (direction, road width)."""
    out = []
    for a, b, w in ROADS:
        d = unit(a, b)
        t = (node[0] - a[0]) * d[0] + (node[1] - a[1]) * d[1]
        if math.dist(add(a, mul(d, t)), node) > 0.5:
            continue
        if t > 1.0 and t >= -0.5:
            out.append((mul(d, -1), w))
        if t < math.dist(a, b) - 1.0:
            out.append((d, w))
    return out


def junctions_on(p, q):
    d = unit(p, q)
    length = math.dist(p, q)
    out = []
    for j in JUNCTIONS:
        t = (j[0] - p[0]) * d[0] + (j[1] - p[1]) * d[1]
        if 0.5 < t < length - 0.5 and math.dist(add(p, mul(d, t)), j) < 0.5:
            out.append((t, j))
    return sorted(out)


def turn(d1, d2):
    """1 for a right turn, -1 for a left one, 0 straight on."""
    cross = d1[0] * d2[1] - d1[1] * d2[0]
    return 0 if abs(cross) < 1e-6 else (1 if cross < 0 else -1)


def lane(w, outer):
    return w * (3.0 if outer else 1.0) / 8.0


def meet(p1, d1, p2, d2):
    """Where the line through p1 along d1 meets the line through p2 along d2."""
    den = d1[0] * d2[1] - d1[1] * d2[0]
    t = ((p2[0] - p1[0]) * d2[1] - (p2[1] - p1[1]) * d2[0]) / den
    return add(p1, mul(d1, t))


def drive_route(points):
    """The truck's lane: inner, outer before and after each right turn."""
    legs = []
    for i in range(len(points) - 1):
        p, q = points[i], points[i + 1]
        legs.append((p, q, unit(p, q), width(p, q)))
    turns = [turn(legs[i][2], legs[i + 1][2]) for i in range(len(legs) - 1)]
    route, changes = [], []
    for i, (p, q, d, w) in enumerate(legs):
        n = right_of(d)
        length = math.dist(p, q)
        outer_in = i > 0 and turns[i - 1] == 1
        outer_out = i < len(turns) and turns[i] == 1
        at = lambda t, outer: add(add(p, mul(d, t)), mul(n, lane(w, outer)))
        if i == 0:
            route.append(at(0.0, outer_in))
        if outer_in:
            a, b = CHANGE_AFTER
            route += [at(a, True), at(b, False)]
            changes.append(at(a, True))
        if outer_out:
            a, b = CHANGE_BEFORE
            route += [at(length - a, False), at(length - b, True)]
            changes.append(at(length - a, False))
        if i + 1 < len(legs):
            p2, q2, d2, w2 = legs[i + 1]
            n2 = right_of(d2)
            if outer_out:
                # A right turn swings wide: from the kerb lane, through the
                # junction's middle, into the kerb lane of the new road.
                r = min(RIGHT_TURN, length / 3.0, math.dist(p2, q2) / 3.0)
                a = add(add(q, mul(d, -r)), mul(n, lane(w, True)))
                b = add(add(q, mul(d2, r)), mul(n2, lane(w2, True)))
                c = meet(add(q, mul(n, lane(w, False))), d, add(q, mul(n2, lane(w2, False))), d2)
                route += bezier(a, c, b)
            else:
                # A left turn from the inner lane to the inner lane, on a curve.
                here = add(p, mul(n, lane(w, False)))
                there = add(p2, mul(n2, lane(w2, False)))
                c = meet(here, d, there, d2)
                r = min(TURN_RADIUS, length / 3.0, math.dist(p2, q2) / 3.0)
                route += bezier(add(c, mul(d, -r)), c, add(c, mul(d2, r)))
        else:
            route.append(at(length, False))
    return legs, turns, route


def bezier(a, c, b, steps=4):
    """The curve from a to b about the control point c, as steps + 1 points."""
    out = []
    for k in range(steps + 1):
        t = k / steps
        out.append(add(add(mul(a, (1 - t) ** 2), mul(c, 2 * (1 - t) * t)), mul(b, t * t)))
    return out


def strip(at, yaw, size):
    return {"tag": "fail", "at": pt(at), "size": [r3(size[0]), 4, r3(size[1])], "yaw": yaw}


def edge_strips(legs, turns):
    """Both edges of every leg, broken at each junction on it; and the exits not taken."""
    out = []
    for i, (p, q, d, w) in enumerate(legs):
        length = math.dist(p, q)
        cuts = [(-BEHIND, -BEHIND)]
        for t, j in junctions_on(p, q):
            half = max(ew for _, ew in exits(j)) * 0.5 + 4.0
            cuts.append((t - half, t + half))
        if i + 1 < len(legs):
            half = legs[i + 1][3] * 0.5 + CORNER_GAP
            cuts.append((length - half, length))
        else:
            cuts.append((length + 10.0, length + 10.0))
        if i > 0:
            half = legs[i - 1][3] * 0.5 + CORNER_GAP
            cuts[0] = (0.0, half)
        cuts.sort()
        n = right_of(d)
        for k in range(len(cuts) - 1):
            a, b = cuts[k][1], cuts[k + 1][0]
            if b - a < 2.0:
                continue
            for side in (-1.0, 1.0):
                c = add(add(p, mul(d, (a + b) * 0.5)), mul(n, side * (w * 0.5 + 3.0)))
                out.append(strip(c, yaw_of(d), (STRIP, b - a)))
    # Across the road behind the start.
    p, _, d, w = legs[0]
    out.append(strip(add(p, mul(d, -BEHIND)), yaw_of(d), (w + 6.0, STRIP)))
    # Across every way out of a junction the route passes or turns at.
    for i, (p, q, d, w) in enumerate(legs):
        nodes = [j for _, j in junctions_on(p, q)]
        if i + 1 < len(legs):
            nodes.append(q)
        for j in nodes:
            used = [mul(d, -1)]
            if j is q:
                used.append(legs[i + 1][2])
            else:
                used.append(d)
            here = w if j is not q else max(w, legs[i + 1][3])
            for e, ew in exits(j):
                if any(abs(e[0] - u[0]) < 1e-6 and abs(e[1] - u[1]) < 1e-6 for u in used):
                    continue
                c = add(j, mul(e, here * 0.5 + EXIT_OUT))
                s = strip(c, yaw_of(e), (ew + 6.0, STRIP))
                s["carries"] = ["closed_line"]
                out.append(s)
    return out


def rectangle(a, b, side):
    """The loop round the blocks on `side` (1 right, -1 left) of the grid line a-b,
    driven the way of a-b on it when side is 1 (and against it when -1), turning
    right at every corner; None where its far side is no road."""
    d = unit(a, b)
    n = mul(right_of(d), side)
    for depth in (BLOCK, 2 * BLOCK, 45.0):
        c, e = add(b, mul(n, depth)), add(a, mul(n, depth))
        corners = [a, b, c, e] if side == 1 else [b, a, e, c]
        if all(on_road(corners[k], corners[(k + 1) % 4]) is not None for k in range(4)):
            return corners
    return None


def grid_ends(p, q):
    """The leg p-q stretched to the junctions at or beyond its ends."""
    d = unit(p, q)

    def beyond(x, way):
        best = None
        for j in JUNCTIONS:
            t = (j[0] - x[0]) * way[0] + (j[1] - x[1]) * way[1]
            if t > -0.5 and math.dist(add(x, mul(way, t)), j) < 0.5:
                if best is None or t < best[0]:
                    best = (t, j)
        return best[1] if best else x

    return beyond(p, mul(d, -1)), beyond(q, d)


def kerb_loop(corners):
    """A loop's kerb lane: each side offset right of its way, corners where they meet."""
    out = []
    k = len(corners)
    for i in range(k):
        a, b, c = corners[i - 1], corners[i], corners[(i + 1) % k]
        d1, d2 = unit(a, b), unit(b, c)
        here = add(b, mul(right_of(d1), lane(width(a, b), True)))
        there = add(b, mul(right_of(d2), lane(width(b, c), True)))
        out.append(meet(here, d1, there, d2))
    return out


def loops_of(legs):
    out, seen = [], set()
    for p, q, _, _ in legs:
        a, b = grid_ends(p, q)
        for side in (1, -1):
            corners = rectangle(a, b, side)
            if corners is None:
                continue
            # Turning right at every corner, a loop round its blocks goes one way only.
            key = tuple(sorted((round(c[0]), round(c[1])) for c in corners))
            if key in seen:
                continue
            seen.add(key)
            out.append((corners, side))
    return out


def near_loop(x, lane_points):
    k = len(lane_points)
    for i in range(k):
        a, b = lane_points[i], lane_points[(i + 1) % k]
        d = unit(a, b)
        t = (x[0] - a[0]) * d[0] + (x[1] - a[1]) * d[1]
        if 0 <= t <= math.dist(a, b) and math.dist(add(a, mul(d, t)), x) < 0.5:
            return True
    return False


def barrier(legs, loops):
    """Across the kerb lane of oncoming traffic, on the first leg that has some."""
    lanes = [kerb_loop(corners) for corners, _ in loops]
    for p, q, d, w in legs:
        length = math.dist(p, q)
        for t in (0.45, 0.35, 0.55, 0.65, 0.25, 0.75):
            at = add(add(p, mul(d, length * t)), mul(right_of(d), -lane(w, True)))
            if any(math.dist(at, j) < 30.0 for j in JUNCTIONS) or abs(at[1] - RAIL_Z) < 25.0:
                continue
            if any(near_loop(at, l) for l in lanes):
                return {"kind": "vehicle_barrier", "at": pt(at), "yaw": yaw_of(mul(d, -1))}
    raise SystemExit("a level needs a leg with oncoming traffic for its barrier")


def arrows(legs, turns, route_lanes):
    out = []
    for i, t in enumerate(turns):
        p, q, d, w = legs[i]
        outer = t == 1
        at = add(add(q, mul(d, -ARROW_BEFORE)), mul(right_of(d), lane(w, outer)))
        out.append({"tag": "turnright" if t == 1 else "turnleft", "at": pt(at),
                    "size": [3, 1, 8], "yaw": yaw_of(d), "carries": ["turn_arrow"]})
    return out


def level(name, about, points, cars, speed):
    legs, turns, route = drive_route(points)
    loops = loops_of(legs)
    p, _, d, w = legs[0]
    q, _, d_end, w_end = legs[-1][1], None, legs[-1][2], legs[-1][3]
    finish = route[-1]
    triggers = [{"tag": "complete", "at": pt(add(q, mul(right_of(d_end), w_end * 0.25))),
                 "size": [r3(w_end * 0.5 + 2.0), 4, 6], "yaw": yaw_of(d_end),
                 "carries": ["finish_arch"]}]
    triggers += edge_strips(legs, turns)
    triggers += arrows(legs, turns, route)
    routes = {"drive": [pt(x) for x in route]}
    for k, (corners, _) in enumerate(loops):
        routes["traffic_%d" % (k + 1)] = [pt(x) for x in kerb_loop(corners)]
    return {
        "name": name,
        "reward": 0,
        "values": {"cars": cars, "speed": speed},
        "spots": {"truckpos": {"at": pt(route[0]), "yaw": yaw_of(d)},
                  "finish": {"at": pt(finish), "yaw": yaw_of(d_end)}},
        "routes": routes,
        "triggers": triggers,
        "props": [barrier(legs, loops)],
    }


def main():
    doc = json.load(open(OUT))
    doc["about"] = (
        "The traffic mode's ten levels (scene \"trafficmode1\") on the city of traffic_city.json, "
        "written by scripts/traffic_levels.py: each a route with turns through its own part of "
        "the city (routes.drive, the truck's lane), \"fail\" strips along both edges and across "
        "the exits it does not take, turn arrows, a \"complete\" finish and a vehicle barrier "
        "across the oncoming kerb lane; its traffic (values.cars vehicles at values.speed m/s) "
        "drives the closed loops traffic_* in the kerb lane round the blocks beside its way. "
        "Cars and speed rise level by level. The shared routes are the city's traffic loops "
        "(right-hand lanes, clockwise).")
    doc["levels"] = [level(*route) for route in LEVELS]
    text = json.dumps(doc, indent=1)
    # Points and sizes on one line each: [x, z], [w, h, d].
    text = re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2]", text)
    text = re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2, \3]", text)
    text = re.sub(r"\[\s*(\"[a-z_]+\")\s*\]", r"[\1]", text)
    with open(OUT, "w") as f:
        f.write(text + "\n")


if __name__ == "__main__":
    main()

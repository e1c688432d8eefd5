#!/usr/bin/env python3
"""Writes scenes/data/city_missions.json: the thirty city missions on the city
map of scenes/data/city_map.json, each with the briefing the garage menu shows.
Each mission is drawn as a list of road junctions; the volumes along it (signs,
tolls, fuel and police stops, gates, weight changes, the finish) are placed
from that route and the map's sites, so a change of the map's grid only needs
this script run again. It prints what each mission measures (length, stops,
turns) and stops with a message when a mission breaks a rule of the set (a
stop off its route, two routes sharing most of their way, a shared finish).

    python3 scripts/city_missions.py
"""
import itertools
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MAP = json.load(open(os.path.join(HERE, "..", "scenes", "data", "city_map.json")))
# The districts as city_map.json names them (the same table where it has none yet).
DISTRICTS = MAP.get("districts") or [
    {"name": "Harbour", "from": [450, -700], "to": [700, 375]},
    {"name": "Ironworks", "from": [-700, 150], "to": [-150, 700]},
    {"name": "Downtown", "from": [-150, -150], "to": [450, 375]},
    {"name": "Market Square", "from": [-150, -700], "to": [150, -150]},
    {"name": "Elm Gardens", "from": [-700, -700], "to": [-150, 150]},
    {"name": "Greenway Park", "from": [150, -700], "to": [450, -150]},
    {"name": "North Yards", "from": [-150, 375], "to": [700, 700]},
]
ROAD = MAP["road_width"]
SITES = {s["name"]: s for s in MAP["sites"]}
LOTS = {l["name"]: l for l in MAP["parking_lots"]}

KINGPIN_TO_FIFTH = 4.8 + 1.9  # the coupled truck stands this far ahead of its trailer
ATTACH_AHEAD = 19.0           # the hitching volume, ahead of the trailer's origin
SIGN_BEFORE = 45.0            # direction signs stand this far before their junction

# What each trailer carries: its load's name in the briefing and its weight in kg.
# Four classes: light (under 5 t), medium (5-10 t), heavy (10-15 t), very heavy (15 t on).
LOADS = {
    "crates": ("Box trailer of crates", 3500),
    "hay_bales": ("Hay bales", 3000),
    "boat": ("A motor boat", 4200),
    "container_red": ("A shipping container", 7500),
    "fuel_tank": ("Fuel tanker", 9000),
    "pipes": ("Steel pipes", 11000),
    "logs": ("Timber logs", 12000),
    "concrete_blocks": ("Concrete blocks", 14000),
    "steel_coils": ("Heavy steel coils", 18000),
    "digger": ("A digger on a low loader", 16000),
}
HEAVY = 15000
TIP_TURN = [0]  # which of a mission's tips comes next
STOP_WORDS = {"fuelfill": "Fuel", "stop": "Toll", "police": "Police check", "opndor": "Gate"}


def district(at):
    for d in DISTRICTS:
        if d["from"][0] <= at[0] <= d["to"][0] and d["from"][1] <= at[1] <= d["to"][1]:
            return d["name"]
    raise SystemExit("%s lies in no district" % (at,))


def heading(a, b):
    return round(math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])) % 360.0, 3)


def toward(a, b, d):
    length = math.dist(a, b)
    return [round(a[0] + (b[0] - a[0]) * d / length, 3), round(a[1] + (b[1] - a[1]) * d / length, 3)]


def path(a, b):
    """Junctions from a to b along the grid: first along x, then along z."""
    out = []
    if a[0] != b[0]:
        out.append([b[0], a[1]])
    if a[1] != b[1] or not out:
        out.append([b[0], b[1]])
    return out


def volume(tag, at, head, size=None, **extra):
    v = {"tag": tag, "at": at, "heading": head, "size": size or [ROAD, 6.0, 4.0]}
    v.update(extra)
    return v


def spot(at, head):
    return {"at": at, "heading": head}


def length(route):
    return sum(math.dist(p, q) for p, q in zip(route, route[1:]))


def turns(route):
    n = 0
    for p, j, q in zip(route, route[1:], route[2:]):
        if math.dist(p, j) < 1 or math.dist(j, q) < 1:
            continue
        t = (heading(j, q) - heading(p, j) + 540.0) % 360.0 - 180.0
        n += abs(t) > 30
    return n


def stop_volume(name):
    s = SITES[name]
    kind = s["kind"]
    if kind == "toll":
        return volume("stop", s["at"], s["yaw"], carries="barrier")
    if kind == "fuel":
        return volume("fuelfill", s["at"], s["yaw"])
    if kind == "police":
        return volume("police", s["at"], s["yaw"])
    if kind == "gate":
        return volume("opndor", toward(s["at"], s["before"], 25.0), s["yaw"])
    raise SystemExit("site %s is no stop" % name)


def haul(n, start, approach, trailer_seg, legs, sites, cargo, pickup, delivery, traffic,
         extra=None, finish_len=40):
    """start: the truck's junction and the one it faces; approach: junctions after
    that up to b, never through a; trailer_seg: (a, b), the trailer stands near a
    facing b and the truck hitches coming back from b; legs: junctions driven
    after the hitch, through `sites` (names of map sites on those segments), to
    the finish segment's far end, the finish standing `finish_len` before it."""
    s0, s1 = start
    a, b = trailer_seg
    head = heading(a, b)
    trailer_at = toward(a, b, 40.0)
    start_at = toward(trailer_at, b, KINGPIN_TO_FIFTH)
    attach_at = toward(trailer_at, b, ATTACH_AHEAD)
    truck_at = toward(s0, s1, 12.0)
    volumes = [volume("attach", attach_at, head, [ROAD, 6.0, 8.0])]
    route = [truck_at, list(s1)] + [list(j) for j in approach]
    assert route[-1] == list(b), "mission %d: the approach must end at b" % n
    # Heading for the hitching spot, the truck meets the hitching volume on the
    # way and is set there, under the kingpin.
    route.append(start_at)

    # After the hitch: on through b and the legs.
    drive = [list(b)]
    for leg in legs:
        for j in path(drive[-1], leg):
            if j != drive[-1]:
                drive.append(j)
    last, before = drive[-1], drive[-2]
    end_at = toward(last, before, finish_len)
    drive[-1] = end_at
    route += drive

    add_signs(volumes, drive)
    for name in sites:
        volumes.append(stop_volume(name))
    volumes.append(volume("complete", end_at, heading(before, last), [ROAD, 6.0, 6.0]))
    for v in extra or []:
        volumes.append(v)
    check_on_route(n, route, volumes)
    check_gates(n, route, sites)
    # The stops the driver must answer are points of the route too, so a driver
    # (or the autopilot) can stop on them.
    for v in volumes:
        if v["tag"] in ("stop", "fuelfill", "police"):
            insert_on_route(route, v["at"])
    name, kg = LOADS[cargo]
    stops = [(STOP_WORDS[stop_volume(s)["tag"]], s) for s in sites]
    return {
        "name": "Mission %d" % (n + 1),
        "kind": "haul",
        "trailer": cargo,
        "mass": kg,
        "traffic": traffic,
        "spots": {
            "truck": spot(truck_at, heading(s0, s1)),
            "trailer": spot(trailer_at, head),
            "start": spot(start_at, head),
            "end": spot(end_at, heading(before, last)),
        },
        "route": route,
        "volumes": volumes,
        "props": [],
        "brief": brief_of_haul(pickup, delivery, trailer_at, end_at, name, kg, stops, volumes),
    }


def brief_of_haul(pickup, delivery, trailer_at, end_at, load, kg, stops, volumes):
    tags = {v["tag"] for v in volumes}
    text = "; ".join("%s at %s" % (word, site) for word, site in stops) or "No stops on the way"
    # The tip: one about something the mission holds, taken in turn by its number.
    tips = [t for held, t in [
        (kg >= HEAVY, "A heavy load: brake early and take the turns slowly."),
        ("massInc" in tags or "massDec" in tags,
         "The load changes on the way: the trailer gets heavier or lighter."),
        ("opndor" in tags, "Slow down at the gate: its doors swing open once you stop."),
        ("police" in tags, "Stop at the police check: the officer walks up to your cab."),
        ("stop" in tags, "Pay the toll and wait for the barrier to lift."),
        ("fuelfill" in tags, "Stop at the fuel station and fill the tank before it runs dry."),
    ] if held] or ["Follow the arrows and mind the traffic."]
    tip = tips[TIP_TURN[0] % len(tips)]
    TIP_TURN[0] += 1
    return {
        "from": district(trailer_at),
        "to": district(end_at),
        "pickup": pickup,
        "delivery": delivery,
        "load": "%s, %.1f t" % (load, kg / 1000.0),
        "stops": text,
        "tip": tip,
    }


def add_signs(volumes, drive):
    """Direction signs before every junction of a drive."""
    for i in range(1, len(drive) - 1):
        p, j, q = drive[i - 1], drive[i], drive[i + 1]
        h1, h2 = heading(p, j), heading(j, q)
        turn = (h2 - h1 + 540.0) % 360.0 - 180.0
        tag = "gostraight" if abs(turn) < 1 else ("turnright" if turn > 0 else "turnleft")
        if math.dist(p, j) > SIGN_BEFORE + 15:
            volumes.append(volume(tag, toward(j, p, SIGN_BEFORE), h1))


def distance_to(route, at):
    best = 1e9
    for p, q in zip(route, route[1:]):
        px, pz, qx, qz = p[0], p[1], q[0], q[1]
        dx, dz = qx - px, qz - pz
        length2 = dx * dx + dz * dz
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((at[0] - px) * dx + (at[1] - pz) * dz) / length2))
        best = min(best, math.dist(at, [px + t * dx, pz + t * dz]))
    return best


def near_route(route, at, within):
    return distance_to(route, at) <= within


def insert_on_route(route, at):
    for i, (p, q) in enumerate(zip(route, route[1:])):
        if near_route([p, q], at, 0.5) and at != p and at != q:
            route.insert(i + 1, list(at))
            return


def check_on_route(n, route, volumes):
    """Every volume the truck must meet lies on its route; failures lie off it."""
    for v in volumes:
        on = near_route(route, v["at"], 3.0)
        if v["tag"] == "fail":
            assert not near_route(route, v["at"], 9.0) or v["size"][0] > 40, (n, v)
        else:
            assert on, "mission %d: %s at %s is off the route" % (n + 1, v["tag"], v["at"])


def check_gates(n, route, sites):
    """A gate is driven through from the side its doors open to."""
    for name in sites:
        s = SITES[name]
        if s["kind"] != "gate":
            continue
        ahead = stop_volume(name)["at"]
        i = min(range(len(route) - 1), key=lambda k: distance_to(route[k:k + 2], ahead))
        assert heading(route[i], route[i + 1]) == s["yaw"], "mission %d: gate %s the wrong way" % (
            n + 1, name)


def parking(n, start, legs, lot_name, bay_index, manoeuvre, traffic):
    """A parking task: from the start along `legs` to the lot's road, in at the
    bay's entry, and into the bay: nose first ("bay"), nose first between two
    parked trucks ("between"), or pulled past and backed in to a loading dock
    ("dock")."""
    lot = LOTS[lot_name]
    bay = lot["bays"][bay_index]
    s1 = tuple(lot["road"])
    if start is None:
        # From the side street the hauls use least, a short way before the lot's junction.
        ahead = (s1[0] + lot["side"][0] * 10, s1[1] + lot["side"][1] * 10)
        sides = [j for j in neighbours(s1) if math.dist(j, ahead) > 20]
        start = (min(sides, key=lambda j: (PLAN.used.get(key(j, s1), 0), j)), s1)
    s0, s1 = start
    truck_at = toward(s1, s0, 60.0)
    route = [truck_at, list(s1)]
    for leg in legs:
        for j in path(route[-1], leg):
            if j != route[-1]:
                route.append(j)
    entry = bay["entry"]
    along = lot["side"]  # along the row of bays, away from the lot's junction
    yaw = bay["yaw"]
    props = []

    def off(p, d, k):
        return [round(p[0] + d[0] * k, 3), round(p[1] + d[1] * k, 3)]

    if manoeuvre == "dock":
        # In along the aisle before the docks, past this one, then backed in:
        # from there the dock lies 30 degrees off the tail.
        face = [round(math.sin(math.radians(yaw)), 6), round(math.cos(math.radians(yaw)), 6)]
        aisle = off(bay["at"], face, 20.0)
        route += [off(entry, along, -40.0), off(aisle, along, -20.0), off(aisle, along, 36.0),
                  bay["at"]]
        props.append({"kind": "dock", "at": off(bay["at"], face, -9.0), "heading": yaw})
        for k in (-30.0, 30.0):
            props.append({"kind": "parked_truck", "at": off(bay["at"], along, k), "heading": yaw})
        trailer_at = off(bay["at"], along, -15.0)
    else:
        route += [entry, bay["at"]]
        if manoeuvre == "between":
            for k in (-7.0, 7.0):
                props.append({"kind": "parked_truck", "at": off(bay["at"], along, k), "heading": yaw})
        trailer_at = off(bay["at"], along, 15.0)
    volumes = [volume("parking", bay["at"], yaw, [3.0, 4.0, 3.0])]
    add_signs(volumes, route[1:-1])
    check_on_route(n, route, volumes)
    # trailer_at: a parked trailer beside the bay, the thing not to hit.
    place = "%s, bay %d" % (lot_name, bay_index + 1)
    how = {
        "bay": "Drive in nose first and stop inside the bay's lines.",
        "between": "Drive in nose first between the two parked trucks.",
        "dock": "Pull past the loading dock, then back in slowly until the bay's mark.",
    }[manoeuvre]
    tip = {
        "bay": "Line up with the bay before you turn in.",
        "between": "Mind the parked trucks on either side of the bay.",
        "dock": "Back in slowly: line the truck up with the dock before you reverse.",
    }[manoeuvre]
    return {
        "name": "Parking %d" % (n - 19),
        "kind": "parking",
        "trailer": "crates",
        "mass": LOADS["crates"][1],
        "traffic": traffic,
        "spots": {
            "truck": spot(truck_at, heading(s0, s1)),
            "trailer": spot(trailer_at, yaw),
            "start": spot(truck_at, heading(s0, s1)),
            "end": spot(bay["at"], yaw),
        },
        "route": route,
        "volumes": volumes,
        "props": props,
        "brief": {
            "from": district(truck_at),
            "to": district(bay["at"]),
            "place": place,
            "manoeuvre": manoeuvre,
            "stops": how,
            "tip": tip,
        },
    }


def water_fail():
    w = MAP["water"]
    at = [(w["from"][0] + w["to"][0]) / 2, (w["from"][1] + w["to"][1]) / 2]
    size = [w["to"][0] - w["from"][0], 6.0, w["to"][1] - w["from"][1]]
    return volume("fail", at, 0.0, size)


def ramp_fail():
    r = SITES["wrong-way ramp"]
    return volume("fail", r["at"], r["yaw"], [ROAD, 6.0, 10.0])


def collider_pair(at, head, wall_at):
    return volume("Collider", at, head, [ROAD, 6.0, 10.0], wall={"at": wall_at, "size": [ROAD, 3.0, 1.0]})


def weight(tag, at, head):
    return volume(tag, at, head)


def layout_level(m):
    spots = {k: {"at": v["at"], "yaw": v["heading"]} for k, v in m["spots"].items()}
    triggers = []
    for v in m["volumes"]:
        t = {"tag": v["tag"], "at": v["at"], "size": v["size"], "yaw": v["heading"]}
        if v.get("carries") == "barrier":
            t["carries"] = ["barrier"]
        if "wall" in v:
            t["carries"] = ["wall"]
            spots["wall"] = {"at": v["wall"]["at"], "yaw": v["heading"]}
        triggers.append(t)
    shows = {"cargo": m["trailer"], "kind": m["kind"]}
    for k, v in m["brief"].items():
        shows["brief_" + k] = v
    level = {
        "name": m["name"],
        "shows": shows,
        "values": {"trailer_mass": m["mass"], "traffic": m["traffic"]},
        "spots": spots,
        "routes": {"drive": m["route"]},
        "triggers": triggers,
    }
    if m["props"]:
        level["props"] = [{"kind": p["kind"], "at": p["at"], "yaw": p["heading"]} for p in m["props"]]
    return level


def samples(route, step=5.0):
    out = []
    for p, q in zip(route, route[1:]):
        d = math.dist(p, q)
        k = max(1, int(d / step))
        out += [[p[0] + (q[0] - p[0]) * i / k, p[1] + (q[1] - p[1]) * i / k] for i in range(k)]
    return out


def overlap(r1, r2):
    """The share of the shorter route that runs along the other."""
    a, b = (r1, r2) if length(r1) <= length(r2) else (r2, r1)
    pts = samples(a)
    return sum(near_route(b, p, ROAD * 0.5) for p in pts) / len(pts)


LINES = sorted(set(MAP["avenues"] + [-MAP["ring"], MAP["ring"]]))


def neighbours(j):
    """The junctions next to j along its avenue and its street."""
    x, z = j
    out = []
    for axis in (0, 1):
        line = LINES
        k = line.index(j[axis])
        for d in (-1, 1):
            if 0 <= k + d < len(line):
                n = [x, z]
                n[axis] = line[k + d]
                out.append(tuple(n))
    return out


def edge_of(at):
    """The road between two junctions that a point lies on, west/south end first."""
    x, z = at
    if x in LINES:
        lo = max(v for v in LINES if v <= z)
        hi = min(v for v in LINES if v >= z)
        return ((x, lo), (x, hi))
    lo = max(v for v in LINES if v <= x)
    hi = min(v for v in LINES if v >= x)
    return ((lo, z), (hi, z))


def key(p, q):
    return (min(p, q), max(p, q))


class Planner:
    """Routes along the grid between the places a mission must pass, each the
    cheapest way that keeps off the roads earlier missions use, never turns
    back at a junction, and never drives through a closed road or a gate it
    does not have."""

    def __init__(self):
        self.used = {}
        self.closed = {edge_of(SITES["road closed"]["at"])}
        self.gates = {edge_of(s["at"]): name for name, s in SITES.items() if s["kind"] == "gate"}

    def cost(self, p, q, allowed):
        e = key(p, q)
        if e in self.closed and "road closed" not in allowed:
            return None
        if e in self.gates and self.gates[e] not in allowed:
            return None
        return math.dist(p, q) * (1.0 + self.used.get(e, 0))

    def way(self, frm, prev, to, allowed, banned=()):
        import heapq
        best = {(frm, prev): 0.0}
        back = {}
        todo = [(0.0, frm, prev)]
        while todo:
            c, j, pj = heapq.heappop(todo)
            if j == to:
                out = []
                state = (j, pj)
                while state in back:
                    out.append(state[0])
                    state = back[state]
                return out[::-1], pj
            if c > best.get((j, pj), 1e18):
                continue
            for n in neighbours(j):
                if n == pj or key(j, n) in banned:
                    continue
                w = self.cost(j, n, allowed)
                if w is None:
                    continue
                if c + w < best.get((n, j), 1e18):
                    best[(n, j)] = c + w
                    back[(n, j)] = (j, pj)
                    heapq.heappush(todo, (c + w, n, j))
        raise SystemExit("no way from %s to %s" % (frm, to))

    def legs(self, here, prev, roads, allowed):
        """Through each road (p, q) from p to q in turn: the junctions and the cost."""
        out, total = [], 0.0
        for p, q in roads:
            if p == here:
                w, last = [], prev
            else:
                w, last = self.way(here, prev, p, allowed)
            if last == q:
                raise SystemExit("turns back")
            for x, y in zip([here] + w + [p], w + [p, q]):
                if x != y:
                    total += self.cost(x, y, allowed) or 0.0
            out += w + [q]
            here, prev = q, p
        return out, total

    def plan(self, n, start, trailer_seg, sites, finish, closed_ok=False):
        """The approach from the start to b and the legs after the hitch, through
        each site's road (a gate's the way it opens) to the finish road."""
        allowed = {s for s in sites if isinstance(s, str)} | ({"road closed"} if closed_ok else set())
        s0, s1 = (tuple(j) for j in start)
        a, b = (tuple(j) for j in trailer_seg)
        approach, _ = self.way(s1, s0, b, allowed, banned={key(a, b)})
        if not approach or approach[-1] != b:
            approach = approach + [b] if s1 != b else approach
        names = sites + (["road closed"] if closed_ok else [])
        options = []
        for name in names:
            if not isinstance(name, str):  # a road to drive, from its first junction
                options.append([tuple(tuple(j) for j in name)])
                continue
            s = SITES[name]
            u, v = edge_of(s["at"])
            if s["kind"] == "gate":
                first = u if math.dist(u, s["before"]) < math.dist(v, s["before"]) else v
                options.append([(first, v if first == u else u)])
            else:
                options.append([(u, v), (v, u)])
        p, q = (tuple(j) for j in finish)
        best = None
        # Each site's road driven one way or the other: the cheapest whole drive.
        for pick in itertools.product(*options):
            try:
                legs, c = self.legs(b, a, list(pick) + [(p, q)], allowed)
            except SystemExit:
                continue
            if best is None or c < best[0]:
                best = (c, legs)
        if best is None:
            raise SystemExit("mission %d: no way through its sites" % (n + 1))
        legs = best[1]
        # A short mission's roads weigh more: most of its way is soon shared.
        ways = list(zip([s1] + approach, approach)) + list(zip([b] + legs, legs))
        weight = 4.0 * max(1.0, 1500.0 / sum(math.dist(x, y) for x, y in ways))
        for x, y in ways:
            self.used[key(x, y)] = self.used.get(key(x, y), 0) + weight
        return [list(j) for j in approach if j != s1], [list(j) for j in legs]


PLAN = Planner()


def planned(n, start, trailer_seg, sites, finish, cargo, pickup, delivery, traffic, extra=None,
            closed_ok=False):
    """A haul through `sites` in turn (names of map sites, or roads (p, q) to
    drive from p to q), each way between them planned."""
    approach, legs = PLAN.plan(n, start, trailer_seg, sites, finish, closed_ok)
    if tuple(start[1]) == tuple(trailer_seg[1]):
        approach = []
    stops = [s for s in sites if isinstance(s, str)]
    return haul(n, start, approach, trailer_seg, legs, stops, cargo, pickup, delivery,
                round(0.25 + 0.75 * traffic, 3), extra)


def hauls():
    wf, rf = water_fail, ramp_fail
    m = []
    # 1: across Market Square, one fuel stop, the trailer just round the corner.
    m.append(planned(0, ((0, -600), (0, -450)), ((150, -450), (0, -450)), ["Market Square station"],
                     ((0, -300), (150, -300)), "crates", "the goods yard",
                     "the shops on the market's north side", 0.1))
    # 2: from the courier depot down past the market's police check.
    m.append(planned(1, ((300, 0), (150, 0)), ((150, 150), (150, 0)), ["Market Square checkpoint"],
                     ((300, -300), (300, -450)), "hay_bales", "the courier depot",
                     "the riding stables", 0.15))
    # 3: the harbour's container quay, its fuel and the ring road's toll, to the north quay.
    m.append(planned(2, ((450, -300), (600, -300)), ((600, -150), (600, -300)),
                     ["Harbour station", "Harbour ring plaza"], ((700, 150), (600, 150)),
                     "container_red", "the container quay", "the harbour's north quay", 0.2, [wf()]))
    # 4: over the rail from the pipe mill into the freight depot.
    m.append(planned(3, ((-300, 300), (-300, 450)), ((-450, 450), (-300, 450)),
                     ["North Yards depot"], ((0, 600), (150, 600)), "pipes",
                     "the pipe mill", "the freight depot", 0.2))
    # 5: a boat from the gardens' boatyard to the Downtown showroom.
    m.append(planned(4, ((-300, -150), (-300, 0)), ((-450, 0), (-300, 0)), ["Elm Gardens station"],
                     ((-150, 300), (0, 300)), "boat", "the boatyard",
                     "the boat showroom", 0.25))
    # 6: timber from the market's goods yard past the park's fuel station to a building site.
    m.append(planned(5, ((300, -600), (150, -600)), ((150, -450), (150, -600)), ["Greenway station"],
                     ((450, -150), (300, -150)), "logs", "the goods yard",
                     "the office building site", 0.25))
    # 7: the oil terminal's tanker over the rail twice, on the ring and past the
    # station: the north toll, a police check.
    m.append(planned(6, ((450, 150), (600, 150)), ((600, 0), (600, 150)),
                     [((700, 300), (700, 450)), "North Yards ring plaza", ((150, 450), (150, 300)),
                      "Downtown checkpoint"], ((300, 150), (450, 150)),
                     "fuel_tank", "the oil terminal", "the filling station", 0.3))
    # 8: heavy coils in at the steel works' gate, on to the rail depot.
    m.append(planned(7, ((-600, 0), (-600, 150)), ((-450, 150), (-600, 150)),
                     ["the steel works", "Ironworks station"], ((-300, 600), (-150, 600)),
                     "steel_coils", "the coil sidings", "the rail depot", 0.3))
    # 9: the marina's boat down the ring, through the closed road it opens.
    m.append(planned(8, ((600, 450), (600, 300)), ((450, 300), (600, 300)), ["Harbour ring plaza"],
                     ((450, -150), (450, -300)), "boat", "the marina",
                     "the boat club slipway", 0.35,
                     [wf(), volume("gostraight", [672, -150], 270.0)], closed_ok=True))
    # 10: Downtown crates to the container terminal: fuel, more crates loaded
    # past it, some left at the gate.
    m.append(planned(9, ((450, 150), (450, 0)), ((300, 0), (450, 0)),
                     ["Harbour station", "the container terminal"], ((600, -600), (450, -600)),
                     "crates", "the market hall", "the container yard", 0.35,
                     [weight("massInc", [600, -420], 180.0), weight("massDec", [600, -580], 180.0)]))
    # 11: hay from the gardens' farm: the west ring's toll, more bales at the fuel stop.
    m.append(planned(10, ((-150, -300), (-300, -300)), ((-300, -450), (-300, -300)),
                     ["Elm Gardens ring plaza", "Elm Gardens station"], ((-450, 150), (-450, 300)),
                     "hay_bales", "the farm shop", "the works' horse stables", 0.4,
                     [weight("massInc", [-300, 120], 0.0)]))
    # 12: concrete past the Downtown police and the park's fuel to the gardens.
    m.append(planned(11, ((0, 300), (150, 300)), ((150, 150), (150, 300)),
                     ["Downtown checkpoint", "Greenway station"], ((-150, -450), (-300, -450)),
                     "concrete_blocks", "the concrete works", "the housing site",
                     0.45))
    # 13: a digger from the rail yards through the depot gate, south to the market.
    m.append(planned(12, ((0, 450), (-150, 450)), ((-150, 300), (-150, 450)),
                     ["North Yards depot", "Market Square checkpoint"], ((150, -300), (150, -450)),
                     "digger", "the plant hire yard", "the market roadworks", 0.5))
    # 14: into the steel works, a police check, and a wall raised across a wrong turn.
    m.append(planned(13, ((-450, 600), (-600, 600)), ((-450, 450), (-600, 450)),
                     ["Ironworks checkpoint", "the steel works"], ((-150, 150), (150, 150)),
                     "pipes", "the scrap yard", "the tower site", 0.55))
    # 15: the park's timber: a police check, market fuel, the west ring's toll.
    m.append(planned(14, ((300, -150), (300, -300)), ((450, -300), (300, -300)),
                     ["Harbour station", "Downtown checkpoint", "Elm Gardens ring plaza"],
                     ((-600, -600), (-450, -600)), "logs", "the sawmill",
                     "the timber merchant", 0.6))
    # 16: across the north of the city: police, fuel, the depot gate, the north toll.
    m.append(planned(15, ((-450, 0), (-600, 0)), ((-600, -150), (-600, 0)),
                     ["the steel works", "Ironworks checkpoint", "North Yards depot",
                      "North Yards ring plaza"], ((450, 600), (450, 450)), "container_red",
                     "the removals firm", "the freight shed", 0.65))
    # 17: from the rail yards down to the container terminal.
    m.append(planned(16, ((300, 600), (300, 450)), ((150, 450), (300, 450)),
                     ["Downtown checkpoint", "Greenway station", "the container terminal"],
                     ((600, -600), (700, -600)), "fuel_tank", "the fuel depot",
                     "the tank farm", 0.7, [rf()]))
    # 18: harbour to the steel works: the east toll, gardens fuel, the works' gate.
    m.append(planned(17, ((300, 450), (450, 450)), ((600, 450), (450, 450)),
                     ["Harbour ring plaza", "Elm Gardens station", "the steel works"],
                     ((-700, 450), (-700, 600)), "steel_coils", "the steel store",
                     "the rolling mill", 0.8, [wf()]))
    # 19: round the west of the city to the north yards: four stops.
    m.append(planned(18, ((0, -150), (0, -300)), ((-150, -300), (0, -300)),
                     ["Elm Gardens ring plaza", "Ironworks checkpoint", "Ironworks station",
                      "North Yards depot"], ((300, 600), (450, 600)), "concrete_blocks",
                     "the builders' merchant", "the new sheds", 0.9))
    # 20: the longest haul: a digger from the gardens round the west and the north to
    # Downtown, five stops on the way.
    m.append(planned(19, ((-300, -600), (-450, -600)), ((-450, -450), (-450, -600)),
                     ["Elm Gardens ring plaza", "Elm Gardens station", "the steel works",
                      "North Yards ring plaza", "Downtown checkpoint"], ((450, 150), (450, 300)),
                     "digger", "the plant depot", "the crane base", 1.0))
    return m


def straight_through(route, after):
    """The first junction past point `after` of the route that the route drives
    straight through with a street crossing it, its heading and the crossing
    street's point 40 m to the right."""
    for i in range(after + 1, len(route) - 1):
        p, j, q = route[i - 1], route[i], route[i + 1]
        if tuple(j) not in {(x, z) for x in LINES for z in LINES} or abs(abs(p[0]) - 700) < 1 and abs(j[0]) == 700:
            continue
        h = heading(p, j)
        if h == heading(j, q) and math.dist(p, j) > 60 and math.dist(j, q) > 60:
            right = [round(j[0] + 40.0 * math.cos(math.radians(h)), 3),
                     round(j[1] - 40.0 * math.sin(math.radians(h)), 3)]
            if all(-700 <= c <= 700 for c in right):
                return j, h, right
    raise SystemExit("no straight junction")


def with_wall(mission):
    """A wall raised across the street to the right while the truck crosses a junction."""
    route = mission["route"]
    hitch = route.index(mission["spots"]["start"]["at"])
    j, h, right = straight_through(route, hitch + 1)
    mission["volumes"].append(collider_pair(list(j), h, right))


# The carts the yard-prop missions show (by the cart's number), beside their trailers.
CARTS = [
    {"kind": "forklift", "at": [138, -462], "heading": 90},     # missions 1 and 6
    {"kind": "cargo_cart", "at": [612, 40], "heading": 180},    # mission 7
    {"kind": "barrels", "at": [490, 312], "heading": 0},        # mission 9
    {"kind": "roadworks", "at": [340, -12], "heading": 90},     # mission 10
    {"kind": "cargo_cart", "at": [162, 140], "heading": 180},   # missions 2 and 12
    {"kind": "forklift", "at": [190, 438], "heading": 90},      # mission 17
    {"kind": "roadworks", "at": [560, 462], "heading": 90},     # mission 18
    {"kind": "barrels", "at": [612, -190], "heading": 90},      # mission 3
]


def parkings():
    m = []
    m.append(parking(20, None, [], "Market Square car park", 0, "bay", 0.3))
    m.append(parking(21, None, [], "Elm Gardens lot", 1, "bay", 0.35))
    m.append(parking(22, None, [], "Downtown lot", 2, "between", 0.4))
    m.append(parking(23, None, [], "Greenway Park coach park", 1, "between",
                     0.45))
    m.append(parking(24, None, [], "Harbour truck park", 2, "between", 0.5))
    m.append(parking(25, None, [], "North Yards lorry park", 3, "between", 0.55))
    m.append(parking(26, None, [], "Ironworks loading docks", 2, "dock", 0.6))
    m.append(parking(27, None, [], "North Yards depot docks", 2, "dock", 0.65))
    m.append(parking(28, None, [], "Harbour warehouse docks", 2, "dock", 0.7))
    m.append(parking(29, None, [], "Market hall docks", 2, "dock", 0.75))
    return m


def main():
    m = hauls()
    for i in (4, 13):
        with_wall(m[i])
    m += parkings()
    maps = [{"at": [-150 + 60 * i, 720], "heading": 0} for i in range(11)]
    maps[10] = {"at": [-288, -300], "heading": 0}
    out = {
        "about": "The thirty city missions, in play order, on the city of city_map.json, in the "
                 "layout format of scenes/data/README.md; written by scripts/city_missions.py. "
                 "Missions 1-20 are hauls (the truck hitches its trailer at the attach volume, is "
                 "set on spots.start, and drives route 'drive' through its volumes to 'complete'); "
                 "21-30 are parking tasks ending on a 'parking' volume. A level's values hold its "
                 "trailer's mass (kg) and its share of the city's traffic; its shows hold the "
                 "cargo and its briefing (brief_...), as the garage menu shows it; its props the "
                 "parked trucks and loading docks of a parking task. The shared props are the "
                 "extra objects missions show (Cart 0-7) and the map signs (map 0-10), in that "
                 "order. Rewards are the game's own table, not part of this file.",
        "map": {"from": MAP["ground"]["from"], "to": MAP["ground"]["to"]},
        "props": [{"kind": c["kind"], "at": c["at"], "yaw": c["heading"]} for c in CARTS]
        + [{"kind": "map_sign", "at": s["at"], "yaw": s["heading"]} for s in maps],
        "levels": [layout_level(mission) for mission in m],
    }
    report(m)
    path_out = os.path.join(HERE, "..", "scenes", "data", "city_missions.json")
    with open(path_out, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


def report(m):
    for i, x in enumerate(m):
        stops = sum(v["tag"] in STOP_WORDS for v in x["volumes"])
        print("%2d %-10s %5.0f m %d stops %2d turns %s -> %s" % (
            i + 1, x["kind"], length(x["route"]), stops, turns(x["route"]), x["brief"]["from"],
            x["brief"]["to"]))
    for i in range(len(m)):
        for j in range(i + 1, len(m)):
            o = overlap(m[i]["route"], m[j]["route"])
            if o >= 0.4:
                print("  overlap %d-%d %.0f %%" % (i + 1, j + 1, o * 100))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes scenes/data/city_missions.json: the thirty city missions on the city
map of scenes/data/city_map.json. Each mission is drawn as a list of road
junctions; the volumes along it (signs, tolls, fuel and police stops, gates,
weight changes, the finish) are placed from that route and the map's sites, so
a change of the map's grid only needs this script run again.

    python3 scripts/city_missions.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MAP = json.load(open(os.path.join(HERE, "..", "scenes", "data", "city_map.json")))
LINES = sorted(set(MAP["avenues"] + [-MAP["ring"], MAP["ring"]]))
ROAD = MAP["road_width"]
SITES = {s["name"]: s for s in MAP["sites"]}

KINGPIN_TO_FIFTH = 4.8 + 1.9  # the coupled truck stands this far ahead of its trailer
ATTACH_AHEAD = 19.0           # the hitching volume, ahead of the trailer's origin
SIGN_BEFORE = 45.0            # direction signs stand this far before their junction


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


def site_on(route, name):
    """The route must pass the site's road segment; the site's spot is where the volume goes."""
    s = SITES[name]
    return s["at"], s["yaw"]


def haul(n, start, approach, trailer_seg, legs, sites, finish_len, trailer, extra=None):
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
        s = SITES[name]
        kind = s["kind"]
        if kind == "toll":
            volumes.append(volume("stop", s["at"], s["yaw"], carries="barrier"))
        elif kind == "fuel":
            volumes.append(volume("fuelfill", s["at"], s["yaw"]))
        elif kind == "police":
            volumes.append(volume("police", s["at"], s["yaw"]))
        elif kind == "gate":
            volumes.append(volume("opndor", toward(s["at"], s["before"], 25.0), s["yaw"]))
    volumes.append(volume("complete", end_at, heading(before, last), [ROAD, 6.0, 6.0]))
    for v in extra or []:
        volumes.append(v)
    check_on_route(n, route, volumes)
    # The stops the driver must answer are points of the route too, so a driver
    # (or the autopilot) can stop on them.
    for v in volumes:
        if v["tag"] in ("stop", "fuelfill", "police"):
            insert_on_route(route, v["at"])
    return {
        "name": "Mission %d" % (n + 1),
        "kind": "haul",
        "trailer": trailer,
        "spots": {
            "truck": spot(truck_at, heading(s0, s1)),
            "trailer": spot(trailer_at, head),
            "start": spot(start_at, head),
            "end": spot(end_at, heading(before, last)),
        },
        "route": route,
        "volumes": volumes,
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


def near_route(route, at, within):
    for p, q in zip(route, route[1:]):
        px, pz, qx, qz = p[0], p[1], q[0], q[1]
        dx, dz = qx - px, qz - pz
        length2 = dx * dx + dz * dz
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((at[0] - px) * dx + (at[1] - pz) * dz) / length2))
        if math.dist(at, [px + t * dx, pz + t * dz]) <= within:
            return True
    return False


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
            assert on, "mission %d: %s at %s is off the route" % (n, v["tag"], v["at"])


def parking(n, start, legs, bay, trailer_at):
    s0, s1 = start
    truck_at = toward(s0, s1, 12.0)
    route = [truck_at, list(s1)]
    for leg in legs:
        for j in path(route[-1], leg):
            if j != route[-1]:
                route.append(j)
    entry = bay["entry"]
    route += [entry, bay["at"]]
    volumes = [volume("parking", bay["at"], bay["yaw"], [3.0, 4.0, 3.0])]
    add_signs(volumes, route[1:-1])
    check_on_route(n, route, volumes)
    return {
        "name": "Parking %d" % (n - 19),
        "kind": "parking",
        "trailer": "crates",
        "spots": {
            "truck": spot(truck_at, heading(s0, s1)),
            # A parked trailer beside the bay: the thing not to hit.
            "trailer": spot(trailer_at, bay["yaw"]),
            "start": spot(truck_at, heading(s0, s1)),
            "end": spot(bay["at"], bay["yaw"]),
        },
        "route": route,
        "volumes": volumes,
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


REWARDS = [2000, 3500, 3800, 4000, 4500, 4700, 5100, 5350, 5600, 5800,
           6000, 6200, 6400, 6600, 6800] + [1000] * 15


def layout_level(i, m):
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
    return {
        "name": m["name"],
        "reward": REWARDS[i],
        "shows": {"cargo": m["trailer"], "kind": m["kind"]},
        "spots": spots,
        "routes": {"drive": m["route"]},
        "triggers": triggers,
    }


def main():
    m = []
    wf = water_fail
    # 0: the first haul: the trailer, a fuel stop, a toll on the ring, the finish.
    m.append(haul(0, ((-150, -600), (-150, -450)), [(-150, -300), (150, -300), (150, -450)],
                  ((0, -450), (150, -450)), [(450, -450), (700, -450), (700, 150), (450, 150)],
                  ["fuel east", "toll east"], 40, "container_red", [wf()]))
    m.append(haul(1, ((-150, -150), (0, -150)), [(150, -150)], ((150, 0), (150, -150)),
                  [(150, -300), (150, -450), (-150, -450)], ["police south"], 40, "fuel_tank",
                  [wf()]))
    m.append(haul(2, ((-450, 300), (-450, 450)), [(-450, 600), (-150, 600), (-150, 450)],
                  ((-300, 450), (-150, 450)), [(-150, 600), (0, 600), (300, 600)],
                  ["depot gate"], 50, "crates", [wf()]))
    m.append(haul(3, ((450, -150), (450, 0)), [], ((300, 0), (450, 0)),
                  [(600, 0), (600, 300), (300, 300)], [], 40, "logs",
                  [weight("massDec", [600, 120], 0.0), weight("massInc", [450, 300], 270.0),
                   wf()]))
    m.append(haul(4, ((450, -150), (600, -150)), [], ((600, -300), (600, -150)),
                  [(600, 0), (700, 0), (700, 150), (700, 300), (450, 300)], ["toll east"], 40,
                  "boat", [collider_pair([525, 300], 270.0, [600, 340]), wf()]))
    m.append(haul(5, ((-450, 0), (-300, 0)), [], ((-300, -150), (-300, 0)),
                  [(-300, 150), (-450, 150), (-600, 150)], ["fuel west"], 40, "container_red",
                  [wf(), ramp_fail()]))
    # 6: a toll, over the rail twice (the train's crossings) past the station stop, a police stop.
    m.append(haul(6, ((600, -450), (600, -600)), [], ((450, -600), (600, -600)),
                  [(700, -600), (700, 450), (150, 450), (150, -300)],
                  ["toll east", "police south"], 40, "fuel_tank", [wf()]))
    m.append(haul(7, ((-450, 600), (-450, 450)), [], ((-600, 450), (-450, 450)),
                  [(-300, 450), (-300, 300), (-300, 150)], [], 40, "steel_coils",
                  [weight("massInc", [-300, 400], 180.0), wf()]))
    m.append(haul(8, ((600, 450), (600, 300)), [], ((450, 300), (600, 300)),
                  [(700, 300), (700, -150), (600, -150)], [], 40, "pipes", [wf(), ramp_fail()]))
    m.append(haul(9, ((-300, 450), (-150, 450)), [(-150, 600)], ((-300, 600), (-150, 600)),
                  [(0, 600), (150, 600), (150, 450)], ["depot gate"], 40, "hay_bales", [wf()]))
    m.append(haul(10, ((-300, -600), (-300, -450)), [], ((-450, -450), (-300, -450)),
                  [(-300, -300), (-300, -150), (-300, 0), (-300, 150)], ["fuel west"], 40,
                  "container_red", [wf()]))
    m.append(haul(11, ((450, 150), (450, 300)), [], ((300, 300), (450, 300)),
                  [(700, 300), (700, 0), (450, 0)], ["toll east"], 40, "concrete_blocks", [wf()]))
    m.append(haul(12, ((-300, 450), (-150, 450)), [], ((-150, 300), (-150, 450)),
                  [(-150, 600), (150, 600), (150, -300), (0, -300)],
                  ["depot gate", "police south"], 40, "digger", [wf()]))
    m.append(haul(13, ((150, 0), (0, 0)), [], ((0, -150), (0, 0)),
                  [(0, 150), (-300, 150), (-300, 0)], ["fuel west"], 40, "fuel_tank",
                  [collider_pair([-150, 150], 270.0, [-150, 225]), wf()]))
    m.append(haul(14, ((-300, -450), (-150, -450)), [(-150, -600)], ((-300, -600), (-150, -600)),
                  [(150, -600), (150, -150), (300, -150), (300, -450), (700, -450), (700, 150),
                   (600, 150)],
                  ["police south", "fuel east", "toll east"], 40, "container_red", [wf()]))
    m.append(haul(15, ((450, 600), (300, 600)), [(300, 450)], ((450, 450), (300, 450)),
                  [(150, 450), (150, 300), (0, 300)], [], 40, "logs", [wf()]))
    m.append(haul(16, ((-450, -300), (-600, -300)), [], ((-600, -150), (-600, -300)),
                  [(-600, -450), (-450, -450)], [], 40, "hay_bales", [wf()]))
    m.append(haul(17, ((150, 300), (300, 300)), [], ((300, 450), (300, 300)),
                  [(300, 150), (450, 150), (600, 150)], [], 40, "steel_coils", [wf()]))
    m.append(haul(18, ((150, 150), (0, 150)), [], ((0, 300), (0, 150)),
                  [(0, 0), (-300, 0), (-300, 150)], ["fuel west"], 40, "boat", [wf()]))
    m.append(haul(19, ((-450, 450), (-450, 600)), [], ((-600, 600), (-450, 600)),
                  [(-150, 600), (0, 600), (150, 600), (450, 600), (450, 450)], ["depot gate"],
                  40, "pipes", [wf(), ramp_fail()]))
    # Mission 8 runs past the road-closed barrier it takes away.
    m[8]["volumes"].append(volume("gostraight", [672, -150], 270.0))

    lots = MAP["parking_lots"]
    starts = [([-150, 0], [-150, -150]), ([150, -150], [150, 0]), ([-450, 300], [-450, 150]),
              ([450, -150], [450, 0]), ([0, 450], [0, 300]), ([-300, -450], [-150, -450]),
              ([300, 300], [300, 150]), ([-600, 150], [-450, 150]), ([600, -300], [450, -300]),
              ([0, -600], [0, -450])]
    for k in range(10):
        lot = lots[k % len(lots)]
        bay_index = k // len(lots)
        bay = lot["bays"][bay_index]
        legs = [lot["road"]]
        trailer_at = [bay["at"][0] + lot["side"][0] * 7.0, bay["at"][1] + lot["side"][1] * 7.0]
        m.append(parking(20 + k, starts[k], legs, bay, trailer_at))

    # Beside the trailers of the missions that show them, off the road.
    carts = [
        {"kind": "forklift", "at": [40, -462], "heading": 90},
        {"kind": "cargo_cart", "at": [490, -612], "heading": 90},
        {"kind": "barrels", "at": [490, 312], "heading": 0},
        {"kind": "roadworks", "at": [-260, 612], "heading": 90},
        {"kind": "cargo_cart", "at": [162, -40], "heading": 180},
        {"kind": "forklift", "at": [-612, -190], "heading": 0},
        {"kind": "roadworks", "at": [312, 410], "heading": 180},
        {"kind": "barrels", "at": [-260, 462], "heading": 90},
    ]
    maps = [{"at": [-150 + 60 * i, 720], "heading": 0} for i in range(11)]
    maps[10] = {"at": [-288, -300], "heading": 0}
    out = {
        "about": "The thirty city missions, in play order, on the city of city_map.json, in the "
                 "layout format of scenes/data/README.md; written by scripts/city_missions.py. "
                 "Missions 1-20 are hauls (the truck hitches its trailer at the attach volume, is "
                 "set on spots.start, and drives route 'drive' through its volumes to 'complete'); "
                 "21-30 are parking tasks ending on a 'parking' volume. The props are the extra "
                 "objects missions show (Cart 0-7) and the map signs (map 0-10), in that order.",
        "map": {"from": MAP["ground"]["from"], "to": MAP["ground"]["to"]},
        "props": [{"kind": c["kind"], "at": c["at"], "yaw": c["heading"]} for c in carts]
        + [{"kind": "map_sign", "at": s["at"], "yaw": s["heading"]} for s in maps],
        "levels": [layout_level(i, mission) for i, mission in enumerate(m)],
    }
    path_out = os.path.join(HERE, "..", "scenes", "data", "city_missions.json")
    with open(path_out, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

# Renders the pictures of the house ads from the game's own models and data, into the folder given
# after "--" (assets/ads/pictures): the runner gorilla and the hunter monkey in a pose of their
# clips, dressed in shop items (read from assets/items), the three arenas seen from their opening
# camera (read from assets/arenas), the banana and a pile of coins. Characters and props come out
# on a transparent background, arenas with their sky. Run headless:
#   blender --background --factory-startup --python tools/art/build_ad_pictures.py -- OUT
import json
import math
import os
import sys

import bpy
import numpy
from mathutils import Vector

# Debian's glTF importer still names numpy.bool, which newer numpy dropped.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else os.path.join(ROOT, "assets/ads/pictures")
MODELS = os.path.join(ROOT, "assets/models")
SAMPLES = 48


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = SAMPLES
    scene.cycles.use_denoising = False
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.view_settings.view_transform = "Standard"
    world = bpy.data.worlds.new("World")
    scene.world = world
    return scene


def world_colour(scene, rgb, strength=1.0):
    scene.world.use_nodes = True
    bg = scene.world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = (*rgb, 1)
    bg.inputs["Strength"].default_value = strength


def material(name, rgb, rough=0.6, metal=0.0):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*rgb, 1)
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    return m


def sun(direction, energy=3.0):
    data = bpy.data.lights.new("Sun", "SUN")
    data.energy = energy
    data.angle = math.radians(8)
    ob = bpy.data.objects.new("Sun", data)
    bpy.context.scene.collection.objects.link(ob)
    ob.rotation_euler = Vector(direction).to_track_quat("-Z", "Y").to_euler()


def camera(location, target, lens=50.0, ortho=None):
    data = bpy.data.cameras.new("Camera")
    data.lens = lens
    if ortho:
        data.type = "ORTHO"
        data.ortho_scale = ortho
    ob = bpy.data.objects.new("Camera", data)
    bpy.context.scene.collection.objects.link(ob)
    ob.location = location
    ob.rotation_euler = (Vector(target) - Vector(location)).to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.camera = ob
    return ob


def render(scene, name, size, transparent):
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent = transparent
    scene.render.filepath = os.path.join(OUT, name + ".png")
    bpy.ops.render.render(write_still=True)


def game_to_blender(v):
    """The game's axes (x right, y up, z forward) to Blender's (z up); the picture comes out mirrored,
    which no ad shows."""
    return Vector((v[0], v[2], v[1]))


def primitive(shape, size, location, rgb, rotation=(0, 0, 0)):
    if shape.lower() == "sphere":
        bpy.ops.mesh.primitive_uv_sphere_add(segments=32, ring_count=16, radius=0.5, location=location)
    elif shape.lower() == "cylinder":
        bpy.ops.mesh.primitive_cylinder_add(vertices=32, radius=0.5, depth=1, location=location)
    elif shape.lower() == "cone":
        bpy.ops.mesh.primitive_cone_add(vertices=32, radius1=0.5, depth=1, location=location)
    else:
        bpy.ops.mesh.primitive_cube_add(size=1, location=location)
    ob = bpy.context.active_object
    ob.scale = size
    ob.rotation_euler = rotation
    bpy.ops.object.shade_smooth()
    ob.data.materials.append(material(ob.name, rgb, rough=0.45))
    return ob


# ---------------------------------------------------------------------------------------------
# Characters

def character(model, clip, frame_fraction):
    bpy.ops.import_scene.gltf(filepath=os.path.join(MODELS, model + ".glb"))
    rig = next(o for o in bpy.context.scene.objects if o.type == "ARMATURE")
    # The importer names each clip after its rig and lays all of them on NLA tracks, which would
    # blend: only the chosen clip plays.
    action = next((a for a in bpy.data.actions if a.name.split("_")[0] == clip), None)
    if action:
        rig.animation_data_create()
        for track in rig.animation_data.nla_tracks:
            track.mute = True
        rig.animation_data.action = action
        start, end = action.frame_range
        bpy.context.scene.frame_set(int(start + (end - start) * frame_fraction))
    bpy.context.view_layer.update()
    return rig


def socket(rig, name):
    bone = rig.pose.bones[name]
    return rig.matrix_world @ bone.head


def dress(rig, category, item_name):
    """Puts on a shop item from assets/items: its parts in the socket's frame, the character
    facing -Y (its right is -X)."""
    with open(os.path.join(ROOT, "assets/items", category + ".json")) as f:
        doc = json.load(f)
    item = next(i for i in doc["items"] if i["name"] == item_name)
    at = socket(rig, "socket." + doc["attach"])
    for part in item.get("parts", []):
        p = part["position"]
        s = part["size"]
        offset = Vector((-p[0], -p[2], p[1]))
        primitive(part["shape"], (s[0], s[2], s[1]), at + offset, part["color"])


def bounds(objects):
    lo = Vector((1e9, 1e9, 1e9))
    hi = Vector((-1e9, -1e9, -1e9))
    depsgraph = bpy.context.evaluated_depsgraph_get()
    for ob in objects:
        if ob.type != "MESH":
            continue
        ev = ob.evaluated_get(depsgraph)
        mesh = ev.to_mesh()
        for v in mesh.vertices:
            w = ev.matrix_world @ v.co
            lo = Vector(map(min, lo, w))
            hi = Vector(map(max, hi, w))
        ev.to_mesh_clear()
    return lo, hi


def portrait(name, model, clip, fraction, items=(), props=(), turn=25.0, size=(512, 512)):
    scene = reset()
    world_colour(scene, (0.8, 0.85, 0.9), 0.6)
    rig = character(model, clip, fraction)
    for category, item in items:
        dress(rig, category, item)
    for fn in props:
        fn(rig)
    lo, hi = bounds(scene.objects)
    centre = (lo + hi) / 2
    height = max(hi.z - lo.z, (hi.x - lo.x) * size[1] / size[0])
    a = math.radians(turn)
    eye = centre + Vector((math.sin(a), -math.cos(a), 0.18)).normalized() * 10
    camera(eye, centre, ortho=height * 1.12)
    sun((-0.4, 0.6, -0.7), 3.5)
    render(scene, name, size, transparent=True)


def held_banana(rig):
    bpy.ops.import_scene.gltf(filepath=os.path.join(MODELS, "props.glb"))
    for ob in list(bpy.context.scene.objects):
        if ob.name.startswith("Marker"):
            bpy.data.objects.remove(ob)
    banana = bpy.context.scene.objects.get("Banana")
    if banana:
        hand = socket(rig, "hand.R")
        banana.location = hand + Vector((0, -0.1, 0.05))
        banana.scale = (1.6, 1.6, 1.6)


def coin_pile(rig=None):
    gold = (1.0, 0.78, 0.2)
    spots = [(0, 0, 0), (0.5, 0.1, 0), (-0.45, 0.15, 0), (0.1, -0.4, 0), (0.05, 0.05, 0.12), (0.45, 0.1, 0.12),
             (-0.4, 0.1, 0.12), (0.08, 0.02, 0.24), (0.3, -0.3, 0.0), (-0.25, -0.35, 0.0)]
    for i, (x, y, z) in enumerate(spots):
        ob = primitive("cylinder", (0.42, 0.42, 0.1), (x, y, z + 0.05), gold, rotation=(0.15 * (i % 3), 0.1 * (i % 2), 0))
        ob.data.materials[0] = material("Gold", gold, rough=0.25, metal=1.0)


def coins(name):
    scene = reset()
    world_colour(scene, (0.9, 0.85, 0.7), 0.8)
    coin_pile()
    camera((0, -3.2, 2.4), (0, 0, 0.1), ortho=1.9)
    sun((-0.3, 0.5, -0.8), 4)
    render(scene, name, (512, 512), transparent=True)


def banana(name):
    scene = reset()
    world_colour(scene, (0.9, 0.9, 0.8), 0.8)
    bpy.ops.import_scene.gltf(filepath=os.path.join(MODELS, "props.glb"))
    for ob in list(scene.objects):
        if ob.name.startswith("Marker"):
            bpy.data.objects.remove(ob)
    lo, hi = bounds(scene.objects)
    centre = (lo + hi) / 2
    extent = max(hi - lo)
    camera(centre + Vector((0.4, -1, 0.5)).normalized() * 10, centre, ortho=extent * 1.3)
    sun((-0.3, 0.5, -0.8), 4)
    render(scene, name, (512, 512), transparent=True)


# ---------------------------------------------------------------------------------------------
# Arenas

def wedge(size, rgb):
    h = [s / 2 for s in size]
    verts_game = [(-h[0], -h[1], -h[2]), (h[0], -h[1], -h[2]), (h[0], -h[1], h[2]), (-h[0], -h[1], h[2]),
                  (-h[0], h[1], h[2]), (h[0], h[1], h[2])]
    faces = [(0, 2, 1), (0, 3, 2), (3, 2, 5), (3, 5, 4), (0, 4, 5), (0, 5, 1), (0, 3, 4), (1, 5, 2)]
    me = bpy.data.meshes.new("wedge")
    me.from_pydata([tuple(game_to_blender(v)) for v in verts_game], [], faces)
    me.update()
    ob = bpy.data.objects.new("wedge", me)
    bpy.context.scene.collection.objects.link(ob)
    ob.data.materials.append(material("wedge", rgb, rough=0.9))
    return ob


def arena(index):
    with open(os.path.join(ROOT, "assets/arenas", "Environment_%d.json" % index)) as f:
        doc = json.load(f)
    scene = reset()
    palette = doc["palette"]
    world_colour(scene, palette["sky"], 0.6)
    colours = {"ground": palette["ground"], "climbable": palette["wall"],
               "obstacle": [c * 0.8 for c in palette["wall"]]}
    for piece in doc["geometry"]:
        rgb = colours.get(piece["layer"], palette["wall"])
        size = piece["size"]
        if piece["shape"] == "wedge":
            ob = wedge(size, rgb)
            ob.location = game_to_blender(piece["position"])
        else:
            ob = primitive("box", (size[0], size[2], size[1]), game_to_blender(piece["position"]), rgb)
            ob.data.materials[0] = material("piece", rgb, rough=0.9)
        r = piece.get("rotation", [0, 0, 0])
        ob.rotation_euler = (math.radians(-r[0]), math.radians(-r[2]), math.radians(-r[1]))
    for b in doc["bananas"]:
        primitive("sphere", (0.7, 0.7, 1.0), game_to_blender(b["position"]), (1.0, 0.85, 0.15))
        zone = b["dropZone"]
        z = zone["size"]
        primitive("box", (z[0], z[2], 0.15), game_to_blender(zone["position"]), (0.3, 0.8, 1.0))
    shot = doc["cameraPath"][0]
    camera(game_to_blender(shot["position"]), game_to_blender(shot["lookAt"]), lens=28)
    light = doc.get("lightDirection", [0, -1, 0])
    sun(game_to_blender(light) if len(light) == 3 else (-0.4, 0.5, -0.8), 2.2)
    render(scene, "arena_%d" % index, (768, 432), transparent=False)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    portrait("gorilla_run", "gorilla", "Carry", 0.3, props=[held_banana], turn=35)
    portrait("gorilla_cheer", "gorilla", "Cheer", 0.5, items=[("Hat", "Crown"), ("Glasses", "Star Frames")])
    portrait("monkey_run", "monkey", "Run", 0.25, turn=40)
    portrait("monkey_cheer", "monkey", "Cheer", 0.5)
    portrait("monkey_dressed", "monkey", "Idle", 0.2, items=[("Hat", "Top Hat"), ("Glasses", "Shades")], turn=20)
    for i in range(3):
        arena(i)
    banana("banana")
    coins("coins")

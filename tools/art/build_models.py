# Builds the game's models from code and writes them as glTF binaries to the folder given after
# "--": the runner gorilla and the hunter monkey (skin-modifier bodies over a stick skeleton,
# subdivided and smooth-shaded, with an armature and their animation clips), the banana and the
# side markers. Run headless: blender --background --python tools/art/build_models.py -- OUT
import math
import os
import sys

import bmesh
import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

OUT = sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else "assets/models"
FPS = 30

# Blender axes: +X the character's left, -Y its front, +Z up. The exporter turns them into glTF's.


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS


def material(name, rgb, rough=0.85):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*rgb, 1)
    bsdf.inputs["Roughness"].default_value = rough
    return m


def skin_mesh(nodes, edges, levels=1):
    """A skin-modifier body: nodes are (position, (radius x, radius y)); returns a bmesh."""
    me = bpy.data.meshes.new("skin")
    me.from_pydata([p for p, _ in nodes], edges, [])
    ob = bpy.data.objects.new("skin", me)
    bpy.context.scene.collection.objects.link(ob)
    ob.modifiers.new("skin", "SKIN")
    for i, (_, r) in enumerate(nodes):
        me.skin_vertices[0].data[i].radius = r
    me.skin_vertices[0].data[0].use_root = True
    sub = ob.modifiers.new("sub", "SUBSURF")
    sub.levels = levels
    ev = ob.evaluated_get(bpy.context.evaluated_depsgraph_get())
    baked = bpy.data.meshes.new_from_object(ev)
    bm = bmesh.new()
    bm.from_mesh(baked)
    bpy.data.objects.remove(ob)
    return bm


class Builder:
    """Collects parts into one bmesh; each part has a material and, optionally, one rigid bone."""

    def __init__(self):
        self.bm = bmesh.new()
        self.materials = []
        self.rigid = {}  # vertex index -> bone

    def _material_index(self, mat):
        if mat not in self.materials:
            self.materials.append(mat)
        return self.materials.index(mat)

    def _tag(self, first_vert, first_face, mat, bone):
        self.bm.verts.ensure_lookup_table()
        self.bm.faces.ensure_lookup_table()
        idx = self._material_index(mat)
        for f in self.bm.faces[first_face:]:
            f.material_index = idx
            f.smooth = True
        if bone:
            for v in self.bm.verts[first_vert:]:
                self.rigid[v.index] = bone

    def add_bmesh(self, part, mat, bone=None):
        fv, ff = len(self.bm.verts), len(self.bm.faces)
        me = bpy.data.meshes.new("part")
        part.to_mesh(me)
        self.bm.from_mesh(me)
        bpy.data.meshes.remove(me)
        self._tag(fv, ff, mat, bone)

    def wrap_uvs(self):
        """Wraps texture space once around the body and up its height, for the skin patterns."""
        uv = self.bm.loops.layers.uv.verify()
        for f in self.bm.faces:
            for loop in f.loops:
                x, y, z = loop.vert.co
                loop[uv].uv = (math.atan2(x, -y) / (2 * math.pi) + 0.5, z / 1.6)

    def flat(self):
        for f in self.bm.faces:
            f.smooth = False

    def sphere(self, centre, radius, scale, mat, bone, rot=(0, 0, 0), segs=(12, 8)):
        fv, ff = len(self.bm.verts), len(self.bm.faces)
        m = (Matrix.Translation(Vector(centre)) @ Euler([math.radians(a) for a in rot]).to_matrix().to_4x4()
             @ Matrix.Diagonal((*scale, 1)))
        bmesh.ops.create_uvsphere(self.bm, u_segments=segs[0], v_segments=segs[1], radius=radius, matrix=m)
        self._tag(fv, ff, mat, bone)


def seg_distance(p, a, b):
    ab = b - a
    t = max(0.0, min(1.0, (p - a).dot(ab) / max(ab.dot(ab), 1e-9)))
    return (p - (a + ab * t)).length


def build_character(name, bones, skin_nodes, skin_edges, details, clips, deform_skip=("root",)):
    """bones: [(name, head, tail, parent)]; details(builder); clips: {name: (frames, loop, fn)}."""
    arm_data = bpy.data.armatures.new(name + "Rig")
    arm = bpy.data.objects.new(name + "Rig", arm_data)
    bpy.context.scene.collection.objects.link(arm)
    bpy.context.view_layer.objects.active = arm
    bpy.ops.object.mode_set(mode="EDIT")
    for bname, head, tail, parent in bones:
        eb = arm_data.edit_bones.new(bname)
        eb.head, eb.tail = Vector(head), Vector(tail)
        eb.roll = 0
        if parent:
            eb.parent = arm_data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")

    b = Builder()
    b.add_bmesh(skin_mesh(skin_nodes, skin_edges), details["fur"])
    details["parts"](b)

    b.wrap_uvs()
    me = bpy.data.meshes.new(name)
    b.bm.to_mesh(me)
    body = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(body)
    for m in b.materials:
        me.materials.append(m)
    deform = [bb for bb in bones if bb[0] not in deform_skip and not bb[0].startswith("socket.")]
    groups = {bb[0]: body.vertex_groups.new(name=bb[0]) for bb in deform}
    segs = [(bb[0], Vector(bb[1]), Vector(bb[2])) for bb in deform]
    for v in me.vertices:
        if v.index in b.rigid:
            groups[b.rigid[v.index]].add([v.index], 1.0, "REPLACE")
            continue
        d = sorted((seg_distance(v.co, h, t), n) for n, h, t in segs)
        near = [(dist, n) for dist, n in d[:3] if dist < d[0][0] * 1.35 + 0.01]
        ws = [(1.0 / (dist + 0.02) ** 6, n) for dist, n in near]
        total = sum(w for w, _ in ws)
        for w, n in ws:
            groups[n].add([v.index], w / total, "REPLACE")
    body.parent = arm
    body.modifiers.new("rig", "ARMATURE").object = arm

    make_clips(arm, clips)
    path = os.path.join(OUT, name.lower() + ".glb")
    export(path)


def to_local(pb, euler_deg):
    """An armature-space rotation about the bone's head as the bone's own pose rotation."""
    rest = pb.bone.matrix_local.to_quaternion()
    q = Euler([math.radians(a) for a in euler_deg]).to_quaternion()
    return rest.inverted() @ q @ rest


def offset_local(pb, offset):
    rest = pb.bone.matrix_local.to_quaternion()
    return rest.inverted() @ Vector(offset)


def make_clips(arm, clips):
    arm.animation_data_create()
    for clip, (frames, loop, fn) in clips.items():
        action = bpy.data.actions.new(clip)
        arm.animation_data.action = action
        keys = frames if frames <= 24 else frames // 2
        for pb in arm.pose.bones:
            pb.rotation_mode = "QUATERNION"
        for k in range(keys + 1):
            p = k / keys
            frame = p * frames
            pose = fn(p)
            for pb in arm.pose.bones:
                if pb.name not in pose:
                    continue
                v = pose[pb.name]
                rot, loc = (v[0], v[1]) if isinstance(v[0], (tuple, list)) else (v, None)
                pb.rotation_quaternion = to_local(pb, rot)
                pb.keyframe_insert("rotation_quaternion", frame=frame)
                if loc is not None:
                    pb.location = offset_local(pb, loc)
                    pb.keyframe_insert("location", frame=frame)
        for fc in action.fcurves:
            for kp in fc.keyframe_points:
                kp.interpolation = "LINEAR"
        action.use_fake_user = True
    arm.animation_data.action = None
    for pb in arm.pose.bones:
        pb.rotation_quaternion = Quaternion()
        pb.location = Vector()


def export(path):
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_yup=True, export_apply=False,
        export_texcoords=True, export_normals=True, export_colors=False, export_materials="EXPORT",
        export_skins=True, export_animations=True, export_force_sampling=False,
        export_nla_strips=True, export_anim_single_armature=True, export_def_bones=False,
        export_optimize_animation_size=True, export_extras=False, export_current_frame=False)


def static_model(name, parts):
    """Meshes without a skeleton: parts(builder) per named node."""
    reset()
    for node, fn in parts.items():
        b = Builder()
        fn(b)
        me = bpy.data.meshes.new(node)
        b.bm.to_mesh(me)
        for m in b.materials:
            me.materials.append(m)
        bpy.context.scene.collection.objects.link(bpy.data.objects.new(node, me))
    export(os.path.join(OUT, name + ".glb"))


# ---------------------------------------------------------------------------------------------
# Clips. Rotations are armature-space Euler degrees about each bone's head: +X swings a hanging
# limb back and leans the spine forward; -X swings a limb forward.

def sin(p, n=1, phase=0.0):
    return math.sin(2 * math.pi * (n * p + phase))


def cos(p, n=1, phase=0.0):
    return math.cos(2 * math.pi * (n * p + phase))


def sagittal(v):
    """A Blender offset as (forward, down)."""
    return -v[1], -v[2]


def chain(head, mid, end):
    return [Vector(head), Vector(mid), Vector(end)]


def reach(limb, target, knee_forward):
    """X rotations of the two bones of `limb` (hip, knee, ankle points) that put its end at
    `target` (forward, down from its root), in a plane: a knee bends forward, an elbow back."""
    root, mid, end = limb
    l1, l2 = (mid - root).length, (end - mid).length
    a1r = math.atan2(*sagittal(mid - root))
    a2r = math.atan2(*sagittal(end - mid))
    f, d = target
    dist = min(math.hypot(f, d), (l1 + l2) * 0.999)
    phi = math.atan2(f, d)
    alpha = math.acos(max(-1.0, min(1.0, (l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist))))
    beta = math.acos(max(-1.0, min(1.0, (l2 * l2 + dist * dist - l1 * l1) / (2 * l2 * dist))))
    a1, a2 = (phi + alpha, phi - beta) if knee_forward else (phi - alpha, phi + beta)
    upper = -math.degrees(a1 - a1r)
    return upper, -math.degrees(a2 - a2r) - upper


def step(p, phase, duty, stride, lift):
    """Where a foot is along its cycle: planted for `duty` of it, sliding back under the body at
    an even rate (so it stays still on the ground while the body moves on), then lifted and
    swung forward. Returns (forward offset, lift, swing progress or None while planted)."""
    q = (p + phase) % 1.0
    if q < duty:
        return stride - 2 * stride * q / duty, 0.0, None
    s = (q - duty) / (1 - duty)
    return -stride + 2 * stride * (0.5 - 0.5 * math.cos(math.pi * s)), lift * math.sin(math.pi * s), s


def planted_limbs(p, limbs, duty, stride, lift, drop):
    """Poses (upper, lower, end bone names) -> X rotations for every limb in `limbs`:
    [(names, points, phase, knee_forward)], the limb roots `drop` lower than at rest."""
    out = {}
    for (upper, lower, tip), points, phase, knee_forward in limbs:
        f0, d0 = sagittal(points[2] - points[0])
        f, up, s = step(p, phase, duty, stride, lift)
        ux, lx = reach(points, (f0 + f, d0 + drop - up), knee_forward)
        toe = 0.0 if s is None else 25 * math.sin(math.pi * s)
        out[upper], out[lower], out[tip] = (ux, 0, 0), (lx, 0, 0), (-(ux + lx) + toe, 0, 0)
    return out


def abduct(x, y):
    """The Y rotation that swings the left arm `y` degrees out to the side once `x` has raised it:
    the same turn about Y carries a hanging arm outwards but a raised one inwards, across the head."""
    return -y * math.cos(math.radians(x))


def arms_fixed(x, y, fore):
    return {"upper_arm.L": (x, abduct(x, y), 0), "upper_arm.R": (x, -abduct(x, y), 0),
            "forearm.L": (fore, 0, 0), "forearm.R": (fore, 0, 0)}


def locomotion(duty, stride, lift, crouch, bob, lean, arm_swing, arm_bend, spread, quad):
    """A walk or a run for the rig `spec`: the feet (and a gorilla's knuckles) planted by `reach`
    so they do not slide; the hips `crouch` lower with a `bob` twice a cycle."""
    def make(spec):
        legs = [(("thigh" + side, "shin" + side, "foot" + side), points, phase, True)
                for side, points, phase in limb_points(spec["leg"], 0.0)]
        arms = [(("upper_arm" + side, "forearm" + side, "hand" + side), points, phase, False)
                for side, points, phase in limb_points(spec["arm"], 0.5)]

        def fn(p):
            drop = crouch - bob * 0.5 + bob * 0.5 * cos(p, 2)
            pose = planted_limbs(p, legs, duty, stride, lift, drop)
            if quad:  # knuckles: each arm steps with the opposite leg, as front legs
                pose.update(planted_limbs(p, arms, duty, stride, lift * 0.6, drop))
            else:
                for (upper, lower, _), _, phase, _ in arms:
                    sgn = -1 if upper.endswith(".L") else 1
                    pose[upper] = (-arm_swing * sin(p, 1, phase + 0.25), sgn * spread, 0)
                    pose[lower] = (-arm_bend, 0, 0)
            # No yaw on the hips: it would swing the planted feet about under the body.
            pose["hips"] = ((0, 0, 0), (0, 0, drop))
            pose["spine"] = (lean, 0, 0 if quad else -4 * sin(p))
            pose["chest"] = (0, 0, 0 if quad else -5 * sin(p))
            pose["head"] = (-lean * 0.7, 0, 3 * sin(p))
            pose.update(tail(p, 10))
            return pose
        return fn
    return make


def limb_points(joints, phase):
    """The left and right chains of a limb spec as points, with the right half a cycle later."""
    out = []
    for side, sgn, ph in ((".L", 1, phase), (".R", -1, phase + 0.5)):
        pts = [Vector((h[0] * sgn, h[1], h[2])) for _, h, _ in joints]
        out.append((side, pts, ph))
    return out


def tail(p, sway, n=1):
    return {"tail.1": (0, 0, sway * sin(p, n)), "tail.2": (0, 0, sway * sin(p, n, 0.12)),
            "tail.3": (-5, 0, sway * 1.3 * sin(p, n, 0.25))}


def idle(quad):
    def fn(p):
        pose = {"chest": (2 * sin(p), 0, 0), "head": (-2 * sin(p), 0, 6 * sin(p, 1, 0.25)),
                "hips": ((0, 0, 0), (0, 0, -0.01 + 0.01 * cos(p)))}
        pose.update(arms_fixed(0, 4 if not quad else 0, -8 - 3 * sin(p)))
        pose.update(tail(p, 12))
        return pose
    return fn


def jump(p):
    crouch = math.sin(math.pi * min(1.0, p / 0.5))
    up = max(0.0, (p - 0.35) / 0.65)
    pose = {"thigh.L": (-45 * crouch - 20 * up, 0, 0), "thigh.R": (-45 * crouch - 20 * up, 0, 0),
            "shin.L": (70 * crouch + 20 * up, 0, 0), "shin.R": (70 * crouch + 20 * up, 0, 0),
            "spine": (20 * crouch, 0, 0), "hips": ((0, 0, 0), (0, 0, -0.12 * crouch))}
    pose.update(arms_fixed(-40 - 100 * up, 12 + 30 * up, -20))
    return pose


def fall(p):
    pose = {"thigh.L": (-25 + 8 * sin(p), 0, 0), "thigh.R": (-15 - 8 * sin(p), 0, 0),
            "shin.L": (40, 0, 0), "shin.R": (30, 0, 0), "spine": (-5, 0, 0), "head": (-10, 0, 0)}
    for side, sgn, ph in ((".L", -1, 0.0), (".R", 1, 0.5)):
        x = -140 + 15 * sin(p, 1, ph)
        pose["upper_arm" + side] = (x, -sgn * abduct(x, 35 + 10 * sin(p, 2, ph)), 0)
        pose["forearm" + side] = (-20, 0, 0)
    pose.update(tail(p, 25, 2))
    return pose


def land(p):
    c = math.sin(math.pi * p) * (1 - p * 0.3)
    pose = {"thigh.L": (-50 * c, 0, 0), "thigh.R": (-50 * c, 0, 0),
            "shin.L": (80 * c, 0, 0), "shin.R": (80 * c, 0, 0), "foot.L": (-30 * c, 0, 0),
            "foot.R": (-30 * c, 0, 0), "spine": (25 * c, 0, 0), "hips": ((0, 0, 0), (0, 0, -0.2 * c))}
    pose.update(arms_fixed(-30 * c, 30 * c, -20 * c))
    return pose


def hang(p):
    pose = arms_fixed(-160, 10, -20)
    pose.update({"thigh.L": (-20 + 10 * sin(p), 0, 0), "thigh.R": (-20 - 10 * sin(p), 0, 0),
                 "shin.L": (35, 0, 0), "shin.R": (35, 0, 0), "head": (-15, 0, 0)})
    pose.update(tail(p, 20))
    return pose


def carry(p):
    # Both hands in front of the chest, a banana's length apart, holding it; only the arms, so it
    # plays over whatever the legs do, bobbing a little with the steps.
    pose = arms_fixed(-48 + 5 * sin(p, 2), 14, -62)
    pose["chest"] = (-4, 0, 0)
    return pose


def caught(p):
    s = math.sin(math.pi * p)
    pose = {"spine": (-25 * s, 0, 40 * sin(p, 2)), "head": (-30 * s, 0, 0),
            "thigh.L": (-50 * s, 0, 0), "thigh.R": (30 * s, 0, 0), "shin.L": (60 * s, 0, 0),
            "shin.R": (40 * s, 0, 0), "hips": ((0, 0, 360 * p), (0, 0, 0.25 * s))}
    for side, sgn, ph in ((".L", -1, 0.0), (".R", 1, 0.5)):
        x = -150 * s + 20 * sin(p, 3, ph)
        pose["upper_arm" + side] = (x, -sgn * abduct(x, 50 * s), 0)
        pose["forearm" + side] = (-30 * s, 0, 0)
    return pose


def released(p):
    s = math.sin(math.pi * p)
    pose = {"hips": ((0, 0, 0), (0, 0, 0.35 * s)), "thigh.L": (-40 * s, 0, 0), "thigh.R": (-40 * s, 0, 0),
            "shin.L": (70 * s, 0, 0), "shin.R": (70 * s, 0, 0), "spine": (-10 * s, 0, 0)}
    pose.update(arms_fixed(-90 * s, 80 * s, -10 * s))
    return pose


def cheer(p):
    b = 0.5 - 0.5 * cos(p, 2)
    pose = {"hips": ((0, 0, 0), (0, 0, 0.12 * b)), "thigh.L": (-20 * b, 0, 0), "thigh.R": (-20 * b, 0, 0),
            "shin.L": (35 * b, 0, 0), "shin.R": (35 * b, 0, 0), "spine": (-8, 0, 0), "head": (-15, 0, 0)}
    # Both arms up in a wide V, pumping.
    for side, sgn, ph in ((".L", -1, 0.0), (".R", 1, 0.0)):
        x = -150 + 12 * sin(p, 2, ph)
        pose["upper_arm" + side] = (x, -sgn * abduct(x, 38), 0)
        pose["forearm" + side] = (-25 * b, 0, 0)
    pose.update(tail(p, 30, 2))
    return pose


def slump(p):
    pose = {"spine": (28 + 2 * sin(p), 0, 0), "chest": (10, 0, 0), "head": (40 + 3 * sin(p), 0, 0),
            "hips": ((0, 0, 0), (0, 0, -0.05)), "thigh.L": (-10, 0, 0), "thigh.R": (-10, 0, 0),
            "shin.L": (20, 0, 0), "shin.R": (20, 0, 0)}
    pose.update(arms_fixed(-12, 8, -5))
    pose.update({"tail.1": (30, 0, 0), "tail.2": (30, 0, 0), "tail.3": (20, 0, 0)})
    return pose


def clips_for(quad, walk, run, walk_frames):
    # walk and run take the rig they are made for
    # frames, loops, pose function
    return {
        "Idle": (60, True, idle(quad)),
        "Walk": (walk_frames, True, walk),
        "Run": (16, True, run),
        "Jump": (12, False, jump),
        "Fall": (18, True, fall),
        "Land": (9, False, land),
        "Hang": (30, True, hang),
        "Carry": (30, True, carry),
        "Caught": (24, False, caught),
        "Released": (18, False, released),
        "Cheer": (30, True, cheer),
        "Slump": (60, True, slump),
    }


# ---------------------------------------------------------------------------------------------
# The hunter monkey: upright, long arms, a curled tail.

def mirror(nodes):
    return [((-x, y, z), r) for (x, y, z), r in nodes]


def limb_bones(prefix_joints, parent):
    out = []
    for side, sgn in ((".L", 1), (".R", -1)):
        prev = parent
        for name, head, tail in prefix_joints:
            h = (head[0] * sgn, head[1], head[2])
            t = (tail[0] * sgn, tail[1], tail[2])
            out.append((name + side, h, t, prev))
            prev = name + side
    return out


def side_nodes(chain, start_index, attach):
    """Skin nodes for a limb on both sides; returns nodes and edges (indices from start_index)."""
    nodes, edges = [], []
    i = start_index
    for sgn in (1, -1):
        prev = attach
        for (x, y, z), r in chain:
            nodes.append(((x * sgn, y, z), r))
            edges.append((prev, i))
            prev = i
            i += 1
    return nodes, edges


def character(name, spec, fur_rgb, face_rgb, brow_rgb, quad):
    reset()
    bones = [("root", (0, 0, 0), (0, 0, 0.2), None)]
    bones += [(n, h, t, p) for n, h, t, p in spec["trunk"]]
    bones += limb_bones(spec["arm"], "chest")
    bones += limb_bones(spec["leg"], "hips")
    if spec.get("tail"):
        bones += spec["tail"]
    # Sockets: where items sit. Each points along the +Y of its items' frame.
    bones += spec["sockets"]

    trunk_nodes = spec["trunk_nodes"]
    nodes = list(trunk_nodes)
    edges = [(i, i + 1) for i in range(len(trunk_nodes) - 1)]
    arm_nodes, arm_edges = side_nodes(spec["arm_nodes"], len(nodes), spec["shoulder_node"])
    nodes += arm_nodes
    edges += arm_edges
    leg_nodes, leg_edges = side_nodes(spec["leg_nodes"], len(nodes), 0)
    nodes += leg_nodes
    edges += leg_edges
    if spec.get("tail_nodes"):
        prev = 0
        for n in spec["tail_nodes"]:
            nodes.append(n)
            edges.append((prev, len(nodes) - 1))
            prev = len(nodes) - 1

    fur = material("Fur", fur_rgb)
    face = material("Face", face_rgb)
    eye = material("Eye", (0.95, 0.95, 0.92), 0.3)
    pupil = material("Pupil", (0.03, 0.03, 0.04), 0.2)
    brow = material("Brow", brow_rgb)

    def parts(b):
        spec["face"](b, fur, face, eye, pupil, brow)

    build_character(name, bones, nodes, edges, {"fur": fur, "parts": parts},
                    clips_for(quad, spec["walk"](spec), spec["run"](spec), spec["walk_frames"]))


def monkey_face(c, r):
    """A face around head centre c (x, y, z) of radius r."""
    def fn(b, fur, face, eye, pupil, brow):
        x, y, z = c
        b.sphere((x, y, z), r, (1.0, 0.95, 1.0), fur, "head", segs=(16, 10))
        b.sphere((x, y - r * 0.55, z + r * 0.05), r * 0.72, (1.05, 0.55, 0.95), face, "head")
        b.sphere((x, y - r * 0.85, z - r * 0.35), r * 0.5, (1.2, 0.85, 0.75), face, "head")
        b.sphere((x, y - r * 1.22, z - r * 0.3), r * 0.09, (1.3, 0.6, 0.8), pupil, "head", segs=(8, 6))
        b.sphere((x, y - r * 1.08, z - r * 0.58), r * 0.22, (1.6, 0.4, 0.35), pupil, "head", segs=(8, 6))
        for sgn in (1, -1):
            ex = x + sgn * r * 0.32
            b.sphere((ex, y - r * 0.86, z + r * 0.2), r * 0.2, (1, 0.8, 1.1), eye, "head", segs=(10, 8))
            b.sphere((ex, y - r * 1.03, z + r * 0.2), r * 0.11, (1, 0.6, 1), pupil, "head", segs=(8, 6))
            b.sphere((ex, y - r * 0.9, z + r * 0.48), r * 0.24, (1.3, 0.45, 0.3), brow, "head",
                     rot=(0, sgn * 12, 0), segs=(8, 6))
            b.sphere((x + sgn * r * 1.0, y, z + r * 0.1), r * 0.36, (0.45, 1, 1), face, "head", segs=(10, 8))
        return b
    return fn


MONKEY = {
    "trunk": [("hips", (0, 0, 0.74), (0, 0, 0.93), "root"),
              ("spine", (0, 0, 0.93), (0, 0, 1.13), "hips"),
              ("chest", (0, 0, 1.13), (0, 0, 1.24), "spine"),
              ("head", (0, 0, 1.24), (0, 0, 1.62), "chest")],
    "arm": [("upper_arm", (0.19, 0, 1.17), (0.29, 0.02, 0.8)),
            ("forearm", (0.29, 0.02, 0.8), (0.35, -0.03, 0.42)),
            ("hand", (0.35, -0.03, 0.42), (0.37, -0.06, 0.26))],
    "leg": [("thigh", (0.11, 0, 0.76), (0.13, -0.03, 0.42)),
            ("shin", (0.13, -0.03, 0.42), (0.13, 0.02, 0.08)),
            ("foot", (0.13, 0.02, 0.08), (0.13, -0.13, 0.03))],
    # The tail curls up to one side, so that it reads from behind as well.
    "tail": [("tail.1", (0, 0.14, 0.8), (0.05, 0.36, 0.7), "hips"),
             ("tail.2", (0.05, 0.36, 0.7), (0.13, 0.55, 0.84), "tail.1"),
             ("tail.3", (0.13, 0.55, 0.84), (0.18, 0.58, 1.08), "tail.2")],
    "trunk_nodes": [((0, 0, 0.8), (0.21, 0.18)), ((0, -0.02, 0.97), (0.24, 0.21)),
                    ((0, 0, 1.14), (0.23, 0.18)), ((0, 0, 1.27), (0.09, 0.09))],
    "shoulder_node": 2,
    "arm_nodes": [((0.19, 0, 1.17), (0.085, 0.085)), ((0.29, 0.02, 0.8), (0.068, 0.068)),
                  ((0.35, -0.03, 0.42), (0.055, 0.055)), ((0.37, -0.07, 0.27), (0.07, 0.05))],
    "leg_nodes": [((0.11, 0, 0.76), (0.1, 0.1)), ((0.13, -0.03, 0.42), (0.075, 0.075)),
                  ((0.13, 0.02, 0.08), (0.06, 0.06)), ((0.13, -0.14, 0.03), (0.07, 0.045))],
    "tail_nodes": [((0, 0.14, 0.8), (0.05, 0.05)), ((0.05, 0.36, 0.7), (0.045, 0.045)),
                   ((0.13, 0.55, 0.84), (0.04, 0.04)), ((0.18, 0.58, 1.08), (0.035, 0.035)),
                   ((0.16, 0.53, 1.2), (0.03, 0.03))],
    "face": monkey_face((0, -0.01, 1.4), 0.22),
    "sockets": [("socket.head", (0, -0.01, 1.4), (0, -0.01, 1.6), "head"),
                ("socket.eyes", (0, -0.24, 1.444), (0, -0.24, 1.644), "head"),
                ("socket.body", (0, 0, 0), (0, 0, 0.2), "spine")],
    # At its own rate the walk keeps the feet still at 1.9 units/s (2.2 at the hunters' scale),
    # the pace the monkeys walk at in a match.
    "walk": locomotion(duty=0.58, stride=0.26, lift=0.08, crouch=-0.08, bob=0.015, lean=6, arm_swing=22,
                       arm_bend=15, spread=6, quad=False),
    "walk_frames": 14,
    "run": locomotion(duty=0.22, stride=0.27, lift=0.16, crouch=-0.075, bob=0.03, lean=12, arm_swing=35,
                      arm_bend=55, spread=10, quad=False),
}


def gorilla_face(c, r):
    base = monkey_face(c, r)

    def fn(b, fur, face, eye, pupil, brow):
        base(b, fur, face, eye, pupil, brow)
        x, y, z = c
        # The heavy brow ridge and the crest read as a gorilla from afar.
        b.sphere((x, y - r * 0.85, z + r * 0.45), r * 0.6, (1.3, 0.35, 0.28), brow, "head")
        b.sphere((x, y + r * 0.1, z + r * 0.85), r * 0.5, (0.8, 1.2, 0.6), fur, "head")
        return b
    return fn


GORILLA = {
    "trunk": [("hips", (0, 0.06, 0.6), (0, -0.04, 0.8), "root"),
              ("spine", (0, -0.04, 0.8), (0, -0.18, 1.0), "hips"),
              ("chest", (0, -0.18, 1.0), (0, -0.26, 1.1), "spine"),
              ("head", (0, -0.26, 1.1), (0, -0.34, 1.46), "chest")],
    "arm": [("upper_arm", (0.3, -0.2, 1.03), (0.4, -0.3, 0.6)),
            ("forearm", (0.4, -0.3, 0.6), (0.42, -0.36, 0.17)),
            ("hand", (0.42, -0.36, 0.17), (0.42, -0.44, 0.03))],
    "leg": [("thigh", (0.16, 0.06, 0.6), (0.19, 0.0, 0.32)),
            ("shin", (0.19, 0.0, 0.32), (0.19, 0.05, 0.07)),
            ("foot", (0.19, 0.05, 0.07), (0.19, -0.1, 0.02))],
    "trunk_nodes": [((0, 0.05, 0.64), (0.24, 0.2)), ((0, -0.06, 0.84), (0.3, 0.26)),
                    ((0, -0.18, 1.02), (0.34, 0.25)), ((0, -0.26, 1.12), (0.12, 0.11))],
    "shoulder_node": 2,
    "arm_nodes": [((0.3, -0.2, 1.03), (0.12, 0.12)), ((0.4, -0.3, 0.6), (0.1, 0.1)),
                  ((0.42, -0.36, 0.17), (0.085, 0.085)), ((0.42, -0.44, 0.06), (0.1, 0.08))],
    "leg_nodes": [((0.16, 0.06, 0.6), (0.12, 0.12)), ((0.19, 0.0, 0.32), (0.1, 0.1)),
                  ((0.19, 0.05, 0.07), (0.08, 0.08)), ((0.19, -0.12, 0.03), (0.09, 0.05))],
    "face": gorilla_face((0, -0.36, 1.27), 0.2),
    # The body socket leans with the torso, behind it, so that clothes made for an upright torso
    # land on this one.
    "sockets": [("socket.head", (0, -0.36, 1.27), (0, -0.36, 1.47), "head"),
                ("socket.eyes", (0, -0.57, 1.31), (0, -0.57, 1.51), "head"),
                ("socket.body", (0, 0.34, 0.13), (0, 0.237, 0.301), "spine")],
    # The walk's own pace: 2.2 units/s, as the gorillas walk in a match.
    "walk": locomotion(duty=0.58, stride=0.25, lift=0.07, crouch=-0.07, bob=0.015, lean=0, arm_swing=0,
                       arm_bend=0, spread=0, quad=True),
    "walk_frames": 12,
    "run": locomotion(duty=0.25, stride=0.25, lift=0.12, crouch=-0.08, bob=0.025, lean=0, arm_swing=0,
                      arm_bend=0, spread=0, quad=True),
}


# ---------------------------------------------------------------------------------------------
# Props.

def banana(b):
    yellow = material("Banana", (1.0, 0.82, 0.12), 0.5)
    tip = material("BananaTip", (0.35, 0.22, 0.08))
    # A curved, tapered arc standing on its middle; the origin at its centre.
    pts = []
    for i in range(7):
        a = math.radians(-55 + i * 110 / 6)
        r = 0.075 * (1 - abs(i - 3) / 4.2) + 0.02
        pts.append(((math.sin(a) * 0.35, 0, 0.28 - math.cos(a) * 0.35), (r, r * 0.9)))
    b.add_bmesh(skin_mesh(pts, [(i, i + 1) for i in range(6)]), yellow)
    b.sphere(pts[0][0], 0.025, (1, 1, 1.4), tip, None, segs=(8, 6))
    b.sphere(pts[-1][0], 0.022, (1, 1, 1), tip, None, segs=(8, 6))


def marker_runner(b):
    # A diamond, seen from any side.
    m = material("MarkerRunner", (1.0, 0.85, 0.2), 0.4)
    b.sphere((0, 0, 0), 0.14, (1, 1, 1.5), m, None, segs=(4, 2))
    b.flat()


def marker_hunter(b):
    # A downward arrow.
    m = material("MarkerHunter", (0.95, 0.2, 0.15), 0.4)
    fv, ff = len(b.bm.verts), len(b.bm.faces)
    bmesh.ops.create_cone(b.bm, cap_ends=True, segments=3, radius1=0.18, radius2=0.0, depth=0.26,
                          matrix=Matrix.Rotation(math.pi, 4, "X"))
    b._tag(fv, ff, m, None)
    b.flat()


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    character("Gorilla", GORILLA, (0.1, 0.1, 0.11), (0.28, 0.25, 0.26), (0.04, 0.04, 0.05), quad=True)
    character("Monkey", MONKEY, (0.55, 0.34, 0.18), (0.93, 0.78, 0.62), (0.3, 0.18, 0.1), quad=False)
    static_model("props", {"Banana": banana, "MarkerRunner": marker_runner, "MarkerHunter": marker_hunter})

/*
 * Loads a .glb file in two stages: tinygltf parses the bytes from memory, then a reader walks the
 * parsed document and fills a model in the game's axes. The skeleton has to be read before meshes
 * and clips, because it sets up the tables that turn the file's joint and node numbers into the
 * model's own. Number data comes in through one bounds-checked function, and a failed check throws
 * a private exception that the entry point turns into an error message. The model is handed out
 * once the whole walk has succeeded, so a half-filled one never reaches the caller.
 */
#include "platform/models/GltfModel.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>

#include <glm/gtx/matrix_decompose.hpp>

namespace fs = std::filesystem;

namespace {

// Our models are self-contained: a reference to another file is refused, never followed.
tinygltf::FsCallbacks NoFiles() {
  // LoadGltfModel installs these before parsing. With TINYGLTF_NO_FS the library has no file
  // access of its own, so these callbacks are all it can use.
  tinygltf::FsCallbacks fs{};
  fs.FileExists = [](const std::string&, void*) { return false; };
  fs.ExpandFilePath = [](const std::string& p, void*) { return p; };
  fs.ReadWholeFile = [](std::vector<unsigned char>*, std::string* err, const std::string& p, void*) {
    if (err) *err = "refers to the outside file '" + p + "'";
    return false;
  };
  fs.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; };
  return fs;
}

// Thrown by ReadFloats and Reader to give up on the whole file. It does not derive from
// std::exception, so a handler must name it; LoadGltfModel does, and puts the file's name in front
// of `why`.
struct Refused {
  std::string why;
};

// Reads `accessor` as `components` numbers per element, converted to float (integers as they
// are, or scaled to 0..1 when normalized). Every offset is checked against the buffer.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, int components, std::size_t maxCount) {
  // glTF links are plain indices, and -1 stands for an absent one. ReadMesh relies on this: a
  // primitive without POSITION passes -1 and is refused here.
  if (index < 0 || static_cast<std::size_t>(index) >= m.accessors.size()) throw Refused{"an accessor is missing"};
  const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(index)];
  if (a.sparse.isSparse) throw Refused{"sparse accessors are not read"};
  if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != components)
    throw Refused{"accessor " + std::to_string(index) + " has the wrong type"};
  // The caller's cap bounds the count before it is multiplied into byte offsets below.
  if (a.count > maxCount) throw Refused{"accessor " + std::to_string(index) + " holds too many elements"};
  if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= m.bufferViews.size())
    throw Refused{"accessor " + std::to_string(index) + " has no buffer view"};
  const tinygltf::BufferView& v = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
  if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= m.buffers.size()) throw Refused{"a buffer is missing"};
  const std::vector<unsigned char>& data = m.buffers[static_cast<std::size_t>(v.buffer)].data;
  const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
  if (size <= 0) throw Refused{"accessor " + std::to_string(index) + " has an unknown component type"};
  const std::size_t element = static_cast<std::size_t>(size) * static_cast<std::size_t>(components);
  // A view without a byteStride is tightly packed, so elements follow each other directly: 12
  // bytes apart for three floats.
  const std::size_t stride = v.byteStride ? v.byteStride : element;
  const std::size_t start = v.byteOffset + a.byteOffset;
  // The last element needs only its own bytes, not a full stride. Four float triples interleaved
  // at stride 32 end at 3 * 32 + 12 = 108 bytes past the start. The range must fit both the buffer
  // and the view, and a stride shorter than an element would make elements overlap.
  if (a.count > 0 && (stride < element || start + stride * (a.count - 1) + element > data.size() ||
                      a.byteOffset + stride * (a.count - 1) + element > v.byteLength))
    throw Refused{"accessor " + std::to_string(index) + " runs past its buffer"};
  std::vector<float> out;
  out.reserve(a.count * static_cast<std::size_t>(components));
  for (std::size_t i = 0; i < a.count; ++i)
    for (int c = 0; c < components; ++c) {
      const unsigned char* p = data.data() + start + i * stride + static_cast<std::size_t>(c * size);
      float f = 0;
      switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          // The bytes may lie at any alignment, so they are copied out instead of read through a
          // cast pointer.
          std::memcpy(&f, p, 4);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          f = *p / (a.normalized ? 255.f : 1.f);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t u;
          std::memcpy(&u, p, 2);
          f = u / (a.normalized ? 65535.f : 1.f);
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          std::uint32_t u;
          std::memcpy(&u, p, 4);
          // A float holds whole numbers exactly up to 16777216, far above the default vertex limit
          // of 65536, so indices survive the trip through float.
          f = static_cast<float>(u);
          break;
        }
        // Signed integers and doubles have a known size and pass the check above, but end here.
        default:
          throw Refused{"accessor " + std::to_string(index) + " has an unsupported component type"};
      }
      // NaN compares false with everything, so it would slip through range tests such as the one
      // on joint numbers in ReadSkin.
      if (!std::isfinite(f)) throw Refused{"accessor " + std::to_string(index) + " holds a non-finite number"};
      out.push_back(f);
    }
  return out;
}

// A quaternion too short to give a direction becomes the identity, which avoids a division by
// zero.
Quaternion Unit(Quaternion q) {
  const float len = glm::length(q);
  return len > 1e-6f ? q / len : Quat::identity;
}

// glTF is right-handed and the game left-handed: mirroring X maps one onto the other.
Vector3 Mirror(Vector3 v) { return {-v.x, v.y, v.z}; }
// Mirroring X keeps turns about X and reverses turns about Y and Z, hence the two changed signs.
Quaternion Mirror(Quaternion q) { return {q.w, q.x, -q.y, -q.z}; }
Matrix4x4 Mirror(const Matrix4x4& m) {
  // The mirror is its own inverse, so s * m * s takes a mirrored point to the mirror image of
  // where m would have taken the original.
  const Matrix4x4 s = glm::scale(Matrix4x4(1), Vector3(-1, 1, 1));
  return s * m * s;
}

// Takes a node's matrix apart when it has one, else reads its separate parts, where an absent part
// keeps JointPose's default. Scale is not mirrored: factors along the axes are the same on both
// sides.
JointPose NodePose(const tinygltf::Node& n) {
  JointPose p;
  if (n.matrix.size() == 16) {
    Matrix4x4 m;
    // Both glTF and glm store matrices by column, so element 13 lands in m[3][1], the Y
    // translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(n.matrix[static_cast<std::size_t>(i)]);
    Vector3 skew;
    Vector4 perspective;
    glm::decompose(m, p.scale, p.rotation, p.position, skew, perspective);
  } else {
    if (n.translation.size() == 3) p.position = {n.translation[0], n.translation[1], n.translation[2]};
    // The file stores x, y, z, w, while the constructor takes w first.
    if (n.rotation.size() == 4)
      p.rotation = Unit(Quaternion(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                   static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
    if (n.scale.size() == 3) p.scale = {n.scale[0], n.scale[1], n.scale[2]};
  }
  p.position = Mirror(p.position);
  p.rotation = Mirror(p.rotation);
  return p;
}

// Holds references to the parsed document, the limits and the output, so all three must outlive
// it. It is meant for one Read on an empty ModelAsset, since it appends to the output and to its
// own tables.
class Reader {
 public:
  Reader(const tinygltf::Model& m, const GltfLimits& limits, ModelAsset& out) : m_(m), limits_(limits), out_(out) {}

  void Read() {
    ReadSkeleton();
    // Goes through every node, whether or not a scene lists it. A mesh used by two nodes is read
    // twice, once under each node's name.
    for (std::size_t i = 0; i < m_.nodes.size(); ++i)
      if (m_.nodes[i].mesh >= 0) ReadMesh(m_.nodes[i]);
    if (out_.parts.empty()) throw Refused{"has no meshes"};
    if (m_.animations.size() > limits_.maxClips) throw Refused{"has too many animations"};
    for (const tinygltf::Animation& a : m_.animations) ReadClip(a);
  }

 private:
  // The first skin's joints, reordered so that parents come before their children.
  void ReadSkeleton() {
    // Without a skin the tables stay empty: ReadSkin then refuses weighted meshes, and ReadClip
    // finds no joint for any channel.
    if (m_.skins.empty()) return;
    const tinygltf::Skin& skin = m_.skins[0];
    if (skin.joints.size() > limits_.maxJoints) throw Refused{"has too many joints"};
    // glTF nodes list their children only, so the links are turned round here to allow walking
    // upwards. -1 marks a node without a parent.
    std::vector<int> parentNode(m_.nodes.size(), -1);
    for (std::size_t i = 0; i < m_.nodes.size(); ++i)
      for (int c : m_.nodes[i].children)
        if (c >= 0 && static_cast<std::size_t>(c) < m_.nodes.size())
          parentNode[static_cast<std::size_t>(c)] = static_cast<int>(i);
    std::map<int, int> skinIndex;  // node -> index in skin.joints
    for (std::size_t j = 0; j < skin.joints.size(); ++j) {
      int node = skin.joints[j];
      if (node < 0 || static_cast<std::size_t>(node) >= m_.nodes.size()) throw Refused{"a joint names no node"};
      skinIndex[node] = static_cast<int>(j);
    }
    std::vector<float> inverseBinds;
    if (skin.inverseBindMatrices >= 0) {
      inverseBinds = ReadFloats(m_, skin.inverseBindMatrices, 16, limits_.maxJoints);
      // The counts must match exactly, because each joint later takes the 16 floats at its own
      // index.
      if (inverseBinds.size() != skin.joints.size() * 16) throw Refused{"has one inverse bind matrix too few"};
    }
    // Finds the nearest ancestor that is a joint, stepping over plain nodes between them: with
    // joints 5 and 9 and the chain 5, 7, 9, the parent of 9 is 5. The guard ends the walk if the
    // nodes above form a loop.
    auto jointParent = [&](int node) {
      for (int p = parentNode[static_cast<std::size_t>(node)], guard = 0; p >= 0 && guard < 1024;
           p = parentNode[static_cast<std::size_t>(p)], ++guard)
        if (skinIndex.count(p)) return p;
      return -1;
    };
    // Place each joint after its parent: repeat passes over the rest until all are placed.
    std::vector<int> order;
    std::vector<bool> placed(skin.joints.size(), false);
    // If the skin lists leaf, root, mid, the first pass places root and mid and the second the
    // leaf, so `order` becomes 1, 2, 0. A pass that places nothing means the remaining joints wait
    // on each other, and would loop forever.
    while (order.size() < skin.joints.size()) {
      const std::size_t before = order.size();
      for (std::size_t j = 0; j < skin.joints.size(); ++j) {
        if (placed[j]) continue;
        int parent = jointParent(skin.joints[j]);
        if (parent < 0 || placed[static_cast<std::size_t>(skinIndex[parent])]) {
          placed[j] = true;
          order.push_back(static_cast<int>(j));
        }
      }
      if (order.size() == before) throw Refused{"has a joint cycle"};
    }
    remap_.assign(skin.joints.size(), 0);
    // Inverts `order`: 1, 2, 0 gives remap_ 2, 0, 1, so the file's joint 0 is joint 2 in the
    // model.
    for (std::size_t k = 0; k < order.size(); ++k) remap_[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    for (int j : order) {
      const int node = skin.joints[static_cast<std::size_t>(j)];
      ModelJoint joint;
      joint.name = m_.nodes[static_cast<std::size_t>(node)].name;
      int parent = jointParent(node);
      // The parent was placed earlier, so its index is always lower than this joint's. ModelSpace
      // and InstantiateModel count on that to find the parent already done.
      joint.parent = parent < 0 ? -1 : remap_[static_cast<std::size_t>(skinIndex[parent])];
      joint.rest = NodePose(m_.nodes[static_cast<std::size_t>(node)]);
      jointOfNode_[node] = static_cast<int>(out_.joints.size());
      out_.joints.push_back(joint);
      // A skin without inverse bind matrices uses the identity for every joint, as glTF defines
      // it.
      Matrix4x4 bind(1);
      if (!inverseBinds.empty())
        for (int i = 0; i < 16; ++i)
          bind[i / 4][i % 4] = inverseBinds[static_cast<std::size_t>(j) * 16 + static_cast<std::size_t>(i)];
      bindposes_.push_back(Mirror(bind));
    }
  }

  // Turns each primitive of the node's mesh into a part of its own. The positions set the vertex
  // count, and every other attribute must match it.
  void ReadMesh(const tinygltf::Node& node) {
    if (node.mesh < 0 || static_cast<std::size_t>(node.mesh) >= m_.meshes.size()) throw Refused{"a node names no mesh"};
    for (const tinygltf::Primitive& p : m_.meshes[static_cast<std::size_t>(node.mesh)].primitives) {
      if (out_.parts.size() >= limits_.maxParts) throw Refused{"has too many mesh parts"};
      // -1 is tinygltf's value for a mode that was not set, and glTF's default mode is triangles.
      if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) throw Refused{"has a primitive that is not triangles"};
      // Gives -1 for an absent attribute, so the optional ones can be tested before they are read.
      auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
      };
      const std::size_t maxV = limits_.maxVerticesPerPart;
      const std::vector<float> pos = ReadFloats(m_, attribute("POSITION"), 3, maxV);
      const std::size_t count = pos.size() / 3;
      auto mesh = std::make_shared<Mesh>();
      mesh->kind = MeshKind::Custom;
      mesh->name = node.name;
      for (std::size_t i = 0; i < count; ++i)
        mesh->vertices.push_back(Mirror(Vector3(pos[3 * i], pos[3 * i + 1], pos[3 * i + 2])));
      if (attribute("NORMAL") >= 0) {
        const std::vector<float> n = ReadFloats(m_, attribute("NORMAL"), 3, maxV);
        if (n.size() != pos.size()) throw Refused{"has normals that do not match its positions"};
        // A mirror keeps angles and lengths, so normals can be flipped just like positions.
        // Normalizing then evens out lengths the file left inexact.
        for (std::size_t i = 0; i < count; ++i)
          mesh->normals.push_back(Vec3::Normalized(Mirror(Vector3(n[3 * i], n[3 * i + 1], n[3 * i + 2]))));
      }
      if (attribute("TEXCOORD_0") >= 0) {
        const std::vector<float> uv = ReadFloats(m_, attribute("TEXCOORD_0"), 2, maxV);
        if (uv.size() != count * 2) throw Refused{"has texture coordinates that do not match its positions"};
        for (std::size_t i = 0; i < count; ++i) mesh->uvs.emplace_back(uv[2 * i], uv[2 * i + 1]);
      }
      // Needs both attributes; with only one of them the part stays an unskinned mesh.
      if (attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0)
        ReadSkin(p, *mesh, count, attribute("JOINTS_0"), attribute("WEIGHTS_0"));
      ReadTriangles(p, *mesh, count);
      ModelPart part;
      part.name = node.name;
      part.mesh = std::move(mesh);
      // A primitive without a valid material is still accepted, and its part keeps the default
      // name and colour.
      if (p.material >= 0 && static_cast<std::size_t>(p.material) < m_.materials.size()) {
        const tinygltf::Material& mat = m_.materials[static_cast<std::size_t>(p.material)];
        part.material = mat.name;
        const auto& c = mat.pbrMetallicRoughness.baseColorFactor;
        if (c.size() == 4)
          part.color = Color(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                             static_cast<float>(c[3]));
      }
      out_.parts.push_back(std::move(part));
    }
  }

  // Fills the four bone indices and weights of each vertex. It needs the tables ReadSkeleton
  // built, because the file numbers joints in the skin's order and the mesh must use the model's.
  void ReadSkin(const tinygltf::Primitive&, Mesh& mesh, std::size_t count, int jointsAccessor, int weightsAccessor) {
    if (out_.joints.empty()) throw Refused{"has skin weights but no skin"};
    const std::vector<float> j = ReadFloats(m_, jointsAccessor, 4, limits_.maxVerticesPerPart);
    const std::vector<float> w = ReadFloats(m_, weightsAccessor, 4, limits_.maxVerticesPerPart);
    if (j.size() != count * 4 || w.size() != count * 4)
      throw Refused{"has skin weights that do not match its positions"};
    for (std::size_t i = 0; i < count; ++i) {
      std::array<std::uint8_t, 4> idx{};
      Vector4 weight(0);
      for (std::size_t k = 0; k < 4; ++k) {
        const float ji = j[4 * i + k];
        // Checked in all four slots, even those of zero weight, since each number is used to index
        // remap_.
        if (ji < 0 || ji >= static_cast<float>(remap_.size()))
          throw Refused{"has a weight on a joint it does not have"};
        idx[k] = static_cast<std::uint8_t>(remap_[static_cast<std::size_t>(ji)]);
        weight[static_cast<int>(k)] = std::max(w[4 * i + k], 0.f);
      }
      const float sum = weight.x + weight.y + weight.z + weight.w;
      mesh.boneIndices.push_back(idx);
      // Weights are scaled to add up to 1: 2, 1, 1, 0 becomes 0.5, 0.25, 0.25, 0. A vertex with no
      // weight at all follows its first bone fully, instead of dividing by zero.
      mesh.boneWeights.push_back(sum > 1e-6f ? weight / sum : Vector4(1, 0, 0, 0));
    }
    // Each skinned mesh gets the whole list, even if it uses few joints, because its bone indices
    // count over the entire skeleton.
    mesh.bindposes = bindposes_;
  }

  void ReadTriangles(const tinygltf::Primitive& p, Mesh& mesh, std::size_t count) {
    std::vector<float> idx;
    if (p.indices >= 0) {
      // Allows six indices per vertex, which is 393216 indices or 131072 triangles at the default
      // limit.
      idx = ReadFloats(m_, p.indices, 1, limits_.maxVerticesPerPart * 6);
    } else {
      // Without an index list, every three vertices in a row form a triangle.
      for (std::size_t i = 0; i < count; ++i) idx.push_back(static_cast<float>(i));
    }
    // This keeps i + k below within the list.
    if (idx.size() % 3) throw Refused{"has a triangle list that does not divide by three"};
    for (std::size_t i = 0; i < idx.size(); i += 3)
      for (std::size_t k : {0u, 2u, 1u}) {  // the mirror turns the winding over; turn it back
        // Indices 4, 5, 6 are stored as 4, 6, 5, each one checked against the vertex count first.
        if (idx[i + k] >= static_cast<float>(count)) throw Refused{"has an index past its vertices"};
        mesh.triangles.push_back(static_cast<int>(idx[i + k]));
      }
  }

  // Keeps the channels that move, turn or scale a joint of the skeleton and skips the others. A
  // clip left with no channels is still added, with duration 0, so the clips match the file's
  // animations one for one.
  void ReadClip(const tinygltf::Animation& a) {
    AnimationClip clip;
    clip.name = a.name;
    for (const tinygltf::AnimationChannel& ch : a.channels) {
      auto joint = jointOfNode_.find(ch.target_node);
      if (joint == jointOfNode_.end()) continue;  // only the skeleton is animated here
      ClipChannel c;
      c.joint = joint->second;
      int components = 3;
      if (ch.target_path == "translation")
        c.property = ClipChannel::Property::Position;
      else if (ch.target_path == "scale")
        c.property = ClipChannel::Property::Scale;
      else if (ch.target_path == "rotation")
        c.property = ClipChannel::Property::Rotation, components = 4;
      else
        continue;
      if (ch.sampler < 0 || static_cast<std::size_t>(ch.sampler) >= a.samplers.size())
        throw Refused{"has a channel without a sampler"};
      const tinygltf::AnimationSampler& s = a.samplers[static_cast<std::size_t>(ch.sampler)];
      c.times = ReadFloats(m_, s.input, 1, limits_.maxKeysPerChannel);
      // The cap is tripled because a cubic spline stores three values per key.
      const std::vector<float> v = ReadFloats(m_, s.output, components, limits_.maxKeysPerChannel * 3);
      const std::size_t stride = s.interpolation == "CUBICSPLINE" ? 3 : 1;  // in, value, out
      // Five rotation keys need 5 * 4 = 20 floats, or 60 as a cubic spline. Refusing empty
      // channels also lets ValueAt and the code below use the first and last key unasked.
      if (c.times.empty() || v.size() != c.times.size() * stride * static_cast<std::size_t>(components))
        throw Refused{"animation '" + a.name + "' has keys that do not match their times"};
      // ValueAt finds its keys by binary search, which needs sorted times. Equal times are
      // accepted.
      if (!std::is_sorted(c.times.begin(), c.times.end()))
        throw Refused{"animation '" + a.name + "' has times out of order"};
      for (std::size_t k = 0; k < c.times.size(); ++k) {
        // Of a cubic spline's three values the middle one is kept and both tangents are dropped.
        // For key 2 of a position that is float (2 * 3 + 1) * 3 = 21.
        const float* e = &v[(k * stride + (stride == 3 ? 1 : 0)) * static_cast<std::size_t>(components)];
        if (components == 4) {
          Quaternion q = Mirror(Unit(Quaternion(e[3], e[0], e[1], e[2])));
          c.values.emplace_back(q.x, q.y, q.z, q.w);
        } else {
          Vector3 x(e[0], e[1], e[2]);
          if (c.property == ClipChannel::Property::Position) x = Mirror(x);
          c.values.emplace_back(x, 0);
        }
      }
      clip.duration = std::max(clip.duration, c.times.back());
      clip.channels.push_back(std::move(c));
    }
    // A clip starts at its first key, wherever the file put it.
    float start = clip.duration;
    for (const ClipChannel& c : clip.channels) start = std::min(start, c.times.front());
    for (ClipChannel& c : clip.channels)
      for (float& t : c.times) t -= start;
    clip.duration -= start;
    out_.clips.push_back(std::move(clip));
  }

  const tinygltf::Model& m_;
  const GltfLimits& limits_;
  ModelAsset& out_;
  std::vector<int> remap_;  // skin joint index -> joint index in out_.joints
  // From a node's index to its joint in out_.joints, for ReadClip, as animation channels name
  // nodes and not skin joints.
  std::map<int, int> jointOfNode_;
  // One per joint, in the order of out_.joints.
  std::vector<Matrix4x4> bindposes_;
};

}  // namespace

// Returns either a model with an empty error or a null model with a reason; a Refused thrown while
// reading does not leave this function.
GltfResult LoadGltfModel(const fs::path& file, const GltfLimits& limits) {
  const std::string name = file.string();
  auto refuse = [&](const std::string& why) { return GltfResult{nullptr, "model " + name + ": " + why}; };
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) return refuse("cannot be read (" + ec.message() + ")");
  // Tested before reading, so an oversized file is never loaded into memory.
  if (size > limits.maxFileBytes) return refuse("is larger than " + std::to_string(limits.maxFileBytes) + " bytes");
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that did not open has its fail bit set, so it is neither good nor at its end.
  if (!in.good() && !in.eof()) return refuse("cannot be read");

  tinygltf::TinyGLTF loader;
  loader.SetFsCallbacks(NoFiles());
  loader.SetImageLoader(
      [](tinygltf::Image*, int, std::string* err, std::string*, int, int, const unsigned char*, int, void*) {
        if (err) *err = "images are not read";
        return false;
      },
      nullptr);
  tinygltf::Model m;
  std::string err, warn;
  bool parsed = false;
  try {
    parsed = loader.LoadBinaryFromMemory(&m, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), "");
  } catch (const std::exception& e) {  // the JSON library throws on some malformed documents
    err = e.what();
  }
  if (!parsed) return refuse("is not a glTF binary (" + (err.empty() ? std::string("no reason given") : err) + ")");
  auto model = std::make_shared<ModelAsset>();
  model->file = name;
  try {
    Reader(m, limits, *model).Read();
  } catch (const Refused& r) {
    // The unfinished model is released on this return.
    return refuse(r.why);
  }
  return GltfResult{std::move(model), {}};
}

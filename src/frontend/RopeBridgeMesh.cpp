#include "frontend/RopeBridgeMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/PropMeshBuilder.h"
#include "frontend/SeededRandom.h"

namespace {
constexpr float kPlankPitch = 0.32f, kPostWidth = 0.13f, kRopeRadius = 0.025f;

// The box -0.5..0.5 stretched to span `extent` around `centre`, turned `yaw` radians about Y.
Matrix4x4 Place(const Vector3& centre, const Vector3& extent, float yaw = 0) {
  return glm::scale(glm::rotate(glm::translate(Matrix4x4(1), centre), yaw, Vec3::up), extent);
}
}  // namespace

RopeBridgeMeshes BuildRopeBridge(const Vector3& size) {
  // Work along local X and turn the result when the box is longer along Z.
  const bool alongZ = size.z > size.x;
  const float length = alongZ ? size.z : size.x, width = alongZ ? size.x : size.z;
  const float top = size.y * 0.5f, bottom = -size.y * 0.5f;
  const Matrix4x4 turn = alongZ ? glm::rotate(Matrix4x4(1), Mathf::PI * 0.5f, Vec3::up) : Matrix4x4(1);

  SeededRandom random(static_cast<std::uint32_t>(length * 1000) * 31u + static_cast<std::uint32_t>(width * 1000));
  PropMeshBuilder wood, rope;
  const float plank = std::min(0.07f, size.y);
  const int planks = std::max(2, static_cast<int>(std::round(length / kPlankPitch)));
  const float pitch = length / static_cast<float>(planks);
  const float across = width * 0.94f;
  for (int i = 0; i < planks; ++i) {
    const float x = -length * 0.5f + pitch * (static_cast<float>(i) + 0.5f);
    const float sink = random.Range(0.f, 0.012f);  // never above the walked top
    const float depth = pitch * random.Range(0.74f, 0.86f), span = across * random.Range(0.94f, 1.f);
    const bool end = i == 0 || i == planks - 1;  // square, so no corner juts past the box
    const float yaw = end ? 0.f : random.Range(-0.035f, 0.035f);
    wood.Block(turn * Place({x, top - plank * 0.5f - sink, random.Range(-0.03f, 0.03f)}, {depth, plank, span}, yaw),
               random.Range(0.7f, 1.f));
  }
  // Stringers under the plank ends, inside the box.
  const float beam = std::min(0.09f, std::max(size.y - plank, 0.f));
  if (beam > 0.01f)
    for (float side : {-1.f, 1.f})
      wood.Block(turn * Place({0, top - plank - beam * 0.5f, side * across * 0.42f}, {length, beam, 0.1f}), 0.5f);
  // Posts at the corners, from the box's foot to just above the rail.
  const float postTop = top + kRopeBridgeRailHeight + 0.08f;
  const float postX = length * 0.5f - kPostWidth * 0.5f, postZ = width * 0.5f - kPostWidth * 0.5f;
  for (float ex : {-1.f, 1.f})
    for (float ez : {-1.f, 1.f})
      wood.Block(
          turn * Place({ex * postX, (postTop + bottom) * 0.5f, ez * postZ}, {kPostWidth, postTop - bottom, kPostWidth}),
          random.Range(0.55f, 0.75f));
  // Rails sag between the posts; hangers drop from them to every other plank's ends.
  const float sag = std::min(0.28f, 0.05f * length + 0.04f);
  const int segments = std::clamp(static_cast<int>(length / 0.4f), 6, 32);
  auto railY = [&](float x) {
    const float u = x / postX;
    return top + kRopeBridgeRailHeight - sag * (1 - u * u);
  };
  for (float ez : {-1.f, 1.f}) {
    const float z = ez * postZ;
    std::vector<Vector3> rail;
    for (int k = 0; k <= segments; ++k) {
      const float x = -postX + 2 * postX * static_cast<float>(k) / static_cast<float>(segments);
      rail.push_back(Vector3(turn * Vector4(x, railY(x), z, 1)));
    }
    rope.Tube(rail, kRopeRadius, 0.9f);
    for (int i = 1; i < planks - 1; i += 2) {
      const float x = -length * 0.5f + pitch * (static_cast<float>(i) + 0.5f);
      if (std::abs(x) > postX - 0.05f) continue;
      rope.Tube({Vector3(turn * Vector4(x, railY(x), z, 1)), Vector3(turn * Vector4(x, top, z * 0.97f, 1))},
                kRopeRadius * 0.6f, 0.75f);
    }
  }
  return {wood.Build("RopeBridgeWood"), rope.Build("RopeBridgeRope")};
}

/*
 * Draws one frame's DrawList into whichever framebuffer is bound, with GLSL programs built from
 * the strings below. Draw fixes the order: the sun's depth map, opaque meshes, sky, transparent
 * meshes, particles, then outlines. Mesh passes pick a shader variant by surface through Lit and
 * read the colour, shadow and noise textures from fixed units. Outlines need the stencil marks
 * left by the mesh passes, so they come after them. GL state carries over between passes, so a
 * pass that changes a mask or depth function puts it back.
 */
#include "frontend/WorldRenderer.h"

#include <algorithm>
#include <string>

#include "frontend/Gl.h"

namespace {
// Skinning, shared by every vertex shader: a skinned draw bends each vertex by up to four bones.
#define QUILLFEN_SKIN                                                                    \
  "layout(location = 3) in vec4 aBones;\n"                                               \
  "layout(location = 4) in vec4 aWeights;\n"                                             \
  "uniform mat4 uBones[48];\n"                                                           \
  "uniform int uSkinned;\n"                                                              \
  "mat4 Skin() {\n"                                                                      \
  "  if (uSkinned == 0) return mat4(1.0);\n"                                             \
  "  return aWeights.x * uBones[int(aBones.x)] + aWeights.y * uBones[int(aBones.y)] +\n" \
  "         aWeights.z * uBones[int(aBones.z)] + aWeights.w * uBones[int(aBones.w)];\n"  \
  "}\n"
// The shader text cannot see the C++ constant, so a new palette size has to be written in both
// places.
static_assert(kBonePaletteSize == 48, "the shaders' uBones size");

// Bends the vertex in mesh space first, then places it with uModel. Normals take the same bones
// and then uNormalMatrix, which keeps them perpendicular under uneven scaling. vLight is the
// position in the sun's clip space, which the fragment stage turns into shadow map coordinates.
const char* kLitVertex = "#version 330 core\n" QUILLFEN_SKIN R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel, uViewProj, uLightViewProj, uNormalMatrix;
out vec3 vNormal; out vec2 vUv; out vec4 vLight; out vec3 vWorld;
void main() {
  mat4 skin = Skin();
  vec4 world = uModel * skin * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uNormalMatrix) * (mat3(skin) * aNormal);
  vUv = aUv;
  vLight = uLightViewProj * world;
  gl_Position = uViewProj * world;
})";

// Follows the version line and the variant's SURFACE, THEME, SHADOWS and UNLIT defines (Lit).
const char* kLitFragment = R"(
in vec3 vNormal; in vec2 vUv; in vec4 vLight; in vec3 vWorld;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadow;
uniform sampler2D uNoise;
uniform vec4 uColor; uniform vec2 uUvOffset, uUvScale;
uniform vec3 uSunDir, uSky, uGround, uEye, uHorizon;
uniform float uGlow, uFogDistance, uShadowTexel, uOpacity;
out vec4 fragColor;
// Six taps on a spiral over the disc, turned per pixel so the penumbra dithers instead of banding;
// each tap is a hardware 2x2 depth comparison, filtered.
const vec2 kDisc[6] = vec2[](vec2(0.289, 0.000), vec2(-0.369, 0.338), vec2(0.056, -0.643), vec2(0.465, 0.606),
    vec2(-0.853, -0.151), vec2(0.808, -0.514));
float Shadow(vec3 n) {
#if !SHADOWS
  return 1.0;
#else
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0);
  float z = p.z - (0.0003 + 0.0015 * slope);
  float a = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  mat2 turn = mat2(cos(a), sin(a), -sin(a), cos(a));
  float lit = 0.0;
  for (int i = 0; i < 6; ++i)
    lit += texture(uShadow, vec3(p.xy + turn * kDisc[i] * (2.2 * uShadowTexel), z));
  lit /= 6.0;
  // Fade out at the map's edge so the end of the shadowed area never shows as a line.
  vec2 edge = min(p.xy, 1.0 - p.xy);
  return mix(1.0, lit, smoothstep(0.0, 0.06, min(edge.x, edge.y)));
#endif
}
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
// Value noise over unit cells and its three-octave sum, read from a baked tile of 8 x 8 cells:
// one filtered fetch where a software rasteriser would spend dozens of instructions.
float ValueNoise(vec2 p) { return texture(uNoise, p * 0.125).r; }
float Fbm(vec2 p) { return texture(uNoise, p * 0.125).g; }
// Mortar between courses of blocks `size` units wide and `h` high: 0 in a joint, 1 on a block.
float Courses(vec2 q, vec2 size, out vec2 cell) {
  // Joints fade out where a pixel spans more than one, so far blocks do not sparkle. Measured
  // before every other course is shifted: the shift jumps at a course line, and a pixel block
  // across it would read as blurred and light the joint in dashes.
  float blur = length(fwidth(q));
  q /= size;
  q.x += 0.5 * mod(floor(q.y), 2.0);
  cell = floor(q);
  vec2 f = abs(fract(q) - 0.5) * size;
  vec2 m = 0.5 * size - f;
  return mix(smoothstep(0.015, 0.06 + blur, min(m.x, m.y)), 0.85, smoothstep(0.05, 0.25, blur));
}
// Procedural detail of an arena piece in world space, so it never stretches with a block's size.
// Each surface and theme is its own program: a software rasteriser runs every branch of a shader
// under a mask, so one shader for all of them would pay for all of them on every pixel.
#if SURFACE != 0
vec3 Detail(vec3 base, vec3 n) {
  vec3 w = vWorld;
  bool top = abs(n.y) > 0.6;
  vec2 q = top ? w.xz : (abs(n.x) > abs(n.z) ? vec2(w.z, w.y) : vec2(w.x, w.y));
#if !FINE
  return base * (0.82 + 0.36 * Fbm(q * 0.9));  // one broad grain: a texture read, not a dozen
#endif
#if SURFACE == 4
  vec2 leaf = vec2(w.x + w.y * 0.7, w.z - w.y * 0.6);
  float clumps = Fbm(leaf * 1.8), grain = ValueNoise(leaf * 7.0);
  return base * (0.6 + 0.6 * clumps) * (0.85 + 0.3 * grain) * mix(vec3(1.0), vec3(1.15, 1.1, 0.7), n.y * 0.5 + 0.5);
#else
#if SURFACE == 1
  if (top) {
    float broad = Fbm(w.xz * 0.12), mid = Fbm(w.xz * 0.9), fine = ValueNoise(w.xz * 9.0);
#if THEME == 0
    vec3 c = mix(base * vec3(0.82, 0.9, 0.7), base * vec3(1.18, 1.12, 0.8), broad);
    c *= 0.86 + 0.22 * mid;
    c = mix(c, base * vec3(1.25, 1.05, 0.6), smoothstep(0.62, 0.8, Fbm(w.xz * 0.35 + 11.0)) * 0.5);
    return c * (0.9 + 0.2 * fine);
#elif THEME == 1
    float ripple = sin(w.x * 2.1 + w.z * 0.9 + mid * 5.0) * 0.5 + 0.5;
    vec3 c = base * (0.9 + 0.14 * broad) * (0.95 + 0.08 * ripple);
    return c * (0.93 + 0.12 * fine);
#else
    vec2 cell;
    float joint = Courses(w.xz, vec2(2.4, 2.4), cell);
    vec3 c = base * (0.84 + 0.22 * Hash(cell)) * (0.9 + 0.16 * mid);
    return mix(c * 0.55, c, joint) * (0.94 + 0.1 * fine);
#endif
  }
#endif
#if SURFACE == 2 && THEME == 0
  // Bark on the sides, streaked up the trunk, with vines hanging from the top.
  if (top) return mix(base * 0.9, vec3(0.2, 0.42, 0.14), 0.75) * (0.8 + 0.35 * Fbm(w.xz * 1.7));
  float streak = ValueNoise(vec2(q.x * 6.0, q.y * 0.6)) * 0.6 + 0.4 * ValueNoise(q * 3.0);
  vec3 bark = base * (0.7 + 0.55 * streak);
  float vine = smoothstep(0.55, 0.7, Fbm(vec2(q.x * 1.4, q.y * 0.35 + 3.0)) + 0.12 * sin(q.x * 9.0));
  return mix(bark, vec3(0.18, 0.4, 0.12) * (0.8 + 0.4 * ValueNoise(q * 8.0)), vine * 0.85);
#else
  vec3 rock = base * (0.7 + 0.45 * Fbm(q * 1.3)) * (0.9 + 0.15 * ValueNoise(q * 6.0));
#if SURFACE == 3 && THEME == 0
  vec3 c = rock;  // jungle boulders are rough rock, not laid courses
#else
  vec2 cell;
  float joint = Courses(q, SURFACE == 2 ? vec2(1.6, 0.8) : vec2(1.2, 0.6), cell);
  vec3 laid = base * (0.82 + 0.26 * Hash(cell)) * (0.88 + 0.2 * Fbm(q * 2.5));
  vec3 c = top ? rock : mix(laid * 0.6, laid, joint);
#endif
#if THEME == 0
  c = mix(c, vec3(0.22, 0.38, 0.16), smoothstep(0.6, 0.75, Fbm(q * 0.8 + 5.0)) * 0.6);
#endif
  return c;
#endif
#endif
}
#endif
// A screen-door fade: a 4x4 ordered pattern drops all pixels whose threshold the opacity misses.
const float kBayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
void main() {
  if (uOpacity < 1.0) {
    ivec2 p = ivec2(gl_FragCoord.xy) & 3;
    if ((kBayer[p.y * 4 + p.x] + 0.5) / 16.0 > uOpacity) discard;
  }
  vec4 base = uColor * texture(uTexture, vUv * uUvScale + uUvOffset);
#if UNLIT
  fragColor = base;
#else
  vec3 n = normalize(vNormal);
#if SURFACE != 0
  base.rgb = Detail(base.rgb, n);
#endif
  float sun = max(dot(n, -uSunDir), 0.0) * Shadow(n);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5) * 0.8;
  vec3 lit = base.rgb * (ambient + vec3(0.75) * sun) + base.rgb * uGlow;
  float fog = clamp(length(vWorld - uEye) / uFogDistance, 0.0, 1.0);
  fragColor = vec4(mix(lit, uHorizon, fog * fog * 0.6), base.a);
#endif
})";

// uViewProj holds the sun's matrix here. Using the same Skin() as the lit shader makes a shadow
// follow the pose that is drawn.
const char* kDepthVertex = "#version 330 core\n" QUILLFEN_SKIN R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel, uViewProj;
void main() { gl_Position = uViewProj * uModel * Skin() * vec4(aPos, 1.0); })";

// Writes no colour: the shadow framebuffer has only a depth attachment, and depth is stored
// without any shader output.
const char* kDepthFragment = R"(#version 330 core
void main() {})";

// Pushes each vertex outwards along its normal as seen on screen, by a width in pixels. Clip space
// spans 2 units across the viewport, so a width of 3 on 1920 pixels is 3 * 2 / 1920 = 0.003125;
// multiplying by clip.w cancels the later perspective divide, so the rim is equally thick near and
// far. A normal pointing straight along the view has no screen direction, and gets zero instead of
// a division by zero.
const char* kOutlineVertex = "#version 330 core\n" QUILLFEN_SKIN R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel, uViewProj; uniform vec2 uViewport; uniform float uWidth;
void main() {
  mat4 skin = Skin();
  vec4 clip = uViewProj * uModel * skin * vec4(aPos, 1.0);
  vec4 n = uViewProj * vec4(mat3(uModel) * (mat3(skin) * aNormal), 0.0);
  vec2 dir = length(n.xy) > 1e-5 ? normalize(n.xy) : vec2(0.0);
  clip.xy += dir * uWidth * 2.0 / uViewport * clip.w;
  gl_Position = clip;
})";

const char* kFlatFragment = R"(#version 330 core
uniform vec4 uColor; out vec4 fragColor;
void main() { fragColor = uColor; })";

// Makes one triangle from the vertex number alone: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3),
// which covers the whole screen without a vertex buffer. The depth of 0.9999 sits just in front of
// the far plane.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 0.9999, 1.0);
})";

// Recovers the view ray of a pixel by taking its near and far points back to world space. The sun
// is three powers of the same cosine: 900 gives the small disc, 24 the halo and 4 the wide glow.
const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc; uniform mat4 uInvViewProj; uniform vec3 uSky, uSunDir, uHorizon, uGround; out vec4 fragColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0), b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  // Pale haze at the horizon, the theme's own blue (or amber) deepening to the zenith.
  vec3 zenith = uSky * vec3(0.62, 0.74, 0.95);
  float up = max(dir.y, 0.0);
  vec3 c = mix(uHorizon, uSky, smoothstep(0.0, 0.25, up));
  c = mix(c, zenith, smoothstep(0.2, 1.0, up));
  c = mix(c, mix(uHorizon, uGround, 0.5), smoothstep(0.0, -0.3, dir.y));
  float toSun = max(dot(dir, -uSunDir), 0.0);
  vec3 sunColor = vec3(1.0, 0.95, 0.82);
  c += sunColor * (pow(toSun, 900.0) * 1.5 + pow(toSun, 24.0) * 0.22 + pow(toSun, 4.0) * 0.06);
  fragColor = vec4(c, 1.0);
})";

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
Vector4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
// The sky's colour at the horizon, which distant fog fades to.
Vector3 Horizon(const SceneLighting& l) { return glm::mix(Rgb(l.sky), Vector3(1), 0.5f); }

// Sets the draw's bones on `program` (in use), skipping the upload when the previous draw of the
// same program used the same ones.
void BindBones(GlProgram& program, const DrawList& list, const MeshDraw& d, int& bound) {
  // Set on every draw, because a uniform keeps its value and the previous draw may have been of
  // the other kind.
  program.Set("uSkinned", d.bonesOffset >= 0 ? 1 : 0);
  // A rigid draw leaves `bound` alone, so a skinned draw after it can still reuse the bones
  // already uploaded. The caller must start `bound` at -1 for a new program or pass, since the
  // uniforms belong to one program.
  if (d.bonesOffset < 0 || d.bonesOffset == bound) return;
  program.Set("uBones", &list.bonePalette[static_cast<std::size_t>(d.bonesOffset)], d.boneCount);
  bound = d.bonesOffset;
}

void DrawMesh(const GpuMesh& m) {
  glBindVertexArray(m.vao);
  // The null pointer is an offset of 0 into the index buffer recorded in the vertex array.
  glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
}
}  // namespace

// Needs a current GL context. The lit programs are not built here but on first use in Lit.
WorldRenderer::WorldRenderer()
    : depth_(kDepthVertex, kDepthFragment, "shadow depth"),
      outline_(kOutlineVertex, kFlatFragment, "outline"),
      sky_(kSkyVertex, kSkyFragment, "sky"),
      particleMesh_(Mesh::Primitive(MeshKind::Box, Vector3(1), "particle")),
      noiseTexture_(UploadTexture(PaintDetailNoise(kDetailNoiseSize), true)) {
  // Noise reads from the nearest mip level: half the texel fetches, and no change a player sees.
  glBindTexture(GL_TEXTURE_2D, noiseTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // Only names for now: DrawShadowMap gives the texture its storage and attaches it once a map
  // size is known.
  glGenTextures(1, &shadowTexture_);
  glGenFramebuffers(1, &shadowFbo_);
  // The core profile refuses to draw with no vertex array bound, even when a shader reads no
  // attributes, so the sky uses this empty one.
  glGenVertexArrays(1, &emptyVao_);
}

// The context that made these names has to be current still, as the deletes act on whichever one
// is.
WorldRenderer::~WorldRenderer() {
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowTexture_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteTextures(1, &noiseTexture_);
}

void WorldRenderer::Draw(const DrawList& list, PixelSize viewport, int shadowMapSize, bool fineDetail) {
  // Kept in a member because Lit reads it when it chooses a variant.
  fineDetail_ = fineDetail;
  GLint target = 0;
  // Remembers the caller's framebuffer, since the shadow pass binds its own.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  const Vector3 horizon = Horizon(list.lighting);
  glClearColor(horizon.r, horizon.g, horizon.b, 1);
  glClearStencil(0);
  // Clearing obeys the depth and stencil write masks, which is why the passes below set them back
  // to full. Stencil 0 means a pixel is not part of an outlined mesh.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // Without a camera the frame is just the horizon colour.
  if (!list.hasCamera) return;

  // The max avoids a division by zero when the viewport has no height.
  const float aspect = static_cast<float>(viewport.width) / static_cast<float>(std::max(viewport.height, 1));
  const Matrix4x4 viewProj = list.camera.Projection(aspect) * list.camera.View();
  const bool shadows = shadowMapSize > 0;
  // Stays the identity with shadows off; that shader variant returns full light without reading
  // the map.
  Matrix4x4 lightViewProj(1);
  if (shadows) {
    lightViewProj = DrawShadowMap(list, aspect, shadowMapSize);
    // DrawShadowMap leaves its own framebuffer and viewport set. With shadows off this is skipped,
    // so the viewport set by the caller must already match the size passed in.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, viewport.width, viewport.height);
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Opaque draws go by program, the ground last: what stands on it hides it from the depth test
  // before it is shaded.
  DrawMeshes(list.opaque, list, viewProj, lightViewProj, shadows, list.hasOutlines, true);
  // The sky fills only what the world left empty.
  DrawSky(list, viewProj);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still tested against the opaque depth but do not write their own, so
  // one does not cut away another drawn after it.
  glDepthMask(GL_FALSE);
  // Blending depends on order, so these keep the list's order instead of being grouped by program.
  DrawMeshes(list.transparent, list, viewProj, lightViewProj, shadows, list.hasOutlines, false);
  DrawParticles(list, viewProj);
  glDepthMask(GL_TRUE);
  // Blending is still on here, so an outline colour's alpha counts.
  if (list.hasOutlines) DrawOutlines(list, viewProj, viewport);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  cache_.EndFrame();
}

void WorldRenderer::DrawSky(const DrawList& list, const Matrix4x4& viewProj) {
  // The depth is left unwritten, so the particles and transparent meshes that follow are tested
  // against the world alone. Pixels already covered by opaque meshes fail the test and skip the
  // sky shader.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  sky_.Use();
  sky_.Set("uInvViewProj", glm::inverse(viewProj));
  sky_.Set("uSky", Rgb(list.lighting.sky));
  sky_.Set("uHorizon", Horizon(list.lighting));
  sky_.Set("uGround", Rgb(list.lighting.ground));
  sky_.Set("uSunDir", Vec3::Normalized(list.lighting.sunDirection));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

// Builds the sun's view-projection around the part of the view that gets shadows. A sphere is used
// because its radius depends on the lens and not on where the camera looks, so the texel size
// stays the same while the camera turns. farZ is held at least 1 past nearZ so the slice cannot
// collapse.
Matrix4x4 WorldRenderer::FitShadow(const CameraView& camera, float aspect, const Vector3& sunDirection, int mapSize) {
  // The bounding sphere of the view's slice from the near plane to kShadowDistance.
  const float nearZ = camera.nearClip, farZ = std::max(std::min(kShadowDistance, camera.farClip), nearZ + 1);
  const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f), tanX = tanY * std::max(aspect, 1e-3f);
  // A corner of the view at depth z lies z * sqrt(diagonal2) away from the view axis.
  const float diagonal2 = tanX * tanX + tanY * tanY;
  // The centre along the view axis nearest to all eight corners, clamped into the slice.
  const float along = std::clamp(0.5f * (nearZ + farZ) * (1 + diagonal2), nearZ, farZ);
  // Takes the farther of the far and near corners. With nearZ 1, farZ 21 and diagonal2 0.5, along
  // is 16.5 and both roots come to about 15.5. For a wide view the clamp holds along at farZ, and
  // the far corners decide.
  const float radius = std::max(std::sqrt(farZ * farZ * diagonal2 + (farZ - along) * (farZ - along)),
                                std::sqrt(nearZ * nearZ * diagonal2 + (along - nearZ) * (along - nearZ)));
  const Vector3 forward = camera.rotation * Vec3::forward;
  Vector3 centre = camera.position + forward * along;

  const Vector3 dir = Vec3::Normalized(sunDirection);
  // lookAt breaks down when up is parallel to the direction, so a sun almost straight overhead
  // uses another axis.
  const Vector3 up = std::abs(dir.y) > 0.99f ? Vec3::forward : Vec3::up;
  // Casters behind the sphere (towers, trees) still shade it: the box reaches far back towards the sun.
  const float back = radius + 60;
  // Rotation only, with the eye at the origin, so the texel grid is fixed in the world and does
  // not move with the camera.
  const Matrix4x4 rotation = glm::lookAt(Vector3(0), dir, up);
  // Snap the centre to whole texels in the sun's view, so edges do not crawl as the camera moves.
  const float texel = 2 * radius / static_cast<float>(std::max(mapSize, 1));
  Vector3 local = Vector3(rotation * Vector4(centre, 1));
  // With a texel of 0.05, a local.x of 1.03 becomes 1.00. The z is left as it is, because a shift
  // along the sun's direction does not move the grid.
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  centre = Vector3(glm::inverse(rotation) * Vector4(local, 1));
  const Matrix4x4 view = glm::lookAt(centre - dir * back, centre, up);
  // Depth is measured from the eye: with radius 50 the eye stands 110 behind the centre and the
  // far plane is at 160, just reaching the sphere's far side.
  const Matrix4x4 proj = glm::ortho(-radius, radius, -radius, radius, 0.1f, back + radius);
  return proj * view;
}

// Renders the casters' depth from the sun and returns the matrix that the lit pass needs to look
// it up. It leaves shadowFbo_ bound and the viewport at the map's size, which Draw undoes.
Matrix4x4 WorldRenderer::DrawShadowMap(const DrawList& list, float aspect, int mapSize) {
  // Storage and sampling settings are made again only when the requested size differs from the
  // last.
  if (mapSize != shadowSize_) {
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, mapSize, mapSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Hardware comparison with linear filtering: each tap is a smooth 2x2 test.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes the shader's sampler2DShadow return the result of a comparison: 1 where the fragment
    // is no farther from the sun than the stored depth, 0 where something nearer blocks it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    const GLenum none = GL_NONE;
    // With no colour attached, neither drawing nor reading may name a colour buffer, or the
    // framebuffer can count as incomplete. The setting is stored with the framebuffer, so once is
    // enough.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    shadowSize_ = mapSize;
  }
  const Matrix4x4 lightViewProj = FitShadow(list.camera, aspect, list.lighting.sunDirection, mapSize);

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, mapSize, mapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Stores depths slightly farther from the sun, more so on steep slopes, so a lit surface does
  // not shadow itself. The lit shader adds a small bias of its own.
  glPolygonOffset(1.5f, 3.f);
  depth_.Use();
  depth_.Set("uViewProj", lightViewProj);
  int bound = -1;
  // Nothing is culled against the camera here, because a caster outside the view can still throw
  // its shadow into it. Transparent draws cast none.
  for (const MeshDraw& d : list.opaque) {
    if (!d.castShadows) continue;
    depth_.Set("uModel", d.model);
    BindBones(depth_, list, d, bound);
    DrawMesh(cache_.MeshFor(*d.mesh));
  }
  // Left on, it would shift the depths of the filled triangles in the passes that follow.
  glDisable(GL_POLYGON_OFFSET_FILL);
  return lightViewProj;
}

// Finds the program for a combination of surface, theme, shadows and detail, compiling it the
// first time it is asked for. Inputs that make no difference are folded to 0, so equal shaders
// share one program.
GlProgram& WorldRenderer::Lit(WorldSurface surface, WorldTheme theme, bool shadows, bool unlit) {
  // Only the arena's pieces look different by theme.
  const bool themed =
      surface == WorldSurface::Ground || surface == WorldSurface::Climbable || surface == WorldSurface::Obstacle;
  const int s = unlit ? 0 : static_cast<int>(surface), t = themed && !unlit ? static_cast<int>(theme) : 0;
  const bool shaded = shadows && !unlit;
  const int fine = fineDetail_ || unlit ? 1 : 0;
  // Slot 0 is the unlit program; the rest are numbered like digits, with shadows as the lowest.
  // Coarse surface 0 with theme 0 takes slot 1, or 2 with shadows, and surface 1 starts at 1 + 2 *
  // kThemes. lit_ needs room for 1 + 4 * kSurfaces * kThemes slots.
  std::unique_ptr<GlProgram>& program =
      lit_[unlit ? 0 : static_cast<std::size_t>(1 + ((fine * kSurfaces + s) * kThemes + t) * 2 + (shaded ? 1 : 0))];
  if (!program) {
    // The version line has to come first in GLSL, so it and the defines go in front of the shared
    // source.
    const std::string fragment = "#version 330 core\n#define SURFACE " + std::to_string(s) + "\n#define THEME " +
                                 std::to_string(t) + "\n#define SHADOWS " + (shaded ? "1" : "0") + "\n#define UNLIT " +
                                 (unlit ? "1" : "0") + "\n#define FINE " + std::to_string(fine) + "\n" +
                                 kLitFragment;
    program = std::make_unique<GlProgram>(kLitVertex, fragment.c_str(), "lit");
  }
  return *program;
}

// Sets what stays the same for a whole pass. Each program has its own uniforms, so DrawMeshes
// calls this whenever it switches programs.
void WorldRenderer::UseLit(GlProgram& lit, const DrawList& list, const Matrix4x4& viewProj,
                           const Matrix4x4& lightViewProj) {
  lit.Use();
  lit.Set("uViewProj", viewProj);
  lit.Set("uLightViewProj", lightViewProj);
  lit.Set("uSunDir", Vec3::Normalized(list.lighting.sunDirection));
  lit.Set("uSky", Rgb(list.lighting.sky));
  lit.Set("uGround", Rgb(list.lighting.ground));
  lit.Set("uEye", list.camera.position);
  // A far clip of 1000 gives 250; the floor of 60 keeps a short far clip from fogging what is
  // close.
  lit.Set("uFogDistance", std::max(list.camera.farClip * 0.25f, 60.f));
  lit.Set("uShadowTexel", 1.f / static_cast<float>(std::max(shadowSize_, 1)));
  lit.Set("uHorizon", Horizon(list.lighting));
  // These unit numbers must match the bindings made at the top of DrawMeshes.
  lit.Set("uTexture", 0);
  lit.Set("uShadow", 1);
  lit.Set("uNoise", 2);
}

void WorldRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, const DrawList& list, const Matrix4x4& viewProj,
                               const Matrix4x4& lightViewProj, bool shadows, bool stencilOutlines, bool byProgram) {
  // Unit 0 is made active last, so the texture bound for each draw lands there and leaves the
  // noise and shadow map in place.
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, noiseTexture_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glActiveTexture(GL_TEXTURE0);
  if (stencilOutlines) {
    glEnable(GL_STENCIL_TEST);
    // A mark is written only where the fragment also passes the depth test, so hidden parts of a
    // mesh leave none.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
  GlProgram* current = nullptr;
  int bound = -1;
  auto draw = [&](const MeshDraw& d) {
    const GpuMesh& mesh = cache_.MeshFor(*d.mesh);
    const Matrix4x4* bones = d.bonesOffset >= 0 ? &list.bonePalette[static_cast<std::size_t>(d.bonesOffset)] : nullptr;
    // Tested before Lit, so a draw outside the view causes neither a program switch nor a compile.
    if (OutsideView(viewProj, DrawnBounds(mesh.bounds, d.model, bones, d.boneCount))) return;
    GlProgram& lit = Lit(d.surface, list.lighting.theme, shadows, false);
    if (&lit != current) {
      UseLit(lit, list, viewProj, lightViewProj);
      current = &lit;
      // The new program has not been given the bones the last one had.
      bound = -1;
    }
    // Outlined meshes write 1 and the others write nothing, so existing marks stay.
    if (stencilOutlines) glStencilFunc(GL_ALWAYS, d.outlined ? 1 : 0, 0xFF);
    if (stencilOutlines) glStencilMask(d.outlined ? 0xFF : 0x00);
    lit.Set("uModel", d.model);
    // Normals go through the inverse transpose, made once per draw rather than once per vertex.
    lit.Set("uNormalMatrix", glm::transpose(glm::inverse(d.model)));
    BindBones(lit, list, d, bound);
    lit.Set("uColor", Rgba(d.color));
    lit.Set("uUvOffset", d.textureOffset);
    lit.Set("uUvScale", d.textureScale);
    lit.Set("uGlow", d.glow ? 0.6f : 0.f);
    // Below 1 this drops pixels in a 4x4 pattern instead of blending: 0.5 drops 8 of every 16, and
    // those kept still write depth.
    lit.Set("uOpacity", d.opacity);
    glBindTexture(GL_TEXTURE_2D, cache_.TextureFor(d.texture));
    DrawMesh(mesh);
  };
  // A member, so its storage is reused between passes. The pointers are good only while `draws` is
  // unchanged.
  order_.clear();
  for (const MeshDraw& d : draws) order_.push_back(&d);
  if (byProgram) {
    auto rank = [](const MeshDraw* d) {
      // Ranks the ground after every other surface, whatever its place in the enum.
      return d->surface == WorldSurface::Ground ? kSurfaces : static_cast<int>(d->surface);
    };
    // Stable, so draws of the same surface keep the list's order. The theme is shared by the whole
    // list, so one surface means one program.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](const MeshDraw* a, const MeshDraw* b) { return rank(a) < rank(b); });
  }
  for (const MeshDraw* d : order_) draw(*d);
  if (stencilOutlines) {
    // The next frame's stencil clear needs the full mask.
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
  }
}

void WorldRenderer::DrawParticles(const DrawList& list, const Matrix4x4& viewProj) {
  if (list.particles.empty()) return;
  // With unlit set, Lit ignores the surface, theme and shadow arguments. This variant reads no
  // light or normal uniforms, so none are set.
  GlProgram& unlit = Lit(WorldSurface::Plain, WorldTheme::Grass, false, true);
  unlit.Use();
  unlit.Set("uViewProj", viewProj);
  unlit.Set("uSkinned", 0);
  unlit.Set("uUvOffset", Vector2(0));
  unlit.Set("uUvScale", Vector2(1));
  unlit.Set("uTexture", 0);
  unlit.Set("uOpacity", 1.f);
  // Goes to unit 0, which DrawMeshes left active.
  glBindTexture(GL_TEXTURE_2D, cache_.TextureFor(nullptr));
  const GpuMesh& cube = cache_.MeshFor(*particleMesh_);
  for (const ParticleDraw& p : list.particles) {
    unlit.Set("uModel", glm::scale(glm::translate(Matrix4x4(1), p.position), Vector3(p.size)));
    unlit.Set("uColor", Rgba(p.color));
    DrawMesh(cube);
  }
}

// Draws each outlined mesh again, widened and in one colour, letting through only the pixels the
// mesh itself did not mark. What remains is the rim.
void WorldRenderer::DrawOutlines(const DrawList& list, const Matrix4x4& viewProj, PixelSize viewport) {
  glEnable(GL_STENCIL_TEST);
  // Marks are shared by all outlined meshes, so a rim does not cross another outlined mesh's
  // marked pixels.
  glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
  glStencilMask(0x00);
  // Without the depth test the rim also shows in front of nearer things.
  glDisable(GL_DEPTH_TEST);
  outline_.Use();
  outline_.Set("uViewProj", viewProj);
  outline_.Set("uViewport", Vector2(static_cast<float>(viewport.width), static_cast<float>(viewport.height)));
  // Shared by both lists below, since they use the same program and bone palette.
  int bound = -1;
  auto outline = [&](const std::vector<MeshDraw>& draws) {
    for (const MeshDraw& d : draws) {
      if (!d.outlined || d.outlineWidth <= 0) continue;
      outline_.Set("uModel", d.model);
      BindBones(outline_, list, d, bound);
      outline_.Set("uWidth", d.outlineWidth);
      outline_.Set("uColor", Rgba(d.outlineColor));
      DrawMesh(cache_.MeshFor(*d.mesh));
    }
  };
  outline(list.opaque);
  outline(list.transparent);
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
}

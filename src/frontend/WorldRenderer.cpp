#include "frontend/WorldRenderer.h"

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
static_assert(kBonePaletteSize == 48, "the shaders' uBones size");

const char* kLitVertex = "#version 330 core\n" QUILLFEN_SKIN R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel, uViewProj, uLightViewProj;
out vec3 vNormal; out vec2 vUv; out vec4 vLight; out vec3 vWorld;
void main() {
  mat4 skin = Skin();
  vec4 world = uModel * skin * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(transpose(inverse(uModel))) * (mat3(skin) * aNormal);
  vUv = aUv;
  vLight = uLightViewProj * world;
  gl_Position = uViewProj * world;
})";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal; in vec2 vUv; in vec4 vLight; in vec3 vWorld;
uniform sampler2D uTexture, uShadow;
uniform vec4 uColor; uniform vec2 uUvOffset, uUvScale;
uniform vec3 uSunDir, uSky, uGround, uEye;
uniform int uShadows, uUnlit; uniform float uGlow, uFogDistance;
out vec4 fragColor;
float Shadow(vec3 n) {
  if (uShadows == 0) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float bias = max(0.0025 * (1.0 - dot(n, -uSunDir)), 0.0008);
  vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
  float lit = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      lit += p.z - bias > texture(uShadow, p.xy + vec2(x, y) * texel).r ? 0.0 : 1.0;
  return lit / 9.0;
}
void main() {
  vec4 base = uColor * texture(uTexture, vUv * uUvScale + uUvOffset);
  if (uUnlit == 1) { fragColor = base; return; }
  vec3 n = normalize(vNormal);
  float sun = max(dot(n, -uSunDir), 0.0) * Shadow(n);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5) * 0.8;
  vec3 lit = base.rgb * (ambient + vec3(0.75) * sun) + base.rgb * uGlow;
  float fog = clamp(length(vWorld - uEye) / uFogDistance, 0.0, 1.0);
  fragColor = vec4(mix(lit, uSky, fog * fog * 0.6), base.a);
})";

const char* kDepthVertex = "#version 330 core\n" QUILLFEN_SKIN R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel, uViewProj;
void main() { gl_Position = uViewProj * uModel * Skin() * vec4(aPos, 1.0); })";

const char* kDepthFragment = R"(#version 330 core
void main() {})";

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

const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 0.9999, 1.0);
})";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc; uniform mat4 uInvViewProj; uniform vec3 uSky, uSunDir; out vec4 fragColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0), b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  vec3 horizon = mix(uSky, vec3(1.0), 0.55);
  vec3 c = mix(horizon, uSky * 0.85, smoothstep(-0.05, 0.6, dir.y));
  float sun = pow(max(dot(dir, -uSunDir), 0.0), 400.0);
  fragColor = vec4(c + vec3(1.0, 0.95, 0.8) * sun, 1.0);
})";

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
Vector4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Sets the draw's bones on `program` (in use), skipping the upload when the previous draw of the
// same program used the same ones.
void BindBones(GlProgram& program, const DrawList& list, const MeshDraw& d, int& bound) {
  program.Set("uSkinned", d.bonesOffset >= 0 ? 1 : 0);
  if (d.bonesOffset < 0 || d.bonesOffset == bound) return;
  program.Set("uBones", &list.bonePalette[static_cast<std::size_t>(d.bonesOffset)], d.boneCount);
  bound = d.bonesOffset;
}

void DrawMesh(const GpuMesh& m) {
  glBindVertexArray(m.vao);
  glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
}
}  // namespace

WorldRenderer::WorldRenderer()
    : lit_(kLitVertex, kLitFragment, "lit"),
      depth_(kDepthVertex, kDepthFragment, "shadow depth"),
      outline_(kOutlineVertex, kFlatFragment, "outline"),
      sky_(kSkyVertex, kSkyFragment, "sky"),
      particleMesh_(Mesh::Primitive(MeshKind::Box, Vector3(1), "particle")) {
  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGenVertexArrays(1, &emptyVao_);
}

WorldRenderer::~WorldRenderer() {
  glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowTexture_);
  glDeleteVertexArrays(1, &emptyVao_);
}

void WorldRenderer::Draw(const DrawList& list, PixelSize viewport, bool shadows) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  glClearColor(list.lighting.sky.r, list.lighting.sky.g, list.lighting.sky.b, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (!list.hasCamera) return;

  const float aspect = static_cast<float>(viewport.width) / static_cast<float>(std::max(viewport.height, 1));
  const Matrix4x4 viewProj = list.camera.Projection(aspect) * list.camera.View();
  Matrix4x4 lightViewProj(1);
  if (shadows) {
    lightViewProj = DrawShadowMap(list);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, viewport.width, viewport.height);
  }
  glDisable(GL_CULL_FACE);
  DrawSky(list, viewProj);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  DrawMeshes(list.opaque, list, viewProj, lightViewProj, shadows, list.hasOutlines);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawMeshes(list.transparent, list, viewProj, lightViewProj, shadows, list.hasOutlines);
  DrawParticles(list, viewProj);
  glDepthMask(GL_TRUE);
  if (list.hasOutlines) DrawOutlines(list, viewProj, viewport);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  cache_.EndFrame();
}

void WorldRenderer::DrawSky(const DrawList& list, const Matrix4x4& viewProj) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  sky_.Use();
  sky_.Set("uInvViewProj", glm::inverse(viewProj));
  sky_.Set("uSky", Rgb(list.lighting.sky));
  sky_.Set("uSunDir", list.lighting.sunDirection);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

Matrix4x4 WorldRenderer::DrawShadowMap(const DrawList& list) {
  const Vector3 focus = list.camera.position + list.camera.rotation * Vec3::forward * (kShadowRadius * 0.5f);
  const Vector3 dir = Vec3::Normalized(list.lighting.sunDirection);
  const Vector3 up = std::abs(dir.y) > 0.99f ? Vec3::forward : Vec3::up;
  const Matrix4x4 view = glm::lookAt(focus - dir * (kShadowRadius * 2), focus, up);
  const Matrix4x4 proj =
      glm::ortho(-kShadowRadius, kShadowRadius, -kShadowRadius, kShadowRadius, 0.1f, kShadowRadius * 4);
  const Matrix4x4 lightViewProj = proj * view;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.f);
  depth_.Use();
  depth_.Set("uViewProj", lightViewProj);
  int bound = -1;
  for (const MeshDraw& d : list.opaque) {
    if (!d.castShadows) continue;
    depth_.Set("uModel", d.model);
    BindBones(depth_, list, d, bound);
    DrawMesh(cache_.MeshFor(*d.mesh));
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Maps shadow-map clip space to texture space in the lit shader.
  return lightViewProj;
}

void WorldRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, const DrawList& list, const Matrix4x4& viewProj,
                               const Matrix4x4& lightViewProj, bool shadows, bool stencilOutlines) {
  lit_.Use();
  lit_.Set("uViewProj", viewProj);
  lit_.Set("uLightViewProj", lightViewProj);
  lit_.Set("uSunDir", Vec3::Normalized(list.lighting.sunDirection));
  lit_.Set("uSky", Rgb(list.lighting.sky));
  lit_.Set("uGround", Rgb(list.lighting.ground));
  lit_.Set("uEye", list.camera.position);
  lit_.Set("uFogDistance", std::max(list.camera.farClip * 0.25f, 60.f));
  lit_.Set("uShadows", shadows ? 1 : 0);
  lit_.Set("uUnlit", 0);
  lit_.Set("uTexture", 0);
  lit_.Set("uShadow", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glActiveTexture(GL_TEXTURE0);
  if (stencilOutlines) {
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }
  int bound = -1;
  for (const MeshDraw& d : draws) {
    if (stencilOutlines) glStencilFunc(GL_ALWAYS, d.outlined ? 1 : 0, 0xFF);
    if (stencilOutlines) glStencilMask(d.outlined ? 0xFF : 0x00);
    lit_.Set("uModel", d.model);
    BindBones(lit_, list, d, bound);
    lit_.Set("uColor", Rgba(d.color));
    lit_.Set("uUvOffset", d.textureOffset);
    lit_.Set("uUvScale", d.textureScale);
    lit_.Set("uGlow", d.glow ? 0.6f : 0.f);
    glBindTexture(GL_TEXTURE_2D, cache_.TextureFor(d.texture));
    DrawMesh(cache_.MeshFor(*d.mesh));
  }
  if (stencilOutlines) {
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
  }
}

void WorldRenderer::DrawParticles(const DrawList& list, const Matrix4x4& viewProj) {
  if (list.particles.empty()) return;
  lit_.Use();
  lit_.Set("uViewProj", viewProj);
  lit_.Set("uUnlit", 1);
  lit_.Set("uSkinned", 0);
  lit_.Set("uUvOffset", Vector2(0));
  lit_.Set("uUvScale", Vector2(1));
  glBindTexture(GL_TEXTURE_2D, cache_.TextureFor(nullptr));
  const GpuMesh& cube = cache_.MeshFor(*particleMesh_);
  for (const ParticleDraw& p : list.particles) {
    lit_.Set("uModel", glm::scale(glm::translate(Matrix4x4(1), p.position), Vector3(p.size)));
    lit_.Set("uColor", Rgba(p.color));
    DrawMesh(cube);
  }
}

void WorldRenderer::DrawOutlines(const DrawList& list, const Matrix4x4& viewProj, PixelSize viewport) {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
  glStencilMask(0x00);
  glDisable(GL_DEPTH_TEST);
  outline_.Use();
  outline_.Set("uViewProj", viewProj);
  outline_.Set("uViewport", Vector2(static_cast<float>(viewport.width), static_cast<float>(viewport.height)));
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

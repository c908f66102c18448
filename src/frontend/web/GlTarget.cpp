// The browser's GL: WebGL2 through SDL's EGL emulation, which knows only the ES API.
#include "frontend/GlTarget.h"

#include <SDL.h>

#include <cstring>

namespace {
constexpr const char* kDesktopVersion = "#version 330 core";
// ES has no default precision for floats in fragment shaders, nor for the samplers it adds.
constexpr const char* kEsPrologue =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2DShadow;\n"
    "precision highp sampler2DArray;\n"
    "precision highp sampler3D;\n";
}  // namespace

void RequestGlContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

const char* GlContextName() { return "WebGL2"; }

const char* ImGuiGlslVersion() { return "#version 300 es"; }

std::string ShaderForTarget(const char* source) {
  const std::size_t n = std::strlen(kDesktopVersion);
  if (std::strncmp(source, kDesktopVersion, n) != 0) return source;
  return kEsPrologue + std::string(source + n);
}

bool HasDisplay(std::string&) { return true; }

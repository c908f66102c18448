/*
 * Supplies the desktop's context attributes, version strings and display check.
 */
#include "frontend/GlTarget.h"

#include <SDL.h>

#include <cstdlib>

void RequestGlContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

const char* GlContextName() { return "OpenGL 3.3 core"; }

const char* ImGuiGlslVersion() { return "#version 330 core"; }

// The sources are already in this target's dialect, so they pass through unchanged.
std::string ShaderForTarget(const char* source) { return source; }

bool HasDisplay(std::string& reason) {
  // Only presence counts: a variable set to an empty string passes too. `reason` is written only
  // on failure.
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
  reason = "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
  return false;
}

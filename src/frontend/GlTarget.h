#pragma once
// What differs between the targets' GL: the desktop's OpenGL 3.3 core context with GLSL 330, the
// browser's WebGL2 (OpenGL ES 3.0) with GLSL 300 es. The shaders are written once, for 330 core,
// in the part of it that ES 3.0 also has; ShaderForTarget turns one into the target's dialect.
#include <string>

// Sets SDL's GL attributes for the target's context; call before the window is made.
void RequestGlContext();
// The context's name in messages ("OpenGL 3.3 core").
const char* GlContextName();
// The version line Dear ImGui's GL backend compiles its shaders with.
const char* ImGuiGlslVersion();
// `source` (starting "#version 330 core") in the target's dialect.
std::string ShaderForTarget(const char* source);
// False, with the reason, when the target has nowhere to show a window (the desktop without
// DISPLAY or WAYLAND_DISPLAY).
bool HasDisplay(std::string& reason);

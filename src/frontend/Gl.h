#pragma once
// GL entry points. On the desktop, OpenGL 3.3 core: Mesa's libGL exports every core function, so
// the prototypes are enough and no loader is needed. In the browser, OpenGL ES 3.0 (WebGL2), the
// part of 3.3 the renderer keeps to. Only frontend sources include this.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif

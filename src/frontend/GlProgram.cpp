/*
 * Builds GL programs and writes their uniforms. The constructor compiles both stages and links
 * only when both succeeded; otherwise the id stays 0. Each Set finds its uniform through Location,
 * which remembers the answer per name. The glUniform calls write to whichever program is in use,
 * so Use must come before Set.
 */
#include "frontend/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "frontend/Gl.h"
#include "frontend/GlTarget.h"
#include "platform/core/Debug.h"

namespace {
GLuint Compile(GLenum kind, const char* source, const char* name) {
  GLuint s = glCreateShader(kind);
  const std::string text = ShaderForTarget(source);
  const char* lines = text.c_str();
  glShaderSource(s, 1, &lines, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zeroed, so the message is a valid string even if the driver writes nothing; longer logs are
    // cut to fit.
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError(std::string("shader ") + name + ": " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(id_, sizeof log, nullptr, log);
      Debug::LogError(std::string("shader ") + name + ": " + log);
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A linked program no longer needs its shader objects, and GL keeps an attached one until the
  // program itself is deleted. This also drops the stage that compiled when the other one failed.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// Leaving 0 behind keeps the destructor of `other` from deleting the program. The locations move
// along because they hold only for that program.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), locations_(std::move(other.locations_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  // Without this test a self-move would delete the very program it should keep.
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    locations_ = std::move(other.locations_);
  }
  return *this;
}

void GlProgram::Use() const { glUseProgram(id_); }

// A name the program lacks gives -1, which glUniform silently ignores. That answer is cached too.
int GlProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  int loc = id_ ? glGetUniformLocation(id_, name) : -1;
  locations_.emplace(name, loc);
  return loc;
}

void GlProgram::Set(const char* name, int v) { glUniform1i(Location(name), v); }
void GlProgram::Set(const char* name, float v) { glUniform1f(Location(name), v); }
void GlProgram::Set(const char* name, const Vector2& v) { glUniform2fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const Vector3& v) { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const Vector4& v) { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const Matrix4x4& m) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
// `m` points to `count` matrices in a row, stored column by column as GL expects.
void GlProgram::Set(const char* name, const Matrix4x4* m, int count) {
  glUniformMatrix4fv(Location(name), count, GL_FALSE, glm::value_ptr(*m));
}

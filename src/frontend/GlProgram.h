#pragma once
// A linked GL shader program from vertex and fragment source, with cached uniform locations.
// A compile or link failure logs the driver's message and leaves the program empty (id 0), which
// draws nothing rather than stopping the game.
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;

  unsigned id() const { return id_; }
  void Use() const;
  void Set(const char* name, int v);
  void Set(const char* name, float v);
  void Set(const char* name, const Vector2& v);
  void Set(const char* name, const Vector3& v);
  void Set(const char* name, const Vector4& v);
  void Set(const char* name, const Matrix4x4& m);
  void Set(const char* name, const Matrix4x4* m, int count);  // a uniform array

 private:
  int Location(const char* name);
  unsigned id_ = 0;
  std::unordered_map<std::string, int> locations_;
};

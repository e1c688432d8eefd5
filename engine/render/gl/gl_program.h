#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/gl/gl_api.h"

namespace engine {

// A linked shader program. Sources are written once in the language both
// desktop GL 3.3 and GL ES 3.0 accept; the version line is put on at run time.
class GlProgram {
 public:
  // Null, with *error holding the compiler's words, when it does not build.
  static std::unique_ptr<GlProgram> build(bool es, const std::string& vertex,
                                          const std::string& fragment, std::string* error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { gl().UseProgram(id_); }
  // -1 when the program has no such uniform (the compiler may drop unused ones).
  GLint uniform(const char* name);
  void set(const char* name, int v) { gl().Uniform1i(uniform(name), v); }
  void set(const char* name, float v) { gl().Uniform1f(uniform(name), v); }
  void set(const char* name, glm::vec2 v) { gl().Uniform2f(uniform(name), v.x, v.y); }
  void set(const char* name, glm::vec3 v) { gl().Uniform3f(uniform(name), v.x, v.y, v.z); }
  void set(const char* name, glm::vec4 v) { gl().Uniform4f(uniform(name), v.x, v.y, v.z, v.w); }
  void set(const char* name, const glm::mat4& m);

  // The line (and default precision) that starts every shader of this dialect.
  static std::string prelude(bool es);

 private:
  GlProgram() = default;
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine

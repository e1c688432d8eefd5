/*
 * Compiles a vertex and a fragment source into one linked program and remembers where its uniforms
 * are. build() puts prelude() before each source, compiles and links, and at the first failure
 * fills *error and returns null. The set() calls find their target through uniform(), which asks
 * GL once per name; they write to whichever program is current, so use() must come first.
 */
#include "engine/render/gl/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine {

namespace {

// Returns 0 on failure, after writing the log to *error and deleting the shader, so the caller has
// nothing of this stage to free.
GLuint compile(GLenum stage, const std::string& source, std::string* error) {
  GLuint s = gl().CreateShader(stage);
  const char* text = source.c_str();
  gl().ShaderSource(s, 1, &text, nullptr);
  gl().CompileShader(s);
  GLint ok = 0;
  gl().GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  GLint length = 0;
  gl().GetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so data() is a terminated string even when the driver reports no log.
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  gl().GetShaderInfoLog(s, length, nullptr, log.data());
  *error =
      std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  gl().DeleteShader(s);
  return 0;
}

}  // namespace

std::string GlProgram::prelude(bool es) {
  if (es)
    return "#version 300 es\n"
           "precision highp float;\n"
           "precision highp int;\n"
           "precision highp sampler2DShadow;\n";
  return "#version 330 core\n";
}

std::unique_ptr<GlProgram> GlProgram::build(bool es, const std::string& vertex,
                                            const std::string& fragment, std::string* error) {
  GLuint vs = compile(GL_VERTEX_SHADER, prelude(es) + vertex, error);
  if (!vs) return nullptr;
  GLuint fs = compile(GL_FRAGMENT_SHADER, prelude(es) + fragment, error);
  if (!fs) {
    gl().DeleteShader(vs);
    return nullptr;
  }
  std::unique_ptr<GlProgram> p(new GlProgram);
  p->id_ = gl().CreateProgram();
  gl().AttachShader(p->id_, vs);
  gl().AttachShader(p->id_, fs);
  gl().LinkProgram(p->id_);
  // Linked, the program needs its stages no more: detached and deleted, the
  // driver frees their compiled forms at once instead of with the program.
  gl().DetachShader(p->id_, vs);
  gl().DetachShader(p->id_, fs);
  gl().DeleteShader(vs);
  gl().DeleteShader(fs);
  GLint ok = 0;
  gl().GetProgramiv(p->id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl().GetProgramiv(p->id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    gl().GetProgramInfoLog(p->id_, length, nullptr, log.data());
    *error = std::string("link: ") + log.data();
    // Leaving here destroys p, whose destructor deletes the program that failed to link.
    return nullptr;
  }
  return p;
}

GlProgram::~GlProgram() {
  if (id_ && gl().DeleteProgram) gl().DeleteProgram(id_);
}

GLint GlProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  GLint at = gl().GetUniformLocation(id_, name);
  // The -1 of a missing name is kept too, so it costs one query; GL ignores values set at -1.
  uniforms_.emplace(name, at);
  return at;
}

void GlProgram::set(const char* name, const glm::mat4& m) {
  gl().UniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine

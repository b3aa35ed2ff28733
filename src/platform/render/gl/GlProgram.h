#pragma once

#include "platform/render/gl/GlApi.h"

#include <string>

// A linked GLSL program, for the renderer's own use (not for game code: it carries GL types). Sources
// are written in the subset that GLSL ES 3.0 and GLSL 3.30 share; only GlApi::kShaderPreamble differs.
class GlProgram {
  public:
    // `defines` ("#define NAME\n" lines) go in front of both stages.
    GlProgram(const char* vertexSource, const char* fragmentSource, const char* defines = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    static GLuint Compile(GLenum stage, const char* source, const char* defines);

    GLuint program_ = 0;
};

/*
 * Compiles a vertex and a fragment shader, links them into one program and owns it until
 * destruction. A failed compile or link throws with the driver's log, so a constructed object
 * holds a linked program. The GL context must be current whenever one is made, used or destroyed.
 */
#include "platform/render/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that an empty log still reads as an empty string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

}  // namespace

GLuint GlProgram::Compile(GLenum stage, const char* source, const char* defines) {
    const GLuint shader = glCreateShader(stage);
    // The preamble leads because #version must come before other code, and the defines must
    // precede the source that tests them.
    const char* parts[] = {GlApi::kShaderPreamble, defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + log);
    }
    return shader;
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* defines) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, defines);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(program_, true);
        // The destructor does not run when the constructor throws, so the program is freed here.
        glDeleteProgram(program_);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

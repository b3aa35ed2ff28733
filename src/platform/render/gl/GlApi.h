#pragma once

// OpenGL 3.3 core through libepoxy on desktops; OpenGL ES 3.0 (WebGL 2) in the browser. The renderer
// keeps to the functions both have, and its shaders to the GLSL both accept.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace GlApi {
// The first lines of every shader: the language version, and on ES the default float precision, which
// fragment shaders there lack.
#ifdef __EMSCRIPTEN__
constexpr const char* kShaderPreamble = "#version 300 es\nprecision highp float;\n";
constexpr const char* kVersionLine = "#version 300 es";
#else
constexpr const char* kShaderPreamble = "#version 330 core\n";
constexpr const char* kVersionLine = "#version 330 core";
#endif
}  // namespace GlApi

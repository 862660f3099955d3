/*
 * Builds a shader program from two asset files and sets its uniforms. The constructor compiles and
 * attaches each stage through `Attach`, links them, then lets go of the shaders. `Check` follows
 * each compilation and the link, and turns a failure into a `FatalError` that carries the driver's
 * log.
 */
#include "engine/render/gl/program.h"

#include <algorithm>
#include <string>

#include "engine/base/assets.h"
#include "engine/base/error.h"
#include "engine/base/format.h"

namespace engine::gl {
namespace {

// GLSL accepts the version only at the very start, so this goes before the preamble.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\n";

/// Throws unless the shader or the program has that status.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) ask, decltype(glGetShaderInfoLog) readLog,
           std::string_view file) {
    GLint succeeded = GL_FALSE;
    ask(object, status, &succeeded);
    if (succeeded) return;
    // A longer log is cut to 511 characters and the closing zero.
    char log[512] = "";
    readLog(object, sizeof log, nullptr, log);
    std::ranges::replace(log, '\n', ' ');
    throw FatalError(Format("OpenGL cannot build {}: {}", file, std::string_view{log}));
}

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view preamble) {
    const std::string source = Format("{}{}\n#line 1\n{}", kHeader, preamble, ReadAsset(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program that holds it.
    // The shader is marked for deletion by now, but being attached keeps it alive, so its status
    // and log can still be read.
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

}  // namespace

Program::Program(std::string_view name, std::string_view preamble) : id_(glCreateProgram()) {
    const std::string stem = Format("shaders/{}", name);
    Attach(id_, GL_VERTEX_SHADER, stem + ".vert", preamble);
    Attach(id_, GL_FRAGMENT_SHADER, stem + ".frag", preamble);
    glLinkProgram(id_);
    Check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, stem);

    // Once linked, the shaders only take up memory.
    GLuint shaders[2];
    glGetAttachedShaders(id_, 2, nullptr, shaders);
    // Detaching removes the last hold on a shader already marked for deletion, which frees it.
    for (const GLuint shader : shaders) glDetachShader(id_, shader);
}

Program::~Program() {
    glDeleteProgram(id_);
}

// A name that the linked program does not use gives location -1, which OpenGL ignores without an
// error. This holds for every `Set`.
void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id_, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(id_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(id_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(id_, uniform), 1, &value.x);
}

// The matrix goes over as it is, since glm stores columns one after another, as OpenGL expects.
void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl

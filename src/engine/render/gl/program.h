#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/base/math.h"

namespace engine::gl {

/// The shaders `assets/shaders/<name>.vert` and `.frag`, linked. The files leave out the version line and the
/// default precision.
class Program {
public:
    /// `preamble` goes before both files, for definitions. Throws `FatalError` when they do not build.
    explicit Program(std::string_view name, std::string_view preamble = {});
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(id_); }

    /// Sets a uniform of the program, which must be in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint id_;
};

}  // namespace engine::gl

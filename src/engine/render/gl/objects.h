#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <span>
#include <utility>

/// Owners of OpenGL ES objects. Each needs a current context for as long as it exists.
namespace engine::gl {

/// Owns one name from a pair of functions like `glGenBuffers` and `glDeleteBuffers`.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id_); }
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Name() { Delete(1, &id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

    void Bind() const { glBindBuffer(target_, name_); }
    /// Binds the buffer and replaces its content with that of a vector, an array or a span.
    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) {
        const auto bytes = std::as_bytes(std::span{items});
        Bind();
        glBufferData(target_, bytes.size(), bytes.data(), usage);
    }

private:
    Name<glGenBuffers, glDeleteBuffers> name_;
    GLenum target_;
};

class VertexArray {
public:
    void Bind() const { glBindVertexArray(name_); }
    /// Reads items from the bound buffer that are nothing but float vectors of these sizes, into the
    /// attributes from `firstLocation` on. With a divisor of 1 there is an item for each instance.
    void SetLayout(std::initializer_list<int> sizes, GLuint firstLocation = 0, GLuint divisor = 0,
                   std::size_t firstItem = 0) const;

private:
    Name<glGenVertexArrays, glDeleteVertexArrays> name_;
};

/// What a texel holds: four bytes, or one that a shader reads in all four channels. `Bgra` is the order of a
/// window's pixels, so that a software driver copies a picture to the window as it is; a driver that cannot
/// store that order gets `Rgba` in its place.
enum class Texels { Rgba, Gray, Bgra };

/// Whole pixels, from `min` up to but not including `max`, counted from a picture's first row.
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels with no padding, filtered linearly and clamped at the texture's edges.
class Texture {
public:
    /// The pixels may be null.
    Texture(int width, int height, const void* pixels, Texels texels = Texels::Rgba);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }
    GLuint Id() const { return name_; }
    void Update(int x, int y, int width, int height, const void* pixels);
    /// For a picture that is drawn much smaller than it is. Call it again after an update.
    void MakeMipmaps();
    /// Differs from what it was before the texels last changed, and from any other texture's.
    long Stamp() const { return stamp_; }

private:
    Name<glGenTextures, glDeleteTextures> name_;
    Texels texels_;
    long stamp_;
};

/// Somewhere to draw, into a texture of a byte for each channel. It is left bound; `FatalError` is thrown
/// when the driver cannot make it.
class Framebuffer {
public:
    Framebuffer(int width, int height, Texels texels = Texels::Rgba);

    void AddDepth();
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, name_); }
    /// What has been drawn, to be read by a shader.
    const Texture& Picture() const { return color_; }
    /// Copies the picture to the same place in another framebuffer, which is left bound, and turns the
    /// scissor test off: so, with the same texels on both sides, a software driver copies memory and runs no
    /// shader. With `upsideDown`, the copy turns the picture over: a software driver keeps a window's rows
    /// from the top down and a framebuffer's from the bottom up, so a picture kept upside down reaches the
    /// window as a plain copy of memory.
    void CopyTo(GLint destination, bool upsideDown = false) const;
    /// Of only those pixels, to the same place, and with the picture the same way up on both sides.
    void CopyTo(GLint destination, const PixelRect& pixels) const;
    PixelRect Whole() const { return {{0, 0}, {width_, height_}}; }

private:
    void Check() const;
    /// `from` may run upwards, which turns the picture over.
    void Blit(GLint destination, const PixelRect& from, const PixelRect& to) const;

    int width_;
    int height_;
    Name<glGenFramebuffers, glDeleteFramebuffers> name_;
    Texture color_;
    Name<glGenRenderbuffers, glDeleteRenderbuffers> depth_;
};

/// All drawing goes through these two, so that it is counted. Indices are 32 bits wide.
void DrawArrays(GLenum mode, int first, int count, int instances = 1);
void DrawTriangles(int firstIndex, int indexCount, int instances = 1);
/// Since the process began.
long DrawCallsMade();

}  // namespace engine::gl

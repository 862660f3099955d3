/*
 * Wraps the OpenGL ES calls that make vertex layouts, textures and framebuffers, copy pictures and
 * draw. The methods bind what they work on and leave it bound, so a call here changes the
 * context's state for whatever follows. A framebuffer draws into a texture of its own and gets a
 * depth buffer only through `AddDepth`. Two counters span the process: one numbers every change of
 * texels, for `Texture::Stamp`, and the other counts draw calls.
 */
#include "engine/render/gl/objects.h"

#include <GLES2/gl2ext.h>

#include <cstdint>
#include <cstring>
#include <numeric>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace engine::gl {
namespace {

long drawCallsMade = 0;
// Shared by all textures, so that a new texture, an update and a fresh set of mipmaps each take a
// number not used before.
long texelChanges = 0;

/// OpenGL takes an offset into a buffer as a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

bool CanStoreBgra() {
    // Worked out on the first call, which needs a current context, and then kept for the life of
    // the process.
    static const bool can = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
            if (name && std::strcmp(name, "GL_EXT_texture_format_BGRA8888") == 0) return true;
        }
        return false;
    }();
    return can;
}

/// How the pixels handed over are laid out. For four bytes in the window's order, that is the format
/// stored too.
GLenum FormatOf(Texels texels) {
    switch (texels) {
        case Texels::Gray:
            return GL_RED;
        case Texels::Bgra:
            return GL_BGRA_EXT;
        case Texels::Rgba:
            break;
    }
    return GL_RGBA;
}

}  // namespace

void VertexArray::SetLayout(std::initializer_list<int> sizes, GLuint firstLocation, GLuint divisor,
                            std::size_t firstItem) const {
    Bind();
    // Sizes of 3, 3, 2 and 4 make 12 floats, a stride of 48 bytes; with a `firstItem` of 2,
    // reading starts at byte 96.
    const GLsizei stride = std::accumulate(sizes.begin(), sizes.end(), 0) * sizeof(float);
    GLuint location = firstLocation;
    std::size_t offset = firstItem * stride;
    for (const int size : sizes) {
        glEnableVertexAttribArray(location);
        // The vertex array remembers the buffer bound to `GL_ARRAY_BUFFER` at this call, so the
        // right one must be bound before `SetLayout`.
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, Offset(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += size * sizeof(float);
    }
}

Texture::Texture(int width, int height, const void* pixels, Texels texels)
    : texels_(texels == Texels::Bgra && !CanStoreBgra() ? Texels::Rgba : texels), stamp_(++texelChanges) {
    Bind();
    // OpenGL otherwise expects each row to start at a multiple of 4 bytes, and would misread a
    // gray picture 3 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = FormatOf(texels_);
    const GLint stored = texels_ == Texels::Gray ? GL_R8 : texels_ == Texels::Rgba ? GL_RGBA8 : format;
    glTexImage2D(GL_TEXTURE_2D, 0, stored, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    if (texels_ == Texels::Gray) {
        // Without this, a shader would read 0 in green and blue and 1 in alpha.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // The default filter wants mipmaps, and a texture that lacks them counts as incomplete and
    // samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, FormatOf(texels_), GL_UNSIGNED_BYTE, pixels);
    stamp_ = ++texelChanges;
}

void Texture::MakeMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    // Set only now that the smaller levels exist. An update writes to the largest level alone,
    // which leaves the others out of date.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    stamp_ = ++texelChanges;
}

Framebuffer::Framebuffer(int width, int height, Texels texels)
    : width_(width), height_(height), color_(width, height, nullptr, texels) {
    // Read back pixel for pixel: a nearest read costs a software driver a third of a filtered one.
    color_.Bind();
    // Replaces the linear filter that the texture's constructor has set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
    Check();
}

void Framebuffer::AddDepth() {
    Bind();
    // The name exists from construction on, but it gets its storage only here, at the size of the
    // colour texture.
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    Check();
}

void Framebuffer::CopyTo(GLint destination, bool upsideDown) const {
    // For a height of 90, the source runs from 90 to 0 when turned over and from 0 to 90 when not;
    // the destination runs from 0 to 90 both times.
    const int bottom = upsideDown ? height_ : 0;
    Blit(destination, {{0, bottom}, {width_, height_ - bottom}}, Whole());
}

void Framebuffer::CopyTo(GLint destination, const PixelRect& pixels) const {
    Blit(destination, pixels, pixels);
}

void Framebuffer::Blit(GLint destination, const PixelRect& from, const PixelRect& to) const {
    // The scissor test would cut the copy down to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(from.min.x, from.min.y, from.max.x, from.max.y, to.min.x, to.min.y, to.max.x, to.max.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Sets both the read and the draw binding, so that later reads do not still come from this
    // framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void Framebuffer::Check() const {
    // Asks about whichever framebuffer is bound, so callers bind this one first.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError(Format("OpenGL cannot draw a picture of {}x{} pixels.", width_, height_));
    }
}

void DrawArrays(GLenum mode, int first, int count, int instances) {
    glDrawArraysInstanced(mode, first, count, instances);
    ++drawCallsMade;
}

void DrawTriangles(int firstIndex, int indexCount, int instances) {
    // The offset is in bytes, into the index buffer of the bound vertex array: index 6 lies at
    // byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            Offset(firstIndex * sizeof(std::uint32_t)), instances);
    ++drawCallsMade;
}

long DrawCallsMade() {
    return drawCallsMade;
}

}  // namespace engine::gl

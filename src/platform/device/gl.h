#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

#include "platform/math/color.h"
#include "platform/math/matrix.h"

namespace platform {

/// Owns one GL object. Like everything here, it must not outlive the window's context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &m_Id); }
    GlObject(GlObject&& other) noexcept : m_Id(std::exchange(other.m_Id, 0)) {}
    ~GlObject() { Delete(1, &m_Id); }

    GLuint Id() const { return m_Id; }

private:
    GLuint m_Id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;

/// Binds the buffer and replaces what it holds.
template <class List>
void FillBuffer(GLenum target, const GlBuffer& buffer, const List& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Declares that the bound array buffer holds nothing but float attributes of these sizes, from location `first` on.
/// A divisor of 1 steps through them by instance.
void DeclareAttributes(GLuint first, std::initializer_list<int> sizes, GLuint divisor = 0);

/// Binds the texture and fills it with smoothly sampled, clamped RGBA bytes. `pixels` may be null.
void FillTexture(const GlTexture& texture, int width, int height, const void* pixels);

/// A vertex and a fragment shader, written without their version and precision lines. Errors in them are logged.
class GlProgram {
public:
    GlProgram(std::string_view vertex_source, std::string_view fragment_source);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(m_Id); }

    void Use() const { glUseProgram(m_Id); }

    // These set uniforms of the program in use.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 v) const { glUniform2f(Find(name), v.x, v.y); }
    void Set(const char* name, Vec3 v) const { glUniform3f(Find(name), v.x, v.y, v.z); }
    void Set(const char* name, Color c) const { glUniform4f(Find(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Mat4& m) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, m.Elements.data()); }
    void Set(const char* name, std::span<const Vec4> list) const;

private:
    GLint Find(const char* name) const { return glGetUniformLocation(m_Id, name); }

    GLuint m_Id;
};

}  // namespace platform

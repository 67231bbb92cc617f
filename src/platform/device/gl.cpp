/*
 * Builds shader programs, describes vertex layouts and fills textures, all in the current OpenGL
 * ES context. A shader that fails to compile or link is logged and nothing is thrown, so a
 * `GlProgram` exists either way. The functions change GL's bindings and leave them changed, and
 * uniforms go to the program in use, so `Use` must come before `Set`.
 */
#include "platform/device/gl.h"

#include <array>
#include <numeric>
#include <string>

#include "platform/scene/log.h"

namespace platform {
namespace {

/// `describe` is the GL function that gives the shader's or the program's log.
void LogGlFailure(GLuint id, void (*describe)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // Zeroed, so the text is terminated even if GL writes nothing. Longer logs are cut to 1023
    // characters.
    std::array<char, 1024> text{};
    describe(id, text.size(), nullptr, text.data());
    LogError(std::string("A shader was refused: ") + text.data());
}

void AttachShader(GLuint program, GLenum stage, std::string_view body) {
    // The version has to be the very first line of a shader, so it goes in front of the body.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint is_compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &is_compiled);
    if (!is_compiled) LogGlFailure(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

void DeclareAttributes(GLuint first, std::initializer_list<int> sizes, GLuint divisor) {
    // Sizes of 3 and 2 give a stride of 5 * 4 = 20 bytes, with the attributes at offsets 0 and 12
    // and at consecutive locations. The buffer and the vertex array must already be bound.
    const auto stride = static_cast<GLsizei>(std::accumulate(sizes.begin(), sizes.end(), 0) * sizeof(float));
    std::size_t offset = 0;
    for (GLuint location = first; const int size : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += size * sizeof(float);
    }
}

void FillTexture(const GlTexture& texture, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps; without any, the texture would be incomplete and could
    // not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlProgram::GlProgram(std::string_view vertex_source, std::string_view fragment_source) : m_Id(glCreateProgram()) {
    AttachShader(m_Id, GL_VERTEX_SHADER, vertex_source);
    AttachShader(m_Id, GL_FRAGMENT_SHADER, fragment_source);
    glLinkProgram(m_Id);
    GLint is_linked = GL_FALSE;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &is_linked);
    if (!is_linked) LogGlFailure(m_Id, glGetProgramInfoLog);
}

void GlProgram::Set(const char* name, std::span<const Vec4> list) const {
    // An empty list has no front to point at, so the uniform keeps its old value. The call reads
    // on from the first `x`, which needs `Vec4` to be four floats and nothing else.
    if (!list.empty()) glUniform4fv(Find(name), static_cast<GLsizei>(list.size()), &list.front().x);
}

}  // namespace platform

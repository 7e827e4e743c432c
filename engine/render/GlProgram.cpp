// Program building and uniforms.
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/Log.h"

namespace engine {
namespace {
// Compiles a vertex and a fragment shader, links them and sets uniforms by name. Build puts the
// version line and the defines in front of both sources, and Compile returns 0 with the log
// written when a stage fails. The Set overloads look names up through the cached Location and
// write to the program bound at that moment, so this program must be in use before they are
// called.
unsigned Compile(GLenum kind, const std::string& src, const std::string& what) {
    unsigned s = glCreateShader(kind);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("shader " + what + ": " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertex, const char* fragment, const std::set<std::string>& defines,
                      const std::string& what) {
    // GLSL wants the version before other code, so the sources passed in must not carry a version
    // line of their own.
    std::string head = "#version 330 core\n";
    for (const auto& d : defines) head += "#define " + d + "\n";
    unsigned vs = Compile(GL_VERTEX_SHADER, head + vertex, what), fs = Compile(GL_FRAGMENT_SHADER, head + fragment, what);
    // Both stages were compiled before this test, so errors in both get logged; the one that did
    // compile is released here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // The shaders are still attached, so this marks them, and OpenGL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("shader " + what + " does not link");
        glDeleteProgram(id_);
        id_ = 0;
        return false;
    }
    return true;
}

int GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(id_, name);
    // A name the linker dropped gives -1, which is cached too; glUniform ignores location -1, so
    // setting an unused uniform does nothing.
    locations_.emplace(name, loc);
    return loc;
}

void GlProgram::Set(const char* n, int v) { glUniform1i(Location(n), v); }
void GlProgram::Set(const char* n, float v) { glUniform1f(Location(n), v); }
void GlProgram::Set(const char* n, const Vec2& v) { glUniform2f(Location(n), v.x, v.y); }
void GlProgram::Set(const char* n, const Vec3& v) { glUniform3f(Location(n), v.x, v.y, v.z); }
void GlProgram::Set(const char* n, const Vec4& v) { glUniform4f(Location(n), v.x, v.y, v.z, v.w); }
void GlProgram::Set(const char* n, const Color& c) { glUniform4f(Location(n), c.r, c.g, c.b, c.a); }
// glm stores matrices by column as OpenGL expects, hence no transpose.
void GlProgram::Set(const char* n, const Mat4& m) { glUniformMatrix4fv(Location(n), 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::Set(const char* n, const glm::mat3& m) {
    glUniformMatrix3fv(Location(n), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine

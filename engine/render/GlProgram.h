// An OpenGL program built from our sources with #defines, and its uniform locations cached.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False, with the compiler's words logged, when the sources do not build.
    bool Build(const char* vertex, const char* fragment, const std::set<std::string>& defines, const std::string& what);
    unsigned id() const { return id_; }
    int Location(const char* name);

    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, const Vec2& v);
    void Set(const char* name, const Vec3& v);
    void Set(const char* name, const Vec4& v);
    void Set(const char* name, const Color& c);
    void Set(const char* name, const Mat4& m);
    void Set(const char* name, const glm::mat3& m);

private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine

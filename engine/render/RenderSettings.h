// Scene-wide drawing state: fog, ambient light, global shader keywords and values, quality.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

// Keeps the drawing state that belongs to no single object, in static members that are set and
// read without an instance. Fog, ambient light and quality are plain variables; the global shader
// values sit in tables by name, reached through private accessors. A value set here stays until it
// is overwritten, or, for the shader tables, until ResetGlobals empties them.
enum class FogMode { Linear, Exponential, ExponentialSquared };

// Inline statics give the whole program one copy of each setting, however many sources include
// this header.
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    static inline float ambientIntensity = 1;
    static inline std::string skybox;
};

// Global shader state: keywords switched on and off in pairs, and named values.
struct Shader {
    static void EnableKeyword(const std::string& k) { Keywords().insert(k); }
    static void DisableKeyword(const std::string& k) { Keywords().erase(k); }
    static bool IsKeywordEnabled(const std::string& k) { return Keywords().count(k) != 0; }
    static void SetGlobalFloat(const std::string& n, float v) { Floats()[n] = v; }
    // A name never set reads as 0, so a caller cannot tell it from a stored 0. The lookup uses
    // find, so reading adds no entry.
    static float GetGlobalFloat(const std::string& n) {
        auto it = Floats().find(n);
        return it == Floats().end() ? 0 : it->second;
    }
    static void SetGlobalColor(const std::string& n, const Color& c) { Colors()[n] = c; }
    static Color GetGlobalColor(const std::string& n) {
        auto it = Colors().find(n);
        return it == Colors().end() ? Color{} : it->second;
    }
    static void SetGlobalVector(const std::string& n, const Vec4& v) { Vectors()[n] = v; }
    static Vec4 GetGlobalVector(const std::string& n) {
        auto it = Vectors().find(n);
        return it == Vectors().end() ? Vec4(0) : it->second;
    }
    static void SetGlobalMatrix(const std::string& n, const Mat4& m) { Matrices()[n] = m; }
    static Mat4 GetGlobalMatrix(const std::string& n) {
        auto it = Matrices().find(n);
        // The fallback is the identity and not a zero matrix, which would collapse every point it
        // transforms.
        return it == Matrices().end() ? Mat4(1) : it->second;
    }
    static void SetGlobalTexture(const std::string& n, const std::string& texture) { Textures()[n] = texture; }
    static std::string GetGlobalTexture(const std::string& n) {
        auto it = Textures().find(n);
        return it == Textures().end() ? std::string() : it->second;
    }
    // Empties all six tables, after which the getters return their fallbacks. Fog, ambient light
    // and quality settings are not touched.
    static void ResetGlobals() {
        Keywords().clear();
        Floats().clear();
        Colors().clear();
        Vectors().clear();
        Matrices().clear();
        Textures().clear();
    }

private:
    // The set is built on the first call, so a static initialiser in another source can already
    // switch keywords, whatever order the sources initialise in. The tables below work the same
    // way. The reference must be used directly, since a copy would lose the change.
    static std::set<std::string>& Keywords() {
        static std::set<std::string> k;
        return k;
    }
    static std::map<std::string, float>& Floats() {
        static std::map<std::string, float> f;
        return f;
    }
    static std::map<std::string, Color>& Colors() {
        static std::map<std::string, Color> c;
        return c;
    }
    static std::map<std::string, Mat4>& Matrices() {
        static std::map<std::string, Mat4> m;
        return m;
    }
    static std::map<std::string, Vec4>& Vectors() {
        static std::map<std::string, Vec4> v;
        return v;
    }
    static std::map<std::string, std::string>& Textures() {
        static std::map<std::string, std::string> t;
        return t;
    }
};

// The quality level the renderer draws at, and what it sets.
struct QualitySettings {
    static inline std::vector<std::string> names{"Low", "Medium", "High"};
    // An index into names, so 2 is "High".
    static inline int level = 2;
    static inline float shadowDistance = 150;
    static inline bool shadows = true;
    static inline int antiAliasing = 0;
    static inline int pixelLightCount = 2;
    static inline float lodBias = 1;
    static inline int vSyncCount = 1;
    static inline int targetFrameRate = 60;
    // Samples per pixel each level asks of the window (it applies when a window opens).
    static inline std::vector<int> antiAliasingByLevel{0, 2, 4};
    // Sets the level and the sample count that goes with it; the other settings keep their values.
    // Level 1, for example, sets antiAliasing to 2.
    static void SetQualityLevel(int l) {
        // An index outside names is ignored and the current level stays.
        if (l < 0 || l >= static_cast<int>(names.size())) return;
        level = l;
        // names and antiAliasingByLevel can be changed separately. A level without a sample entry
        // keeps the previous antiAliasing, and this check prevents a read past the end.
        if (l < static_cast<int>(antiAliasingByLevel.size())) antiAliasing = antiAliasingByLevel[l];
    }
};

}  // namespace engine

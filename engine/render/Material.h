// A material: a shader name, a colour, textures by name (with their own offset and scale), named
// properties (numbers, colours, vectors, matrices) and tags the shader declares.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

// Holds a shader's inputs in maps keyed by property name, with a set of keywords beside them. The
// main colour, the main texture and that texture's offset and scale live in two places: a plain
// field, and a map entry under "_Color" or "_MainTex". Their setters write both; their getters
// look in the map first and take the field only when the map has no entry.
class Material {
public:
    std::string name;
    std::string shader;
    Color color{1, 1, 1, 1};
    std::string mainTexture;
    Vec2 mainTextureOffset{0};
    Vec2 mainTextureScale{1};
    int renderQueue = 2000;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::string> textures;
    std::set<std::string> keywords;
    std::map<std::string, Vec4> vectors;
    std::map<std::string, Mat4> matrices;
    std::map<std::string, Vec2> textureOffsets, textureScales;
    std::map<std::string, std::string> tags;

    void SetFloat(const std::string& n, float v) { floats[n] = v; }
    // Looks up with find, not with [], which would add a zero entry on a read and make HasProperty
    // answer true for that name.
    float GetFloat(const std::string& n, float def = 0) const {
        auto it = floats.find(n);
        return it == floats.end() ? def : it->second;
    }
    void SetColor(const std::string& n, const Color& c) {
        // The field follows the named value, so code that reads color directly sees the same
        // colour as GetColor.
        if (n == "_Color") color = c;
        colors[n] = c;
    }
    Color GetColor(const std::string& n) const {
        auto it = colors.find(n);
        // Without an entry, "_Color" gives the color field, and another name gives a
        // default-constructed Color.
        return it == colors.end() ? (n == "_Color" ? color : Color{}) : it->second;
    }
    void SetTexture(const std::string& n, const std::string& tex) {
        if (n == "_MainTex") mainTexture = tex;
        textures[n] = tex;
    }
    void SetVector(const std::string& n, const Vec4& v) { vectors[n] = v; }
    Vec4 GetVector(const std::string& n, const Vec4& def = Vec4(0)) const {
        auto it = vectors.find(n);
        return it == vectors.end() ? def : it->second;
    }
    void SetMatrix(const std::string& n, const Mat4& m) { matrices[n] = m; }
    Mat4 GetMatrix(const std::string& n) const {
        auto it = matrices.find(n);
        // An unset matrix reads as the identity, which leaves a vector multiplied by it unchanged.
        return it == matrices.end() ? Mat4(1) : it->second;
    }
    void SetTextureOffset(const std::string& n, const Vec2& o) {
        if (n == "_MainTex") mainTextureOffset = o;
        textureOffsets[n] = o;
    }
    Vec2 GetTextureOffset(const std::string& n) const {
        auto it = textureOffsets.find(n);
        // The fallback offset is zero, and the fallback scale in GetTextureScale is one: the pair
        // that leaves texture coordinates as they are.
        return it == textureOffsets.end() ? (n == "_MainTex" ? mainTextureOffset : Vec2(0)) : it->second;
    }
    void SetTextureScale(const std::string& n, const Vec2& s) {
        if (n == "_MainTex") mainTextureScale = s;
        textureScales[n] = s;
    }
    Vec2 GetTextureScale(const std::string& n) const {
        auto it = textureScales.find(n);
        return it == textureScales.end() ? (n == "_MainTex" ? mainTextureScale : Vec2(1)) : it->second;
    }
    std::string GetTexture(const std::string& n) const {
        auto it = textures.find(n);
        return it == textures.end() ? (n == "_MainTex" ? mainTexture : std::string()) : it->second;
    }
    // A tag of the shader (the water's "WATERMODE"); empty when it has none.
    std::string GetTag(const std::string& n) const {
        auto it = tags.find(n);
        return it == tags.end() ? std::string() : it->second;
    }
    // Asks the five value maps only. A color or mainTexture assigned as a plain field does not
    // count until its setter has run, nor do tags, keywords, offsets or scales.
    bool HasProperty(const std::string& n) const {
        return floats.count(n) || colors.count(n) || textures.count(n) || vectors.count(n) || matrices.count(n);
    }
    // Keywords form a set, not a count: enabling one twice and disabling it once leaves it off.
    void EnableKeyword(const std::string& k) { keywords.insert(k); }
    void DisableKeyword(const std::string& k) { keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords.count(k) != 0; }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine

// A material: a shader name, a colour, textures by name and named properties.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Color.h"
#include "engine/Math.h"

namespace engine {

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

    void SetFloat(const std::string& n, float v) { floats[n] = v; }
    float GetFloat(const std::string& n, float def = 0) const {
        auto it = floats.find(n);
        return it == floats.end() ? def : it->second;
    }
    void SetColor(const std::string& n, const Color& c) {
        if (n == "_Color") color = c;
        colors[n] = c;
    }
    Color GetColor(const std::string& n) const {
        auto it = colors.find(n);
        return it == colors.end() ? (n == "_Color" ? color : Color{}) : it->second;
    }
    void SetTexture(const std::string& n, const std::string& tex) {
        if (n == "_MainTex") mainTexture = tex;
        textures[n] = tex;
    }
    bool HasProperty(const std::string& n) const {
        return floats.count(n) || colors.count(n) || textures.count(n);
    }
    void EnableKeyword(const std::string& k) { keywords.insert(k); }
    void DisableKeyword(const std::string& k) { keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords.count(k) != 0; }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine

// A sprite atlas: one texture and its named rectangles with nine-slice borders, read from a PNG
// and a small JSON file, or the built-in default atlas of plain shapes.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A sprite's rectangle in atlas pixels (y from the bottom row) and its borders in pixels.
struct AtlasSprite {
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class Atlas {
public:
    // JSON: {"sprites": {"name": {"x": 0, "y": 0, "w": 32, "h": 32, "border": [l, b, r, t]}}}, with
    // x, y the top-left corner as seen in the PNG. Bad entries are logged and left out; null when the
    // image is empty or the JSON cannot be read at all.
    static std::shared_ptr<Atlas> FromImage(Image image, std::string_view json, std::string name = {});
    // Loads "<name>.png" and "<name>.json" from the data folder; null (logged) when either fails.
    static std::shared_ptr<Atlas> Load(std::string_view name);
    // The built-in atlas: "white", "button" (rounded, bordered), "panel" (framed), "circle", "frame".
    static std::shared_ptr<Atlas> Default();

    // The named sprite, or null; a missing name is logged once per atlas.
    const AtlasSprite* Find(std::string_view sprite) const;
    bool Has(std::string_view sprite) const { return sprites_.count(std::string(sprite)) != 0; }
    void Add(const std::string& sprite, const AtlasSprite& rect) { sprites_[sprite] = rect; }

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    // Normalised UV of a pixel position of the atlas.
    Vec2 Uv(float x, float y) const;

private:
    std::string name_;
    TexturePtr texture_;
    std::unordered_map<std::string, AtlasSprite> sprites_;
    mutable std::set<std::string, std::less<>> reported_;
};

using AtlasPtr = std::shared_ptr<Atlas>;

}  // namespace engine

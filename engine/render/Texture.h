// A texture the game owns on the CPU: an image with its sampling settings. The backend uploads
// it on first use, again whenever `version` changes, and frees its GPU copy when it goes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Ref.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

class Texture : public Tracked {
public:
    explicit Texture(Image image, std::string name = {}) : name(std::move(name)), image(std::move(image)) {}

    std::string name;
    Image image;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Trilinear;
    bool mipmaps = true;
    int anisoLevel = 1;  // 1 = off; the backend clamps it to what the driver has
    // Bumped by whoever changes `image` (a glyph atlas that grew, a generated map).
    int version = 0;

    int width() const { return image.width(); }
    int height() const { return image.height(); }
    void MarkChanged() { ++version; }
};

using TexturePtr = std::shared_ptr<Texture>;

// Textures made at run time (a model's embedded images, generated maps), found by name before
// the data folder when a material names a texture. The registry keeps them alive until removed.
class TextureRegistry {
public:
    static void Register(const std::string& name, TexturePtr texture) { Map()[name] = std::move(texture); }
    static void Unregister(const std::string& name) { Map().erase(name); }
    static TexturePtr Find(const std::string& name) {
        auto it = Map().find(name);
        return it == Map().end() ? nullptr : it->second;
    }
    static void Clear() { Map().clear(); }

private:
    static std::map<std::string, TexturePtr>& Map() {
        static std::map<std::string, TexturePtr> map;
        return map;
    }
};

}  // namespace engine

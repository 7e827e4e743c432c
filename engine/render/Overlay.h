// The 2-D overlay: coloured, textured triangles in window pixels, drawn after every 3-D camera.
// Producers (the UI toolkit, debug text) append to one list when a backend draws or a test asks;
// the list keeps its capacity from frame to frame, so a steady page allocates nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace engine {

class RenderTexture;
class Texture;

struct OverlayVertex {
    Vec2 position;  // window pixels from the bottom left
    Vec2 uv;        // 0..1, v up
    Color color;    // multiplies the texel
};

enum class OverlayBlend { Alpha, Additive };

// A pixel rectangle from the bottom left; a width or height of 0 or less clips everything.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One draw: a run of indices with one texture, blend and clip rectangle.
struct OverlayCommand {
    const Texture* texture = nullptr;       // with target also null: plain colour (white texel)
    const RenderTexture* target = nullptr;  // a render target's colour, drawn in place of texture
    OverlayBlend blend = OverlayBlend::Alpha;
    bool clipped = false;                   // false: the whole window
    PixelRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class OverlayList {
public:
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<OverlayCommand> commands;
    int screenWidth = 0, screenHeight = 0;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Starts a new command only when texture, target, blend or clip differ from the last one.
    OverlayCommand& Command(const Texture* texture, const RenderTexture* target = nullptr,
                            OverlayBlend blend = OverlayBlend::Alpha, const PixelRect* clip = nullptr) {
        bool clipped = clip != nullptr;
        if (!commands.empty()) {
            OverlayCommand& last = commands.back();
            bool sameClip = last.clipped == clipped &&
                            (!clipped || (last.clip.x == clip->x && last.clip.y == clip->y &&
                                          last.clip.width == clip->width && last.clip.height == clip->height));
            if (last.texture == texture && last.target == target && last.blend == blend && sameClip) return last;
        }
        OverlayCommand c;
        c.texture = texture;
        c.target = target;
        c.blend = blend;
        c.clipped = clipped;
        if (clip) c.clip = *clip;
        c.firstIndex = static_cast<uint32_t>(indices.size());
        commands.push_back(c);
        return commands.back();
    }
    // A quad from four corners given counter-clockwise from the bottom left.
    void AddQuad(OverlayCommand& cmd, const OverlayVertex& bl, const OverlayVertex& br, const OverlayVertex& tr,
                 const OverlayVertex& tl) {
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back(bl);
        vertices.push_back(br);
        vertices.push_back(tr);
        vertices.push_back(tl);
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        cmd.indexCount += 6;
    }
};

// The runtime's overlay: producers are called in the order they were added.
class Overlay : public RuntimeSystem {
public:
    using Producer = std::function<void(OverlayList&)>;

    int AddProducer(Producer p) {
        producers_.push_back({++lastId_, std::move(p)});
        return lastId_;
    }
    void RemoveProducer(int id) {
        std::erase_if(producers_, [id](const Entry& e) { return e.id == id; });
    }
    // Clears the list and lets every producer fill it for a screen of the given size.
    const OverlayList& Build(int screenWidth, int screenHeight) {
        list_.Clear();
        list_.screenWidth = screenWidth;
        list_.screenHeight = screenHeight;
        for (size_t i = 0; i < producers_.size(); ++i) producers_[i].fn(list_);
        return list_;
    }
    const OverlayList& list() const { return list_; }

private:
    struct Entry {
        int id;
        Producer fn;
    };
    std::vector<Entry> producers_;
    OverlayList list_;
    int lastId_ = 0;
};

}  // namespace engine

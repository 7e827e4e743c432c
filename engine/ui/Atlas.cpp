// Atlas loading, lookup and the built-in shapes.
#include "engine/ui/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

// Builds a sprite atlas from an image and a JSON list, then answers lookups by name. Load reads
// the two files and passes them to FromImage; Default paints plain shapes, takes the same path
// with an empty list and adds its rectangles by hand. A sprite with a bad rectangle is skipped
// with a warning, while an empty image or unreadable list gives null. Rectangles are stored with y
// from the bottom row, and Uv divides such pixel positions by the texture size.
std::shared_ptr<Atlas> Atlas::FromImage(Image image, std::string_view json, std::string name) {
    if (image.empty()) {
        Log::Error("atlas " + name + ": empty image");
        return nullptr;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::Error("atlas " + name + ": the sprite list cannot be read");
        return nullptr;
    }
    auto atlas = std::make_shared<Atlas>();
    atlas->name_ = name;
    int w = image.width(), h = image.height();
    for (auto& [key, entry] : doc["sprites"].items()) {
        auto& v = entry;  // a plain reference: clang 14 cannot capture a structured binding
        // A missing or non-integer field, or an entry that is no object, gives nullopt, so one
        // test below can reject them together.
        auto num = [&](const char* field) -> std::optional<int> {
            if (!v.is_object() || !v.contains(field) || !v[field].is_number_integer()) return std::nullopt;
            return v[field].get<int>();
        };
        auto x = num("x"), y = num("y"), sw = num("w"), sh = num("h");
        // The presence tests must stay first, because the later terms dereference the optionals.
        if (!x || !y || !sw || !sh || *x < 0 || *y < 0 || *sw <= 0 || *sh <= 0 || *x + *sw > w || *y + *sh > h) {
            Log::Warning("atlas " + name + ": sprite \"" + key + "\" has no valid rectangle inside the image");
            continue;
        }
        // Turns the top-left y into one from the bottom: in an image 64 high, a sprite 16 high at
        // y 8 lands at 64 - 8 - 16 = 40.
        AtlasSprite s{*x, h - *y - *sh, *sw, *sh};
        if (v.contains("border")) {
            const auto& b = v["border"];
            bool ok = b.is_array() && b.size() == 4;
            // The loop stops at the first bad value and does not index anything but a four-element
            // array. A bad border costs the sprite its border, not its place in the atlas.
            for (size_t i = 0; ok && i < 4; ++i) ok = b[i].is_number_integer() && b[i].get<int>() >= 0;
            if (ok) {
                s.borderLeft = b[0];
                s.borderBottom = b[1];
                s.borderRight = b[2];
                s.borderTop = b[3];
            } else {
                Log::Warning("atlas " + name + ": sprite \"" + key + "\" has a bad border; none used");
            }
        }
        atlas->sprites_[key] = s;
    }
    atlas->texture_ = std::make_shared<Texture>(std::move(image), name);
    // Clamping keeps filtering at one side of the atlas from picking up the opposite side, and
    // going without mipmaps keeps neighbouring sprites from blending when drawn small.
    atlas->texture_->wrap = TextureWrap::Clamp;
    atlas->texture_->filter = TextureFilter::Bilinear;
    atlas->texture_->mipmaps = false;
    return atlas;
}

std::shared_ptr<Atlas> Atlas::Load(std::string_view name) {
    std::string n(name);
    auto image = Resources::LoadImage(n + ".png");
    auto json = Resources::LoadText(n + ".json");
    if (!image || !json) {
        Log::Error("atlas " + n + ": cannot read " + n + (image ? ".json" : ".png"));
        return nullptr;
    }
    return FromImage(std::move(*image), *json, n);
}

namespace {
// Coverage of a rounded rectangle of the given corner radius at a pixel centre, antialiased.
float RoundedCoverage(float px, float py, float w, float h, float radius) {
    // Measures from the nearest point of the rectangle shrunk by the radius. With radius 8, a
    // distance of 7.5 or less gives full coverage, 8 gives half and 8.5 gives none.
    float cx = std::clamp(px, radius, w - radius), cy = std::clamp(py, radius, h - radius);
    float d = std::hypot(px - cx, py - cy);
    return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

void Shape(Image& img, int x0, int y0, int w, int h, float radius, float frame, Color fill, Color edge) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float outer = RoundedCoverage(px, py, w, h, radius);
            float inner = frame > 0 ? RoundedCoverage(px - frame, py - frame, w - 2 * frame, h - 2 * frame,
                                                      std::max(0.0f, radius - frame))
                                    : 1.0f;
            if (px < frame || py < frame || px > w - frame || py > h - frame) inner = 0;
            Color c = Color::Lerp(edge, fill, inner);
            c.a *= outer;
            img.SetPixel(x0 + x, y0 + y, c);
        }
}
}  // namespace

std::shared_ptr<Atlas> Atlas::Default() {
    // The weak pointer shares one atlas while somebody holds it and lets it be freed afterwards;
    // the next call then paints a new one.
    static std::weak_ptr<Atlas> cache;
    if (auto a = cache.lock()) return a;
    // 128 x 64: white 4x4 at the bottom left, then the shapes side by side.
    Image img(128, 64, Colors::clear);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) img.SetPixel(x, y, Colors::white);
    Shape(img, 8, 0, 24, 24, 8, 2, Colors::white, Color(0.55f, 0.55f, 0.55f, 1));   // button
    Shape(img, 36, 0, 24, 24, 4, 1, Colors::white, Color(0.7f, 0.7f, 0.7f, 1));     // panel
    Shape(img, 64, 0, 32, 32, 16, 0, Colors::white, Colors::white);                  // circle
    Shape(img, 100, 0, 16, 16, 0, 2, Colors::clear, Colors::white);                  // frame
    auto atlas = FromImage(std::move(img), R"({"sprites": {}})", "ui/default");
    atlas->Add("white", {1, 1, 2, 2});  // inside the block, so filtering never reaches its edge
    // Borders of 9 take in the whole corner of radius 8, so nine-slice stretching leaves the curve
    // alone.
    atlas->Add("button", {8, 0, 24, 24, 9, 9, 9, 9});
    atlas->Add("panel", {36, 0, 24, 24, 6, 6, 6, 6});
    atlas->Add("circle", {64, 0, 32, 32});
    atlas->Add("frame", {100, 0, 16, 16, 3, 3, 3, 3});
    cache = atlas;
    return atlas;
}

const AtlasSprite* Atlas::Find(std::string_view sprite) const {
    auto it = sprites_.find(std::string(sprite));
    // The pointer survives later additions, since unordered_map does not move its elements, but
    // adding the same name again changes what it points to.
    if (it != sprites_.end()) return &it->second;
    if (reported_.insert(std::string(sprite)).second)
        Log::Warning("atlas " + name_ + " has no sprite \"" + std::string(sprite) + "\"; it draws nothing");
    return nullptr;
}

Vec2 Atlas::Uv(float x, float y) const {
    return {x / static_cast<float>(texture_->width()), y / static_cast<float>(texture_->height())};
}

}  // namespace engine

// The table of built-in shaders.
#include "engine/render/ShaderLibrary.h"

#include <map>
#include <vector>

#include "engine/render/RenderSettings.h"

namespace engine {
namespace {
// Resolves shader names to rows of a fixed table and picks the keywords that tell a family's
// variants apart. Find tries the built-in rows first and then the aliases, whose values point into
// the same table. The table is built on first use and is const afterwards, so its rows don't move
// and the pointers handed out stay valid. Alias turns down built-in names, so an alias can't hide
// a row.
const std::vector<ShaderInfo>& Table() {
    static const std::vector<ShaderInfo> table = [] {
        std::vector<ShaderInfo> t;
        auto add = [&](ShaderInfo s) { t.push_back(std::move(s)); };
        using F = ShaderFamily;
        using B = BlendMode;
        namespace Q = RenderQueue;
        // After name, family and blend, the values follow ShaderInfo's field order: lit, cutout,
        // depthWrite, colorWrite, silhouette, queue, splatLayers, then specular and reflective,
        // which stay false where a row stops early. Reordering the bool fields would still compile
        // but change what the rows mean.
        add({"Legacy/Diffuse", F::Surface, B::Opaque, true, false, true, true, false, Q::Geometry, 0});
        add({"Legacy/Specular", F::Surface, B::Opaque, true, false, true, true, false, Q::Geometry, 0, true, false});
        add({"Reflective/Specular", F::Surface, B::Opaque, true, false, true, true, false, Q::Geometry, 0, true, true});
        add({"Legacy/Cutout", F::Surface, B::Opaque, true, true, true, true, false, Q::AlphaTest, 0});
        add({"Transparent/Diffuse", F::Surface, B::Alpha, true, false, false, true, false, Q::Transparent, 0});
        add({"Transparent/Cutout/Diffuse", F::Surface, B::Opaque, true, true, true, true, false, Q::AlphaTest, 0});
        add({"Unlit/Texture", F::Surface, B::Opaque, false, false, true, true, false, Q::Geometry, 0});
        add({"Unlit/Color", F::Surface, B::Opaque, false, false, true, true, false, Q::Geometry, 0});
        add({"Unlit/Transparent", F::Surface, B::Alpha, false, false, false, true, false, Q::Transparent, 0});
        add({"Unlit/Additive", F::Surface, B::Additive, false, false, false, true, false, Q::Transparent, 0});
        add({"Particles/Alpha Blended", F::Particle, B::Alpha, false, false, false, true, false, Q::Transparent, 0});
        add({"Particles/Additive", F::Particle, B::Additive, false, false, false, true, false, Q::Transparent, 0});
        // Queue 2990 sorts the clouds after the sky at 2500 but ahead of the other blended rows at
        // 3000.
        add({"Sky/Clouds", F::Surface, B::Alpha, false, false, false, true, false, Q::Transparent - 10, 0});
        add({"Terrain/Splat4", F::Terrain, B::Opaque, true, false, true, true, false, Q::Geometry, 4});
        add({"Terrain/Splat5", F::Terrain, B::Opaque, true, false, true, true, false, Q::Geometry, 5});
        add({"Sky/Dome", F::Sky, B::Opaque, false, false, false, true, false, Q::Sky, 0});
        add({"Water/Surface", F::Water, B::Opaque, true, false, true, true, false, Q::Sky + 10, 0});
        add({"Hidden/DepthOnly", F::Surface, B::Opaque, false, false, true, false, false, Q::Geometry, 0});
        add({"Hidden/Silhouette", F::Surface, B::Opaque, false, false, true, true, true, Q::Geometry, 0});
        for (const char* fx : {"ImageEffects/Blur", "ImageEffects/NightVision", "ImageEffects/GEffect",
                               "ImageEffects/Grayscale", "ImageEffects/Copy"})
            add({fx, F::Effect, B::Opaque, false, false, false, true, false, Q::Overlay, 0});
        return t;
    }();
    return table;
}
const ShaderInfo* BuiltIn(const std::string& name) {
    for (const auto& s : Table())
        if (s.name == name) return &s;
    return nullptr;
}

std::map<std::string, const ShaderInfo*>& Aliases() {
    static std::map<std::string, const ShaderInfo*> aliases;
    return aliases;
}
}  // namespace

const ShaderInfo* ShaderLibrary::Find(const std::string& name) {
    if (const ShaderInfo* s = BuiltIn(name)) return s;
    auto it = Aliases().find(name);
    return it == Aliases().end() ? nullptr : it->second;
}

bool ShaderLibrary::Alias(const std::string& name, const std::string& builtin) {
    const ShaderInfo* target = BuiltIn(builtin);
    // Only the table is searched for the target, so an alias of an alias is refused and no chains
    // can form.
    if (!target || BuiltIn(name)) return false;
    // A name that is already an alias is pointed at the new target.
    Aliases()[name] = target;
    return true;
}

// Dereferenced unchecked, so the "Legacy/Diffuse" row must stay in the table under that name.
const ShaderInfo& ShaderLibrary::Fallback() { return *Find("Legacy/Diffuse"); }

std::set<std::string> ShaderLibrary::VariantKeywords(ShaderFamily family, const std::set<std::string>& material) {
    std::set<std::string> out;
    // A keyword counts when it is on globally or in the material. Keywords the family doesn't ask
    // for are dropped: with SPECON and WATER_REFLECTIVE both on, Surface yields just SPECON.
    auto take = [&](const char* k) {
        if (Shader::IsKeywordEnabled(k) || material.count(k)) out.insert(k);
    };
    switch (family) {
        case ShaderFamily::Surface:
        case ShaderFamily::Terrain:
            take("SPECON");
            take("NIGHTON");
            break;
        case ShaderFamily::Water: take("WATER_REFLECTIVE"); break;
        default: break;
    }
    return out;
}

}  // namespace engine

// The built-in shaders by name: what family of program draws a material, with which blending,
// depth writing and default render queue, and the variants compiled on first use per keyword set.
#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

enum class ShaderFamily { Surface, Terrain, Sky, Water, Particle, Overlay, Effect };
enum class BlendMode { Opaque, Alpha, Additive };

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Sky = 2500;  // drawn after the opaque objects, at the far plane
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

struct ShaderInfo {
    std::string name;
    ShaderFamily family = ShaderFamily::Surface;
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool cutout = false;
    bool depthWrite = true;
    bool colorWrite = true;
    bool silhouette = false;  // draws plain opaque black (shadow pictures)
    int queue = RenderQueue::Geometry;
    int splatLayers = 0;  // terrain: how many ground textures it mixes
    // Lit with a highlight whatever the material's keywords ("SPECOFF" turns it off), and the
    // sky's reflection cube mirrored by gloss.
    bool specular = false;
    bool reflective = false;
};

class ShaderLibrary {
public:
    // The shader of that name, built in or an alias of one; null for neither.
    static const ShaderInfo* Find(const std::string& name);
    // Lets materials name a built-in shader by another name (a game's own shader names); false,
    // and nothing changes, when the target is not built in or the name is a built-in one.
    static bool Alias(const std::string& name, const std::string& builtin);
    // What draws a material whose shader is unknown: the lit opaque one.
    static const ShaderInfo& Fallback();
    // The keywords a variant of the family depends on, from the global and material keywords.
    static std::set<std::string> VariantKeywords(ShaderFamily family, const std::set<std::string>& material);
};

}  // namespace engine

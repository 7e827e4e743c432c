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
};

class ShaderLibrary {
public:
    // The shader of that name; null for one not built in.
    static const ShaderInfo* Find(const std::string& name);
    // What draws a material whose shader is unknown: the lit opaque one.
    static const ShaderInfo& Fallback();
    // The keywords a variant of the family depends on, from the global and material keywords.
    static std::set<std::string> VariantKeywords(ShaderFamily family, const std::set<std::string>& material);
};

}  // namespace engine

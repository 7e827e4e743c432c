// Textures on the GPU: each CPU `Texture` uploaded once (again when its version changes) with
// mipmaps, wrap, filter and anisotropy, freed when the texture goes; textures named by materials
// found in the registry, then the data folder, else a visible checker (logged once per name).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture of a CPU texture; the checker for an empty one (logged once).
    unsigned Get(const Texture& texture);
    // A texture by name: the registry, then the data folder (loaded once and kept while used);
    // null when neither has it (logged once).
    TexturePtr Named(const std::string& name);
    // The GL texture for a material's texture name: the checker when it cannot be found.
    unsigned ForName(const std::string& name);

    // The texture unit uploads use, which no draw binds to.
    static constexpr int kUploadUnit = 15;

    unsigned white() const { return white_; }
    unsigned checker() const { return checker_; }
    unsigned blob() const { return blob_; }

    // Frees the GPU copies of textures that have gone, and data-folder textures unused for
    // `frames` frames; call once a frame.
    void Collect(long frame, long unusedFrames = 600);
    int gpuTextureCount() const { return static_cast<int>(gpu_.size()); }
    int namedCount() const { return static_cast<int>(named_.size()); }

private:
    struct Gpu {
        unsigned id = 0;
        int version = -1;
        std::shared_ptr<const bool> alive;
        int width = 0, height = 0;
    };
    struct NamedEntry {
        TexturePtr texture;  // our own reference to a data-folder texture
        long lastUsed = 0;
    };
    unsigned Upload(const Texture& texture, Gpu& g);
    unsigned MakeSolid(const Image& image, bool nearest);
    std::unordered_map<const Texture*, Gpu> gpu_;
    std::unordered_map<std::string, NamedEntry> named_;
    std::set<std::string> missing_;
    std::set<const Texture*> warnedEmpty_;
    unsigned white_ = 0, checker_ = 0, blob_ = 0;
    float maxAniso_ = 1;
    long frame_ = 0;
};

}  // namespace engine

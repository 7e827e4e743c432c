// An off-screen target a camera can draw into: colour (8-bit or 16-bit float) and optional depth.
// A material names it like a texture; the next frame draws with what was drawn into it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Ref.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, ARGBHalf };

class RenderTexture : public Tracked {
public:
    RenderTexture(int width, int height, int depthBits = 16);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width, height, depthBits;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    // Samples per pixel (1, 2, 4 or 8); above 1 the picture is drawn multisampled and resolved
    // into the texture after each drawing.
    int antiAliasing = 1;
    std::string name;
    // Bumped by the backend each time something is drawn into it.
    int drawCount = 0;
    // Asks the backend to copy the next drawn picture back into `snapshot` (small targets only:
    // a read-back stalls the GPU).
    bool readBackRequested = false;
    std::optional<Image> snapshot;

    bool valid() const { return width > 0 && height > 0; }
    // A live target by name, for materials that name one as a texture; null when none.
    static RenderTexture* Find(const std::string& name);
};

}  // namespace engine

// A widget that shows a whole texture or render target (maps, a blurred snapshot, banner images)
// through a UV rectangle, so tapes and the horizon can slide over a longer picture.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

class UiTexture : public Widget {
public:
    void SetTexture(TexturePtr texture);
    // A render target's colour; the widget draws nothing once the target is gone.
    void SetRenderTarget(RenderTexture* target);
    // x, y, width, height in 0..1 of the texture (v up); a negative size mirrors.
    void SetUvRect(Vec4 uv);
    const Vec4& uvRect() const { return uv_; }

    const Texture* texture() const override { return texture_.get(); }
    const RenderTexture* renderTarget() const override { return target_.get(); }
    void BuildMesh(std::vector<UiVertex>& quads) override;

private:
    TexturePtr texture_;
    Ref<RenderTexture> target_;
    Vec4 uv_{0, 0, 1, 1};
};

}  // namespace engine

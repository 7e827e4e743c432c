// The texture widget's single quad.
#include "engine/ui/UiTexture.h"

#include "engine/ui/Sprite.h"

namespace engine {

// Shows a texture or a render target as one quad; setting either clears the other, so a single
// source is held at a time.
void UiTexture::SetTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    target_ = nullptr;
    MarkChanged();
}

void UiTexture::SetRenderTarget(RenderTexture* target) {
    target_.Reset(target);
    texture_.reset();
    MarkChanged();
}

void UiTexture::SetUvRect(Vec4 uv) {
    if (uv == uv_) return;
    uv_ = uv;
    MarkChanged();
}

void UiTexture::BuildMesh(std::vector<UiVertex>& quads) {
    if ((!texture_ && !target_) || rect().empty()) return;  // a vanished target: nothing
    // uv_ holds origin and size, so (0.25, 0, 0.5, 1) spans u from 0.25 to 0.75.
    AddUiQuad(quads, rect().min, rect().max, {uv_.x, uv_.y}, {uv_.x + uv_.z, uv_.y + uv_.w});
}

}  // namespace engine

// The indicators' picture change.
#include "cockpit/instruments/IndicatorImage.h"

#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace instruments {

// Changes an indicator's picture through whichever component it has. A sprite takes precedence and
// the texture name is then ignored; otherwise an empty texture name or a missing material leaves
// the picture as it was.
void ShowImage(engine::SceneObject& o, const std::string& spriteName, const std::string& textureName) {
    if (auto* sprite = o.GetComponent<engine::Sprite>()) {
        sprite->SetSprite(spriteName);
        return;
    }
    if (auto* r = o.GetComponent<engine::Renderer>(); r && !textureName.empty())
        if (engine::MaterialPtr m = r->material()) m->SetTexture("_MainTex", textureName);
}

}  // namespace instruments

// The menu atlas, loaded once and shared while used.
#include "frontend/MenuSprites.h"

#include "engine/SceneObject.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "frontend/MenuViewScenarios.h"

namespace MenuSprites {

// The atlas is cached through a weak pointer: it lives while someone holds it, and the next
// request after that loads it again. If loading fails, the default atlas is cached in its place.
// Backdrop and Icon each add one child to the given object and set it up.
std::shared_ptr<engine::Atlas> Atlas() {
    static std::weak_ptr<engine::Atlas> cache;
    if (auto a = cache.lock()) return a;
    auto a = engine::Atlas::Load("UI/menu");
    if (!a) a = engine::Atlas::Default();
    cache = a;
    return a;
}

void Backdrop(engine::SceneObject& body, const std::string& scenario, float brightness) {
    auto& backdrop = body.CreateChild("Backdrop").AddComponent<engine::UiTexture>();
    backdrop.Stretch();
    backdrop.depth = -10;
    // The default brightness of 0.35 gives about (0.35, 0.378, 0.448), a dark tint leaning to
    // blue.
    backdrop.color = engine::Color(brightness, brightness * 1.08f, brightness * 1.28f, 1);
    backdrop.SetTexture(MenuViewScenarios::LoadMap(scenario));
}

engine::Sprite& Icon(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size) {
    auto& s = parent.CreateChild(name).AddComponent<engine::Sprite>();
    s.SetAtlas(Atlas());
    s.SetSprite(sprite);
    s.SetAnchors(anchor, anchor);
    s.position = position;
    s.size = size;
    return s;
}

}  // namespace MenuSprites

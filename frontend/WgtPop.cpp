// Making and ending the ghost.
#include "frontend/WgtPop.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"

using namespace engine;

// Puts a short-lived copy of a widget beside it under the same parent, one depth step above, and
// lets it grow and fade at once. A sprite target gives a sprite copy; other widgets give a plain
// one without a picture. Both tweens run for the same time and ignore the time scale, and the end
// of the growing one calls end(), which destroys the copy. The caller need not clean up, and must
// not count on the returned widget for longer.
Widget* WgtPop::MakePop(Widget& target) {
    SceneObject* parent = target.sceneObject().parent();
    auto* sprite = dynamic_cast<Sprite*>(&target);
    if (!parent) return nullptr;
    // The ghost is a plain copy of what the target shows: its sprite, rectangle and tint.
    SceneObject& ghostObject = parent->CreateChild(target.name() + " pop");
    Widget* ghost;
    if (sprite) {
        auto& s = ghostObject.AddComponent<Sprite>();
        s.SetAtlas(sprite->atlas());
        s.SetSprite(sprite->spriteName());
        ghost = &s;
    } else {
        ghost = &ghostObject.AddComponent<Widget>();
    }
    ghost->anchorMin = target.anchorMin;
    ghost->anchorMax = target.anchorMax;
    ghost->position = target.position;
    ghost->size = target.size;
    ghost->pivot = target.pivot;
    ghost->scale = target.scale;
    ghost->color = target.color;
    ghost->selfColor = target.selfColor;
    ghost->depth = target.depth + 1;
    auto& pop = ghostObject.AddComponent<WgtPop>();
    auto& grow = ghostObject.AddComponent<TweenScale>();
    grow.from = Vec2(1);
    grow.to = Vec2(2);
    grow.duration = kTime;
    grow.ignoreTimeScale = true;
    Ref<WgtPop> self(&pop);
    grow.onFinished.Subscribe([self] {
        if (WgtPop* p = self.get()) p->end();
    });
    auto& fade = ghostObject.AddComponent<TweenAlpha>();
    fade.from = 1;
    fade.to = 0;
    fade.duration = kTime;
    fade.ignoreTimeScale = true;
    grow.PlayForward();
    fade.PlayForward();
    return ghost;
}

// Reached both from the finished tween and from OnDisable, so the check keeps the object from
// being destroyed twice.
void WgtPop::end() {
    if (!sceneObject().destroyed()) sceneObject().scene().runtime().Destroy(&sceneObject());
}

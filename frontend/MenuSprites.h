// The sprites of the menu pages (rank badges, stars, the lock), from their own atlas, and the
// map backdrop of the menu pages.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class Atlas;
class SceneObject;
class Sprite;
}  // namespace engine

namespace MenuSprites {

std::shared_ptr<engine::Atlas> Atlas();
// The darkened map of a scenario behind a page's body.
void Backdrop(engine::SceneObject& body, const std::string& scenario, float brightness = 0.35f);
engine::Sprite& Icon(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size);

}  // namespace MenuSprites

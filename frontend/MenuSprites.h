// The sprites of the menu pages (rank badges, stars, the lock, carousel arrows), from their own
// atlas, with the page atlas's icons as the stand-in when it is missing.
#pragma once

#include <memory>

#include "engine/Math.h"

namespace engine {
class Atlas;
class SceneObject;
class Sprite;
}  // namespace engine

namespace MenuSprites {

std::shared_ptr<engine::Atlas> Atlas();
engine::Sprite& Icon(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size);

}  // namespace MenuSprites

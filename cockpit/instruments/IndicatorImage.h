// How the indicators change their picture: a sprite by name on a 2-D indicator, else the main
// texture of the cockpit part's material from a row of texture names.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace instruments {
void ShowImage(engine::SceneObject& o, const std::string& spriteName, const std::string& textureName);
}

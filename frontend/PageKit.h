// Building blocks of the pages: a full-screen page object with its body, framed boxes, labels,
// captioned buttons with key navigation, and links between buttons for arrows and Tab.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

#include <memory>

class MenuMaster;

namespace engine {
class Atlas;
class Button;
class Label;
class SceneObject;
class Slider;
class Sprite;
}  // namespace engine

namespace PageKit {

inline const engine::Color kPanelColor{0.05f, 0.09f, 0.15f, 0.86f};
inline const engine::Color kButtonColor{0.16f, 0.3f, 0.48f, 1};
inline const engine::Color kButtonHover{0.95f, 0.62f, 0.16f, 1};

// A page object under the UI root, stretched over the screen and hidden, with a child "Main"
// (the body); returns the body.
engine::SceneObject& AddPageObject(engine::SceneObject& ui, const char* name);
// A framed box anchored at `anchor` of its parent, its pivot there too.
engine::Sprite& Box(engine::SceneObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size, engine::Color color = kPanelColor);
// A label filling its parent with insets, or placed like a box when size is given.
engine::Label& Text(engine::SceneObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size, int fontSize = 22);
// A captioned button (the caption a localisation key) that calls `onClick` when clicked, by
// the mouse or by Return on it, and takes part in key navigation.
engine::Button& AddButton(engine::SceneObject& parent, const char* name, const std::string& captionKey,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick);
// The same button for a control held down: `onPress` hears the press (true) and the release
// (false) of a pointer; Return on it, which has no press, calls `onKey` instead.
engine::Button& AddHoldButton(engine::SceneObject& parent, const char* name, const std::string& captionKey,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                              std::function<void(bool)> onPress, std::function<void()> onKey);
// A horizontal slider 420 units long anchored at its parent's top left, its pivot at its left
// end; `steps` as Slider::SetSteps; `onChange` hears every change of its value.
engine::Slider& AddSlider(engine::SceneObject& parent, const char* name, engine::Vec2 position, int steps,
                          std::function<void()> onChange);
// The atlas of the page sprites (weather, wind, check boxes, medals).
std::shared_ptr<engine::Atlas> PageAtlas();
// An icon from the page atlas.
engine::Sprite& Icon(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size);

// A black overlay under `ui` that the switcher fades through between pages.
void AddCrossFade(engine::SceneObject& ui, MenuMaster& pages);

// Links the buttons left to right (arrows and Tab); `wrap` joins the ends.
void LinkRow(const std::vector<engine::Button*>& row, bool wrap = true);
void LinkColumn(const std::vector<engine::Button*>& column, bool wrap = true);

}  // namespace PageKit

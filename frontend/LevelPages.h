// The pages of a level scene on the UI toolkit: loading, briefing, intro overlay, flight, pause,
// map, replay and the result pages, with the page switcher's cross-fade and the step-row template.
#pragma once

namespace engine {
class SceneObject;
}

namespace LevelPages {

// Adds every page under `ui` (the object with the page switcher), which becomes the UI root.
void Build(engine::SceneObject& ui);
// Registers "Menu/Step".
void RegisterTemplates();

}  // namespace LevelPages

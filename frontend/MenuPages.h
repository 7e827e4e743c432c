// The pages of the boot and menu scenes, each laid out by its own builder from one table, so a
// page joins the menu with one line.
#pragma once

namespace engine {
class SceneObject;
}

namespace MenuPages {

// Adds the switcher, every menu page and the cross-fade under `ui`, which becomes the UI root.
void Build(engine::SceneObject& ui);
// The boot scene's pages: the boot page (its start page) and "Update".
void BuildBoot(engine::SceneObject& ui);

}  // namespace MenuPages

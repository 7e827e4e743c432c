// The level scenes (one per scenario), the boot and menu scenes and the level-scene bootstrap template,
// registered by name.
#pragma once

#include <string>

namespace engine {
class Scene;
}

// The scene of every scenario's levels.
inline const char* const kLevelSceneNames[] = {"sceneTAR", "sceneSPE", "sceneCAT"};
inline const char* const kMenuSceneName = "menu";
inline const char* const kBootSceneName = "boot";
// The first scene: the remote configuration's fetch and the privacy consent, then "boot".
inline const char* const kPrivacySceneName = "privacy";

// Registers "Menu/Manager", the level scenes, the boot and the menu scene; called once at start-up.
void RegisterLevelScenes();
// Fills a level scene: camera rig, cockpit parent, input hub, pages, panels, then the bootstrap
// (which creates the level of the selected play item).
void BuildLevelScene(engine::Scene& scene);

// The cockpit target label's text.
#include "cockpit/GUILabelTarget.h"

#include "engine/SceneObject.h"
#include "engine/ui/TextMesh.h"
#include "world/TW_NavigationManager.h"

// Copies the navigation target's identifier into the text mesh found on its own object.
void GUILabelTarget::Awake() { textMesh.Reset(sceneObject().GetComponent<engine::TextMesh>()); }

void GUILabelTarget::Update() {
    engine::TextMesh* mesh = textMesh.get();
    if (!mesh) return;
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    const std::string& ident = nav ? nav->NavigationState.Ident : std::string();
    // The text is set only when it changes; without a navigation manager it becomes empty.
    if (mesh->label().text() != ident) mesh->SetText(ident);
}

// The distance gauge's refresh.
#include "cockpit/instruments/GUIDistance.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/Master.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMesh.h"
#include "world/TW_NavigationManager.h"

// Builds the text first and writes it even when empty, which clears an old distance once
// currentIdent is empty or the navigation manager is gone. A label takes precedence over a text
// mesh.
void GUIDistance::Refresh() {
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    std::string text;
    if (nav && !nav->currentIdent.empty())
        text = engine::Format(Master::AppCulture(), "{0:0.0}", instruments::NauticalMiles(nav->NavigationState.Distance));
    if (auto* label = sceneObject().GetComponent<engine::Label>())
        label->SetText(text);
    else if (auto* mesh = sceneObject().GetComponent<engine::TextMesh>())
        mesh->SetText(text);
}

// Enabling a tutorial tile.
#include "frontend/TutorialBox.h"

#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// Refreshes the tile whenever it is enabled: a stored time above 0 shows the localized text,
// otherwise the label is emptied; the button becomes interactable either way.
void TutorialBox::OnEnable() {
    if (engine::Label* l = LblTime.get())
        l->SetText(engine::Prefs::GetFloat("time_" + MissionID, 0) > 0 ? engine::Localization::Get("COMPLETED") : "");
    if (auto* button = sceneObject().GetComponentInChildren<engine::Button>(true)) button->interactable = true;
}

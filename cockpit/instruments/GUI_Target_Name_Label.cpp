// The target identifier's text.
#include "cockpit/instruments/GUI_Target_Name_Label.h"

#include "world/TW_NavigationManager.h"

// Runs every frame, so it writes only a changed identifier; without a navigation manager the text
// becomes empty.
void GUI_Target_Name_Label::Update() {
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    WriteIfChanged(nav ? nav->NavigationState.Ident : std::string());
}

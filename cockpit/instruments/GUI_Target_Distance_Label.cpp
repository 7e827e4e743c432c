// The target distance's text.
#include "cockpit/instruments/GUI_Target_Distance_Label.h"

#include "cockpit/instruments/InstrumentSupport.h"
#include "core/Master.h"
#include "engine/TextFormat.h"
#include "world/TW_NavigationManager.h"

// Turns the navigation state's distance into text on each periodic refresh, so 3000 m reads 1.6 in
// the culture's notation; without a navigation manager the label is emptied.
std::string GUI_Target_Distance_Label::Text(float metres, const engine::Culture& culture) {
    return engine::Format(culture, "{0:0.0}", instruments::NauticalMiles(metres));
}

void GUI_Target_Distance_Label::UpdateEvery() {
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    Write(nav ? Text(nav->NavigationState.Distance, Master::AppCulture()) : std::string());
}

// The briefing page.
#include "frontend/MenuViewStart.h"

#include "cockpit/InputManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/StateManager.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/Calibration.h"
#include "frontend/LandingScores.h"
#include "frontend/MenuMusic.h"
#include "frontend/MenuWeatherManager.h"
#include "frontend/TAnalytics.h"
#include "frontend/UILabelWriter.h"
#include "core/AircraftItem.h"

using namespace engine;

// Prepares the briefing for the play item selected in Master and starts the flight from it.
// Opening the page settles the control mode, the weather and the texts from that item. The control
// mode lives in two places: Master keeps the player's stored choice, while the active StateManager
// holds the one used for this flight. StartLevel then resumes the waiting level, and further
// presses have no effect.
void MenuViewStart::Start() {
    if (MenuMusic* music = MenuMusic::instance.get()) music->PlayClip(MenuMusic::kBriefing);
}

void MenuViewStart::InitView() {
    MenuView::InitView();
    const auto item = Master::SelectedPlayBox();
    if (!item) return;
    const std::string kind(PlayBoxTypeName(item->playBoxType));
    using P = TAnalytics::Events::Play;
    TAnalytics::DesignEvents(P::EVENT_NAME, P::START_TYPE, kind, Master::AnalyticsMissionID());
    TAnalytics::DesignEvents(P::EVENT_NAME, P::START_AIRPLANE, Master::Aircraft(), kind, Master::AnalyticsMissionID());

    Button* easy = BtnEasy.get();
    Button* sim = BtnSim.get();
    auto place = [](Button* b, float x) {
        if (!b) return;
        // Both anchors get the same fraction of the parent's width: two buttons stand at 0.4 and
        // 0.6, a single one in the middle at 0.5.
        b->widget().anchorMin.x = b->widget().anchorMax.x = x;
        b->sceneObject().SetActive(true);
    };
    // The test uses the vehicle fixed by the item, not the one selected in Master, so an item that
    // leaves the vehicle open never offers the easy mode.
    if (OffersEasy(item->aircraft)) {
        place(easy, 0.4f);
        place(sim, 0.6f);
        if (StateManager* sm = StateManager::ActiveStateManager.get()) sm->ControlMode = 0;
        // A stored 2 means simulation; any other stored value falls to easy.
        if (Master::ControlMode() == 2) Sim();
        else Easy();
    } else {
        // A vehicle the player picks, or one without the choice, flies in simulation.
        place(sim, 0.5f);
        if (easy) easy->sceneObject().SetActive(false);
        // Sim and not SetSim, so a vehicle without the choice does not overwrite the player's
        // stored mode.
        Sim();
    }

    if (MenuWeatherManager* weather = menuWeatherManager.get()) {
        // Competitions always roll their weather, the two free kinds only when the weather engine
        // is set to random, and everything else uses the weather of the item.
        switch (item->playBoxType) {
            case PlayBoxType::Competition:
                LandingScores::Append(LblText1.get(), LblText2.get());
                weather->initRandom(false);
                break;
            case PlayBoxType::FreeFlight:
            case PlayBoxType::FlightSimulator:
                if (Master::WeatherEngine() == "random") weather->initRandom(false);
                else weather->initFromPlayBoxWeather(item->weather, false);
                break;
            default: weather->initFromPlayBoxWeather(item->weather, false);
        }
    }

    if (UILabelWriter* brief = briefingText.get()) {
        std::string text;
        if (item->aircraft.empty() && item->playBoxType == PlayBoxType::Competition) {
            text = item->BoxDescription;
        } else {
            // An item without its own vehicle is described with the one selected in Master. If no
            // vehicle record is found, the heading stays empty and the description still follows.
            auto vehicle = item->aircraft.empty() ? Master::SelectedAircraftItem() : item->AircraftItem();
            text = Format("[b]{0}[/b]\n{1}", vehicle ? vehicle->Description : std::string(), item->BoxDescription);
        }
        brief->setText(text, true);
    }
    if (Label* title = FullTitleAndNumber.get()) title->SetText("[b]BRIEFING[/b] " + item->FullTitleAndNumber);
}

void MenuViewStart::Highlight(Button* on, Button* off) {
    // The hover colour is only read, never changed, so the two buttons can swap roles any number
    // of times.
    if (on) on->normal = on->hover;
    if (off) off->normal = Colors::black;
}

void MenuViewStart::Easy() {
    if (StateManager* sm = StateManager::ActiveStateManager.get()) sm->ControlMode = 0;
    Highlight(BtnEasy.get(), BtnSim.get());
}

void MenuViewStart::Sim() {
    if (StateManager* sm = StateManager::ActiveStateManager.get()) sm->ControlMode = 2;
    Highlight(BtnSim.get(), BtnEasy.get());
}

void MenuViewStart::SetEasy() {
    // Stored first, then applied to the running StateManager by the shared method, which also
    // moves the highlight.
    Master::SetControlMode(0);
    Easy();
}

void MenuViewStart::SetSim() {
    Master::SetControlMode(2);
    Sim();
}

void MenuViewStart::StartLevel() {
    if (started) return;
    // Set before anything is resumed, so a second press returns at the top and starts_ counts real
    // starts only.
    started = true;
    ++starts_;
    Calibration::CalibrateActive();
    // Only one of the two is resumed: the input manager where there is one, the level directly
    // otherwise.
    if (InputManager* input = InputManager::ActiveInputManager.get()) {
        input->SetResumed();
    } else if (Level* level = Level::ActiveLevel.get()) {
        level->SetResumed();
    }
}

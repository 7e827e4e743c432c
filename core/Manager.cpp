// The level scene's start: play item, seed and level; and the full-screen fade.
#include "core/Manager.h"

#include <cmath>

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Screen.h"
#include "world/TW_Main.h"

engine::Ref<Manager> Manager::instance;
std::optional<uint32_t> Manager::FixedSeed;

uint32_t Manager::SeedFromClock() {
    return static_cast<uint32_t>(static_cast<uint64_t>(engine::DateTime::Now().Ticks()) & 0xFFFFFFFFu);
}

void Manager::Awake() {
    if (!Master::SelectedPlayBox()) {
        std::shared_ptr<PlayBox> item = PlayBox::Find(TestLevel);
        if (item && !TestAircraft.empty()) item->aircraft = TestAircraft;
        Master::SetSelectedPlayBox(item);
        // A test start's airport holds for this run only: the player's stored airport stays.
        // The world database starts first, so its start-up cannot put the stored one back.
        if (!TestAirport.empty()) {
            TW_Main::Init();
            TW_Main::DefaultAirport = TestAirport;
        }
    }
    instance.Reset(this);
    // A flight can go minutes without a touch: the screen stays on.
    engine::Screen::sleepTimeout = engine::Screen::kNeverSleep;
    engine::Random::InitState(FixedSeed ? *FixedSeed : SeedFromClock());
    // The menu's sounds are not needed in flight.
    engine::AudioClip::ReleaseUnused();
    // A level that made this bootstrap itself is already being created.
    if (Level::ActiveLevel) return;
    const auto& item = Master::SelectedPlayBox();
    if (!item) {
        engine::Log::Error("Level scene: no play item is selected and none has the id " + TestLevel);
        return;
    }
    engine::Runtime::Current().Instantiate("Levels/" + item->levelName);
}

void Manager::FadeScreen(engine::SceneObject* target, const std::string& message) {
    fadeTarget.Reset(target);
    messageTarget = message;
    targetFade = 1;
    fading = true;
}

void Manager::Update() {
    if (!fading) return;
    faderAlpha = engine::Lerp(faderAlpha, targetFade, 2 * engine::Time::deltaTime());
    if (std::fabs(targetFade - faderAlpha) >= 0.01f) return;
    faderAlpha = targetFade;
    fading = false;
    if (targetFade == 1) {
        if (engine::SceneObject* t = fadeTarget.get()) t->SendMessage(messageTarget);
        targetFade = 0;
        fading = true;
    }
}

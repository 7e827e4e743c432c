// The level-scene bootstrap: chooses the play item, seeds the random source, creates the level
// from "Levels/{0}" and holds the scene's shared objects (sequences, message bars, target camera,
// camera settings per vehicle class, the full-screen fader).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cockpit/CameraSetting.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class GUIMessage;

class Manager : public engine::Behaviour {
public:
    static engine::Ref<Manager> instance;

    engine::Ref<engine::SceneObject> UIRoot;      // parent of the on-screen control layout
    engine::Ref<engine::SceneObject> GUIMessage;  // holds the level's message bar
    engine::Ref<::GUIMessage> FooterMessage;      // intro, final and cinematic texts
    engine::Ref<engine::SceneObject> TargetCamera;
    uint32_t MainCameraFullMask = 0xFFFFFFFFu;
    std::string TestLevel = "0101";  // play item used when the scene opens without a selection
    std::string TestAircraft, TestAirport;
    std::array<CameraSetting, 3> cameraSettings{};  // jets and helicopters, the three ships, the boat
    engine::Ref<engine::SceneObject> introSequence, finalSequence;
    uint32_t MainCameraOriginalMask = 0xFFFFFFFFu;
    float faderAlpha = 0;  // the full-screen fader's alpha
    bool fading = false;
    float targetFade = 0;
    engine::Ref<engine::SceneObject> fadeTarget;
    std::string messageTarget;

    // The creation hook: the play item, the seed, the level.
    void Awake() override;
    // Fades to black, notifies target by the method name message, then fades back.
    void FadeScreen(engine::SceneObject* target, const std::string& message);
    void Update() override;

    // The seed the bootstrap gives the random source: the local date-time in ticks, low 32 bits.
    static uint32_t SeedFromClock();
    // A run that asked for a seed (the command line's --seed, a test) gets it at every level
    // start instead of the clock's, so the random start points and draws repeat run after run.
    static std::optional<uint32_t> FixedSeed;
};

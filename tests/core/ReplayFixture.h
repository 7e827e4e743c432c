// Levels of each mode built like the level fixture's own (fixed start, steps the test completes),
// a replayable probe that numbers its frames, and a fixture that opens them in the real level
// scene.
#pragma once

#include <string>

#include "LevelFixture.h"
#include "core/Level_Challenge.h"
#include "core/Level_Competition.h"
#include "core/Level_FreeFlight.h"
#include "core/Level_Mission.h"
#include "core/Level_Replay.h"
#include "core/Level_Scenario.h"
#include "core/Level_Simulator.h"
#include "core/ObjectFrame.h"
#include "core/ReplayObject.h"
#include "engine/Analytics.h"

template <class Base>
class ModeLevel : public Base {
public:
    static inline int stepCount = 1;
    void Awake() override {
        this->RandomStart = false;
        this->introSequenceScript = "wait for:1";
        this->finalSequenceScript = "wait for:1";
        this->StartY = 500;
        this->StartSpeed = 120;
        Base::Awake();
        for (int i = 0; i < stepCount; ++i) this->Steps.push_back(std::make_unique<FixtureStep>());
    }
    FixtureStep& Step(int i) { return static_cast<FixtureStep&>(*this->Steps[i]); }
};

// A replayable object whose frames carry their own number in Position.x, and which counts the
// frames applied to it.
class FrameProbe : public ReplayObject {
public:
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override {
        auto f = ReplayObject::RecordReplayFrame();
        f->Position = engine::Vec3(static_cast<float>(recorded++), 0, 0);
        return f;
    }
    void SetReplayFrame(const ObjectFrame& Frame) override {
        ReplayObject::SetReplayFrame(Frame);
        ++applied;
        if (Frame.Events.find("skid") != std::string::npos) ++skids;
    }
    int recorded = 0, applied = 0, skids = 0;
};

class ReplayLevelFixture : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Analytics::Clear();
        ModeLevel<Level_Replay>::stepCount = 1;
    }

    // Registers the level template of every play item as a level of the given class.
    template <class L>
    void UseLevel() {
        for (auto& item : PlayBox::PlayBoxes)
            engine::Templates::Register("Levels/" + item->levelName, [](engine::SceneObject& root) { root.AddComponent<L>(); });
    }
    // Opens the first play item of that kind without a carrier, flown by the HAR.
    template <class L>
    L& OpenKind(PlayBoxType kind) {
        UseLevel<L>();
        for (auto& item : PlayBox::PlayBoxes)
            if (item->playBoxType == kind && item->CarrierType.empty()) {
                item->aircraft = "HAR";
                Master::SetSelectedPlayBox(item);
                EXPECT_TRUE(rt.LoadSceneImmediate(item->sceneName));
                auto* level = dynamic_cast<L*>(Level::ActiveLevel.get());
                EXPECT_NE(level, nullptr);
                return *level;
            }
        ADD_FAILURE() << "no play item of kind " << static_cast<int>(kind);
        return *static_cast<L*>(nullptr);
    }
    // From the loaded scene to PLAYING.
    void FlyLevel(Level& level) {
        WorldLoaded();
        level.SetResumed();
        for (int i = 0; i < 200 && Master::GameState() != eGameState::PLAYING; ++i) rt.Frame(kStep);
        ASSERT_EQ(Master::GameState(), eGameState::PLAYING);
    }
    FrameProbe& AddProbe() {
        FrameProbe& p = rt.CreateObject("Probe").AddComponent<FrameProbe>();
        rt.Frame(kStep);  // its first frame registers it
        return p;
    }
};

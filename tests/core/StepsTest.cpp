// The mission step engine in a level of three scripted steps run frame by frame: messages after
// their delays, expiry on real time while paused, completion in order, failure with its text,
// control highlights (missing controls and missing messages), telemetry against the vehicle.
#include <functional>
#include <string>

#include "cockpit/GUIMessage.h"
#include "core/StateManager.h"
#include "engine/Log.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

// A step whose verdict the test scripts: 1 done, -1 failed, 0 not yet.
class ScriptStep : public LevelStep {
public:
    using LevelStep::LevelStep;
    int verdict = 0;
    // Localization key of the text handed to GameOver when the verdict is negative.
    std::string failKey;
    // Counts the runs of Update, which shows whether the level still checks this step.
    int checks = 0;
    // A verdict set between two frames takes effect at the next check. On success the bar and the
    // highlight are stopped before NextStep, so nothing of this step is left on show when the next
    // one becomes current. The bar may be missing, hence the test.
    void Update() override {
        LevelStep::Update();
        ++checks;
        if (verdict > 0) {
            Accomplished = true;
            if (Level::ActiveLevel->GUIMessage) Level::ActiveLevel->GUIMessage->Stop();
            StopEvidence();
            Level::ActiveLevel->NextStep();
        } else if (verdict < 0) {
            Level::ActiveLevel->GameOver(Localization::Get(failKey));
        }
    }
};

struct StepsTest : LevelFixture {
    FixtureLevel* level = nullptr;
    // Plain pointers for scripting the steps; level->Steps owns the objects, so they are valid
    // only as long as the level keeps them.
    ScriptStep* steps[3] = {};

    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_TRUE(Localization::Load(
            "key\tenglish\n"
            "s_climb\tClimb to two thousand feet\n"
            "s_turn\tTurn left\n"
            "s_land\tLand on the runway\n"
            "s_failed\tYou flew too high\n"
            "s_other\tAnother failure\n"));
        // The fixture level adds no steps of its own, so the ones a test pushes are the whole
        // list.
        FixtureLevel::stepCount = 0;
    }
    // The three steps, with the delays and controls asked for, then flight.
    void Build(const char* control0 = "", const char* verb0 = "") {
        // The steps have to be in the list before Fly starts the level. Only the first message can
        // carry a control and a verb. The duration of -1 asks for a reading time worked out from
        // the text.
        level = &Open("0102");
        const char* keys[3] = {"s_climb", "s_turn", "s_land"};
        const float delays[3] = {0, 1, 0.5f};
        for (int i = 0; i < 3; ++i) {
            auto msg = i == 0 ? TextMessageEntity::CreateLocalized(keys[i], delays[i], -1, control0, verb0)
                              : TextMessageEntity::CreateLocalized(keys[i], delays[i], -1);
            auto step = std::make_unique<ScriptStep>(msg, "");
            // Taken before the move, which leaves the unique_ptr empty.
            steps[i] = step.get();
            level->Steps.push_back(std::move(step));
        }
        steps[2]->failKey = "s_failed";
        Fly(*level);
    }
    GUIMessage& Bar() { return *level->GUIMessage; }
    // Frames of real time with the game paused (no fixed steps run).
    void RealSeconds(float s) { rt.Frames(static_cast<int>(s / kStep + 0.5f), kStep); }
};

TEST_F(StepsTest, ThreeStepsCompleteInOrderEachMessageAfterItsDelay) {
    Build();
    EXPECT_EQ(level->CurrentStep, steps[0]);
    // Build gives the first message a delay of 0, yet it comes after 2.5 s; the later ones wait
    // only for their own delay, counted from the moment their step becomes current.
    Seconds(2.4f);
    EXPECT_FALSE(Bar().isShowing()) << "the first message waits 2.5 s";
    Seconds(0.2f);
    ASSERT_TRUE(Bar().isShowing());
    EXPECT_EQ(Bar().messageText, "Climb to two thousand feet");
    EXPECT_TRUE(steps[0]->Displayed);

    steps[0]->verdict = 1;
    Seconds(0.02f);
    EXPECT_TRUE(steps[0]->Accomplished);
    EXPECT_EQ(level->CurrentStep, steps[1]);
    EXPECT_FALSE(Bar().isProcessingAMessage());
    const int firstChecks = steps[0]->checks;
    Seconds(0.9f);
    EXPECT_FALSE(Bar().isShowing()) << "the second message waits its 1 s";
    EXPECT_FALSE(steps[1]->Displayed);
    Seconds(0.2f);
    EXPECT_EQ(Bar().messageText, "Turn left");
    EXPECT_TRUE(steps[1]->Displayed);
    EXPECT_EQ(steps[0]->checks, firstChecks) << "a done step is no longer checked";
    // 1.1 s at 0.02 s per step make about 55 checks.
    EXPECT_GT(steps[1]->checks, 50);

    steps[1]->verdict = 1;
    // The first of these steps completes the turn. The landing text is due 0.5 s later, so it is
    // absent at 0.4 s and there at 0.6 s, by which time the third step has had about 30 checks.
    Seconds(0.4f);
    EXPECT_EQ(level->CurrentStep, steps[2]);
    EXPECT_FALSE(Bar().isShowing());
    Seconds(0.2f);
    EXPECT_EQ(Bar().messageText, "Land on the runway");
    EXPECT_NEAR(steps[2]->checks, 30, 1);

    steps[2]->verdict = 1;
    Seconds(0.02f);
    EXPECT_EQ(level->CurrentStep, nullptr);
    // With no step left, the win follows after 2 s: the checks fall at about 1.92 and 2.12 s.
    Seconds(1.9f);
    EXPECT_EQ(Master::GameState(), eGameState::PLAYING);
    Seconds(0.2f);
    EXPECT_EQ(Master::GameState(), eGameState::WIN);
}

TEST_F(StepsTest, AMessageTypesOutAndExpiresOnRealTimeWhileThePauseStopsTheSteps) {
    Build();
    Seconds(2.6f);
    ASSERT_TRUE(Bar().isShowing());
    const std::string text = "Climb to two thousand feet";  // 26 characters: 0.65 s of typing
    // 26 / 20 is a whole-number division and gives 1, so the view time is 4 s.
    EXPECT_FLOAT_EQ(Bar().duration, 26 / 20 + 3);
    level->SetPaused();
    ASSERT_EQ(Time::timeScale(), 0);
    const int checks = steps[0]->checks;
    const float levelTime = level->LevelTime;
    // The message has been up for 0.1 s when the pause begins. The checks then fall at 0.5 s, with
    // about 20 of 26 characters typed, at 0.9 s, at 4.5 s and at 4.9 s, past the end at 4.65 s.
    RealSeconds(0.4f);
    EXPECT_GT(Bar().Label.size(), 0u);
    EXPECT_LT(Bar().Label.size(), text.size()) << "still typing in the pause";
    RealSeconds(0.4f);
    EXPECT_EQ(Bar().Label, text);
    RealSeconds(3.6f);
    EXPECT_TRUE(Bar().isShowing()) << "up 4.5 s so far";
    RealSeconds(0.4f);
    EXPECT_FALSE(Bar().isProcessingAMessage()) << "gone 0.65 + 4 s after it appeared, all of it paused";
    EXPECT_EQ(steps[0]->checks, checks);
    EXPECT_FLOAT_EQ(level->LevelTime, levelTime);
    // The step counts as not shown after the pause, so on resuming its message waits the full 2.5
    // s again: absent after 0.1 s, up after 2.6 s.
    EXPECT_FALSE(steps[0]->Displayed);

    level->SetResumed();
    Seconds(0.1f);
    EXPECT_FALSE(Bar().isShowing()) << "shown again after its delay";
    Seconds(2.5f);
    EXPECT_TRUE(Bar().isShowing());
    EXPECT_TRUE(steps[0]->Displayed);
}

TEST_F(StepsTest, AFailingStepEndsTheLevelWithItsTextAndTheFirstFailureDecides) {
    Build();
    // Both verdicts are set at once, but a step is checked only while it is current, so they
    // complete one after the other within these five steps.
    steps[0]->verdict = steps[1]->verdict = 1;
    Seconds(0.1f);
    ASSERT_EQ(level->CurrentStep, steps[2]);
    steps[2]->verdict = -1;
    Seconds(0.02f);
    EXPECT_EQ(Master::GameState(), eGameState::GAMEOVER);
    EXPECT_EQ(level->EndMessage, "You flew too high");
    EXPECT_EQ(Page(), "End");
    // A second GameOver after the end must change nothing: the text of the first stays.
    level->GameOver(Localization::Get("s_other"));
    EXPECT_EQ(level->EndMessage, "You flew too high");
    const int checks = steps[2]->checks;
    Seconds(1);
    EXPECT_EQ(steps[2]->checks, checks) << "no checks after the end";
}

TEST_F(StepsTest, TheHighlightedControlLightsWhenTheMessageShowsAndStopsOnCompletion) {
    Build("Gear", "down");
    SingleControlManager* gear = level->SingleControls["Gear"].get();
    ASSERT_NE(gear, nullptr);
    // Hidden on purpose, so that the check below proves the highlight itself switches the control
    // on.
    gear->sceneObject().SetActive(false);
    Seconds(2.4f);
    EXPECT_NE(gear->showState, ShowState::Evidence);
    Seconds(0.2f);
    EXPECT_EQ(gear->showState, ShowState::Evidence);
    EXPECT_EQ(gear->evidenceVerb, "down");
    EXPECT_TRUE(gear->sceneObject().activeSelf()) << "a highlighted control is shown";
    steps[0]->verdict = 1;
    Seconds(0.02f);
    EXPECT_NE(gear->showState, ShowState::Evidence);
}

TEST_F(StepsTest, AControlTheLayoutLacksHighlightsNothingAndIsReportedOnce) {
    // Capturing starts before Build so that a report made while the level is set up counts too.
    // The message, the two direct calls and the completion all go for the absent control, and
    // together they may leave just one warning.
    Log::StartCapture();
    Build("AirBrake", "up");  // not in this layout
    Seconds(3);
    steps[0]->ShowEvidence();
    steps[0]->StopEvidence();
    steps[0]->verdict = 1;
    Seconds(0.1f);
    auto lines = Log::StopCapture();
    int reports = 0;
    for (auto& l : lines) reports += l.level == LogLevel::Warning && l.text.find("AirBrake") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(level->CurrentStep, steps[1]) << "the level goes on";
    for (auto& [name, control] : level->SingleControls) EXPECT_NE(control->showState, ShowState::Evidence) << name;
}

TEST_F(StepsTest, AStepWithoutAMessageNeverReadsOneAndShowsOnceTheBarShowsSomething) {
    level = &Open("0102");
    auto bare = std::make_unique<ScriptStep>(nullptr, "");
    ScriptStep* step = bare.get();
    level->Steps.push_back(std::move(bare));
    // Both calls are made on a step whose message is null, before the level flies, and must get by
    // without it.
    step->ShowEvidence();
    step->StopEvidence();
    Fly(*level);
    Seconds(3);
    EXPECT_FALSE(step->Displayed) << "nothing on the bar";
    // The text belongs to no step; that the bar shows something is enough to mark this one as
    // displayed.
    level->GUIMessage->DisplayMessage("a hint", 2);
    Seconds(0.04f);
    EXPECT_TRUE(step->Displayed);
    step->verdict = 1;
    Seconds(0.02f);
    EXPECT_EQ(level->CurrentStep, nullptr);
}

TEST_F(StepsTest, AStepWithAnEmptyTextCountsAsShownAtItsFirstCheck) {
    level = &Open("0102");
    auto step = std::make_unique<ScriptStep>(TextMessageEntity::CreateLocalized("", 0, -1), "");
    ScriptStep* s = step.get();
    level->Steps.push_back(std::move(step));
    Fly(*level);
    // An empty text has no length to derive a reading time from and gets 6 s. It also skips the
    // 2.5 s wait of a first message: one step is enough.
    EXPECT_FLOAT_EQ(s->Message->duration, 6);
    Seconds(0.02f);
    EXPECT_TRUE(s->Displayed);
}

TEST_F(StepsTest, TelemetryFollowsTheVehicleInFlightAndFreezesWhilePaused) {
    Build();
    Aircraft& a = *level->ActiveAircraft;
    StateManager* sm = StateManager::ActiveStateManager.get();
    ASSERT_NE(sm, nullptr);
    // The values are set by hand and one step copies them. Fuel arrives as a share of the initial
    // load, 2000 / 8000 = 0.25, the others as they are.
    a.Velocita = 150;
    a.Altitude = 812;
    a.InitialFuel = 8000;
    a.FuelLeft = 2000;
    a.Vertical = 30;
    a.transform().SetPosition({100, 900, -50});
    a.transform().SetEulerAngles({10, 90, 5});
    level->ILSState = 3;
    Seconds(0.02f);
    EXPECT_EQ(sm->AircraftPosition, a.transform().position());
    EXPECT_NEAR(sm->AircraftEulerAngles.y, 90, 1e-3);
    EXPECT_NEAR(sm->AircraftEulerAngles.x, 10, 1e-3);
    EXPECT_FLOAT_EQ(sm->Speed, 150);
    EXPECT_FLOAT_EQ(sm->Altitude, 812);
    EXPECT_FLOAT_EQ(sm->FuelLeft, 0.25f);
    EXPECT_FLOAT_EQ(sm->Vertical, 30);
    EXPECT_EQ(sm->ILSState, 3);
    // The copy runs at the start of the fixed step, before the level counts that step.
    EXPECT_NEAR(sm->LevelTime, level->LevelTime, kStep + 1e-4f);

    // Both rates come from the change between two copies: 1 m higher and 1 faster within 0.02 s
    // give 50 each.
    a.transform().SetPosition({100, 901, -50});
    a.Velocita = 151;
    Seconds(0.02f);
    EXPECT_NEAR(sm->VerticalSpeed, 50, 0.05);
    EXPECT_NEAR(sm->DeltaSpeed, 50, 0.05);

    level->SetPaused();
    // No step runs in the pause, so this value must not arrive and the copy stays at 151.
    a.Velocita = 10;
    RealSeconds(0.5f);
    EXPECT_FLOAT_EQ(sm->Speed, 151);
}

TEST_F(StepsTest, MessagesFromKeysGetTheirReadingTimeFaceAndHighlight) {
    ASSERT_TRUE(Localization::Load("key\tenglish\n"
                                   "k45\t" + std::string(45, 'a') + "\n"
                                   "k19\t" + std::string(19, 'b') + "\n"
                                   "k40\t" + std::string(40, 'c') + "\n"
                                   "kacc\t" + std::string(20, 'x') + "\xC3\xA9\xC3\xA9\n"));  // 22 characters, 24 bytes
    struct Case {
        const char* key;
        float duration, expected;
    };
    // A duration of -1 becomes 3 s plus one for each full 20 characters: 45 give 2 + 3 = 5, 19
    // give 3, 40 give 5 and 22 give 4. An empty key gets 6. Other values, 0 included, are kept as
    // given.
    for (Case c : {Case{"k45", -1, 5}, {"k19", -1, 3}, {"k40", -1, 5}, {"kacc", -1, 4}, {"", -1, 6}, {"k45", 0, 0},
                   {"k19", 9, 9}}) {
        auto m = TextMessageEntity::CreateLocalized(c.key, 0, c.duration);
        EXPECT_FLOAT_EQ(m->duration, c.expected) << c.key << " " << c.duration;
    }
    auto full = TextMessageEntity::CreateLocalized("k19", TextMessageEntity::Expression::Warn2,
                                                   TextMessageEntity::MessageUrgency::Priority, 1.5f, -1, true, "Gear",
                                                   "down");
    EXPECT_EQ(full->text, std::string(19, 'b'));
    EXPECT_EQ(full->expression, "co_warn2");
    EXPECT_EQ(full->urgency, TextMessageEntity::MessageUrgency::Priority);
    EXPECT_FLOAT_EQ(full->delay, 1.5f);
    EXPECT_TRUE(full->hideAtEnd);
    EXPECT_EQ(full->evidenceTargetName, "Gear");
    EXPECT_EQ(full->evidenceVerb, "down");
    // The form with only a key, a control and a verb uses a fixed 6 s, where the length of k45
    // would give 5.
    auto shortForm = TextMessageEntity::CreateLocalized("k45", "Throttle", "up");
    EXPECT_FLOAT_EQ(shortForm->duration, 6);
    EXPECT_FLOAT_EQ(shortForm->delay, 0);
    EXPECT_FALSE(shortForm->hideAtEnd);
    EXPECT_EQ(shortForm->expression, "co_normal1");
    // A key that is not in the table serves as the text itself.
    auto missing = TextMessageEntity::CreateLocalized("no_such_key", 0, -1);
    EXPECT_EQ(missing->text, "no_such_key");
    EXPECT_EQ(TextMessageEntity::getSpriteNameFromExpression(TextMessageEntity::Expression::Empty), "empty");
    // A value with no sprite of its own falls back to the empty one.
    EXPECT_EQ(TextMessageEntity::getSpriteNameFromExpression(static_cast<TextMessageEntity::Expression>(42)), "empty");
}

}  // namespace

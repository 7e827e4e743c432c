// A mission written as a table: each row becomes its step with the kind, target, target object,
// thresholds, briefing, radio clip and the kind's own parameters; the three message forms give
// their delays, reading times and highlights.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/TextMessageEntity.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/MissionTable.h"

namespace {

// Mission rows are built into steps on a level that never runs, and the finished steps are
// compared with what the rows asked for. The set-up loads a small localisation table and creates
// the objects the rows name, because Build resolves both while it makes the steps. Message forms
// are also tried alone through Create, without a level. Rows that cannot be fully honoured are
// checked through the captured log as well as the resulting step list.
struct MissionTableTest : ::testing::Test {
    engine::Runtime rt;
    Level* level = nullptr;

    void SetUp() override {
        // 45 characters, with an accented one counted once: 45 / 20 + 3 = 5 s.
        ASSERT_TRUE(engine::Localization::Load(
            "key\tenglish\nlong\tThe wingman joins you once you are airbornè.\nshort\tGo\nbrief\tTake off\n"));
        engine::SceneObject& lo = rt.CreateObject("Level");
        lo.SetActive(false);  // only its step list is used
        level = &lo.AddComponent<Level>();
        Level::ActiveLevel.Reset(level);
        rt.CreateObject("WP1");
        rt.CreateObject("PAD");
    }
    void TearDown() override {
        Level::ActiveLevel.Reset();
        // The localisation table is static, so it is emptied for the tests that follow.
        engine::Localization::Clear();
    }
};

TEST_F(MissionTableTest, RowsBecomeTheirStepsInOrder) {
    const std::vector<MissionRow> rows = {
        MissionRow::Of<LevelStep_Message>("WP1").Message(MissionMessage::Key("short")),
        MissionRow::Of<LevelStep_TakeOff>("WP1")
            .Distance(1000)
            .Briefing("brief")
            .Message(MissionMessage::Key("long"))
            .TakeOffFrom("LIBG", "h_ident"),
        MissionRow::Of<LevelStep_FlyTo>("SHP").Object("WP1").Distance(2500).AltLimit(150).Audio("flyairbase"),
        MissionRow::Of<LevelStep_LandingNear>("PAD").Distance(30).Near("PAD"),
    };
    // Build adds the steps to the level, which owns them, and returns plain pointers in the same
    // order.
    const std::vector<LevelStep*> made = MissionTable::Build(*level, rows);
    ASSERT_EQ(level->Steps.size(), 4u);
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[2], level->Steps[2].get());

    // typeid compares the exact class, where a dynamic_cast would also accept a class derived from
    // it.
    EXPECT_EQ(typeid(*level->Steps[0]), typeid(LevelStep_Message));
    EXPECT_EQ(level->Steps[0]->TargetName, "WP1");
    EXPECT_FALSE(level->Steps[0]->TargetGO) << "without an object the step looks its target up when it starts";

    auto* takeOff = dynamic_cast<LevelStep_TakeOff*>(level->Steps[1].get());
    ASSERT_NE(takeOff, nullptr);
    EXPECT_EQ(takeOff->AirportID, "LIBG");
    EXPECT_EQ(takeOff->StartFrom, "h_ident");
    EXPECT_EQ(takeOff->Distance, 1000);
    EXPECT_EQ(takeOff->MessageBriefing, "Take off") << "the briefing is the localised text";

    LevelStep& flyTo = *level->Steps[2];
    EXPECT_EQ(typeid(flyTo), typeid(LevelStep_FlyTo));
    // The target name and the target object are set separately: the step keeps the name SHP while
    // its object is WP1.
    EXPECT_EQ(flyTo.TargetName, "SHP");
    EXPECT_EQ(flyTo.TargetGO.get(), rt.Find("WP1")) << "the object is looked up when the level is built";
    EXPECT_EQ(flyTo.AltLimit, 150);
    EXPECT_EQ(flyTo.AudioClipName, "flyairbase");
    EXPECT_FALSE(flyTo.Message) << "a row without a message gives a step without one";
    EXPECT_TRUE(flyTo.MessageBriefing.empty());

    auto* landing = dynamic_cast<LevelStep_LandingNear*>(level->Steps[3].get());
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->LandingNearTarget.get(), rt.Find("PAD"));
}

TEST_F(MissionTableTest, MessageFormsGiveTheirTimesAndHighlights) {
    struct Case {
        const char* name;
        MissionMessage form;
        float delay, duration;
        const char* control;
        const char* verb;
    };
    // For a key alone the reading time is the text length divided by 20, remainder dropped, plus
    // 3. The long text has a little over 40 characters, so 2 + 3 = 5 s, and "Go" gives 0 + 3 = 3
    // s. An empty key has its own time of 6 s, and the Timed and Highlight forms use the delay and
    // duration they are given.
    const Case cases[] = {
        {"key alone", MissionMessage::Key("long"), 1, 5, "", ""},
        {"short key alone", MissionMessage::Key("short"), 1, 3, "", ""},
        {"empty key", MissionMessage::Key(""), 1, 6, "", ""},
        {"key 0/N", MissionMessage::Timed("long", 0, 20), 0, 20, "", ""},
        {"key d/N with a control", MissionMessage::Highlight("short", 1, 2000, "Throttle", "up"), 1, 2000, "Throttle",
         "up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = c.form.Create();
        // Exact comparison works on these floats because they are all small whole numbers.
        EXPECT_EQ(m->delay, c.delay);
        EXPECT_EQ(m->duration, c.duration);
        EXPECT_EQ(m->evidenceTargetName, c.control);
        EXPECT_EQ(m->evidenceVerb, c.verb);
        EXPECT_EQ(m->expression, "co_normal1");
        EXPECT_EQ(m->urgency, TextMessageEntity::MessageUrgency::Normal);
        EXPECT_FALSE(m->hideAtEnd);
    }
    // The message carries the localised text, not the key.
    EXPECT_EQ(MissionMessage::Key("long").Create()->text, "The wingman joins you once you are airbornè.");
}

TEST_F(MissionTableTest, ParametersTheKindCannotTakeAreLeftOutAndLogged) {
    // Capture has to be on before Build, as the messages are logged while the rows are turned into
    // steps.
    engine::Log::StartCapture();
    // A row made without Of has no step kind.
    MissionRow noKind;
    noKind.target = "WP1";
    const std::vector<MissionRow> rows = {
        MissionRow::Of<LevelStep_FlyTo>("WP1").TakeOffFrom("", "h_ident"),
        noKind,
        MissionRow::Of<LevelStep_FlyTo>("X").Object("NOWHERE"),
    };
    MissionTable::Build(*level, rows);
    EXPECT_TRUE(engine::Log::CapturedContains("takes no take-off start", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::CapturedContains("without a step kind", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::CapturedContains("NOWHERE", engine::LogLevel::Warning));
    // Capture ends before the ASSERT below, which leaves the test at once when it fails and would
    // otherwise leave capture on.
    engine::Log::StopCapture();
    // The row with the unsuitable take-off start still makes its step, so three rows give two
    // steps and index 1 is the third row.
    ASSERT_EQ(level->Steps.size(), 2u) << "a row without a kind makes no step";
    EXPECT_FALSE(level->Steps[1]->TargetGO) << "a missing object leaves the target empty";
}

}  // namespace

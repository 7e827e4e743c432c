// The message bar the steps show their texts on: typing, time bar, expiry, delay, the endless
// form, an empty text and the typing sound, all on real time.
#include <gtest/gtest.h>

#include <string>

#include "cockpit/GUIMessage.h"
#include "core/Master.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

// Runs one GUIMessage on its own, without a level. SetUp builds its object with a sound source and
// the two child bars, and stops the game clock, so whatever moves must be driven by the frame time
// that Seconds feeds in. A test calls DisplayMessage, lets time pass and reads the bar's public
// state. Typing runs at 40 characters per second, and the full view time is counted from its end.
struct MessageBarTest : ::testing::Test {
    Runtime rt;
    GUIMessage* bar = nullptr;
    AudioSource* sound = nullptr;
    void SetUp() override {
        Prefs::Use(PreferencesStore::OpenInMemory());
        Master::ResetForTests();
        auto& obj = rt.CreateObject("GUIMessage");
        bar = &obj.AddComponent<GUIMessage>();
        sound = &obj.AddComponent<AudioSource>();
        sound->clip = AudioClip::Silence("click", 0.05f);
        // The clip lasts just 0.05 s; looping keeps isPlaying true for as long as the bar leaves
        // the sound on.
        sound->loop = true;
        bar->Background.Reset(&obj.CreateChild("Background"));
        bar->Bar.Reset(&obj.CreateChild("Bar"));
        obj.SetActive(false);
        rt.SetTimeScale(0);  // the bar never needs the game's clock
    }
    void TearDown() override {
        Master::ResetForTests();
        Prefs::Use(nullptr);
    }
    // The added half rounds to the nearest frame, so a quotient just under a whole number doesn't
    // lose one: 1.02 s is 51 frames.
    void Seconds(float s) { rt.Frames(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
};

TEST_F(MessageBarTest, EightyCharactersForSixSecondsTypeInTwoAndHideAtEight) {
    const std::string text(80, 'x');
    bar->DisplayMessage(text, 6);
    EXPECT_TRUE(bar->isShowing());
    EXPECT_FALSE(bar->Background->activeSelf()) << "the background waits for the first character";
    Seconds(1);
    EXPECT_NEAR(bar->Label.size(), 40, 1);  // frame times add up in float
    EXPECT_TRUE(bar->Background->activeSelf());
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_NEAR(bar->BarWidth, 375, 1);
    Seconds(1.02f);
    EXPECT_EQ(bar->Label, text);
    EXPECT_FALSE(sound->isPlaying());
    // The checks from here on fall at 6.02, 7.92 and 8.12 s, on both sides of the end at 2 + 6 = 8
    // s.
    Seconds(4);
    EXPECT_EQ(bar->BarWidth, GUIMessage::kMinBarWidth) << "the time bar runs out at 6 s";
    EXPECT_TRUE(bar->isShowing());
    Seconds(1.9f);
    EXPECT_TRUE(bar->isShowing());
    Seconds(0.2f);
    EXPECT_FALSE(bar->isProcessingAMessage());
    EXPECT_TRUE(bar->Label.empty());
}

TEST_F(MessageBarTest, ADelayedMessageIsProcessedButNotShownDuringItsDelay) {
    bar->DisplayMessage("hello", 3, 2);
    EXPECT_FLOAT_EQ(bar->duration, 5);
    Seconds(1.9f);
    EXPECT_FALSE(bar->isShowing());
    EXPECT_TRUE(bar->isProcessingAMessage());
    EXPECT_TRUE(bar->Label.empty());
    Seconds(0.2f);
    EXPECT_TRUE(bar->isShowing());
    // Full view lasts the given duration plus the delay.
    Seconds(5);
    EXPECT_TRUE(bar->isShowing());
    Seconds(0.2f);
    EXPECT_FALSE(bar->isProcessingAMessage());
}

TEST_F(MessageBarTest, NoDurationKeepsTheMessageUpWithAFullBarUntilStopped) {
    // Zero and negative durations both mean endless. The second pass also shows that the bar can
    // be used again after Stop.
    for (float d : {0.0f, -3.0f}) {
        bar->DisplayMessage("stays", d);
        EXPECT_FLOAT_EQ(bar->duration, GUIMessage::kEndlessDuration);
        Seconds(30);
        EXPECT_TRUE(bar->isShowing());
        EXPECT_EQ(bar->BarWidth, GUIMessage::kFullBarWidth);
        bar->Stop();
        EXPECT_FALSE(bar->isProcessingAMessage());
        EXPECT_TRUE(bar->Label.empty());
    }
}

TEST_F(MessageBarTest, AnEmptyTextShowsTheBarsAndHidesAfterItsDuration) {
    bar->DisplayMessage("", 2);
    Seconds(0.1f);
    EXPECT_TRUE(bar->Background->activeSelf());
    EXPECT_TRUE(bar->Bar->activeSelf());
    EXPECT_TRUE(bar->Label.empty());
    EXPECT_LT(bar->BarWidth, GUIMessage::kFullBarWidth);
    Seconds(2);
    EXPECT_FALSE(bar->isProcessingAMessage());
}

TEST_F(MessageBarTest, TypingIsSilentWhilePausedAndANewMessageRestarts) {
    Master::SetPaused(true);
    bar->DisplayMessage(std::string(100, 'y'), 6);
    Seconds(0.5f);
    EXPECT_NEAR(bar->Label.size(), 20, 1);
    EXPECT_FALSE(sound->isPlaying());
    // At 0.6 s only about 24 of the 100 characters are out, so there is still typing to be heard.
    Master::SetPaused(false);
    Seconds(0.1f);
    EXPECT_TRUE(sound->isPlaying()) << "the clicks start on resume while characters still appear";

    bar->DisplayMessage("new", 6);
    EXPECT_TRUE(bar->Label.empty());
    EXPECT_FLOAT_EQ(bar->timeElapsed, 0);
    Seconds(0.2f);
    EXPECT_EQ(bar->Label, "new");
}

}  // namespace

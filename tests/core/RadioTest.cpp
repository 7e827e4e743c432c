// Radio chatter: the voice with one waiting clip, acknowledgements, the loop around clips and
// its silence for ships, the radio setting, the end of a level and the shipped clips.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AudioRadio.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/core/LevelFixture.h"

using namespace engine;

namespace {

// A mono 8-bit WAV of silence, seconds long at 8 kHz.
std::string SilentWav(float seconds) {
    // At 8 bits and one channel a sample is one byte, so n serves as both the sample count and the
    // data size. One second gives 8000.
    const uint32_t n = static_cast<uint32_t>(seconds * 8000);
    std::string b;
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { b.push_back(static_cast<char>(v & 0xFF)); b.push_back(static_cast<char>(v >> 8)); };
    b += "RIFF"; put32(36 + n); b += "WAVEfmt "; put32(16); put16(1); put16(1); put32(8000); put32(8000); put16(1);
    put16(8); b += "data"; put32(n);
    // 8-bit WAV samples are unsigned, so silence is the middle value 128 and not 0.
    b.append(n, static_cast<char>(128));
    return b;
}

struct RadioTest : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        // The test clips share names such as Audio/ok1 with shipped ones. A clip cached earlier
        // would be used with its own length and upset the timings.
        AudioClip::ClearCache();
        Resources::ClearMemory();
        // The lengths matter to the tests: named clips last 1 s and acknowledgements 0.5 s, and
        // the waits are chosen to end just after them.
        for (auto [name, seconds] : {std::pair{"one", 1.0f}, {"two", 1.0f}, {"three", 1.0f}, {"ok1", 0.5f},
                                     {"ok2", 0.5f}, {"ok3", 0.5f}, {"ok4", 0.5f}})
            Resources::AddMemoryText(std::string("Audio/") + name, SilentWav(seconds));
        Resources::AddMemoryText(AudioRadio::kLoopClip, SilentWav(4));
    }
    void TearDown() override {
        Resources::ClearMemory();
        AudioClip::ClearCache();
        LevelFixture::TearDown();
    }
    // A level in flight, the loop running (it starts 2 s after the resume).
    AudioRadio& Flying(const char* vehicle = "HAR") {
        // The vehicle is set before the level opens because the level decides from it whether to
        // start the loop.
        Master::SetAircraft(vehicle);
        FixtureLevel& level = Open("0102");
        Fly(level);
        // Half a second more than the loop's starting delay.
        Seconds(2.5f);
        AudioRadio* radio = AudioRadio::ActiveRadio();
        EXPECT_NE(radio, nullptr);
        return *radio;
    }
    // Gives the full clip name with its "Audio/" prefix, which AddAudioMessage is called without,
    // or an empty string when nothing plays.
    static std::string Speaking(AudioRadio& r) {
        AudioSource* v = r.Voice();
        return v && v->isPlaying() && v->clip ? v->clip->name : "";
    }
    bool LoopPlaying(AudioRadio& r) { return r.BackgroundRadio && r.BackgroundRadio->isPlaying(); }
};

TEST_F(RadioTest, ThreeClipsWithinOneSpokenClipTheFirstPlaysThenOnlyTheThird) {
    AudioRadio& radio = Flying();
    ASSERT_TRUE(LoopPlaying(radio));
    radio.AddAudioMessage("one");
    Seconds(0.1f);
    radio.AddAudioMessage("two");
    // There is one waiting place and the newest clip takes it, so "two" is replaced before it is
    // ever heard.
    radio.AddAudioMessage("three");
    EXPECT_EQ(Speaking(radio), "Audio/one");
    EXPECT_EQ(radio.SecondaryMessage, "three");
    EXPECT_FALSE(LoopPlaying(radio)) << "the clip interrupts the chatter";
    // 1.1 s have now passed since "one" began. It lasted 1 s, so the waiting clip has moved up and
    // left its place empty.
    Seconds(1);
    EXPECT_EQ(Speaking(radio), "Audio/three");
    EXPECT_TRUE(radio.SecondaryMessage.empty());
    Seconds(1.1f);
    EXPECT_EQ(Speaking(radio), "");
    EXPECT_TRUE(LoopPlaying(radio)) << "the chatter resumes after the last clip";
    // With nothing playing or waiting, the radio switches its own component off.
    EXPECT_FALSE(radio.enabled());
}

TEST_F(RadioTest, AcknowledgementsAreDroppedWhileSpeakingAndOutsideFlight) {
    AudioRadio& radio = Flying();
    radio.AddAudioMessage("one");
    radio.AddAudioOkMessage();
    EXPECT_EQ(Speaking(radio), "Audio/one");
    EXPECT_TRUE(radio.SecondaryMessage.empty()) << "an acknowledgement never waits";
    Seconds(1.1f);
    radio.AddAudioOkMessage();
    // Which of the four acknowledgements plays is not fixed, so only the start of the name is
    // compared; rfind with position 0 is a prefix test.
    EXPECT_EQ(Speaking(radio).rfind("Audio/ok", 0), 0u) << Speaking(radio);

    // Lets the 0.5 s acknowledgement finish, so that the next one is refused because of the game
    // state and not because the voice is busy.
    Seconds(1);
    Master::SetGameState(eGameState::INTRO);
    radio.AddAudioOkMessage();
    EXPECT_EQ(Speaking(radio), "");
    radio.AddAudioMessage("two");
    EXPECT_EQ(Speaking(radio), "Audio/two") << "named clips play in any state";
}

TEST_F(RadioTest, ShipsHearClipsButNeverTheChatter) {
    // Two places can start the loop, the level on resume and the radio after a clip. Both have to
    // leave it off for a ship, so it is checked before and after a clip.
    AudioRadio& radio = Flying("TIRNA");
    EXPECT_FALSE(LoopPlaying(radio)) << "the level does not start the loop for a ship";
    radio.AddAudioMessage("one");
    EXPECT_EQ(Speaking(radio), "Audio/one");
    Seconds(1.5f);
    EXPECT_EQ(Speaking(radio), "");
    EXPECT_FALSE(LoopPlaying(radio)) << "nor does the radio after a clip";
}

TEST_F(RadioTest, WithTheRadioSettingOffClipsRunUnheardAndTheLoopStaysOff) {
    // Set before the level opens, so the radio starts with the setting already off.
    Master::SetAudioRadioEnabled(false);
    AudioRadio& radio = Flying();
    // The setting mutes the voice instead of stopping it. A clip still counts as playing and takes
    // its usual time.
    EXPECT_FLOAT_EQ(radio.Voice()->volume, 0);
    EXPECT_FALSE(LoopPlaying(radio));
    radio.AddAudioMessage("one");
    EXPECT_EQ(Speaking(radio), "Audio/one");
    Seconds(1.5f);
    EXPECT_FALSE(LoopPlaying(radio));
}

TEST_F(RadioTest, AWaitingClipIsDroppedWhenTheLevelEnds) {
    AudioRadio& radio = Flying();
    radio.AddAudioMessage("one");
    radio.AddAudioMessage("two");
    // Ending the level stops the clip, the loop and the waiting message together.
    Level::ActiveLevel->GameOver("lost");
    EXPECT_EQ(Speaking(radio), "");
    EXPECT_FALSE(LoopPlaying(radio));
    EXPECT_TRUE(radio.SecondaryMessage.empty());
    radio.AddAudioMessage("three");
    // Longer than a 1 s clip, so a message that was still waiting would have moved up and be
    // speaking by now.
    Seconds(1.1f);
    EXPECT_EQ(Speaking(radio), "") << "\"two\" is never spoken";
}

TEST_F(RadioTest, PauseSilencesTheRadioAndAMissingClipIsSilentNotStuck) {
    AudioRadio& radio = Flying();
    radio.AddAudioMessage("one");
    Level::ActiveLevel->SetPaused();
    EXPECT_EQ(Speaking(radio), "");
    EXPECT_FALSE(LoopPlaying(radio));
    // The pause leaves the loop off. It returns through the level's resume, after the same delay
    // as at the start.
    Seconds(0.5f);
    EXPECT_FALSE(LoopPlaying(radio)) << "the chatter waits for the resume";
    Level::ActiveLevel->SetResumed();
    Seconds(2.5f);
    EXPECT_TRUE(LoopPlaying(radio));

    Log::StartCapture();
    // A clip that cannot be loaded counts as finished at once: a tenth of a second later the loop
    // plays and the component is off again.
    radio.AddAudioMessage("no_such_clip");
    Seconds(0.1f);
    Log::StopCapture();
    EXPECT_EQ(Speaking(radio), "");
    EXPECT_TRUE(LoopPlaying(radio));
    EXPECT_FALSE(radio.enabled());
}

TEST_F(RadioTest, TheLoadingPageSilencesTheRadioUntilTheLevelResumes) {
    AudioRadio& radio = Flying();
    radio.AddAudioMessage("one");
    ASSERT_EQ(Speaking(radio), "Audio/one");
    MenuMaster::instance->LoadViewImmediate("LoadingTerrain");
    EXPECT_EQ(Speaking(radio), "");
    EXPECT_FALSE(LoopPlaying(radio));
    // Longer than the 2 s starting delay, so a start still pending from before would show up here.
    Seconds(3);
    EXPECT_FALSE(LoopPlaying(radio)) << "no chatter while the world loads";
    // Completing the loading page resumes the level. The cast to a reference throws if another
    // page is active, which fails the test.
    dynamic_cast<MenuViewLoadingTerrain&>(*MenuMaster::instance->ActiveMenuView).Completed();
    Seconds(2.5f);
    EXPECT_TRUE(LoopPlaying(radio)) << "the resume starts the chatter again";
}

TEST(RadioClips, EveryShippedClipDecodesShortAndMono) {
    // There is no fixture here to restore the root folder, so the test keeps the old one itself.
    const std::string savedRoot = Resources::Root();
    Resources::SetRoot(ONDAVAR_DATA_DIR);
    // Makes the clips come from the data folder and not from a cached test clip of the same name.
    AudioClip::ClearCache();
    for (const char* name : {"ok1", "ok2", "ok3", "ok4", "flytotarget", "flytarget", "flycarrier", "landcarrier",
                             "flyairbase", "flytoairbase", "landairbase", "land", "takeoffairbase", "takeoffcarrier",
                             "flynextwaypoint", "approachrecord", "recordingcomplete", "approachrefuel", "radiochatter"}) {
        auto clip = AudioClip::Load(std::string("Audio/") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->channels, 1) << name;
        // The limits catch a file that decodes to almost nothing as well as one far too long for a
        // radio call.
        EXPECT_GT(clip->length(), 0.3f) << name;
        EXPECT_LT(clip->length(), 15.0f) << name;
    }
    // Later tests put their own ok1 to ok4 in memory and must not receive the shipped ones.
    AudioClip::ClearCache();
    Resources::SetRoot(savedRoot);
}

}  // namespace

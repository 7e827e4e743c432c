// The vehicle's sound each frame with the null audio backend: engine pitch by throttle, speed and
// view, wind by speed, the sonic-boom latch, pause and replay pause, and a take-off through the
// input hub with the engine gauges and the engine sound following the throttle.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "vehicles/Engine.h"
#include "vehicles/EnginesManager.h"

using engine::Vec3;

namespace {

// A HAR whose flight model is switched off, so the test sets throttle and speed itself.
struct SoundRig : ::testing::Test {
    FlightWorld w;
    Aircraft* jet = nullptr;
    AircraftAudio* audio = nullptr;
    void SetUp() override {
        jet = &w.Spawn("HAR", Vec3(0, 1500, 0), 0, 0);
        w.Frames(1);
        jet->SetEnabled(false);
        audio = jet->aircraftAudio.get();
        ASSERT_NE(audio, nullptr);
    }
    void Set(float throttle, float speed) {
        jet->Potenza = throttle;
        jet->Velocita = speed;
        w.Frames(1);
    }
    engine::AudioSource& Engine() { return *audio->EngineSoundSource; }
    engine::AudioSource& Wind() { return *audio->WindSoundSource; }
};

TEST_F(SoundRig, EnginePitchAndWindFollowThrottleSpeedAndView) {
    struct Case {
        float throttle, speed;
        float chasePitch, cockpitPitch, windVolume, windPitch;
    };
    const Case cases[] = {
        {0, 0, 0.85f, 0.55f, 0, 0.2f},
        {1, 0, 1.65f, 1.35f, 0, 0.2f},
        {-1, 0, 1.65f, 1.35f, 0, 0.2f},  // reverse thrust is as loud as forward
        {0, 100, 1.05f, 0.75f, 0.5f, 0.6f},
        {1, 100, 1.85f, 1.55f, 0.5f, 0.6f},
        {0.5f, 50, 1.35f, 1.05f, 0.25f, 0.4f},
        {0, 250, 1.35f, 1.05f, 0.5f, 1.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "throttle " << c.throttle << " speed " << c.speed);
        Set(c.throttle, c.speed);
        // Without a level the chase view's base pitch applies.
        EXPECT_NEAR(Engine().pitch, c.chasePitch, 1e-4);
        EXPECT_NEAR(audio->EnginePitch(1), c.cockpitPitch, 1e-4);
        EXPECT_NEAR(Wind().volume, c.windVolume, 1e-4);
        EXPECT_NEAR(Wind().pitch, c.windPitch, 1e-4);
        EXPECT_TRUE(Engine().isPlaying());
        EXPECT_TRUE(Wind().isPlaying());
    }
    EXPECT_NEAR(audio->EnginePitch(99), audio->EnginePitch(0), 1e-6);  // unknown view: the chase one
}

TEST_F(SoundRig, SonicBoomOncePerPassageAndReArmedBelow320) {
    engine::AudioSource& boom = *audio->SonicBoomSoundSource;
    int booms = 0;
    auto fly = [&](float from, float to) {
        const float step = from < to ? 1.0f : -1.0f;
        for (float v = from; step > 0 ? v <= to : v >= to; v += step) {
            const bool was = boom.isPlaying();
            Set(0.8f, v);
            booms += !was && boom.isPlaying();
        }
        boom.Stop();  // the clip would ring on; only new plays count
    };
    // The first 5 s after loading stay silent, however fast.
    fly(300, 340);
    EXPECT_EQ(booms, 0);
    w.Seconds(5);
    fly(340, 300);
    EXPECT_EQ(booms, 0);
    fly(300, 340);
    EXPECT_EQ(booms, 1);
    fly(340, 325);  // above 320: still latched
    fly(325, 340);
    EXPECT_EQ(booms, 1);
    fly(340, 310);
    fly(310, 340);
    EXPECT_EQ(booms, 2);

    // Never in a replay, and never on the ground.
    fly(340, 300);
    Master::SetReplay(true);
    fly(300, 340);
    fly(340, 300);
    Master::SetReplay(false);
    EXPECT_EQ(booms, 2);
    jet->Stato = eAereoState::ATERRA;
    fly(300, 340);
    EXPECT_EQ(booms, 2);
}

TEST_F(SoundRig, PauseStopsLoopsHoldsOneShotsAndAnEmptyTankStaysSilent) {
    Set(0.5f, 120);
    audio->GearSoundSource->Play();
    Master::SetPaused(true);
    EXPECT_FALSE(Engine().isPlaying());
    EXPECT_FALSE(Wind().isPlaying());
    EXPECT_TRUE(audio->GearSoundSource->isPaused());
    w.Frames(3);
    EXPECT_FALSE(Engine().isPlaying());  // the per-frame start waits for the game to go on
    Master::SetPaused(false);
    EXPECT_TRUE(Engine().isPlaying());
    EXPECT_TRUE(Wind().isPlaying());
    EXPECT_TRUE(audio->GearSoundSource->isPlaying());

    jet->FuelLeft = 0;
    Master::SetPaused(true);
    Master::SetPaused(false);
    EXPECT_FALSE(Engine().isPlaying());
    EXPECT_FALSE(Wind().isPlaying());
    w.Frames(3);
    EXPECT_FALSE(Engine().isPlaying());
}

TEST_F(SoundRig, ReplayPauseAndCrashStops) {
    Set(0.5f, 120);
    audio->ExplosionSoundSource->Play();
    audio->ReplayPauseChanged(true);
    EXPECT_FALSE(Engine().isPlaying());
    EXPECT_TRUE(audio->ExplosionSoundSource->isPaused());
    audio->AlarmSoundSource->Play();
    audio->ReplayPauseChanged(false);
    EXPECT_TRUE(Engine().isPlaying());
    EXPECT_TRUE(audio->ExplosionSoundSource->isPlaying());

    audio->StopAircraftSounds();  // the crash: its own sounds go on
    EXPECT_FALSE(Engine().isPlaying());
    EXPECT_FALSE(audio->AlarmSoundSource->isPlaying());
    EXPECT_TRUE(audio->ExplosionSoundSource->isPlaying());
    audio->StopAll();
    EXPECT_FALSE(audio->ExplosionSoundSource->isPlaying());

    jet->Stato = eAereoState::ESPLOSO;
    audio->ReplayPauseChanged(false);
    w.Frames(2);
    EXPECT_FALSE(Engine().isPlaying());
}

TEST(HarrierTakeOffSound, GaugesAndEngineSoundFollowTheThrottle) {
    FlightWorld w;
    w.Runway(0, 3000);
    Aircraft& har = w.Spawn("HAR", Vec3(0, 1.75f, 0), 0, 0, eGearState::DOWN, eAereoState::ATERRA);
    w.Frames(1);
    ::Engine& engine = *(*har.goEngineManager)[0];
    engine::AudioSource& sound = *har.aircraftAudio->EngineSoundSource;
    w.Seconds(5);
    const float idleRpm = engine.currentRotation, idleTemp = engine.currentTemp, idlePitch = sound.pitch;
    EXPECT_NEAR(idleRpm, engine.minRPM, 50);

    w.Throttle(1);
    float lastRpm = idleRpm;
    for (int s = 1; s <= 10; ++s) {
        w.Seconds(1);
        EXPECT_GE(engine.currentRotation, lastRpm) << s << " s";
        lastRpm = engine.currentRotation;
    }
    EXPECT_GT(engine.currentRotation, idleRpm + 3000);
    EXPECT_GT(engine.currentTemp, idleTemp);
    EXPECT_GT(har.Velocita, 20);
    // The engine source: the throttle's 0.8 and the speed's share on top of the idle pitch.
    EXPECT_NEAR(sound.pitch, idlePitch + 0.8f * har.Potenza + 0.002f * har.Velocita, 0.02f);
    EXPECT_TRUE(sound.isPlaying());
}

}  // namespace

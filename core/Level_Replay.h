// The recording layer between the level base and the played levels: it takes a frame of every
// registered object while the mission is played, plays the frames back during a replay, seeks to
// one of five points, chooses the replay camera and writes the vehicle's path as text.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/ReplayFrame.h"
#include "engine/Ref.h"

class ReplayCamera;

class Level_Replay : public Level {
public:
    static constexpr int kMaxFrames = 2700;  // about 90 s at one frame per 0.0334 s
    static constexpr int kSeekPoints = 5;
    static constexpr int kLivePathStride = 11;  // one frame of every 11 goes into a path text
    static constexpr float kReplayFrameRate = 30;  // frames per second that seeking assumes
    static constexpr float kCandidateDistance = 6000;  // m: cameras further away are not offered
    static constexpr float kNearCameraDistance = 100;  // m: closer cameras need no line of sight
    static constexpr uint32_t kSightMask = 0xA000;     // layers 13 and 15

    float replayTime = 0;       // playback clock, s
    float lastReplayFrame = 0;  // playback clock at the last frame applied
    int replayIndex = 0;        // the next frame to apply
    std::vector<engine::Ref<ReplayCamera>> replayCameras;
    int replayCameraIndex = -2;  // -1 the follow camera, -2 not chosen yet
    float lastFrame = 0;         // levelTime at the last frame taken
    float frameSpan = 0.0334f;   // minimum spacing of frames, for taking and for playing
    std::deque<ReplayFrame> replayFrames;  // oldest first

    void FixedUpdate() override;
    void InitReplay(int index) override;
    void StartReplay() override;
    void PlayPauseReplay() override;
    void StopReplay() override;
    void SetReplayCamera(int Index) override;
    void NextReplayCamera() override;
    void ResetCameraCinema() override;
    void ShiftReplayOrigin(const engine::Vec3& delta) override;

    int ReplayFrameCount() const override { return static_cast<int>(replayFrames.size()); }
    int GetReplayFramesCount() const { return ReplayFrameCount(); }
    int ReplayIndex() const override { return replayIndex; }
    ReplayCamera* ActiveReplayCamera() const;

    // The path text of the player vehicle (one sampled pose a line) into the preferences store.
    void SaveLivePath(const std::string& name);
    // The same text into the tutorial path file below the user's data folder; false on failure.
    bool SaveReplay();
    // The path text itself: "x;y;z;ex;ey;ez" lines in the machine culture, no final line feed.
    std::string LivePathText() const;

    // Reads a path text back: one pose a line; a line that is not six numbers is skipped (logged).
    struct PathPose {
        engine::Vec3 position{0}, eulerAngles{0};
    };
    static std::vector<PathPose> ParseLivePath(const std::string& text);

protected:
    void TakeFrame();
    void PlayStep(float dt);
    // Each registered object's entry of the frame: a playback step, or the start of a seek.
    void ApplyFrame(const ReplayFrame& frame, bool seek);
    void SetVehicleSoundsPaused(bool paused);
    // The vehicle's position in a frame, when the frame holds it.
    bool VehiclePositionIn(const ReplayFrame& frame, engine::Vec3& position) const;
};

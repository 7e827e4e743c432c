// The level base: the life of a played level from its creation through the intro, the mission
// steps and the time limit to the win or the game over, with pause, views, shake and statistics.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cockpit/CameraSetting.h"
#include "core/PlayBoxWeather.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "vehicles/eGearState.h"

namespace engine {
class SceneObject;
class Texture;
class Transform;
}  // namespace engine

class Aircraft;
class AircraftCamera;
class AircraftItem;
class CharacterShadow;
struct ChallengerRelativePosition;
class GUIMessage;
class LevelStep;
class SingleControlManager;
class TextMessageEntity;
class TW_AdditionalLevelObject;

class Level : public engine::Behaviour {
public:
    Level();
    ~Level() override;

    // The level of the current scene; set by the creation hook, kept until the next level.
    static engine::Ref<Level> ActiveLevel;

    // ---- Fields, in the order the level tools and pages read them ----
    std::vector<std::unique_ptr<LevelStep>> Steps;  // filled by the concrete level
    float StartX = 0, StartY = 0, StartZ = 0;       // start position, scene metres
    float StartRotationY = 0;                       // start heading, degrees
    float StartSpeed = 0;                           // m/s
    float StartPotenza = 0;                         // start throttle 0..1
    eGearState StartCarrello = eGearState::UP;
    bool RandomStart = true;
    bool RandomStartCarrier = true;
    int CarrierStartFromPoint = 0;
    float LevelAvailableTime = 0;  // time limit in s; 0 or less: none
    std::string introSequenceScript, finalSequenceScript;
    bool TimeEnabled = true;
    std::string EndMessage;
    // Why the level could not be set up (for example its airport is missing); empty when it could.
    std::string StartError;
    std::shared_ptr<::AircraftItem> AircraftItem;  // catalogue record of the vehicle
    engine::Ref<engine::SceneObject> Ocean;
    bool Started = false;
    int ILSState = 0;  // 0 no altitude limit, 1 at or under it, 3 above it
    bool MapMode = false;
    std::vector<engine::Ref<engine::SceneObject>> ReplayObjectList;
    engine::Ref<Aircraft> ActiveAircraft;
    bool Recording = false;
    engine::Ref<engine::SceneObject> ActiveCarrier;
    engine::Ref<engine::SceneObject> CameraGroup, MainCamera;
    engine::Ref<engine::SceneObject> CockpitCamera, InnerCockpitCamera;
    engine::Ref<engine::SceneObject> Controls;
    engine::Ref<::GUIMessage> GUIMessage;
    engine::Ref<engine::SceneObject> Cockpit, Shadow;
    engine::Ref<CharacterShadow> BlobShadowHD;  // the vehicle's high-detail shadow, when the tier has one
    int CameraView = 0;  // 0 external, 1 3-D cockpit, 2 head-up cockpit, 3.. the vehicle's cameras
    CameraSetting CurrentCameraSetting;
    float LevelTime = 0;  // time played: only while a step runs and TimeEnabled
    float Score = 0;
    bool NewRecord = false;
    LevelStep* CurrentStep = nullptr;  // owned by Steps; none after the last step
    engine::Ref<engine::SceneObject> Gui;
    int CurrentStepIndex = 0;
    std::vector<engine::Ref<AircraftCamera>> additionalCameras;
    int currentView = 0;
    float windDirection = 0;
    float endtimeLeft = 2;  // countdown to the automatic win or game over
    float levelTime = 0;    // replay clock
    float randomStartRangeMin = 5000, randomStartRangeMax = 10000;
    std::map<std::string, engine::Ref<SingleControlManager>> SingleControls;
    // Extra objects the level places at airports as their tiles load; none unless a level adds them.
    std::vector<std::shared_ptr<TW_AdditionalLevelObject>> worldAdditionalObjects;
    float SpeedMax = 0, SpeedAvg = 0, AltitudeAvg = 0;
    float LandingSpeed = 0, LandingVerticalSpeed = 0;
    float wobbleNumber = 4, wobbleDistance = 4;
    bool IsShacking = false;
    double hitTime = 0;
    engine::Vec3 originalInnerCockpit{0}, originalCockpit{0}, originalMain{0};

    // ---- Virtual life-cycle operations, in slot order ----
    virtual void SetPaused();
    virtual void SetResumed();
    virtual std::string AircraftModel() const;
    virtual void LoadNextLevel();
    virtual void LoadWeatherSet(const std::string& WeatherSetMode);
    virtual void LoadWeatherSet();
    void Awake() override;  // the creation hook
    virtual void InitMission();
    void Start() override;  // the first-frame hook
    virtual void ShowStart();
    virtual void StartMission();
    virtual void InstantiateControls();
    virtual void Iflols();
    virtual void SetGUIEnabled(bool enabled);
    virtual void NextStep();
    virtual void SetStep(int StepIndex);
    virtual void Win();
    virtual void ShowWinSummary();
    virtual void GameOver(const std::string& Message);
    virtual void ShowGameOverSummary();
    void FixedUpdate() override;
    virtual void LevelTimeOut();
    // Replay: empty here, the recording layer fills them.
    virtual void ResetCameraCinema() {}
    virtual void InitReplay(int index) {}
    virtual void StartReplay() {}
    virtual void PlayPauseReplay() {}
    virtual void StopReplay() {}
    virtual void SetReplayCamera(int Index) {}
    virtual void NextReplayCamera() {}
    // Frames held and the next frame to play; none in a level without recording.
    virtual int ReplayFrameCount() const { return 0; }
    virtual int ReplayIndex() const { return 0; }
    // The floating origin moved the world by delta: recorded positions move with it.
    virtual void ShiftReplayOrigin(const engine::Vec3& delta) {}
    // The result page of the level's end ("Win" or "End"), which the replay page goes back to.
    virtual std::string ResultPage() const;

    // ---- Other operations ----
    void GameOver() { GameOver(std::string()); }
    void SetView(int view);
    void NextCameraView();
    void SetRecording(bool enabled);
    void Shake();
    void ComputeStats();
    void SequenceEnded();
    void FinalSequenceEnded();
    // The first object named Name in Container's active hierarchy (Container included), or null.
    static engine::SceneObject* FindGO(engine::SceneObject* Container, const std::string& Name);
    void StartDisplayCurrentstepMessage(float startDelay, std::string audioclipName, float delayFromAudioClip,
                                        std::shared_ptr<TextMessageEntity> message, SingleControlManager* tutorialControl,
                                        std::string tutorialVerb);
    void OnApplicationPause(bool paused) override;
    // Writes the texture as a PNG file at the path imageName, then waits one frame.
    void SaveTexture(std::shared_ptr<const engine::Texture> tex, std::string imageName);
    bool lastTextureSaved = false;
    // Places the vehicle relative to a reference: in flight at the record's height and the start
    // speed, or on the ground found below (the start fields are written only then).
    void setChallengerPosition(engine::Transform& ILS, const ChallengerRelativePosition& position);
    // Draws the random start pose (position around the scene origin, height, heading, speed).
    void DrawRandomStart();
    // The carrier sets off along the scene path "TrajectoryCarrier" from CarrierStartFromPoint
    // (or a random point with RandomStartCarrier); nothing without a carrier or a path.
    void StartCarrierPath();
    // A weather drawn at random from the world's weathers, as a play item holds it.
    static PlayBoxWeather DrawRandomWeather();

    // The weather this level flies: the play item's, or a random one drawn for this flight only
    // (the play item keeps its own). Handed to the scene weather when the scene has one.
    PlayBoxWeather FlownWeather;
    int weatherLoads = 0;  // times LoadWeatherSet handed a weather over

    // The level has ended (won or lost): neither end runs again.
    bool Ended() const { return ended_; }

    // The radio's background loop: started 2 s after a resume (at most one start waits).
    bool backgroundRadioPlaying = false;
    int backgroundRadioStarts = 0;

protected:
    // Hands FlownWeather to the scene weather, at once or blended in.
    void LoadSceneWeather(bool immediate);
    // The scene's cloud particle systems emit as many clouds as the scene weather's density asks.
    void EmitCloudParticles();

    // The camera setting of the vehicle class, applied at creation and again at the start.
    void ApplyCameraSetting();

    void PlaceCameraAboveVehicleAfterCockpit();
    // What both ends do: statistics stopped, paused, panels hidden, external view, no chase.
    void StopForEnd();
    void ShakeStep();
    void ScheduleBackgroundRadio();
    engine::Routine SaveTextureRoutine(std::shared_ptr<const engine::Texture> tex, std::string imageName);
    engine::Routine DisplayCurrentstepMessage(float startDelay, std::string audioclipName, float delayFromAudioClip,
                                              std::shared_ptr<TextMessageEntity> message,
                                              engine::Ref<SingleControlManager> tutorialControl,
                                              std::string tutorialVerb);

private:
    bool ended_ = false;
};

// The level's life cycle: creation, briefing, intro, mission steps, time limit, the end countdown,
// win and game over, pause and resume, views, shake and statistics.
#include "core/Level.h"

#include <cmath>

#include "cockpit/CameraSmooth.h"
#include "cockpit/CameraTouch.h"
#include "cockpit/CockpitOrientation.h"
#include "cockpit/ControlPanelManager.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/CockpitInstruments.h"
#include "cockpit/GUITargetMarks.h"
#include "cockpit/InputManager.h"
#include "cockpit/RotateAR2.h"
#include "cockpit/SingleControlManager.h"
#include "core/AudioRadio.h"
#include "core/ChallengerRelativePosition.h"
#include "core/GroundProbe.h"
#include "core/LevelStep.h"
#include "core/Manager.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/TextMessageEntity.h"
#include "core/quality/QualitySet.h"
#include "engine/render/ParticleSystem.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/Renderer.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuMusic.h"
#include "frontend/MenuUtils.h"
#include "frontend/MenuView.h"
#include "frontend/MenuWeatherManager.h"
#include "missions/TSequencer.h"
#include "missions/TSequencerManager.h"
#include "missions/TrajectoryControllerSimple.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftAudio.h"
#include "vehicles/AircraftCamera.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_Weather.h"
#include "world/TW_WeatherSet.h"

using namespace engine;

// Runs one mission from scene load to result page. Awake builds the vehicle, cameras and weather
// with time stopped; SetResumed starts the intro through InitMission, and SequenceEnded leads to
// StartMission, which sets Started and the first step. From then on FixedUpdate drives the current
// step and, once no step is left or the vehicle has crashed, counts endtimeLeft down to Win or
// GameOver. Both ends share ended_, so the first to come decides the result. SetView and the shake
// work on the camera objects that Awake found.
Ref<Level> Level::ActiveLevel;

namespace {

// The casts carry the numbers over unchanged, so both weather types must number their skies,
// clouds and oceans alike.
PlayBoxWeather PlayBoxWeatherOf(const TW_Weather& w) {
    return PlayBoxWeather::Fixed(w.TimeUTC, static_cast<PlayBoxWeather::Sky>(w.WeatherType),
                                 static_cast<PlayBoxWeather::Clouds>(w.CloudType), w.CloudsBase, w.Wind,
                                 w.WindDirection, static_cast<PlayBoxWeather::Ocean>(w.OceanType));
}

constexpr float kShakeRate = 55;          // radians of wobble phase per second
constexpr float kFirstMessageDelay = 2.5f;  // s before the first step's message
constexpr float kRadioLoopDelay = 2;      // s
constexpr float kCockpitFieldOfView = 70;  // degrees
constexpr float kWinCameraHeight = 10;    // m above the vehicle when leaving the cockpit view

// Gives null for an empty reference as well as for an object without a camera, so callers need a
// single test.
Camera* CameraOf(const Ref<SceneObject>& o) { return o ? o->GetComponent<Camera>() : nullptr; }

template <class T>
T* On(const Ref<SceneObject>& o) {
    return o ? o->GetComponent<T>() : nullptr;
}

void SetActive(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

MenuMaster* Pages() { return MenuMaster::instance.get(); }
InputManager* Input() { return InputManager::ActiveInputManager.get(); }

}  // namespace

Level::Level() = default;
Level::~Level() = default;

// ---- Creation ----

void Level::Awake() {
    AnswerMessage("SequenceEnded", [this] { SequenceEnded(); });
    AnswerMessage("FinalSequenceEnded", [this] { FinalSequenceEnded(); });
    // Iflols, ComputeStats and StartBackgroundRadio are also the names passed to the Invoke calls
    // further down; a name changed here must change there too.
    AnswerMessage("Iflols", [this] { Iflols(); });
    AnswerMessage("ComputeStats", [this] { ComputeStats(); });
    AnswerMessage("StartBackgroundRadio", [this] {
        backgroundRadioPlaying = true;
        ++backgroundRadioStarts;
        if (AudioRadio* radio = AudioRadio::ActiveRadio()) radio->StartBackground();
    });

    Runtime& rt = Runtime::Current();
    Master::SetGameState(eGameState::INTRO);
    ActiveLevel.Reset(this);
    // An existing manager is reused. This has to come before instance is read, because the
    // sequences and camera settings are taken from it.
    if (!rt.Find("Manager")) rt.Instantiate("Menu/Manager");
    Manager* manager = Manager::instance.get();
    if (manager) {
        auto handOver = [this](const Ref<SceneObject>& sequence, const std::string& script) {
            if (!sequence) return;
            if (auto* seq = sequence->GetComponentInChildren<TSequencer>(true)) seq->TextInputs = script;
            // Makes this level's object the event target of the sequence player; SequenceEnded and
            // FinalSequenceEnded are answered by this object.
            if (auto* player = sequence->GetComponent<TSequencerManager>()) player->m_EventTarget.Reset(&sceneObject());
        };
        handOver(manager->introSequence, introSequenceScript);
        handOver(manager->finalSequence, finalSequenceScript);
    }
    // Has to precede the vehicle set-up: it fills FlownWeather, from which the wind is taken
    // below.
    LoadWeatherSet();
    Gui.Reset(rt.Find("GUI"));
    MainCamera.Reset(rt.Find("CameraGroup/MainCamera"));

    const std::string model = AircraftModel();
    for (const auto& item : Master::Aircrafts())
        if (item->ID == model) {
            AircraftItem = item;
            break;
        }
    const auto& playItem = Master::SelectedPlayBox();
    if (playItem && !playItem->CarrierType.empty()) {
        // The ship is created before the vehicle, so that it can be handed to SetActiveCarrier
        // once the vehicle exists.
        ActiveCarrier.Reset(rt.Instantiate("Carriers/" + playItem->CarrierType));
        if (ActiveCarrier) {
            ActiveCarrier->SetName("Carrier");
            if (QualitySet::GlobalLevel() <= 1)
                if (SceneObject* parked = ActiveCarrier->FindInDescendants("Aircrafts")) parked->SetActive(false);
        }
    }

    // The training ship has a lighter model below the full tier.
    const std::string templateModel = model == "LINDORMA" && QualitySet::GlobalLevel() < 3 ? "LINDORMALOW" : model;
    SceneObject* vehicle = rt.Instantiate("Aircrafts/" + templateModel + "/Aircraft");
    ActiveAircraft.Reset(vehicle ? vehicle->GetComponent<Aircraft>() : nullptr);
    Aircraft* a = ActiveAircraft.get();
    // Without a vehicle the rest of Awake is skipped, which is one reason why later methods test
    // ActiveAircraft for null.
    if (!a) {
        Log::Error("Level: the vehicle template of '" + model + "' is missing or has no vehicle");
        return;
    }
    {
        windDirection = FlownWeather.WindDirection;
        float wind = FlownWeather.Wind;
        // Angle 0 points along +z and 90 along +x, so a wind of 10 with direction 90 becomes about
        // (10, 0, 0).
        a->wind = Vec3(std::sin(windDirection * kDeg2Rad) * wind, 0, std::cos(windDirection * kDeg2Rad) * wind);
    }
    if (ActiveCarrier) a->SetActiveCarrier(ActiveCarrier.get());
    // The order found here fixes the view numbers: entry 0 is view 3, entry 1 is view 4, and so
    // on.
    for (AircraftCamera* cam : vehicle->GetComponentsInChildren<AircraftCamera>(true)) additionalCameras.emplace_back(cam);

    Shadow.Reset(rt.Instantiate("Aircrafts/" + templateModel + "/Shadow"));
    Cockpit.Reset(rt.Instantiate("Aircrafts/" + templateModel + "/Cockpit", Gui ? &Gui->transform() : nullptr));
    if (Cockpit) CockpitInstruments::Build(*Cockpit);
    InnerCockpitCamera.Reset(rt.Find("innercockpitcamera"));
    CockpitCamera.Reset(vehicle->FindInDescendants("CockpitCamera"));
    if (QualitySet::GlobalLevel() <= 1)
        for (const char* glass : {"glasscanopy", "glassfront"})
            if (SceneObject* o = rt.Find(glass))
                for (Renderer* r : o->GetComponents<Renderer>()) r->SetEnabled(false);
    CameraGroup.Reset(rt.Find("CameraGroup"));
    if (auto* chase = On<CameraSmooth>(CameraGroup)) {
        chase->Target.Reset(vehicle);
        chase->distance = a->CameraDistance;
        chase->height = a->CameraHeight;
    }
    if (Cockpit) {
        if (SceneObject* refuel = Cockpit->FindInDescendants("Refuel")) a->goRefuels.emplace_back(refuel);
        // Starts hidden; SetGUIEnabled shows it when CameraView is 1.
        Cockpit->SetActive(false);
    }
    if (InputManager* input = Input()) input->OffsetPitch = Prefs::GetFloat("OffsetPitch", -55);
    // Comes before the pose is applied below, because it replaces the start position, rotation and
    // speed. It also needs ActiveAircraft, whose InitialMaxSpeed bounds the drawn speed.
    if (RandomStart) DrawRandomStart();

    a->SetPosition(Vec3(StartX, StartY, StartZ));
    a->transform().SetEulerAngles(Vec3(0, StartRotationY, 0));
    a->Velocita = StartSpeed;
    a->Stato = eAereoState::INVOLO;
    a->LandingGearState = StartCarrello;
    // Has to come before SetView(0), which copies the near plane and shadow distance out of
    // CurrentCameraSetting.
    ApplyCameraSetting();
    if (InputManager* input = Input()) input->InitializeInputGUI(StartCarrello, StartPotenza);
    if (manager) GUIMessage.Reset(On<::GUIMessage>(manager->GUIMessage));
    // The clock stands still until SetResumed sets the scale back to 1.
    Time::SetTimeScale(0);
    SetView(0);
    // SetView(0) enables the touch camera, so it can only be switched off afterwards.
    if (auto* touch = On<CameraTouch>(CameraGroup)) touch->SetEnabled(false);
}

void Level::DrawRandomStart() {
    Random& range = Random::Global();
    // The pose's own draws come from a generator of their own, seeded from the level's source.
    Random fresh(range.NextUInt());
    // Dividing a 32-bit draw by 2^32 gives a value from 0 up to, but not including, 1.
    auto nextDouble = [&fresh] { return fresh.NextUInt() / 4294967296.0; };
    // The order of the draws is part of the result: swapping two of them changes the start that a
    // given seed produces.
    int angle = range.Range(0, 360);
    float r1 = range.Range(randomStartRangeMin, randomStartRangeMax);
    float r2 = range.Range(randomStartRangeMin, randomStartRangeMax);
    // Separate radii for x and z still keep the point between the two limits, if these are not
    // negative. With 45 degrees, r1 = 1000 and r2 = 2000 the point is about (707, 1414), some 1581
    // m from the origin.
    StartX = r1 * std::cos(angle * kDeg2Rad);
    StartZ = r2 * std::sin(angle * kDeg2Rad);
    // Between 1200 and 2200 m, counted from the ground where the probe finds some and from height
    // 0 elsewhere.
    StartY = static_cast<float>(1200 + 1000 * nextDouble());
    if (float ground; GroundProbe::HeightBelow(StartX, StartZ, ground)) StartY += ground;
    StartRotationY = static_cast<float>(360 * nextDouble());
    int maxSpeed = ActiveAircraft ? ActiveAircraft->InitialMaxSpeed : 100;
    // With InitialMaxSpeed 300 and a draw of 0.5 the speed is 200. Without a vehicle the limit is
    // 100, which leaves exactly 100.
    StartSpeed = static_cast<float>(100 + nextDouble() * (maxSpeed - 100));
}

// Turns the relative placement into a world pose. With a reference yaw of 90 and both angles 0,
// the vehicle stands the given distance ahead of the reference with heading 270, looking back at
// it. Only x and z of the computed point are used; the height comes from altitude in flight and
// from the ground probe otherwise.
void Level::setChallengerPosition(Transform& ILS, const ChallengerRelativePosition& position) {
    Aircraft* a = ActiveAircraft.get();
    if (!a) return;
    const Vec3 direction = glm::angleAxis(position.positionAngle * kDeg2Rad, Vec3s::up) * ILS.forward();
    const Vec3 point = ILS.position() + direction * position.distance;
    const Vec3 heading(0, position.directionAngle + ILS.eulerAngles().y + 180, 0);
    if (position.startFling) {
        a->SetPosition(Vec3(point.x, position.altitude, point.z));
        a->transform().SetEulerAngles(heading);
        // The rotation must be set first, because the velocity is laid along the vehicle's new
        // forward direction.
        if (auto* body = a->sceneObject().GetComponent<Rigidbody>()) body->SetVelocity(a->transform().forward() * StartSpeed);
        return;
    }
    // Unlike the flight branch, this one also overwrites the stored start position.
    StartX = point.x;
    StartZ = point.z;
    StartY = 9000;  // open sea with no ground below
    if (float ground; GroundProbe::HeightBelow(StartX, StartZ, ground)) StartY = ground + 3;
    a->SetPosition(Vec3(StartX, StartY, StartZ));
    a->transform().SetEulerAngles(heading);
}

// Picks one of the manager's camera settings by model name and applies it to the chase script, the
// main camera and the shadows. Awake calls it first and StartMission again. An unknown model
// returns before CurrentCameraSetting or anything else is touched.
void Level::ApplyCameraSetting() {
    Manager* manager = Manager::instance.get();
    if (!manager) return;
    const std::string model = AircraftModel();
    auto* chase = On<CameraSmooth>(CameraGroup);
    int index;
    bool autoLevel = false, helicopter = false;
    if (model == "HAR" || model == "F35" || model == "KX5QA" || model == "KX5QAS") {
        index = 0;
        autoLevel = true;
    } else if (model == "EH101" || model == "AB212") {
        index = 0;
        autoLevel = helicopter = true;
    } else if (model == "BRAMEL" || model == "TIRNA" || model == "LINDORMA") {
        index = 1;
    } else if (model == "ZODIAC") {
        index = 2;
    } else {
        return;  // no camera setting for an unknown vehicle
    }
    CurrentCameraSetting = manager->cameraSettings[index];
    if (chase) {
        chase->AutoLevel = autoLevel;
        if (helicopter) chase->helicopter = true;
        // Taken from the setting chosen just above, so the assignment to CurrentCameraSetting has
        // to stay ahead of this block.
        chase->MinHeight = CurrentCameraSetting.CameraGroupMinHeight;
    }
    if (Camera* cam = CameraOf(MainCamera)) {
        cam->nearClipPlane = CurrentCameraSetting.MainNear;
        cam->farClipPlane = CurrentCameraSetting.MainFar;
        cam->cullingMask = CurrentCameraSetting.MainFullMask;
        manager->MainCameraOriginalMask = cam->cullingMask;
    }
    QualitySettings::shadowDistance = CurrentCameraSetting.ShadowDistance;
}

void Level::Start() {
    MenuUtils::StopActivityIndicator();
    // The lowest graphics level draws no landing lights: they cost a light each.
    if (QualitySettings::level == 0)
        for (SceneObject* holder : Runtime::Current().FindObjectsWithTag("LandingLights"))
            for (Light* light : holder->GetComponentsInChildren<Light>(true)) light->SetEnabled(false);
    // This clears the paused flag but does not start the clock: Awake has set the time scale to 0,
    // and SetResumed is what restores it.
    Master::SetPaused(false);
    if (InputManager* input = Input()) input->setPotenza(StartPotenza);
    // Fog stays off during the briefing; InitMission turns it on.
    RenderSettings::fog = false;
}

// ---- Briefing, pause and resume ----

std::string Level::AircraftModel() const { return Master::Aircraft(); }

void Level::ShowStart() {
    // The input manager takes the pause when there is one; the level pauses itself directly only
    // without it. OnApplicationPause makes the same choice.
    if (InputManager* input = Input())
        input->SetPaused();
    else
        SetPaused();
    if (MenuMaster* pages = Pages()) pages->LoadViewImmediate("Start");
}

// Stops the clock in any case, but touches the radio, the pause page and the target camera only
// once the mission has started. Before that, a pause leaves the current page in place.
void Level::SetPaused() {
    Master::SetPaused(true);
    Time::SetTimeScale(0);
    if (Started) {
        // Clearing the flag lets ScheduleBackgroundRadio queue the loop again on resume.
        backgroundRadioPlaying = false;
        if (AudioRadio* radio = AudioRadio::ActiveRadio()) {
            // The background loop is paused, while a spoken message is stopped outright.
            if (radio->BackgroundRadio && radio->BackgroundRadio->isPlaying()) radio->BackgroundRadio->Pause();
            if (radio->Voice() && radio->Voice()->isPlaying()) radio->Voice()->Stop();
        }
        if (MenuMaster* pages = Pages()) pages->LoadViewImmediate("Pause");
        // Recording itself stays true, which is how SetResumed knows that the target camera has to
        // come back.
        if (Recording && Manager::instance) SetActive(Manager::instance->TargetCamera, false);
    }
    // Reset because SetResumed asks the step to display its start message again.
    if (Master::GameState() == eGameState::PLAYING && CurrentStep) CurrentStep->Displayed = false;
}

void Level::SetResumed() {
    if (Started) {
        if (MenuMaster* pages = Pages()) pages->LoadView("InGame");
        if (CurrentStep) CurrentStep->DisplayStartMessage();
        SetActive(Controls, true);
        if (Recording && Manager::instance) SetActive(Manager::instance->TargetCamera, true);
    } else {
        // Before the start, every resume (after the briefing, after a pause in the intro) runs the
        // intro set-up: a random start is drawn again, a take-off step places the vehicle once.
        InitMission();
    }
    // Also reached on a resume before the start, so the radio loop can already begin during the
    // intro.
    ScheduleBackgroundRadio();
    Master::SetPaused(false);
    Time::SetTimeScale(1);
}

// Queues the loop at most once. backgroundRadioPlaying is set only when the delayed call arrives,
// so IsInvoking covers the 2 s in between, when a second resume would otherwise queue another
// start.
void Level::ScheduleBackgroundRadio() {
    bool ship = AircraftItem && AircraftItem->isShip;
    if (backgroundRadioPlaying || !Master::AudioRadioEnabled() || ship || IsInvoking("StartBackgroundRadio")) return;
    Invoke("StartBackgroundRadio", kRadioLoopDelay);
}

// In a replay just the clock is stopped, and only if it runs at exactly 1. Outside a replay an
// already paused level is left alone, so the pause page is not loaded a second time.
void Level::OnApplicationPause(bool paused) {
    if (Master::Replay()) {
        if (Time::timeScale() == 1) Time::SetTimeScale(0);
    } else if (!Master::Paused()) {
        if (InputManager* input = Input())
            input->SetPaused();
        else
            SetPaused();
    }
}

void Level::SaveTexture(std::shared_ptr<const Texture> tex, std::string imageName) {
    StartCoroutine(SaveTextureRoutine(std::move(tex), std::move(imageName)));
}

// Takes its arguments by value on purpose: the coroutine frame keeps its own copies, whereas a
// reference could dangle once SaveTexture has returned.
Routine Level::SaveTextureRoutine(std::shared_ptr<const Texture> tex, std::string imageName) {
    // False both for a null texture and for a failed write; only the null case is logged here.
    lastTextureSaved = tex && tex->image.SavePng(imageName);
    if (!tex) Log::Error("Level: no texture to save as " + imageName);
    co_await NextFrame();
}

// ---- Intro and start ----

void Level::InitMission() {
    Manager* manager = Manager::instance.get();
    if (manager) SetActive(manager->introSequence, true);
    StartCarrierPath();
    RenderSettings::fog = true;
    // While the state is INTRO, FixedUpdate returns at once, so neither steps nor the time limit
    // run.
    Master::SetGameState(eGameState::INTRO);
    if (MenuMaster* pages = Pages()) pages->LoadView("GameIntro");
    Iflols();
    // Every resume before the start comes through here, so the previous timer is dropped before a
    // new one is set; otherwise the half-second calls would pile up.
    CancelInvoke("Iflols");
    InvokeRepeating("Iflols", 0.5f, 0.5f);
    if (InputManager* input = Input()) input->setFlaps(0);
    const auto& item = Master::SelectedPlayBox();
    if (item && !item->IntroDescription.empty() && manager && manager->FooterMessage)
        manager->FooterMessage->DisplayMessage(item->IntroDescription, 6, 1);
}

void Level::StartCarrierPath() {
    if (!ActiveCarrier) return;
    if (SceneObject* path = Runtime::Current().Find("TrajectoryCarrier"))
        if (auto* mover = ActiveCarrier->GetComponentInChildren<TrajectoryControllerSimple>(true)) {
            mover->Trajectory.Reset(path);
            mover->StartFromPoint = CarrierStartFromPoint;
            mover->RandomStart = RandomStartCarrier;
            // Called by hand once the path, starting point and random flag are set, and again on
            // each resume before the mission starts.
            mover->Start();
        }
}

void Level::SequenceEnded() {
    // A second ending message is ignored, since StartMission would otherwise create another set of
    // controls and restart at step 0.
    if (Started) return;
    Manager* manager = Manager::instance.get();
    if (manager) {
        SetActive(manager->introSequence, false);
        if (manager->FooterMessage) manager->FooterMessage->Stop();
    }
    StartMission();
}

void Level::StartMission() {
    if (MenuMusic* music = MenuMusic::instance.get()) music->Stop();
    // The intro's overlay gives way to the in-flight page.
    if (MenuMaster* pages = Pages()) pages->LoadViewImmediate("InGame");
    // Fills SingleControls, in which the gear control is looked up just below.
    InstantiateControls();
    if (ActiveAircraft && !ActiveAircraft->HasRetractableGear) {
        auto gear = SingleControls.find("Gear");
        if (gear != SingleControls.end() && gear->second) gear->second->sceneObject().SetActive(false);
    }
    // One sample a second, the first after one second; the running means in ComputeStats count on
    // this spacing.
    InvokeRepeating("ComputeStats", 1, 1);
    ApplyCameraSetting();
    if (MainCamera && CameraGroup) MainCamera->transform().SetParent(&CameraGroup->transform(), true);
    if (auto* chase = On<CameraSmooth>(CameraGroup)) chase->SmoothIn();
    // Has to be set before SetStep(0), which shows no start message while Started is false.
    Started = true;
    if (Steps.empty()) {
        Log::Warning("Level: the mission has no steps");
        // With no current step FixedUpdate goes straight to counting endtimeLeft down, so an empty
        // mission ends in a win unless the vehicle crashes first.
        CurrentStep = nullptr;
    } else {
        SetStep(0);
    }
    SetGUIEnabled(true);
    // Set last, so that the first step and the controls are in place before FixedUpdate begins to
    // work.
    Master::SetGameState(eGameState::PLAYING);
}

void Level::InstantiateControls() {
    const std::string model = AircraftModel();
    std::string folder = "Controls";
    // The display jets fly with the jets' controls.
    if (model == "HAR" || model == "F35" || model == "KX5QA" || model == "KX5QAS")
        folder = "Controls/aircraft";
    else if (model == "EH101" || model == "AB212")
        folder = "Controls/helicopter";
    else if (model == "BRAMEL" || model == "TIRNA" || model == "LINDORMA" || model == "ZODIAC")
        folder = "Controls/ship";
    // The mode picks the layout inside the model's folder: "HAR" in mode 2 loads
    // "Controls/aircraft/Controls1", and an unlisted model in mode 0 loads "Controls/Controls0".
    int mode = Master::ControlMode();
    if (mode == 0 || mode == 1)
        folder += "/Controls0";
    else if (mode == 2)
        folder += "/Controls1";
    Manager* manager = Manager::instance.get();
    Transform* parent = manager && manager->UIRoot ? &manager->UIRoot->transform() : nullptr;
    Controls.Reset(Runtime::Current().Instantiate(folder, parent));
    if (!Controls) return;
    Controls->transform().SetLocalScale(Vec3s::one);
    // Controls are indexed by object name; if two share a name, the later one takes the entry.
    for (SingleControlManager* c : Controls->GetComponentsInChildren<SingleControlManager>(true))
        SingleControls[c->name()].Reset(c);
    // A layout with its own action button (the helicopter's) puts it in the panel's place.
    if (ControlPanelManager* panel = ControlPanelManager::instance.get())
        if (SceneObject* dock = Controls->FindInDescendants("Dock", true)) panel->Dock.Reset(dock);
}

// ---- Steps ----

void Level::NextStep() {
    // Past the last step CurrentStep becomes null, which switches FixedUpdate from running steps
    // to the end countdown; the index keeps its value. The cast matters for an empty list, where
    // the unsigned size minus 1 would wrap to a huge number.
    if (CurrentStepIndex < static_cast<int>(Steps.size()) - 1)
        SetStep(CurrentStepIndex + 1);
    else
        CurrentStep = nullptr;
}

void Level::SetStep(int StepIndex) {
    if (StepIndex < 0 || StepIndex >= static_cast<int>(Steps.size())) {
        Log::Error("Level: no step " + std::to_string(StepIndex));
        return;
    }
    CurrentStepIndex = StepIndex;
    CurrentStep = Steps[StepIndex].get();
    // The index is already stored, because NextStep counts on from it. Both methods call each
    // other until an open step is found: with steps 1 and 2 done, SetStep(1) settles on step 3.
    if (CurrentStep->Accomplished) {
        NextStep();
        return;
    }
    // A step without a target name leaves the navigation target of the step before it in place.
    if (!CurrentStep->TargetName.empty())
        if (TW_NavigationManager* nav = TW_NavigationManager::instance.get()) nav->SetTarget(CurrentStep->TargetName);
    CurrentStep->Init();
    if (!Started) return;
    // Overwrites whatever delay the first step's message came with, and has to precede the display
    // call.
    if (StepIndex == 0 && CurrentStep->Message) CurrentStep->Message->delay = kFirstMessageDelay;
    CurrentStep->DisplayStartMessage();
}

// Starts the delayed message routine. The raw control pointer is wrapped in a Ref, which the
// routine tests again after its waits.
void Level::StartDisplayCurrentstepMessage(float startDelay, std::string audioclipName, float delayFromAudioClip,
                                           std::shared_ptr<TextMessageEntity> message,
                                           SingleControlManager* tutorialControl, std::string tutorialVerb) {
    StartCoroutine(DisplayCurrentstepMessage(startDelay, std::move(audioclipName), delayFromAudioClip,
                                             std::move(message), Ref<SingleControlManager>(tutorialControl),
                                             std::move(tutorialVerb)));
}

Routine Level::DisplayCurrentstepMessage(float startDelay, std::string audioclipName, float delayFromAudioClip,
                                         std::shared_ptr<TextMessageEntity> message,
                                         Ref<SingleControlManager> tutorialControl, std::string tutorialVerb) {
    // The step index is remembered and compared after each wait, so a message for a step already
    // left is dropped. The sound comes after the first wait, the text and the tutorial control
    // after the second.
    const int index = CurrentStepIndex;
    co_await WaitForSeconds(startDelay);
    if (CurrentStepIndex != index || Master::GameState() != eGameState::PLAYING) co_return;
    if (!audioclipName.empty())
        if (AudioRadio* radio = AudioRadio::ActiveRadio()) radio->AddAudioMessage(audioclipName);
    // Nothing is left to show after a sound on its own, so the second wait is skipped.
    if (!message && !tutorialControl) co_return;
    co_await WaitForSeconds(delayFromAudioClip);
    if (CurrentStepIndex != index) co_return;
    if (message && !message->text.empty() && GUIMessage) GUIMessage->DisplayMessage(message->text, message->duration);
    if (SingleControlManager* control = tutorialControl.get()) {
        control->sceneObject().SetActive(true);
        if (!tutorialVerb.empty()) control->Evidence(tutorialVerb);
    }
}

// ---- The fixed step ----

void Level::FixedUpdate() {
    if (Master::GameState() != eGameState::PLAYING) return;
    const float dt = Time::deltaTime();
    Aircraft* a = ActiveAircraft.get();
    // A crash comes before the steps: even with a step in progress the end countdown begins. Crash
    // and finished mission use the same endtimeLeft, one leading to GameOver, the other to Win.
    if (a && a->Crashed()) {
        if (endtimeLeft <= 0) {
            GameOver();
        } else {
            levelTime += dt;
            endtimeLeft -= dt;
        }
    } else if (CurrentStep) {
        if (TimeEnabled) {
            // A limit of 0 or less means no time limit. The test precedes the addition and needs
            // LevelTime to be past the limit: with 60 s, a LevelTime of exactly 60 still gets one
            // more update.
            if (LevelAvailableTime > 0 && LevelAvailableTime - LevelTime < 0) {
                LevelTimeOut();
                return;
            }
            // levelTime also runs on during the countdown after a crash, while LevelTime grows
            // only with a step in progress. The time limit and the means use LevelTime.
            levelTime += dt;
            LevelTime += dt;
        }
        CurrentStep->Update();
    } else if (endtimeLeft <= 0) {
        Win();
    } else {
        endtimeLeft -= dt;
    }
    if (IsShacking) ShakeStep();
}

// Records the rest angles of the three cameras, to which ShakeStep adds its tilt. The four swings
// have amplitudes of 4, 2, 1 and 0.5 degrees.
void Level::Shake() {
    auto euler = [](const Ref<SceneObject>& o) { return o ? o->transform().localEulerAngles() : Vec3(0); };
    originalInnerCockpit = euler(InnerCockpitCamera);
    originalCockpit = euler(CockpitCamera);
    originalMain = euler(MainCamera);
    IsShacking = true;
    hitTime = Time::time();
    wobbleNumber = 4;
    wobbleDistance = 4;
}

void Level::ShakeStep() {
    const double now = Time::time();
    const float phase = static_cast<float>((now - hitTime) * kShakeRate);
    const float tilt = std::sin(phase) * wobbleDistance;
    auto wobble = [tilt](const Ref<SceneObject>& o, const Vec3& rest) {
        // The tilt is added to the stored rest angle, not to the current one, so it does not build
        // up from step to step.
        if (o) o->transform().SetLocalEulerAngles(Vec3(rest.x + tilt, rest.y, rest.z));
    };
    wobble(InnerCockpitCamera, originalInnerCockpit);
    wobble(CockpitCamera, originalCockpit);
    wobble(MainCamera, originalMain);
    // A full sine period at 55 radians a second takes about 0.11 s, so the four swings last
    // roughly half a second. Each new swing restarts the phase at the current time.
    if (phase <= 2 * kPi) return;
    hitTime = now;
    wobbleNumber -= 1;
    wobbleDistance *= 0.5f;
    if (wobbleNumber > 0) return;
    IsShacking = false;
    // The last tilt was taken past the end of a period and is seldom exactly 0, so the rest angles
    // are written back.
    auto rest = [](const Ref<SceneObject>& o, const Vec3& e) {
        if (o) o->transform().SetLocalEulerAngles(e);
    };
    rest(InnerCockpitCamera, originalInnerCockpit);
    rest(CockpitCamera, originalCockpit);
    rest(MainCamera, originalMain);
}

// ---- The end ----

void Level::LevelTimeOut() { GameOver(Localization::Get("msg_timeout")); }

void Level::PlaceCameraAboveVehicleAfterCockpit() {
    Aircraft* a = ActiveAircraft.get();
    // Relies on currentView still holding the view being left, so StopForEnd must call this before
    // SetView(0).
    if (currentView != 1 || !a || !CameraGroup) return;
    CameraGroup->transform().SetPositionAndRotation(a->transform().position() + a->transform().up() * kWinCameraHeight,
                                                    a->transform().rotation());
}

void Level::StopForEnd() {
    CancelInvoke("ComputeStats");
    // Sets the flag directly, because Level::SetPaused would also stop the clock and load the
    // pause page over the ending.
    Master::SetPaused(true);
    SetGUIEnabled(false);
    PlaceCameraAboveVehicleAfterCockpit();
    SetView(0);
    // With the chase script off, it no longer moves the camera group from where the calls above
    // left it.
    if (auto* chase = On<CameraSmooth>(CameraGroup)) chase->SetEnabled(false);
    SetRecording(false);
}

void Level::Win() {
    // Either end closes the level: a win after a game over (or a second win) changes nothing.
    if (ended_) return;
    // Set before anything else, so that any further call to Win or GameOver returns at once.
    ended_ = true;
    Master::SetGameState(eGameState::WIN);
    Time::SetTimeScale(1);
    if (Aircraft* a = ActiveAircraft.get()) a->End();
    StopForEnd();
    if (GUIMessage) GUIMessage->Stop();
    if (AudioRadio* radio = AudioRadio::ActiveRadio()) radio->Stop();
    if (MenuMusic* music = MenuMusic::instance.get()) music->PlayClips(0, 1);
    if (MenuMaster* pages = Pages()) pages->LoadViewImmediate("GameIntro");
    Manager* manager = Manager::instance.get();
    if (!manager) return;
    // The win page is not loaded here; FinalSequenceEnded does that when the final sequence is
    // over.
    SetActive(manager->finalSequence, true);
    const auto& item = Master::SelectedPlayBox();
    // The endless duration keeps the text up until FinalSequenceEnded stops the footer.
    if (item && manager->FooterMessage)
        manager->FooterMessage->DisplayMessage(item->FinalDescription, ::GUIMessage::kEndlessDuration);
}

void Level::FinalSequenceEnded() {
    if (GUIMessage) GUIMessage->Stop();
    if (Manager* manager = Manager::instance.get())
        if (manager->FooterMessage) manager->FooterMessage->Stop();
    PlayBox::CheckAchievements();
    ShowWinSummary();
}

void Level::ShowWinSummary() {
    if (MenuMaster* pages = Pages()) pages->LoadViewImmediate("Win");
}

void Level::GameOver(const std::string& Message) {
    if (ended_) return;
    ended_ = true;
    // The wreck stays where it ended: nothing moves it while the orbit camera circles it.
    if (Aircraft* a = ActiveAircraft.get())
        if (Rigidbody* body = a->Body()) {
            // Kinematic takes the body out of the physics forces; this is done before the camera
            // is rearranged and the orbit enabled.
            body->SetKinematic(true);
            body->Sleep();
        }
    StopForEnd();
    if (Aircraft* a = ActiveAircraft.get()) a->End();
    if (InputManager* input = Input()) input->ResetView(false);
    if (GUIMessage) GUIMessage->Stop();
    if (AudioRadio* radio = AudioRadio::ActiveRadio()) radio->Stop();
    Master::SetGameState(eGameState::GAMEOVER);
    // StopForEnd has disabled the chase script on this same object, so it does not compete with
    // the orbit for the camera group.
    if (auto* orbit = On<RotateAR2>(CameraGroup)) orbit->SetEnabled(true);
    if (MenuMusic* music = MenuMusic::instance.get()) music->PlayClip(3);
    // Stored before the page is loaded, so the reason is there when "End" opens. A timeout passes
    // its localized text.
    EndMessage = Message;
    PlayBox::CheckAchievements();
    ShowGameOverSummary();
}

// Every state other than WIN gives "End", even while the level is still running.
std::string Level::ResultPage() const { return Master::GameState() == eGameState::WIN ? "Win" : "End"; }

void Level::ShowGameOverSummary() {
    if (MenuMaster* pages = Pages()) pages->LoadViewImmediate("End");
}

// ---- Views and panels ----

void Level::SetView(int view) {
    // Views 0 and 3 upward use the main camera and show the shadow; views 1 and 2 use the cockpit
    // camera and hide it. Whether the cockpit object itself is visible is left to SetGUIEnabled.
    if (InputManager* input = Input()) input->ResetView(false);
    auto* touch = On<CameraTouch>(CameraGroup);
    Camera* main = CameraOf(MainCamera);
    auto external = [&] {
        if (touch) touch->SetEnabled(true);
        QualitySettings::shadowDistance = CurrentCameraSetting.ShadowDistance;
        SetActive(CockpitCamera, false);
        SetActive(MainCamera, true);
        SetActive(Shadow, true);
    };
    auto cockpit = [&] {
        SetActive(CockpitCamera, true);
        if (Camera* c = CameraOf(CockpitCamera)) c->fieldOfView = kCockpitFieldOfView;
        SetActive(Shadow, false);
    };
    if (view == 0) {
        // Parent, position and rotation are all reset, so the main camera sits exactly on the
        // camera group whatever the previous view did to it.
        if (MainCamera && CameraGroup) {
            MainCamera->transform().SetParent(&CameraGroup->transform(), false);
            MainCamera->transform().SetLocalPosition(Vec3s::zero);
            MainCamera->transform().SetLocalRotation(kIdentity);
        }
        if (main) main->nearClipPlane = CurrentCameraSetting.MainNear;
        if (CameraGroup) CameraGroup->transform().SetParent(nullptr, true);
        external();
    } else if (view == 1) {
        if (touch) touch->SetEnabled(false);
        QualitySettings::shadowDistance = CurrentCameraSetting.ShadowDistance;
        SetActive(MainCamera, false);
        cockpit();
        if (Cockpit)
            for (CockpitOrientation* o : Cockpit->GetComponentsInChildren<CockpitOrientation>(true)) o->OnEnable();
    } else if (view == 2) {
        if (touch) touch->SetEnabled(false);
        SetActive(MainCamera, false);
        // Unlike view 1, this view turns the cockpit camera back to its neutral local rotation.
        if (CockpitCamera) CockpitCamera->transform().SetLocalRotation(kIdentity);
        cockpit();
    } else {
        if (main) main->nearClipPlane = CurrentCameraSetting.MainNear;
        external();
        // The extra camera of the view asked for (not of the stored view).
        size_t index = static_cast<size_t>(view - 3);
        // View 3 gives index 0. A view below 3 that reached this branch, such as -1, would wrap to
        // a huge index and fail the bounds test.
        if (index < additionalCameras.size() && additionalCameras[index]) additionalCameras[index]->Init();
    }
    // currentView is what is shown now, CameraView the place in the player's cycle: the switch to
    // view 0 at the end changes only the former.
    currentView = view;
    if (Aircraft* a = ActiveAircraft.get()) a->SetView(view);
    if (GUITargetMarks* marks = GUITargetMarks::instance.get()) marks->InitCamera();
}

void Level::NextCameraView() {
    if (Master::GameState() != eGameState::PLAYING || Master::Replay() || Master::Paused()) return;
    const int last = static_cast<int>(additionalCameras.size()) + 2;
    // With two additional cameras last is 4, and the cycle runs 0, 1, 2, 3, 4 and back to 0.
    CameraView = CameraView >= last ? 0 : CameraView + 1;
    // Views from 3 up depend on the cameras of the current vehicle, so only 0 to 2 are stored in
    // Master.
    if (CameraView <= 2) Master::SetCameraView(CameraView);
    SetView(CameraView);
    // Has to follow the change of CameraView, by which it chooses the panels.
    SetGUIEnabled(true);
}

// Switching off hides only the controls and the cockpit; the panel's parts keep their state.
// Switching on picks the parts by CameraView.
void Level::SetGUIEnabled(bool enabled) {
    SetActive(Controls, enabled);
    if (!enabled) {
        SetActive(Cockpit, false);
        return;
    }
    ControlPanelManager* panel = ControlPanelManager::instance.get();
    const bool detailed = QualitySet::GlobalLevel() > 1;
    // Takes the field as a pointer to member, so that a null panel is tested before any of its
    // fields is touched.
    auto show = [panel](Ref<SceneObject> ControlPanelManager::* which, bool on) {
        if (panel) ControlPanelManager::Show(panel->*which, on);
    };
    SetActive(Cockpit, CameraView == 1);
    show(&ControlPanelManager::Radar, true);
    show(&ControlPanelManager::HUDNumbers, true);
    if (CameraView == 1) {
        show(&ControlPanelManager::HUD, false);
        show(&ControlPanelManager::HUDLevels, false);
    } else if (CameraView == 2) {
        // View 2 is the one view with the HUD, and only above quality level 1; the levels also
        // appear in the outside views.
        show(&ControlPanelManager::HUD, detailed);
        show(&ControlPanelManager::HUDLevels, detailed);
    } else {
        show(&ControlPanelManager::HUD, false);
        show(&ControlPanelManager::HUDLevels, detailed);
    }
}

void Level::SetRecording(bool enabled) {
    Recording = enabled;
    if (Manager* manager = Manager::instance.get()) SetActive(manager->TargetCamera, enabled);
}

// ---- Periodic work ----

void Level::Iflols() {
    // 0 without an altitude limit or a vehicle, 1 up to and including the limit, 3 above it: with
    // a limit of 500, altitude 500 gives 1 and 501 gives 3. Acting only on a change sounds the
    // alarm once per crossing and not on every half-second call.
    int state = 0;
    Aircraft* a = ActiveAircraft.get();
    if (CurrentStep && CurrentStep->AltLimit > 0 && a) state = a->Altitude > CurrentStep->AltLimit ? 3 : 1;
    if (state == ILSState) return;
    ILSState = state;
    // Going above the altitude limit sounds the vehicle's second alarm, when it has one.
    if (state != 3 || Master::GameState() != eGameState::PLAYING || !a) return;
    if (AircraftAudio* audio = a->aircraftAudio.get())
        if (AudioSource* alarm = audio->Alarm2SoundSource.get()) alarm->Play();
}

void Level::ComputeStats() {
    Aircraft* a = ActiveAircraft.get();
    if (!a) return;
    SpeedMax = std::max(SpeedMax, a->Velocita);
    // The running mean weighs the old mean by the seconds before this sample; before the first
    // full second there is no old mean to weigh, so the sample stands alone (and no division by 0).
    if (LevelTime < 1) {
        SpeedAvg = a->Velocita;
        AltitudeAvg = a->Altitude;
        return;
    }
    // At LevelTime 4 with an old mean of 100, a sample of 120 gives (3 * 100 + 120) / 4 = 105.
    SpeedAvg = ((LevelTime - 1) * SpeedAvg + a->Velocita) / LevelTime;
    AltitudeAvg = ((LevelTime - 1) * AltitudeAvg + a->Altitude) / LevelTime;
}

// ---- Going on ----

void Level::LoadNextLevel() {
    const auto current = Master::SelectedPlayBox();
    if (!current || current->nextID.empty()) return;
    if (auto next = PlayBox::Find(current->nextID)) {
        // Selection and vehicle must be set before the scene is loaded, because the next level's
        // Awake reads both.
        Master::SetSelectedPlayBox(next);
        // An item that leaves the vehicle to the player keeps the one selected.
        if (!next->aircraft.empty()) Master::SetAircraft(next->aircraft);
        MenuMaster::PlaySceneLevel(next->sceneName);
        return;
    }
    // Reached when nextID names no play item. These two values then choose the menu to open, and
    // any other leaves the active menu as it is.
    if (current->nextID == "LASPEZIA") Master::SetActiveMenu("Scenario2");
    if (current->nextID == "CATANIA") Master::SetActiveMenu("Scenario3");
    Master::SetSelectedPlayBox(nullptr);
    Runtime::Current().LoadScene("menu");
}

void Level::LoadWeatherSet() { LoadWeatherSet(Master::WeatherEngine()); }

void Level::LoadWeatherSet(const std::string& WeatherSetMode) {
    // The item's weather comes first and a random draw replaces it. With neither, FlownWeather
    // keeps its earlier value.
    if (const auto& item = Master::SelectedPlayBox()) FlownWeather = item->weather;
    if (WeatherSetMode == "random") FlownWeather = DrawRandomWeather();
    LoadSceneWeather(true);
    if (QualitySet::GlobalLevel() >= 2 && Runtime::Current().Find("CloudsSystem/Clouds1")) EmitCloudParticles();
}

PlayBoxWeather Level::DrawRandomWeather() { return PlayBoxWeatherOf(TW_Weather::GetRandom()); }

void Level::LoadSceneWeather(bool immediate) {
    // Counts the requests, including those made with no weather set in the scene.
    ++weatherLoads;
    if (TW_WeatherSet* weather = TW_WeatherSet::instance.get())
        weather->LoadWeather(MenuWeatherManager::WeatherOf(FlownWeather), immediate);
}

void Level::EmitCloudParticles() {
    TW_WeatherSet* weather = TW_WeatherSet::instance.get();
    if (!weather || QualitySet::MaterialsLevel() <= 0) return;
    const float d = weather->cloudDensity;
    const std::pair<const char*, float> systems[] = {{"CloudsSystem/Clouds1", 30}, {"CloudsSystem/Clouds2", 20}};
    // The count is rounded down: a density of 0.33 emits 9 particles in the first system and 6 in
    // the second.
    for (const auto& [path, scale] : systems)
        if (SceneObject* o = Runtime::Current().Find(path))
            if (auto* ps = o->GetComponent<ParticleSystem>()) ps->Emit(static_cast<int>(std::floor(d * scale)));
}

// ---- Helpers ----

SceneObject* Level::FindGO(SceneObject* Container, const std::string& Name) {
    // Searches depth first, testing the container before its children, and returns the first
    // match. An inactive object ends the search of its whole branch, so active children in the
    // hierarchy below it are not found either.
    if (!Container || !Container->activeInHierarchy()) return nullptr;
    if (Container->name() == Name) return Container;
    for (const auto& child : Container->children())
        if (SceneObject* found = FindGO(child.get(), Name)) return found;
    return nullptr;
}

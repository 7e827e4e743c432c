// Recording, playback, seeking, camera choice and path texts of the replay layer.
#include "core/Level_Replay.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "cockpit/GUIMessage.h"
#include "cockpit/InputManager.h"
#include "core/Manager.h"
#include "core/Master.h"
#include "core/ObjectFrame.h"
#include "core/ReplayObject.h"
#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/UserPaths.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "frontend/MenuViewReplay.h"
#include "missions/ReplayCamera.h"
#include "missions/ReplayCameraDynamic.h"
#include "vehicles/Aircraft.h"
#include "vehicles/AircraftAudio.h"
#include "world/TW_WeatherSet.h"

using namespace engine;

namespace {

// Records the registered objects while the mission is played and drives them from those frames
// during a replay. FixedUpdate chooses between the two, so the frame list does not grow while
// replayIndex walks through it. InitReplay pauses time, poses the objects at a seek point and
// rebuilds the camera list; StartReplay or PlayPauseReplay then lets time run. The same frames
// serve the choice of camera and the path text, which ParseLivePath reads back.
constexpr float kFollowFieldOfView = 60;  // degrees
constexpr float kFollowNearClip = 0.5f;   // m

ReplayObject* ReplayerOf(SceneObject& o) { return o.GetComponent<ReplayObject>(); }

}  // namespace

// ---- The fixed step ----

void Level_Replay::FixedUpdate() {
    // A replay takes the whole step: the base FixedUpdate is not reached, so it cannot advance the
    // mission under the playback.
    if (Master::Replay()) {
        PlayStep(Time::deltaTime());
        return;
    }
    if (Master::GameState() != eGameState::PLAYING) return;
    // The spacing is a minimum, checked once per step: with steps of 0.02 s a frame is taken every
    // 0.04 s, the first multiple above 0.0334. The frame is taken before the base update, so it
    // holds the state at the start of this step.
    if (levelTime - lastFrame > frameSpan) {
        lastFrame = levelTime;
        TakeFrame();
    }
    Level::FixedUpdate();
}

void Level_Replay::TakeFrame() {
    // Dropping the oldest frame keeps the list at kMaxFrames, so a long mission retains only its
    // latest part.
    if (static_cast<int>(replayFrames.size()) >= kMaxFrames) replayFrames.pop_front();
    ReplayFrame& frame = replayFrames.emplace_back();
    frame.ObjectFrames.reserve(ReplayObjectList.size());
    for (const auto& ref : ReplayObjectList) {
        SceneObject* o = ref.get();
        if (!o || o->destroyed()) continue;
        if (ReplayObject* r = ReplayerOf(*o)) frame.ObjectFrames.emplace_back(ReplayFrame::KeyOf(*o), r->RecordReplayFrame());
    }
}

void Level_Replay::PlayStep(float dt) {
    replayTime += dt;
    // At most one frame is applied per call, however large dt is.
    if (replayTime - lastReplayFrame <= frameSpan) return;
    lastReplayFrame = replayTime;
    if (replayFrames.empty()) return;
    if (replayIndex < 0 || replayIndex >= static_cast<int>(replayFrames.size())) replayIndex = 0;
    ApplyFrame(replayFrames[replayIndex], false);
    if (replayIndex == static_cast<int>(replayFrames.size()) - 1) {
        // The end: back to the first frame, paused until the player presses play.
        InitReplay(0);
        if (MenuViewReplay* page = MenuViewReplay::Open()) page->RecStop();
    } else {
        ++replayIndex;
    }
    // The camera moves only when a frame was applied, and after it, so it works from the new
    // poses.
    if (replayCameraIndex >= 0)
        if (ReplayCamera* cam = ActiveReplayCamera()) cam->AnimationStep();
}

void Level_Replay::ApplyFrame(const ReplayFrame& frame, bool seek) {
    // Objects without an entry (created after the frame was taken) stay as they are.
    for (const auto& ref : ReplayObjectList) {
        SceneObject* o = ref.get();
        const ObjectFrame* entry = o ? frame.Find(ReplayFrame::KeyOf(*o)) : nullptr;
        ReplayObject* r = entry ? ReplayerOf(*o) : nullptr;
        if (!r) continue;
        // A seek jumps to an arbitrary frame and uses the object's InitReplay; ordinary playback
        // uses SetReplayFrame.
        if (seek)
            r->InitReplay(*entry);
        else
            r->SetReplayFrame(*entry);
    }
}

// ---- Seeking and playing ----

void Level_Replay::InitReplay(int index) {
    index = std::clamp(index, 0, kSeekPoints - 1);
    const int count = static_cast<int>(replayFrames.size());
    // Seek points divide the recording into fifths: with 2700 frames, index 3 gives frame 1620.
    // The highest index, 4, starts at four fifths, so the result stays below count unless the
    // recording is empty.
    replayIndex = static_cast<int>(std::floor(static_cast<float>(count) / kSeekPoints * index));
    if (GUIMessage) GUIMessage->Stop();
    // The weather's effects are not recorded: the live ones end and the replay's own take over.
    if (TW_WeatherSet* weather = TW_WeatherSet::instance.get()) weather->InitReplay();
    // Set before the empty check, so time stops even when there is nothing to play.
    Time::SetTimeScale(0);
    if (count == 0) return;
    // From here the recorded frames pose the vehicle, so its own behaviour is switched off.
    if (Aircraft* a = ActiveAircraft.get()) a->SetEnabled(false);
    ApplyFrame(replayFrames[replayIndex], true);
    replayCameras.clear();
    for (ReplayCamera* cam : Runtime::Current().FindObjectsOfType<ReplayCamera>()) replayCameras.emplace_back(cam);
    // Only the first seek picks a camera by itself, the first Important one in the list. If there
    // is none, SetReplayCamera turns -2 into -1, so later seeks keep the follow view instead of
    // searching again.
    if (replayCameraIndex == -2)
        for (size_t i = 0; i < replayCameras.size(); ++i)
            if (replayCameras[i] && replayCameras[i]->Important) {
                replayCameraIndex = static_cast<int>(i);
                break;
            }
    SetReplayCamera(replayCameraIndex);
    if (InputManager* input = InputManager::ActiveInputManager.get()) input->ResetView(true);
    // Both clocks start at the frame's nominal time, frame 1620 at 54 s, so a full frameSpan
    // passes before the next frame is applied.
    replayTime = lastReplayFrame = replayIndex / kReplayFrameRate;
}

void Level_Replay::SetVehicleSoundsPaused(bool paused) {
    if (Aircraft* a = ActiveAircraft.get())
        if (AircraftAudio* audio = a->aircraftAudio.get()) audio->ReplayPauseChanged(paused);
}

void Level_Replay::StartReplay() {
    if (replayFrames.empty()) return;
    SetVehicleSoundsPaused(false);
    Time::SetTimeScale(1);
}

void Level_Replay::PlayPauseReplay() {
    if (replayFrames.empty() || !Master::Replay()) return;
    // Any scale other than exactly 1 counts as paused and resumes at normal speed.
    if (Time::timeScale() == 1) {
        Time::SetTimeScale(0);
        SetVehicleSoundsPaused(true);
    } else {
        Time::SetTimeScale(1);
        SetVehicleSoundsPaused(false);
    }
}

void Level_Replay::StopReplay() {
    if (replayFrames.empty() || !Master::Replay()) return;
    Time::SetTimeScale(0);
    SetVehicleSoundsPaused(true);
}

// ---- Cameras ----

ReplayCamera* Level_Replay::ActiveReplayCamera() const {
    if (replayCameraIndex < 0 || replayCameraIndex >= static_cast<int>(replayCameras.size())) return nullptr;
    return replayCameras[replayCameraIndex].get();
}

void Level_Replay::SetReplayCamera(int Index) {
    // Switching all of them off first leaves at most the chosen one enabled.
    for (auto& cam : replayCameras)
        if (cam) cam->SetEnabled(false);
    ReplayCamera* chosen =
        Index >= 0 && Index < static_cast<int>(replayCameras.size()) ? replayCameras[Index].get() : nullptr;
    // Any index outside the list, or a camera that is gone, selects the follow view: the main
    // camera returns to the centre of CameraGroup with its own lens settings and culling mask.
    if (!chosen) {
        if (MainCamera && CameraGroup) {
            MainCamera->transform().SetParent(&CameraGroup->transform(), false);
            MainCamera->transform().SetLocalPosition(Vec3s::zero);
            MainCamera->transform().SetLocalRotation(kIdentity);
        }
        if (Camera* cam = MainCamera ? MainCamera->GetComponent<Camera>() : nullptr) {
            cam->fieldOfView = kFollowFieldOfView;
            cam->nearClipPlane = kFollowNearClip;
            if (Manager* manager = Manager::instance.get()) cam->cullingMask = manager->MainCameraFullMask;
        }
        // Stored as -1 whatever index came in, so NextReplayCamera continues with camera 0.
        replayCameraIndex = -1;
        if (MenuViewReplay* page = MenuViewReplay::Open()) page->CameraTitle = "FOLLOW";
    } else {
        replayCameraIndex = Index;
        chosen->SetEnabled(true);
    }
    if (InputManager* input = InputManager::ActiveInputManager.get()) input->ResetView(true);
}

// Position is written only when the result is true.
bool Level_Replay::VehiclePositionIn(const ReplayFrame& frame, Vec3& position) const {
    Aircraft* a = ActiveAircraft.get();
    if (!a) return false;
    const ObjectFrame* entry = frame.Find(ReplayFrame::KeyOf(a->sceneObject()));
    if (!entry) return false;
    position = entry->Position;
    return true;
}

// Looks only at cameras after the current one and does not wrap: past the last suitable one it
// chooses the follow view, and the next call starts at camera 0 again.
void Level_Replay::NextReplayCamera() {
    if (replayFrames.empty()) return;
    Vec3 last(0), now(0);
    const bool hasLast = VehiclePositionIn(replayFrames.back(), last);
    const int current = std::clamp(replayIndex, 0, static_cast<int>(replayFrames.size()) - 1);
    const bool hasNow = VehiclePositionIn(replayFrames[current], now);
    int choice = -1;
    for (int i = replayCameraIndex + 1; i < static_cast<int>(replayCameras.size()); ++i) {
        ReplayCamera* cam = replayCameras[i].get();
        if (!cam) continue;
        const Vec3 at = cam->transform().position();
        // Without a vehicle in the last frame the distance is infinite, so only AlwaysInclude
        // cameras remain candidates.
        const float d1 = hasLast ? Distance(at, last) : kInfinity;
        Log::Info("replay camera " + cam->name() + " d1=" + std::to_string(d1));
        if (!(d1 < kCandidateDistance || cam->AlwaysInclude) || !hasNow) continue;
        const float d2 = Distance(at, now);
        // The ray runs from the camera to the vehicle's present position and no further; a hit
        // means the view is blocked. The near test comes first, so the direction is never
        // normalised from a zero length.
        if (d2 < kNearCameraDistance || !Physics::Raycast(at, Normalize(now - at), d2, kSightMask)) {
            choice = i;
            break;
        }
    }
    SetReplayCamera(choice);
}

void Level_Replay::ResetCameraCinema() {
    if (auto* dynamicCam = dynamic_cast<ReplayCameraDynamic*>(ActiveReplayCamera())) dynamicCam->Reset();
}

// ---- Floating origin ----

void Level_Replay::ShiftReplayOrigin(const Vec3& delta) {
    // Stored positions must move with the scene, or a replay would place objects off by the shift.
    for (ReplayFrame& frame : replayFrames) frame.Shift(delta);
}

// ---- Path texts ----

std::string Level_Replay::LivePathText() const {
    Aircraft* a = ActiveAircraft.get();
    if (!a) return {};
    const ReplayFrame::Key vehicle = ReplayFrame::KeyOf(a->sceneObject());
    std::string text;
    int c = 0;
    for (const ReplayFrame& frame : replayFrames) {
        // The counter takes frames 0, 11, 22 and so on, so a full recording of 2700 frames gives
        // at most 246 lines. It advances even when the vehicle is absent from a sampled frame,
        // which leaves a gap but keeps the rhythm.
        if (c != 0) {
            c = c == kLivePathStride - 1 ? 0 : c + 1;
            continue;
        }
        c = 1;
        const ObjectFrame* f = frame.Find(vehicle);
        if (!f) continue;
        if (!text.empty()) text += '\n';
        // Semicolons keep the fields apart in cultures whose decimal sign is a comma.
        // ParseLivePath uses the same culture, so a text written under another decimal sign may
        // not read back.
        text += Format(Master::SysCulture(), "{0:0.000};{1:0.000};{2:0.000};{3:0.000};{4:0.000};{5:0.000}",
                       f->Position.x, f->Position.y, f->Position.z, f->EulerAngles.x, f->EulerAngles.y,
                       f->EulerAngles.z);
    }
    return text;
}

void Level_Replay::SaveLivePath(const std::string& name) { Prefs::SetString(name, LivePathText()); }

bool Level_Replay::SaveReplay() {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(UserPaths::UserDataDir()) / "Resources" / "Tutorials" / "0402.txt";
    Log::Info("replay path text: " + path.string());
    std::error_code ec;
    // The error is not examined here; a folder that could not be made shows up as a failed write
    // below.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << LivePathText();
    // Closing flushes the buffer, so the test after it also catches errors that appear only at
    // that point.
    out.close();
    if (!out) {
        Log::Error("replay path text: cannot write " + path.string());
        return false;
    }
    return true;
}

std::vector<Level_Replay::PathPose> Level_Replay::ParseLivePath(const std::string& text) {
    std::vector<PathPose> poses;
    size_t start = 0;
    // The last line sets start to size + 1, which ends the loop; an empty text makes one pass and
    // yields no pose.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a text saved with CR-LF line ends
        if (line.empty()) continue;
        std::vector<float> v;
        bool ok = true;
        // A semicolon at the end of six numbers opens a seventh, empty field, so that line is
        // rejected.
        for (size_t at = 0; ok;) {
            const size_t semi = line.find(';', at);
            const auto field = std::string_view(line).substr(at, semi == std::string::npos ? std::string::npos : semi - at);
            auto parsed = NumberParse::ParseFloat(field, Master::SysCulture());
            ok = parsed.has_value();
            if (ok) v.push_back(*parsed);
            if (semi == std::string::npos) break;
            at = semi + 1;
        }
        if (!ok || v.size() != 6) {
            Log::Warning("path text: skipped a line that is not six numbers: " + line);
            continue;
        }
        poses.push_back({Vec3(v[0], v[1], v[2]), Vec3(v[3], v[4], v[5])});
    }
    return poses;
}

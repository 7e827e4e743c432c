// Loading a path text and playing its poses back.
#include "missions/TrajectoryControllerTutorial.h"

#include <cmath>

#include "core/Level_Replay.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

// When the text is missing, the poses and clock of an earlier recording stay untouched.
bool TrajectoryControllerTutorial::Load(const std::string& ID, const Vec3& Offset) {
    std::optional<std::string> text = Resources::LoadText("Tutorials/" + ID);
    if (!text) {
        Log::Warning("recorded path: no path text named " + ID);
        return false;
    }
    LoadPP(*text, Offset);
    return true;
}

// Replaces any earlier recording and restarts the clock. Both lists grow together, so one index
// fits both. With no valid pose the object stays where it is, and FixedUpdate needs at least two
// poses to move it.
void TrajectoryControllerTutorial::LoadPP(const std::string& text, const Vec3& Offset) {
    Positions.clear();
    EulerAngles.clear();
    for (const Level_Replay::PathPose& pose : Level_Replay::ParseLivePath(text)) {
        Positions.push_back(pose.position + Offset);
        EulerAngles.push_back(pose.eulerAngles);
    }
    if (!Positions.empty()) transform().SetPositionAndRotation(Positions.front(), Euler(EulerAngles.front()));
    started = true;
    replayTime = StartFrom;
}

void TrajectoryControllerTutorial::aaa() {
    // The offset runs along the object's own right axis, so with a bank the marker sits above or
    // below it.
    const Vec3 at = transform().position() + transform().right() * 50.0f;
    Runtime::Current().Instantiate("Scene/FlyingRect", at, transform().rotation());
}

void TrajectoryControllerTutorial::FixedUpdate() {
    if (!started || Master::Replay() || Positions.size() < 2) return;
    replayTime += Time::deltaTime();
    const size_t last = Positions.size() - 1;
    // A frameSpan of 0 or less goes straight to the last pose. This also protects the division
    // below, which is reached only before the last pose.
    const float frames = frameSpan > 0 ? replayTime / frameSpan : static_cast<float>(last);
    // Past the end the object rests on the last pose, so the final leg is played out in full.
    const size_t i = frames < 0 ? 0 : std::min(static_cast<size_t>(std::floor(frames)), last);
    if (i >= last) {
        transform().SetPositionAndRotation(Positions[last], Euler(EulerAngles[last]));
        return;
    }
    // At 0.44 s a pose and a clock of 1.1 s, frames is 2.5, so i is 2 and t is (1.1 - 0.88) / 0.44
    // = 0.5. A negative clock is clamped to t = 0 and waits on the first pose.
    const float t = Clamp01((replayTime - frameSpan * static_cast<float>(i)) / frameSpan);
    transform().SetPositionAndRotation(Lerp(Positions[i], Positions[i + 1], t),
                                       Lerp(Euler(EulerAngles[i]), Euler(EulerAngles[i + 1]), t));
}

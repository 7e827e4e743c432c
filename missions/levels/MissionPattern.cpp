// The world, start and handler rules the concrete levels share.
#include "missions/levels/MissionPattern.h"

#include "cockpit/GUIMessage.h"
#include "core/ChallengerRelativePosition.h"
#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/steps/LevelStep_Follow.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

std::string MissionPattern::PlayItemAirport() {
    const auto& item = Master::SelectedPlayBox();
    return item ? item->AirportIdent : std::string();
}

bool MissionPattern::LoadWorldAtAirport(Level& level, const std::string& ident) {
    TW_Main::Init();
    const TW_Airport* airport = nullptr;
    // The first record of that identifier, as the list holds them.
    for (const auto& candidate : TW_Main::Airports)
        if (candidate && candidate->Ident == ident) {
            airport = candidate.get();
            break;
        }
    if (!airport) {
        level.StartError = "the airport \"" + ident + "\" of this level is not in the world database";
        engine::Log::Error("Level: " + level.StartError);
        return false;
    }
    if (TW_WorldManager* world = TW_WorldManager::instance()) world->LoadWorld(airport->Latitude, airport->Longitude);
    return true;
}

void MissionPattern::PlaceAtStartPose(Level& level) {
    Aircraft* a = level.ActiveAircraft.get();
    if (!a) return;
    a->SetPosition(engine::Vec3(level.StartX, level.StartY, level.StartZ));
    a->transform().SetEulerAngles(engine::Vec3(0, level.StartRotationY, 0));
}

void MissionPattern::Moor(Level& level) {
    if (Aircraft* a = level.ActiveAircraft.get()) a->Dock();
}

bool MissionPattern::BerthStart(Level& level, const std::string& berth) {
    Aircraft* a = level.ActiveAircraft.get();
    engine::SceneObject* dock = engine::Runtime::Current().Find(berth);
    if (!a || !dock) {
        engine::Log::Warning("Level: no berth \"" + berth + "\" to start from");
        return false;
    }
    a->SetPosition(dock->transform().TransformPoint(a->RefuelOffset));
    a->transform().SetEulerAngles(dock->transform().eulerAngles());
    return true;
}

ChallengerRelativePosition MissionPattern::DrawRelativeStart(engine::Random& random, float distanceMin,
                                                             float distanceMax,
                                                             const std::function<float(engine::Random&)>& altitude) {
    const int bearing = random.Range(140, 220);
    const float distance = random.Range(distanceMin, distanceMax);
    const int offset = random.Range(-20, 20);
    const float height = altitude ? altitude(random) : 0;
    return ChallengerRelativePosition(true, static_cast<float>(bearing), distance, static_cast<float>(offset), height);
}

bool MissionPattern::RelativeRandomStart(Level& level, const std::string& reference, float distanceMin,
                                         float distanceMax, const std::function<float(engine::Random&)>& altitude) {
    engine::SceneObject* ref = engine::Runtime::Current().Find(reference);
    if (!ref) {
        engine::Log::Warning("Level: no reference object \"" + reference + "\" for the random start");
        return false;
    }
    level.setChallengerPosition(ref->transform(),
                                DrawRelativeStart(engine::Random::Global(), distanceMin, distanceMax, altitude));
    return true;
}

engine::Vec3 MissionPattern::PinOffset(Level& level, engine::Transform& spot) {
    Aircraft* a = level.ActiveAircraft.get();
    if (!a) return engine::Vec3(0);
    const engine::Vec3 e = a->transform().eulerAngles();
    a->transform().SetEulerAngles(engine::Vec3(e.x, 0, e.z));
    return spot.InverseTransformPoint(a->transform().position());
}

void MissionPattern::Pin(Level& level, engine::Transform& spot, const engine::Vec3& offset) {
    if (Aircraft* a = level.ActiveAircraft.get()) a->SetPosition(spot.TransformPoint(offset));
}

void MissionPattern::FollowEnd(Level& level, const std::string& key) {
    if (key.empty() || Master::Replay() || !level.GUIMessage) return;
    level.GUIMessage->DisplayMessage(engine::Localization::Get(key), kFollowEndSeconds);
}

void MissionPattern::FollowCompleted(Level& level) {
    if (auto* follow = dynamic_cast<LevelStep_Follow*>(level.CurrentStep)) follow->Complete();
}

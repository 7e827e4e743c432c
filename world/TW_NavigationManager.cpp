// Target selection, cycling, the periodic reconciling of the target list and the per-frame
// guidance of the navigation manager.
#include "world/TW_NavigationManager.h"

#include <algorithm>
#include <cmath>

#include "cockpit/GUITargetMarks.h"
#include "core/Level.h"
#include "core/StateManager.h"
#include "core/TargetTag.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/Time.h"
#include "vehicles/Aircraft.h"
#include "world/TW_AccurateILSCalculator.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationTarget.h"
#include "world/TW_WorldManager.h"

using engine::Vec3;

namespace {

// ---- What navigation needs of the world manager ----
// The waypoint list of the world block, or null without a world manager.
const TW_WaypointList* WorldWaypoints() {
    TW_WorldManager* wm = TW_WorldManager::instance();
    return wm ? &wm->Waypoints : nullptr;
}
// The scene position of a coordinate at height 0 (zero without a world manager).
Vec3 WorldPosition(const TW_Coordinate& c) {
    TW_WorldManager* wm = TW_WorldManager::instance();
    return wm ? wm->WorldPositionFromCoords(c.Latitude, c.Longitude) : Vec3(0);
}
// The vehicle's geographic position, when the world knows it.
std::optional<TW_Coordinate> WorldHere() {
    TW_WorldManager* wm = TW_WorldManager::instance();
    if (!wm) return std::nullopt;
    // Longitude goes first here, while WorldPositionFromCoords above takes latitude first; mind
    // the order when copying either call.
    return TW_Coordinate(wm->CurrentLongitude, wm->CurrentLatitude);
}

// Falls back to the scene origin without an active state manager, so distances and bearings are
// then measured from zero.
Vec3 VehiclePosition() {
    StateManager* sm = StateManager::ActiveStateManager.get();
    return sm ? sm->AircraftPosition : Vec3(0);
}

// Degrees from the +z axis towards +x, height ignored, in the range -180 to 180: a target 100
// units along +x gives 90, one along -x gives -90 rather than 270. Compare results with
// DeltaAngle, not by subtraction.
float Bearing(const Vec3& from, const Vec3& to) { return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f; }

}  // namespace

// The range test matters because SetTarget(const TW_NavigationTarget&) stores an index without
// checking it. Null means that no landing aid is published.
TW_ILS* TW_NavigationManager::CurrentILS() const {
    if (ILSs.empty() || ilsIndex < 0 || ilsIndex >= static_cast<int>(ILSs.size())) return nullptr;
    return ILSs[ilsIndex].get();
}

TW_NavigationManager& TW_NavigationManager::CreateInScene(engine::Scene& scene) {
    engine::SceneObject& o = scene.CreateObject("NavigationManager");
    // The calculator and its camera share a child object, so PublishTargetTag can move them to a
    // runway without moving the manager itself.
    engine::SceneObject& c = o.CreateChild("ILSCalculator");
    auto& cam = c.AddComponent<engine::Camera>();
    cam.renderOnDemand = true;  // it never draws
    cam.fieldOfView = kCalculatorFieldOfView;
    cam.nearClipPlane = kCalculatorNear;
    cam.farClipPlane = kCalculatorFar;
    auto& nav = o.AddComponent<TW_NavigationManager>();
    nav.AccurateILSCalculator = &c.AddComponent<TW_AccurateILSCalculator>();
    return nav;
}

void TW_NavigationManager::Awake() {
    instance.Reset(this);
    NavigationState.ClearTarget();
}

void TW_NavigationManager::OnDestroy() {
    UpdateEveryBase::OnDestroy();
    // A newer manager may have taken over the instance in its Awake; destroying the older one must
    // then leave it alone.
    if (instance.get() == this) instance.Reset();
}

// ---- Selection ----

void TW_NavigationManager::SetTargetTag(TargetTag* Target) {
    // A target is either a tag or a waypoint, not both: choosing a tag drops the waypoint here,
    // and SetWaypoint drops the tag when it finds none to match.
    currentWaypoint.reset();
    currentTargetTag.Reset(Target);
    ILSs.clear();
    if (!Target) {
        // Clearing clears: a kept identifier would make the next periodic update pick the old
        // target up again.
        currentIdent.clear();
        // The published state is not touched here; with no identifier, tag or waypoint left, the
        // next periodic update clears it.
        return;
    }
    currentIdent = Target->Name;
    std::vector<TW_ILS*> aids = Target->sceneObject().GetComponentsInChildren<TW_ILS>();
    // Disabled aids go before sorting, so ilsIndex counts only usable ones. The sort is stable:
    // aids with equal runwayOrder keep the order in which they were found.
    std::erase_if(aids, [](TW_ILS* a) { return !a->isActiveAndEnabled(); });
    std::stable_sort(aids.begin(), aids.end(),
                     [](const TW_ILS* a, const TW_ILS* b) { return a->runwayOrder < b->runwayOrder; });
    for (TW_ILS* a : aids) ILSs.emplace_back(a);
    if (!ILSs.empty()) ilsIndex = 0;
}

// A tag in the scene with the waypoint's Ident is preferred, since a tag can offer landing aids
// and is followed every frame. Passing null drops the waypoint but leaves the tag and the
// identifier as they are.
void TW_NavigationManager::SetWaypoint(std::shared_ptr<TW_Waypoint> Waypoint) {
    currentWaypoint = Waypoint;
    if (!Waypoint) return;
    currentIdent = Waypoint->isAirport() ? Waypoint->Ident : Waypoint->uid;
    for (auto& tag : TargetTags)
        if (tag && tag->Name == Waypoint->Ident) {
            SetTargetTag(tag.get());
            UpdateEvery();
            return;
        }
    currentTargetTag.Reset();
    ILSs.clear();
    // Publishes the waypoint at once instead of waiting for the next periodic run.
    UpdateEvery();
}

// Looks for the name among the tags, then the world's waypoints, then all airports. Naming the
// current target again changes nothing, so the chosen landing aid is kept.
void TW_NavigationManager::SetTarget(const std::string& ObjectID) {
    for (auto& tag : TargetTags)
        if (tag && tag->Name == ObjectID) {
            if (currentIdent != ObjectID) {
                SetTargetTag(tag.get());
                return;
            }
            break;
        }
    if (currentIdent == ObjectID) return;  // already the current target

    std::shared_ptr<TW_Waypoint> found;
    // Two passes, so that an Ident match anywhere in the list wins over a uid match nearer its
    // start.
    if (const TW_WaypointList* list = WorldWaypoints()) {
        for (auto& wp : *list)
            if (wp && wp->Ident == ObjectID) {
                found = wp;
                break;
            }
        if (!found)
            for (auto& wp : *list)
                if (wp && wp->uid == ObjectID) {
                    found = wp;
                    break;
                }
    }
    if (!found) found = TW_Main::getAirport(ObjectID);
    if (!found) {
        // Nothing of that name: no target at all, not the previous tag under a stale name.
        currentWaypoint.reset();
        SetTargetTag(nullptr);
        return;
    }
    SetWaypoint(found);
}

void TW_NavigationManager::SetTarget(const TW_NavigationTarget& target) {
    if (target.Waypoint) {
        SetWaypoint(target.Waypoint);
        return;
    }
    SetTarget(target.Ident);
    // Must follow SetTarget, because selecting a tag with landing aids sets the index back to 0.
    ilsIndex = target.ILSIndex;
}

// True while another aid of the same target was chosen, false when the list is empty or has
// wrapped. With three aids, index 0 goes to 1 and 1 to 2 (true), then 2 to 0 (false), which tells
// NextTargetTag to move on.
bool TW_NavigationManager::NextILS() {
    if (ILSs.empty()) return false;
    if (ilsIndex < static_cast<int>(ILSs.size()) - 1) {
        ++ilsIndex;
        return true;
    }
    ilsIndex = 0;
    return false;
}

void TW_NavigationManager::NextTargetTag() {
    if (NextILS()) return;
    if (TargetTags.empty()) {
        SetTargetTag(nullptr);
        return;
    }
    const size_t count = TargetTags.size();
    size_t a = count;
    for (size_t i = 0; i < count; ++i)
        if (currentTargetTag && TargetTags[i].get() == currentTargetTag.get()) {
            a = i;
            break;
        }
    // When the current tag is not in the list, a equals count, the first scan finds nothing and
    // the second starts at the front. With four tags and the current one at 1, the order is 2, 3,
    // then 0 onwards. The second scan can come back to the current tag; if no tag has IsWaypoint
    // set, the target is cleared.
    const size_t j = a == count - 1 ? 0 : a + 1;
    auto scan = [&](size_t from) -> TargetTag* {
        for (size_t i = from; i < count; ++i)
            if (TargetTags[i] && TargetTags[i]->IsWaypoint) return TargetTags[i].get();
        return nullptr;
    };
    TargetTag* hit = scan(j);
    if (!hit) hit = scan(0);
    SetTargetTag(hit);
}

// ---- Periodic reconciling and waypoint guidance ----

void TW_NavigationManager::UpdateEvery() {
    for (auto& r : TargetTag::AllTargetTags) {
        TargetTag* tag = r.get();
        if (!tag || !tag->isActiveAndEnabled()) continue;
        if (std::none_of(TargetTags.begin(), TargetTags.end(), [&](const auto& t) { return t.get() == tag; }))
            TargetTags.emplace_back(tag);
    }

    const Vec3 here = VehiclePosition();
    // Index loop: selecting a tag never changes the list, but the list must not be walked by
    // iterators while SetTargetTag runs.
    for (size_t i = 0; i < TargetTags.size(); ++i) {
        TargetTag* tag = TargetTags[i].get();
        if (!tag) continue;
        if (!tag->IsWaypoint && engine::Distance(here, tag->transform().position()) < tag->Distance)
            tag->SetIsWaypoint();
        // This also turns a waypoint target into a tag target: an airport chosen from afar is
        // followed by its tag once a tag of that name is in the list.
        if (!currentTargetTag && !currentIdent.empty() && tag->Name == currentIdent) SetTargetTag(tag);
    }
    std::erase_if(TargetTags, [](const engine::Ref<TargetTag>& t) { return !t; });
    // The markers on screen follow the list of targets.
    if (GUITargetMarks* marks = GUITargetMarks::instance.get()) marks->SearchTargets();

    // An identifier without tag or waypoint is left over when the selected tag's reference has
    // become null. The target then lives on as the world waypoint of the same Ident, or is
    // forgotten if there is none.
    if (!currentWaypoint && !currentTargetTag && !currentIdent.empty()) {
        std::shared_ptr<TW_Waypoint> found;
        if (const TW_WaypointList* list = WorldWaypoints())
            for (auto& wp : *list)
                if (wp && wp->Ident == currentIdent) {
                    found = wp;
                    break;
                }
        if (found)
            SetWaypoint(found);  // runs this update again for the waypoint
        else
            currentIdent.clear();
        // The nested run has already published. It cannot nest further, because a waypoint or tag
        // is set by then.
        if (found) return;
    }

    if (currentTargetTag) return;  // the per-frame update publishes it
    if (currentWaypoint)
        PublishWaypoint(*currentWaypoint);
    else
        NavigationState.ClearTarget();
}

void TW_NavigationManager::PublishWaypoint(const TW_Waypoint& wp) {
    TW_NavigationState& s = NavigationState;
    s.Ident = wp.Ident;
    s.IsAirport = wp.isAirport();
    // Waypoints have no glide path, so deviations left from an earlier landing aid are zeroed.
    s.VAngle = s.HAngle = 0;
    s.Orientation = Vec3(0);
    s.Description = wp.isAirport() ? wp.Ident : wp.Description() + "\n" + wp.Ident;
    s.Position = WorldPosition(wp);
    if (std::optional<TW_Coordinate> from = WorldHere()) {
        s.Distance = 1000 * (*from - wp);
        s.Heading = TW_Coordinate::TargetHeading(*from, wp);
    } else {
        s.Distance = wp.Distance();
        s.Heading = 0;
    }
}

// ---- Per-frame guidance of a target tag ----

void TW_NavigationManager::Update() {
    // Tags are published every frame, waypoints only from UpdateEvery.
    if (TargetTag* tag = currentTargetTag.get()) PublishTargetTag(*tag);
}

void TW_NavigationManager::PublishTargetTag(TargetTag& tag) {
    TW_NavigationState& s = NavigationState;
    const Vec3 here = VehiclePosition();
    // The tag's name and orientation are defaults; with a landing aid and a calculator, the
    // runway's replace them below.
    s.Ident = s.Description = tag.Name;
    s.Position = tag.transform().position();
    s.Orientation = tag.transform().eulerAngles();
    s.Distance = engine::Distance(here, s.Position);
    s.Heading = Bearing(here, s.Position);

    TW_ILS* aid = CurrentILS();
    s.isILSAvailable = aid != nullptr;
    if (!aid) return;
    const engine::Transform& at = aid->transform();

    if (TW_AccurateILSCalculator* calc = AccurateILSCalculator.get()) {
        s.Description = "Runway " + aid->runwayIdent + "\n" + currentIdent;
        // Places the calculator 10 units above the aid and turns it to face back along the
        // approach: an aid with yaw 90 gives 270. This has to happen before Calculate runs.
        calc->transform().SetPosition(at.position() + Vec3(0, 10, 0));
        calc->transform().SetEulerAngles(at.eulerAngles() + Vec3(-5, 180, 0));
        s.Orientation = at.eulerAngles();
        TW_AccurateILSCalculator::Vehicle v;
        v.telemetryPosition = here;
        // Only a fallback: the active aircraft's own transform position replaces it below, while
        // telemetryPosition keeps the state manager's value.
        v.position = here;
        if (StateManager* sm = StateManager::ActiveStateManager.get()) v.altitude = sm->Altitude;
        if (Level* level = Level::ActiveLevel.get())
            if (Aircraft* ac = level->ActiveAircraft.get()) {
                v.position = ac->transform().position();
                v.forward = ac->transform().forward();
                v.stallSpeed = ac->StallSpeed;
                v.stableFlight = ac->StableFlight;
            }
        calc->Calculate(s, v, engine::Time::deltaTime());
        return;
    }

    // Simple guidance: the elevation of the aid seen from the vehicle, and how far the bearing
    // to it is off the approach heading.
    const Vec3 d = at.position() - here;
    // The angle between the line to the aid and its horizontal projection: an aid 1000 units ahead
    // and 100 below gives about 5.7 degrees.
    s.VAngle = engine::Angle(d, Vec3(d.x, 0, d.z));
    // DeltaAngle handles the wrap: a bearing of -170 and a yaw of 190 are the same heading, though
    // subtraction would put them 360 degrees apart.
    s.HAngle = engine::DeltaAngle(Bearing(here, at.position()), at.eulerAngles().y);
}

// The player's current navigation target (a named target with its landing aids, or a world
// waypoint) and the guidance values published for the instruments and the flight model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utilities/UpdateEveryBase.h"
#include "engine/Ref.h"
#include "world/TW_NavigationState.h"

namespace engine {
class Scene;
}
class TargetTag;
class TW_AccurateILSCalculator;
class TW_ILS;
class TW_NavigationTarget;
class TW_Waypoint;

class TW_NavigationManager : public UpdateEveryBase {
public:
    // Absent: the simple guidance (angles in degrees) is used.
    engine::Ref<TW_AccurateILSCalculator> AccurateILSCalculator;
    // The manager of the current scene, set by its creation hook.
    static inline engine::Ref<TW_NavigationManager> instance;
    // The published guidance; readers copy its fields.
    TW_NavigationState NavigationState;
    // The navigation candidates, in the order they were collected.
    std::vector<engine::Ref<TargetTag>> TargetTags;
    // The landing aids of the current tag, ordered by runwayOrder.
    std::vector<engine::Ref<TW_ILS>> ILSs;
    std::shared_ptr<TW_Waypoint> currentWaypoint;
    engine::Ref<TargetTag> currentTargetTag;
    int ilsIndex = 0;
    // Tag name, airport identifier or waypoint uid of the current target; outlives the target
    // object so that a re-created object is picked up again.
    std::string currentIdent;

    const std::shared_ptr<TW_Waypoint>& CurrentWaypoint() const { return currentWaypoint; }
    TargetTag* CurrentTargetTag() const { return currentTargetTag.get(); }
    const std::string& CurrentIdent() const { return currentIdent; }
    int ILSIndex() const { return ilsIndex; }
    // The selected aid of the current tag, or null.
    TW_ILS* CurrentILS() const;

    // A target by tag name, waypoint identifier or uid, or airport identifier. Selecting the
    // current identifier again changes nothing; an identifier that matches nothing leaves no
    // target at all.
    void SetTarget(const std::string& ObjectID);
    void SetTarget(const TW_NavigationTarget& target);
    void SetWaypoint(std::shared_ptr<TW_Waypoint> Waypoint);
    // Selects a tag; none (or a destroyed one) clears the target and its identifier.
    void SetTargetTag(TargetTag* Target);
    // The next-target command: the next aid of the current tag, else the next waypoint tag.
    void NextTargetTag();
    // Advances the aid; false when it wrapped to the first aid or there is none.
    bool NextILS();

    // The level scene's manager with its precise calculator: a camera that only projects, with
    // the coverage (far), the short-final zone (near) and the needles' full scale (field of view).
    static TW_NavigationManager& CreateInScene(engine::Scene& scene);
    static constexpr float kCalculatorFieldOfView = 6;  // degrees: full needle at 3 deg vertically
    static constexpr float kCalculatorNear = 500;       // m
    static constexpr float kCalculatorFar = 30000;      // m

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateEvery() override;

private:
    void PublishTargetTag(TargetTag& tag);
    void PublishWaypoint(const TW_Waypoint& wp);
};

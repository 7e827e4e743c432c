// A soldier waiting to be rescued: during a seal-rescue step it runs to the vehicle once the
// vehicle has landed near it, never farther than its range from its home point, and is counted by
// the step when it touches the vehicle. Its pose is recorded and played back like any replayable.
#pragma once

#include <string>

#include "core/ReplayObject.h"
#include "engine/Ref.h"

namespace engine {
class Animation;
class Collider;
class SceneObject;
struct Collision;
}  // namespace engine

class SealRescue : public ReplayObject {
public:
    engine::Ref<engine::SceneObject> Center;  // home point
    float Range = 100;                        // m it may run from Center
    engine::Ref<engine::Animation> SoldierAnimation;  // clips "stand" and "run"
    bool Visible = true;  // false stops it
    bool Died = false;    // set by the scene: stops it and its rescue
    bool IsRescued = false;
    engine::Ref<engine::SceneObject> targetTransform;  // where it runs to
    std::string currentAnimation = "stand";

    static constexpr float kRunSpeed = 5;       // m/s
    static constexpr float kNoticeRange = 200;  // m: a landed vehicle nearer than this is run to
    static constexpr float kTurnBack = 2;       // s heading home before it looks for the vehicle again

    // Marks it rescued and counts it in the current rescue step; once only.
    void Rescued();
    // Ends the level as failed (called by the soldier's scene data, e.g. when it drowns).
    void GameOverDied();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override { Touched(other); }
    void OnCollisionEnter(const engine::Collision& c) override;

private:
    void Touched(engine::Collider& other);
    void Play(const std::string& clip);
};

// One on-screen target marker: the navigation target it follows, the camera it projects through,
// and each physics step the symbol, distance or name it shows, or an edge arrow toward a target
// off-screen or behind.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Label;
class Sprite;
}  // namespace engine
class TargetTag;

class GUITargetMark : public engine::Behaviour {
public:
    std::string Waypoint = "mark_waypoint";        // symbol of the current target at a distance
    std::string Target = "mark_target";            // an air target within its reach
    std::string TargetDistance = "mark_arrow";     // edge arrow of a current target off-screen
    engine::Ref<engine::Label> TargetText;         // distance or name
    engine::Ref<engine::Camera> MainCamera;        // the camera of the current view
    engine::Ref<TargetTag> targetTag;              // the target followed
    engine::Vec4 screenEdgeRect{0};                // x, y, width, height in window pixels
    engine::Ref<engine::Sprite> image;

    // What a marker shows for one projection.
    enum class Symbol { None, Waypoint, Target, Arrow };
    struct View {
        Symbol symbol = Symbol::None;
        std::string text;
        engine::Vec2 position{0};  // pixels from the screen centre
        float rotation = 0;        // degrees about the screen axis
    };
    struct Sight {
        engine::Vec3 screen{0};  // projected point: pixels, z the depth in front of the camera
        float width = 0, height = 0;
        float distance = 0;  // m from the vehicle
        bool current = false;
        bool airTarget = false, mainTarget = false;
        float onDistance = 0, nameDistance = 0;
        std::string name;
    };
    static View Place(const Sight& s);

    void Start() override;
    // The cockpit camera in the two cockpit views, the main camera otherwise.
    void InitCamera();
    void SetTargetTag(TargetTag* target);
    void FixedUpdate() override;
    // The last step's view (tests and the benchmark read it).
    const View& shown() const { return shown_; }

private:
    void Apply(const View& v);
    View shown_;
};

// The on-screen target markers: one marker per navigation target, drawn through the main camera.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class GUITargetMarks : public engine::Behaviour {
public:
    static constexpr const char* kMarkTemplate = "Aircrafts/Shared/TargetMark";

    // May be absent: callers test it.
    static engine::Ref<GUITargetMarks> instance;

    // The camera the markers project through; re-bound by InitCamera.
    engine::Ref<engine::SceneObject> BoundCamera;

    void Awake() override;
    // Every marker re-binds to the current main camera.
    void InitCamera();
    // Brings the markers in line with the navigation manager's targets: markers of names no
    // longer listed go, every enabled target keeps (or gets) the marker named after it.
    void SearchTargets();
    // A marker's object name: the target's with a prefix, so that a step looking up its target
    // object by name finds the object in the world, never its marker.
    static std::string MarkerName(const std::string& targetName) { return "Marker " + targetName; }
};

// The showroom's camera moves.
#include "frontend/showroom/AircraftPresentationSet.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"

using namespace engine;

void AircraftPresentationSet::Apply(Camera& camera, float p, double time) const {
    // The offsets 4 and 8 put the axes out of step, each swinging by at most NoiseAmount; at
    // frequency 5 a swing repeats about every 1.26 s.
    const float t = static_cast<float>(time) * NoiseFrequency;
    const Vec3 noise = Vec3(std::cos(t), std::sin(t + 4), std::cos(t + 8)) * NoiseAmount;
    Transform& cam = camera.sceneObject().transform();
    cam.SetPosition(from + (to - from) * p + noise);
    // Turned after the move, since the direction depends on the new position; the look-at point
    // itself takes no noise.
    cam.LookAt(lookFrom + (lookTo - lookFrom) * p);
    camera.fieldOfView = POVfrom + (POVto - POVfrom) * p;
}

void AircraftPresentationSet::Realign() {
    auto take = [this](const char* child, Vec3& into) {
        // A missing child leaves its field unchanged.
        if (SceneObject* c = sceneObject().FindChild(child)) into = c->transform().position();
    };
    take("from", from);
    take("to", to);
    take("lookfrom", lookFrom);
    take("lookto", lookTo);
}

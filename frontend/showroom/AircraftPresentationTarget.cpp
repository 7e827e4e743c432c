// The showroom's feature marks.
#include "frontend/showroom/AircraftPresentationTarget.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

void AircraftPresentationTarget::Awake() {
    Transform& t = sceneObject().transform();
    // Taken once, while forward still points to the side the feature is seen from; Update later
    // turns the mark to the camera, and the viewpoint must not follow it.
    targetPos = t.position() + t.forward() * CameraDistance;
    if (!sceneObject().children().empty()) {
        SceneObject& mark = *sceneObject().children().front();
        aim.Reset(&mark);
        aimSprite.Reset(mark.GetComponent<MeshRenderer>());
    }
}

float AircraftPresentationTarget::Pulse(double t) {
    // The cosine swings the value 0.2 either side of 0.8, about every 0.79 s.
    return 0.8f + 0.2f * static_cast<float>(std::cos(kPulseRate * t));
}

void AircraftPresentationTarget::Update() {
    if (Camera* cam = Camera::main()) {
        Transform& t = sceneObject().transform();
        const Vec3 towards = cam->sceneObject().transform().position() - t.position();
        // With the camera on the mark there is no direction to face, so the last rotation stays.
        if (SqrMagnitude(towards) > 1e-6f) t.SetRotation(LookRotation(towards));
    }
    // The spin goes on the child because the parent's rotation is overwritten above, which would
    // wipe it out.
    if (SceneObject* mark = aim.get()) mark->transform().Rotate(Vec3(0, 0, kSpinRate * Time::deltaTime()));
    if (MeshRenderer* r = aimSprite.get()) {
        const float k = Pulse(Time::time());
        r->material()->color = Color(k, k, k, k);
    }
}

// Throwing the debris pieces.
#include "vehicles/RubbleCreater.h"

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"

int RubbleCreater::PieceCount() {
    engine::Random& r = engine::Random::Global();
    // Only a level of exactly kFullTier gets the full amount; with the defaults that is 15 give or
    // take 5, otherwise 4 give or take 2.
    if (engine::QualitySettings::level == kFullTier) return amount + r.Range(-amountRandom, amountRandom);
    return kFewPieces + r.Range(-kFewPiecesRandom, kFewPiecesRandom);
}

void RubbleCreater::CreateObject() {
    engine::Runtime& rt = sceneObject().scene().runtime();
    engine::Random& r = engine::Random::Global();
    const int count = PieceCount();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* piece = rt.Instantiate(bits, transform().position(), transform().rotation());
        // Each piece uses the same template, so one failure ends the whole burst.
        if (!piece) return;  // the missing template is logged once
        const float x = r.Range(-vel, vel);
        const float z = r.Range(-vel, vel);
        // With up at 3, rising pieces get 1.5 to 3 and others −3 to 3, along the object's own
        // axes.
        const float y = useUp ? r.Range(up / 2, up) : r.Range(-up, up);
        if (auto* body = piece->GetComponent<engine::Rigidbody>())
            body->SetVelocity(transform().TransformDirection(engine::Vec3(x, y, z)));
    }
}

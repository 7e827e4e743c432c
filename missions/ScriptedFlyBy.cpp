// Building the fly-by jets.
#include "missions/ScriptedFlyBy.h"

#include <string>

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "missions/ScriptPilot.h"
#include "missions/ScriptPilotReplay.h"
#include "missions/TSequencer.h"

using namespace engine;

namespace {

// Assembles a fly-by jet from a model, a body, a smoke trail, a pilot, a replay record and a
// sequencer. RegisterTemplates ties this builder to two template names, and AddToSequence creates
// a jet from such a name, so registration has to come first. The jet then waits, kinematic and
// with its pilot disabled, until ScriptPilot::Play releases it.
void Build(SceneObject& root, const std::string& model) {
    ModelLibrary::InstantiateInto(root, "models/" + model + "_wingman.glb");
    // ScriptPilot looks this child up by its exact name and takes its local position as the body's
    // centre of mass.
    root.CreateChild("centerofmass");
    auto& body = root.AddComponent<Rigidbody>();
    body.SetMass(ScriptedFlyBy::kMass);
    body.SetKinematic(true);  // waits until the script's pilot_play
    SceneObject& trail = root.CreateChild("Smoke");
    // 8 m behind the jet's origin, turned to face backwards.
    trail.transform().SetLocalPosition(Vec3(0, 0, -8));
    trail.transform().SetLocalEulerAngles(Vec3(0, 180, 0));
    auto& smoke = trail.AddComponent<ParticleSystem>();
    // ScriptPilot::Play starts the smoke, so a waiting jet leaves no trail.
    smoke.playOnAwake = false;
    smoke.emissionRate = 40;
    smoke.startLifetime = 4;
    smoke.startSpeed = 2;
    smoke.startSize = 3;
    smoke.endSizeFactor = 4;
    smoke.startColor = Color(0.9f, 0.9f, 0.92f, 0.7f);
    auto& pilot = root.AddComponent<ScriptPilot>();
    // The pilot does not search for its smoke, and the replay record reaches it through the pilot,
    // so both depend on this reference.
    pilot.m_Smoke.Reset(&smoke);
    pilot.SetEnabled(false);
    root.AddComponent<ScriptPilotReplay>();
    root.AddComponent<TSequencer>().Inputs = std::string(ScriptedFlyBy::kScript);
}

}  // namespace

void ScriptedFlyBy::RegisterTemplates() {
    Templates::Register(std::string(kTemplateHAR), [](SceneObject& root) { Build(root, "HAR"); });
    Templates::Register(std::string(kTemplateF35), [](SceneObject& root) { Build(root, "F35"); });
}

SceneObject* ScriptedFlyBy::AddToSequence(SceneObject& sequence, std::string_view templateName, const Vec3& position,
                                          float heading) {
    SceneObject* jet = Runtime::Current().Instantiate(std::string(templateName), &sequence.transform());
    // Callers must expect null when no jet could be created.
    if (!jet) return nullptr;
    jet->SetName("FlyBy");
    jet->transform().SetLocalPosition(position);
    jet->transform().SetLocalEulerAngles(Vec3(0, heading, 0));
    // The pilot starts from where it was put, not from where the template was built.
    if (auto* pilot = jet->GetComponent<ScriptPilot>()) {
        // Local to the sequence, like the pose set above, because Play writes them back as local
        // values.
        pilot->startPosition = position;
        pilot->startEulerAngles = Vec3(0, heading, 0);
    }
    return jet;
}

// Fuzzes sequencer scripts: any text plays for a few simulated seconds on a small scene.
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzInput.h"
#include "missions/TSequencer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;  // a script is a few lines; longer input only slows the run
    engine::Runtime runtime;
    engine::SceneObject& target = runtime.CreateObject("Target");
    engine::SceneObject& holder = runtime.CreateObject("Sequencer");
    auto& sequencer = holder.AddComponent<TSequencer>();
    sequencer.Targets.push_back(engine::Ref<engine::SceneObject>(&target));
    sequencer.Play(std::string(fuzz::Text(data, size)));
    runtime.Frames(60, 0.1f);
    return 0;
}

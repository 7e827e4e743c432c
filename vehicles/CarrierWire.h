// An arresting wire across the deck: a trigger the tail hook meets, drawn as a line between its
// two deck sheaves, or through the hook of the vehicle it holds.
#pragma once

#include "core/ReplayObject.h"
#include "engine/Ref.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

class CarrierWire : public ReplayObject {
public:
    int WireNumber = 1;
    engine::Ref<engine::SceneObject> WireEndA, WireEndB;
    bool agganciato = false;  // drawn as caught
    engine::Ref<engine::LineRenderer> linerenderer;

    void Awake() override;
    void Update() override;
    // Draws the wire through the hook of the level's vehicle.
    void Agganciato();
    // The number of points the line is drawn with: 2 across the deck, 4 through the hook.
    int PointCount() const;

    void SetReplayFrame(const ObjectFrame& Frame) override;
    void InitReplay(const ObjectFrame&) override {}
    std::unique_ptr<ObjectFrame> RecordReplayFrame() override;

private:
    void DrawAcross();
    void DrawThroughHook();
};

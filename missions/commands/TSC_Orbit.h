// The "orbit" verb: the rig circles a point at the target (led by the target's motion when it has
// a body) at a height kept off the ground, looking at it, with a field of view that closes in
// with the distance; a newer orbit takes over.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Ref.h"
#include "missions/TSequencerCommand.h"

class TSC_Orbit : public TSequencerCommand {
public:
    engine::Ref<engine::Camera> refCamera;
    engine::Vec3 initialPosition{0};  // the orbit centre
    engine::Vec3 position{0};
    uint32_t layermask = kGroundMask;
    float angle = 0;          // radians
    float TSC_anglestart = 0;  // radians
    float TSC_deltafov = 0, TSC_basefov = 0;  // degrees
    float TSC_speed = 0;       // degrees per second, the pace it eases up to
    float TSC_startafter = 0;  // s before it starts to turn
    float TSC_distance = 250;  // m from the centre
    engine::Vec3 TSC_lookatoffset{0};
    engine::Ref<engine::SceneObject> TSC_lookattarget;
    float speed = 0;  // current pace

    static constexpr float kAboveGround = 4;  // m over ground that rises above the orbit
    static constexpr float kMinHeight = 10;   // m

    void Play() override;
    void FixedUpdate() override;

protected:
    bool ReadParameters() override;

private:
    // Raised over ground above it, and never below kMinHeight.
    engine::Vec3 OffTheGround(engine::Vec3 p) const;
    std::optional<float> speed_, anglestart_, deltafov_, basefov_, distance_, startafter_;
};

// Flying in formation: the player's vehicle template carries a formation frame (a `pianrit`
// following the vehicle) with a wingman slot (`Gregario`) under it, both switched off; a
// formation mission switches them on and hands the slot its wingman model. Destroying the
// frame's object ends the formation: the slot goes with it and the wingman is left alone.
#pragma once

#include "engine/Math.h"

namespace engine {
class SceneObject;
}
class Gregario;
class pianrit;

namespace Formation {

inline constexpr const char* kFrameName = "Formation";
inline constexpr const char* kSlotName = "WingmanSlot";
// Off the player's left wing, a little behind and below.
inline const engine::Vec3 kSlot{-16, -2, -14};

// Adds the switched-off frame and slot to a player vehicle (its root is the followed object).
void AddToVehicle(engine::SceneObject& vehicle, const engine::Vec3& slot = kSlot);

// The mission's set-up: the first frame among the vehicle's descendants and the first slot among
// the followed object's descendants (inactive ones included); the slot's model becomes the
// wingman and both are switched on. Null (logged) when the vehicle carries no formation.
pianrit* Setup(engine::SceneObject& vehicle, engine::SceneObject* wingman);

// The slot the frame carries, or null once the frame is gone.
Gregario* SlotOf(pianrit& frame);

}  // namespace Formation

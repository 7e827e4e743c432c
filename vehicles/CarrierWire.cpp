// Drawing the arresting wire and its replay.
#include "vehicles/CarrierWire.h"

#include "core/Level.h"
#include "core/ObjectFrame.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "vehicles/Aircraft.h"

using engine::Vec3;

namespace {

// Keeps the line renderer's points in step with whether the wire is caught. Until a catch, each
// Update redraws the wire straight between its sheaves. Agganciato sets the flag, runs the line
// through the hook and queues a replay event, and playback of that event goes through the same
// method. Update then follows the hook until the aircraft no longer reports itself caught.
Aircraft* Vehicle() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}

}  // namespace

void CarrierWire::Awake() {
    if (!linerenderer) linerenderer.Reset(sceneObject().GetComponent<engine::LineRenderer>());
    DrawAcross();
}

int CarrierWire::PointCount() const {
    return linerenderer ? static_cast<int>(linerenderer->positions.size()) : 0;
}

void CarrierWire::DrawAcross() {
    if (!linerenderer || !WireEndA || !WireEndB) return;
    linerenderer->positions = {WireEndA->transform().position(), WireEndB->transform().position()};
}

void CarrierWire::DrawThroughHook() {
    Aircraft* a = Vehicle();
    if (!linerenderer || !WireEndA || !WireEndB || !a) return;
    const Vec3 hook = a->Wire ? a->Wire->transform().position() : a->transform().position();
    linerenderer->positions = {WireEndA->transform().position(), hook, hook + Vec3(0, 0.1f, 0),
                               WireEndB->transform().position()};
}

void CarrierWire::Agganciato() {
    engine::Log::Info("Agganciato");
    agganciato = true;
    DrawThroughHook();
    AddPendingReplayEvents("Agganciato");
}

void CarrierWire::Update() {
    if (!agganciato) {
        DrawAcross();  // the deck rocks under the sheaves
        return;
    }
    Aircraft* a = Vehicle();
    if (a && a->Agganciato) {
        DrawThroughHook();
        return;
    }
    // Reached when the aircraft has let go, and also when there is no level or aircraft left to
    // follow.
    agganciato = false;
    DrawAcross();
}

std::unique_ptr<ObjectFrame> CarrierWire::RecordReplayFrame() {
    auto f = std::make_unique<ObjectFrame>();
    f->Events = std::move(PendingReplayEvents);
    // A moved-from string has no guaranteed content, so this clear is what keeps an event from
    // being recorded twice.
    PendingReplayEvents.clear();
    return f;
}

void CarrierWire::SetReplayFrame(const ObjectFrame& Frame) {
    if (Frame.Events.find("Agganciato") != std::string::npos && !agganciato) Agganciato();
}

// Lookup and origin shift of a replay frame's object records.
#include "core/ReplayFrame.h"

#include "core/ObjectFrame2.h"
#include "core/ObjectFrameCameraGroup.h"
#include "engine/SceneObject.h"

// Keeps one record per object in a list of key and record pairs, searched from the front. Set
// replaces or appends, both forms of Find share one search, and Shift moves the stored positions
// along with the world.
ReplayFrame::Key ReplayFrame::KeyOf(const engine::SceneObject& object) { return object.LifeToken().get(); }

void ReplayFrame::Set(Key key, std::unique_ptr<ObjectFrame> frame) {
    for (auto& [k, f] : ObjectFrames)
        if (k == key) {
            // Replacing in place keeps the object's place in the order, but destroys the old
            // record, so pointers to it from an earlier Find become invalid.
            f = std::move(frame);
            return;
        }
    ObjectFrames.emplace_back(key, std::move(frame));
}

const ObjectFrame* ReplayFrame::Find(Key key) const {
    for (const auto& [k, f] : ObjectFrames)
        if (k == key) return f.get();
    return nullptr;
}

ObjectFrame* ReplayFrame::Find(Key key) {
    return const_cast<ObjectFrame*>(static_cast<const ReplayFrame*>(this)->Find(key));
}

void ReplayFrame::Shift(const engine::Vec3& delta) {
    for (auto& [k, f] : ObjectFrames) {
        // Set accepts a null record, so a key can be present without one.
        if (!f) continue;
        f->Position += delta;
        // These two kinds hold a second position beside the base one, which has to move by the
        // same delta.
        if (auto* two = dynamic_cast<ObjectFrame2*>(f.get())) two->Position2 += delta;
        if (auto* rig = dynamic_cast<ObjectFrameCameraGroup*>(f.get())) rig->RotationCenter += delta;
    }
}

// The recorded states of every replayable object at one moment of a replay, keyed by the object.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/ObjectFrame.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

class ReplayFrame {
public:
    // An object's key is its liveness token, which the level's replay register keeps alive:
    // a later object cannot take over a destroyed one's entries by reusing its address.
    using Key = const void*;
    static Key KeyOf(const engine::SceneObject& object);

    void Set(Key key, std::unique_ptr<ObjectFrame> frame);
    // The entry of that object, or null when the frame holds none.
    const ObjectFrame* Find(Key key) const;
    ObjectFrame* Find(Key key);
    size_t size() const { return ObjectFrames.size(); }

    // Moves every stored position by delta, as the floating origin moves the world.
    void Shift(const engine::Vec3& delta);

    // In the order the objects were recorded (the register's order).
    std::vector<std::pair<Key, std::unique_ptr<ObjectFrame>>> ObjectFrames;
};

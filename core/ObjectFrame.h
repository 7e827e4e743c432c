// One recorded object's state at one moment of a replay: pose and the events since the last frame.
#pragma once

#include <string>

#include "engine/Math.h"

class ObjectFrame {
public:
    virtual ~ObjectFrame() = default;

    engine::Vec3 Position{0};     // world position, m
    engine::Vec3 EulerAngles{0};  // world orientation, degrees
    std::string Events;           // event names joined with ';'
};

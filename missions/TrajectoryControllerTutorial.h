// Plays a recorded flight back on its object: the poses of a path text ("x;y;z;ex;ey;ez" a
// line), frameSpan seconds apart, interpolated in position and attitude up to the last pose.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class TrajectoryControllerTutorial : public engine::Behaviour {
public:
    std::vector<engine::Vec3> Positions;    // m
    std::vector<engine::Vec3> EulerAngles;  // degrees
    float frameSpan = 0.44f;  // s between two recorded poses
    float StartFrom = 0;      // s into the recording where playback starts
    float replayTime = 0;     // playback clock, s
    bool started = false;

    // The text resource "Tutorials/<ID>"; false (logged) when it is missing.
    bool Load(const std::string& ID, const engine::Vec3& Offset);
    // A path text handed in (the saved live paths come this way); lines that are not six numbers
    // are skipped. The object goes to the first pose and playback starts.
    void LoadPP(const std::string& text, const engine::Vec3& Offset);
    // A flying marker 50 m to the object's right.
    void aaa();

    void FixedUpdate() override;
};

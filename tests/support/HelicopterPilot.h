// A scripted helicopter pilot for tests, working the input hub as a player does: the collective on
// the throttle command, the cyclic on the stick axes and the pedals on the rudder. It flies over a
// point at a height (or comes down onto it at a sink rate) on a fixed heading, moving with a
// reference velocity when the point rides a ship.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "cockpit/InputManager.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Rotorcraft.h"

struct HelicopterPilot {
    explicit HelicopterPilot(Rotorcraft& h) : heli(h) {}

    Rotorcraft& heli;
    engine::Vec3 target{0};     // the point to fly over, world
    float height = 30;          // world height held, unless sinking
    float sink = 0;             // m/s of steady descent instead (a landing)
    float cruise = 15;          // m/s at most toward the point, over the reference
    float heading = 0;          // degrees held
    engine::Vec3 reference{0};  // velocity of whatever the point moves with
    std::function<float()> load;  // kg hanging under the helicopter

    // The point's distance, level, in metres.
    float Off() const {
        engine::Vec3 e = target - heli.transform().position();
        e.y = 0;
        return engine::Magnitude(e);
    }
    // The speed over the reference, level, in m/s.
    float RelativeSpeed() const {
        engine::Vec3 v = Velocity() - reference;
        v.y = 0;
        return engine::Magnitude(v);
    }

    void Step() {
        InputManager* hub = InputManager::ActiveInputManager.get();
        const engine::Rigidbody* body = heli.Body();
        if (!hub || !body) return;
        const engine::Transform& t = heli.transform();
        const engine::Vec3 p = t.position(), v = Velocity();
        const float dt = 0.02f;

        // Toward the point, slowing on the way in, over the reference's motion.
        engine::Vec3 e = target - p;
        e.y = 0;
        const float d = engine::Magnitude(e);
        const engine::Vec3 wanted = d > 0.01f ? e / d * std::min(cruise, 0.25f * d) : engine::Vec3(0);
        engine::Vec3 rel = v - reference;
        rel.y = 0;
        const float h = heading * engine::kDeg2Rad;
        const engine::Vec3 fwd(std::sin(h), 0, std::cos(h)), right(std::cos(h), 0, -std::sin(h));
        const float forwardError = engine::Dot(wanted - rel, fwd), sideError = engine::Dot(wanted - rel, right);
        // The slow trims carry the steady drag; the quick terms make the change of speed.
        forwardTrim = engine::Clamp(forwardTrim + 0.2f * forwardError * dt, -4.0f, 14.0f);
        sideTrim = engine::Clamp(sideTrim + 0.2f * sideError * dt, -5.0f, 5.0f);
        const float pitchWanted = engine::Clamp(forwardTrim + 1.5f * forwardError, -10.0f, 16.0f);  // nose down
        const float bankWanted = -engine::Clamp(sideTrim + 1.5f * sideError, -10.0f, 10.0f);    // right is negative

        const engine::Vec3 euler = t.eulerAngles();
        const float pitch = engine::DeltaAngle(0, euler.x), bank = engine::DeltaAngle(0, euler.z);
        const engine::Vec3 rate = t.InverseTransformDirection(body->angularVelocity());
        engine::Input::SetAxis("Horizontal", engine::Clamp(0.06f * (bank - bankWanted) + 1.5f * rate.z, -1.0f, 1.0f));
        engine::Input::SetAxis("Vertical", engine::Clamp(0.08f * (pitchWanted - pitch) - 2.0f * rate.x, -1.0f, 1.0f));
        hub->Rudder = engine::Clamp(0.04f * engine::DeltaAngle(euler.y, heading) - 1.5f * rate.y, -1.0f, 1.0f);

        // The collective: the weight's share, then the height (or the sink rate) error.
        const float up = engine::Clamp(t.up().y, 0.5f, 1.0f);
        const float climbWanted = sink > 0 ? -sink : engine::Clamp(0.4f * (height - p.y), -4.0f, 4.0f);
        climbTrim = engine::Clamp(climbTrim + 0.05f * (climbWanted - v.y) * dt, -0.2f, 0.2f);
        const float c = heli.HoverCollective(load ? load() : 0.0f) / up * (1 + climbTrim + 0.12f * (climbWanted - v.y));
        hub->Potenza = engine::Clamp(c, 0.0f, 1.0f);
    }

private:
    engine::Vec3 Velocity() const { return heli.Body() ? heli.Body()->velocity() : engine::Vec3(0); }
    float forwardTrim = 0, sideTrim = 0, climbTrim = 0;
};

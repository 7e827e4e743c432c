// A scripted helmsman for tests, at the input hub's throttle and rudder as a player is: steers
// for a point on the flat of the water, or along a berth's line to a stop alongside it.
#pragma once

#include <algorithm>
#include <cmath>

#include "app/PlayItemRun.h"
#include "cockpit/InputManager.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/AircraftShip.h"

namespace test {

struct ShipHelm {
    app::PlayItemRun& run;
    AircraftShip& ship;
    InputManager& hub;

    engine::Vec3 At() const {
        const engine::Vec3 p = ship.transform().position();
        return engine::Vec3(p.x, 0, p.z);
    }
    float Heading() const { return ship.transform().eulerAngles().y; }
    // The speed ahead, m/s; astern below 0.
    float Ahead() const {
        auto* body = ship.sceneObject().GetComponent<engine::Rigidbody>();
        return body ? engine::Dot(body->velocity(), ship.transform().forward()) : 0;
    }
    static float Bearing(const engine::Vec3& from, const engine::Vec3& to) {
        return std::atan2(to.x - from.x, to.z - from.z) * engine::kRad2Deg;
    }
    void Step() { run.runtime().Frame(app::PlayItemRun::kStep); }
    // The rudder toward `heading`, checked by the rate of turn so the bow does not swing past.
    void Steer(float heading) {
        const float error = engine::DeltaAngle(Heading(), heading);
        auto* body = ship.sceneObject().GetComponent<engine::Rigidbody>();
        const float rate = body ? body->angularVelocity().y * engine::kRad2Deg : 0;
        hub.Rudder = engine::Clamp(error / 15 - rate / 3, -1.0f, 1.0f);
    }
    // Straight for the point at `throttle` until within `within` metres; false after 400 s.
    bool Reach(const engine::Vec3& point, float throttle, float within) {
        hub.Potenza = throttle;
        for (int i = 0; i < 400 * 50; ++i) {
            if (engine::Distance(At(), point) < within) return true;
            Steer(Bearing(At(), point));
            Step();
        }
        return false;
    }
    // Along the berth line through `stop` in direction `along`, slowing to a stop at `stop`;
    // false after 300 s.
    bool StopAlongside(const engine::Vec3& stop, const engine::Vec3& along) {
        for (int i = 0; i < 300 * 50; ++i) {
            const float remaining = engine::Dot(stop - At(), along);
            // A point on the line ahead of the ship's place along it: the ship closes on the line.
            Steer(Bearing(At(), stop + along * (std::max(60.0f, remaining * 0.5f) - remaining)));
            const float want = engine::Clamp(remaining / 30, 0.0f, 5.0f);
            hub.Potenza = engine::Clamp((want - Ahead()) * 0.6f, -1.0f, 1.0f);
            Step();
            if (std::fabs(remaining) < 12 && std::fabs(Ahead()) < 0.4f) return true;
        }
        return false;
    }
};

}  // namespace test

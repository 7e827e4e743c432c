// The light utility helicopter: the rotorcraft model, plus the water bucket on its hinge and the
// anti-submarine store, both released by the action button.
#pragma once

#include "vehicles/Rotorcraft.h"

class BambiBucket;

class Aircraft_AB212 : public Rotorcraft {
public:
    GoRef BambiBucket;     // the bucket's own body, hung under the helicopter; made inactive, a mission enables it
    bool AntiSom = false;  // the anti-submarine store is armed

    static constexpr float kBucketCameraDistance = 25;  // m, chase distance with the bucket hanging
    static constexpr float kCameraDistance = 16;        // m, without it
    static constexpr const char* kAntiSomTemplate = "Aircrafts/Shared/AntiSom";

    void End() override;
    void OnDestroy() override;
    void ShiftOrigin(const engine::Vec3& delta) override;

    void EnableBambiBucket();
    void DisableBambiBucket();
    void ReleaseBambiBucket();
    void EnableAntisom();
    void DisableAntisom() { AntiSom = false; }
    // The action button: the water first, else the armed store.
    void Action();
    // Drops the store 5 m to the right and 1 m below the origin, moving with the helicopter.
    void ReleaseAntiSom();
    // The bucket's behaviour, when the helicopter has one.
    ::BambiBucket* Bucket() const;

private:
    // The game is running a level with its control panel, not paused.
    static bool Playing();
    static void SetChaseDistance(float metres);
    static void ShowActionButton(bool shown);
};

// Mission 0206: the woods on the hills of Montemarcello, above Lerici, are burning. The AB 212
// comes in over the gulf with its water bucket, drops on the fire, refills in the sea and drops
// a second time, closer.
#pragma once

#include <vector>

#include "core/Level_Mission.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class Aircraft_AB212;
struct MissionRow;

class Level_laspezia06 : public Level_Mission {
public:
    static constexpr const char* kTemplate = "Levels/laspezia06";
    static constexpr int kFireOut = 6;  // the closing message: the flames are gone by then

    static std::vector<MissionRow> Table();
    // "Levels/laspezia06": the level with its start in flight over the gulf, the fire "WP1" on the
    // hill, the base "REF" at Luni and the cut-scene "FireSequence".
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
    void StartMission() override;
    void SetStep(int StepIndex) override;

    engine::SceneObject* Fire() const { return fire_.get(); }

private:
    void AddFire();
    void PlaceAtStart();
    Aircraft_AB212* Helicopter() const;
    engine::Ref<engine::SceneObject> fire_;
};

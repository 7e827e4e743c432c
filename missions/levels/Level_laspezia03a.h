// Free flight 0203a: the EH101 crosses the gulf of La Spezia from over the Magra plain to the
// helicopter pad "LND2" of the Varignano naval base at Le Grazie; a cut-scene shows the pad
// before the landing.
#pragma once

#include <vector>

#include "core/Level_FreeFlight.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

struct MissionRow;

class Level_laspezia03a : public Level_FreeFlight {
public:
    static constexpr const char* kTemplate = "Levels/laspezia03a";
    static constexpr float kStartSpeed = 35;  // m/s: cruise (over 30 the intro flies it on)

    engine::Ref<engine::SceneObject> LND2;  // the pad to land beside

    static std::vector<MissionRow> Table();
    // "Levels/laspezia03a": the level with its start in flight east of the gulf, the pad and the
    // cut-scene "anim1" that shows it.
    static void RegisterTemplate();

    void Awake() override;
    void InitMission() override;
};

// A tutorial tile: shows "COMPLETED" once its tutorial has a stored time.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/BaseBox.h"

namespace engine {
class Label;
}

class TutorialBox : public BaseBox {
public:
    engine::Ref<engine::Label> LblTime;
    std::string MissionID;
    void OnEnable() override;
};

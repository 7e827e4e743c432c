// The cockpit text mesh that shows the navigation target's identifier.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class TextMesh;
}

class GUILabelTarget : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> textMesh;

    void Awake() override;
    void Update() override;
};

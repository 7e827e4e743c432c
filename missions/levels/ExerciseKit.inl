// The step template of ExerciseKit.
#pragma once

#include "engine/Localization.h"

namespace ExerciseKit {

template <class Step>
Step& Add(Level& level, const std::string& target, float distance, const std::string& briefingKey,
          std::shared_ptr<TextMessageEntity> message, const std::string& radio) {
    auto step = std::make_unique<Step>(std::move(message), target);
    step->Distance = distance;
    if (!briefingKey.empty()) step->MessageBriefing = engine::Localization::Get(briefingKey);
    step->AudioClipName = radio;
    Step& ref = *step;
    level.Steps.push_back(std::move(step));
    return ref;
}

}  // namespace ExerciseKit

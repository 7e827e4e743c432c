// Models by resource name ("models/HAR.glb"), loaded once and shared, and the templates that
// stand for them ("Models/HAR"). A model that fails to load is reported once; the game's
// templates then build their plain stand-in shapes instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/model/Model.h"

namespace engine {

class SceneObject;

class ModelLibrary {
public:
    ModelLibrary() = delete;

    // The model in resource `file`, loaded on first use; null when it is missing or broken
    // (the reason logged the first time only).
    static std::shared_ptr<const Model> Get(const std::string& file);
    // Instantiates the model's nodes under `parent`; false, leaving `parent` as it was, when
    // the model cannot be had.
    static bool InstantiateInto(SceneObject& parent, const std::string& file);
    // Registers template `name` that fills its root with the model's nodes.
    static void RegisterTemplate(const std::string& name, const std::string& file);

    // The descendant of `model` named `part`; null, logged once per model and part, when the
    // model lacks it.
    static SceneObject* FindPart(SceneObject& model, std::string_view part, std::string_view modelName);

    // Forgets every loaded model and every report (tests; textures unregister with them).
    static void Clear();
};

}  // namespace engine

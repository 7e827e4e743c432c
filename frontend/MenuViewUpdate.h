// The update page of the boot scene: a mandatory and an optional variant, each with a way to the
// store page; the optional one (and, on the desktop, the mandatory one too) with a way on.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class MenuViewUpdate : public MenuView {
public:
    using Callback = std::function<void()>;
    // The game's download page unless the setting "MarketUrl" names another.
    static constexpr const char* kDefaultStoreUrl = "https://ondavar.example.org/download";

    engine::Ref<engine::SceneObject> mandatoryGO, noMandatoryGO;
    engine::Ref<engine::SceneObject> continueGO;  // the way on of the mandatory variant
    engine::Ref<engine::Label> LblVersion;        // running and required version
    Callback ConfirmCallback, CancelCallback;

    // The page under `ui` with both variants.
    static MenuViewUpdate& Build(engine::SceneObject& ui);

    void Init(bool mandatory, Callback confirm, Callback cancel);
    // The versions shown beside the message.
    void ShowVersions(const std::string& running, const std::string& required);
    void Confirm();
    void Cancel();
};

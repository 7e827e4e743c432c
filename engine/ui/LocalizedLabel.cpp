// Localised labels: poll the tables' version, which is cheaper than a subscription per label.
#include "engine/ui/LocalizedLabel.h"

#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

namespace engine {

void LocalizedLabel::SetKey(std::string key) {
    key_ = std::move(key);
    seen_ = -1;
    Refresh();
}

void LocalizedLabel::LateUpdate() {
    if (seen_ != Localization::Version()) Refresh();
}

void LocalizedLabel::Refresh() {
    Label* label = sceneObject().GetComponent<Label>();
    if (!label || key_.empty()) return;
    seen_ = Localization::Version();
    label->SetText(Localization::Get(key_));
}

}  // namespace engine

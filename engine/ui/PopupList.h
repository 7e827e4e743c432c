// A popup list: a control showing its chosen item; a click opens a panel of the items over the
// page, a click on an item chooses it and closes the panel.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Label;
class SceneObject;

class PopupList : public Control {
public:
    std::vector<std::string> items;
    Ref<Label> label;  // shows the value; by default the label of the same object
    float itemHeight = 36;
    int fontSize = 20;
    Event<const std::string&> onChange;

    void Awake() override;
    void OnDisable() override { Close(); }
    void OnDestroy() override { Close(); }

    const std::string& value() const { return value_; }
    void SetValue(const std::string& v);
    bool isOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();
    // The open panel (its children are the item buttons), or null.
    SceneObject* popup() const { return popup_.get(); }

private:
    std::string value_;
    Ref<SceneObject> popup_;
};

}  // namespace engine

// Key and controller navigation between controls along their neighbour links, skipping hidden
// and disabled ones; Tab walks the links in a fixed order. A key with no neighbour that way can
// be handed to an object as a message.
#pragma once

#include <string>

#include "engine/ui/UiKeyNavigation.h"

class UIButtonKeysE : public engine::UiKeyNavigation {
public:
    engine::Ref<engine::SceneObject> MessageOnKey;
    std::string MessageName = "OnKey";

    void Awake() override;
    // True when the key moved the selection or went to MessageOnKey.
    bool OnKey(const std::string& key);
    // From bk by key; a ring of unusable neighbours ends at a control already visited.
    static bool SelectNextControl(UIButtonKeysE& bk, const std::string& key);
};

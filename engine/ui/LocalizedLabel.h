// Shows a localisation key's text in the label of the same object, again whenever the language
// or the tables change.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {

class LocalizedLabel : public Behaviour {
public:
    void SetKey(std::string key);
    const std::string& key() const { return key_; }

    void OnEnable() override { Refresh(); }
    void LateUpdate() override;

private:
    void Refresh();
    std::string key_;
    int seen_ = -1;
};

}  // namespace engine

// Shows the native build code and the build code ("77 412") in the label of its own object, for
// the about and settings pages.
#pragma once

#include "engine/Behaviour.h"

class DynamicBuildCodeWgtLabel : public engine::Behaviour {
public:
    // A missing code is left out, so a build without its "buildcode" resource shows nothing.
    void Start() override;
};

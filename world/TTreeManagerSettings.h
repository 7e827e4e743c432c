// The imposter pool limits every tree patch shares.
#pragma once

struct TTreeManagerSettings {
    static constexpr int TreesPoolSize = 250;  // imposters per patch at most
    static constexpr float OffDistance = 4000;  // m: farther trees are not shown
};

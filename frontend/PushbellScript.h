// Push notifications without a platform service: start-up logs that they are off; the
// application id is a setting.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class PushbellScript : public engine::Behaviour {
public:
    static constexpr const char* kAppIdKey = "PushAppId";  // the setting holding the id
    static inline std::string APP_ID;

    void Start() override;
};

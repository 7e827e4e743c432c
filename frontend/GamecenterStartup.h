// Sign-in to the games service 2 s after start; a player still called "pilot" takes the
// service's name, cleaned of control characters and markup and cut to 10 characters.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"

class GamecenterStartup : public engine::Behaviour {
public:
    static constexpr float kDelay = 2;
    static constexpr size_t kMaxName = 10;
    // The signed-in player's name as the service gives it (a setting of the local service).
    static inline std::function<std::string()> ServiceUserName;

    void Start() override;
    static void ProcessAuthentication(bool success);
    // What of a service name may become the pilot's name.
    static std::string CleanName(const std::string& name);

private:
    engine::Routine SignIn();
};

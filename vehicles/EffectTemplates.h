// The effect templates the vehicles leave behind: the explosion of a crash ("Explosions/...")
// with its flash, fire and smoke and the debris it throws.
#pragma once

class EffectTemplates {
public:
    EffectTemplates() = delete;

    static constexpr const char* kExplosion = "Explosions/BasicExplosion";
    static constexpr const char* kDebris = "Explosions/Debris";
    static constexpr float kSmokeTime = 6;      // s the explosion's smoke rises
    static constexpr float kFadeTime = 6;       // s its last particles then live
    static constexpr float kDebrisLifetime = 3;  // s before a piece of debris is removed

    // Registers the templates; safe to call again.
    static void Register();
};

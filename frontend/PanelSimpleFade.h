// Fades of a panel on real time (out, or in with `inverse`), and of a widget's colour on game
// time, with a message at the end of the panel fade.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"

class PanelSimpleFade : public engine::Behaviour {
public:
    float timeToFade = 1;
    bool inverse = false;
    bool autoStart = true;
    bool started = false;
    engine::Ref<engine::SceneObject> AtEndTargetObject;
    std::string AtEndTargetMessage;
    double startTime = 0;

    void Awake() override;
    void OnEnable() override;
    void StartFade();
    void Update() override;
};

class UIWidgetSimpleFadeIn : public engine::Behaviour {
public:
    double start = 0;  // game time of the start; 0 idle
    engine::Color from{1, 1, 1, 0}, to{1, 1, 1, 1};
    float TimeToFade = 0.75f;

    void OnEnable() override;
    void Update() override;
};

// The base of every on-screen control of a flight: it sizes and places itself on the 768-unit
// virtual screen, dims at rest and brightens when touched, pulses a part of itself when a mission
// step highlights it, and can be disabled.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

enum class Side {
    BottomLeft = 0, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center, BetweenOrizontal, BetweenVertical
};
enum class ShowState { Dynamics = 0, Evidence = 1, Solid = 2, Sustain = 3 };

class SingleControlManager : public engine::Behaviour {
public:
    static inline float Wgt_CAMERA_HEIGHT = 768;

    std::string fingerUpSpriteName = "finger_up";
    std::string fingerdownSpriteName = "finger";
    bool manageSizeAndPos = true;
    bool managePos = true;  // the bound widget's origin, not the control's, lands on the anchor
    Side side = Side::BottomLeft;
    engine::Ref<SingleControlManager> relativeTo;
    engine::Vec2 phonePosition{0}, tabletPosition{0};
    float phoneHeight = 0.3f, tabletHeight = 0.5f;  // fractions of the virtual screen height
    engine::Ref<SingleControlManager> ProportionalHeight;
    bool Inizialized = false;
    bool ForceShow = false;
    ShowState showState = ShowState::Dynamics;
    float alphaOffAmount = 0.3f;
    float timeForAlphaIn = 0.1f, timeForAlphaOut = 0.4f;
    float sustainTime = 0.5f;
    double sustainEndTime = 0;
    double timeOfLastEvidenceStart = 0;
    float timeDurationOfEvidence = 2;
    bool evidenceNeverEnd = true;
    float timeForPulseOnEvidence = 0.25f;
    float currentAlphaTarget = 0, currentAlpha = 0;
    bool isPanel = false;
    bool isCurrentlyPressed = false;
    std::string evidenceVerb;
    engine::Ref<engine::Sprite> evidenceSpriteTarget;
    bool isClickEvidence = false;
    bool startDisabled = false;

    // The toolkit's press notification of the control's touch area.
    virtual void OnPress(bool isPressed);
    void Update() override;
    void OnPress_(bool isPressed) { OnPress(isPressed); }
    virtual void showEvidenceVerb(const std::string& verb);
    virtual void setEvidence(float evidence, const std::string& verb);
    virtual void hideEvidenceVerb(const std::string& verb);
    // The widget layout and scale are computed from: child "Background", else the first found.
    virtual engine::Widget* getBoundWidget() const;
    virtual void setAlpha(float alpha) {}
    virtual void setIsControlEnabled(bool enabled);
    virtual engine::Vec2 getTargetSize() const;
    virtual void SetupPositionAndScale();
    void Awake() override;
    // Lays out again with the values its maker set after creating it.
    void Start() override;
    void OnEnable() override;

    void Evidence(const std::string& verb);
    void StopEvidence();
    bool ControlsDisabled() const { return _controlsDisabled; }
    void SetControlsDisabled(bool value);

    float getScaleRatio() const;
    engine::Vec2 getTargetPos() const;
    engine::Vec2 getSizeForLocalcoordinate() const { return getTargetSize() * getScaleRatio(); }
    float getVisibilityRatio() const { return (currentAlpha - alphaOffAmount) / (1 - alphaOffAmount); }
    void setSpriteForClickSimulation(engine::Sprite& sprite, bool isUp) const;
    void SetupShowState();

    // The usable width of the virtual screen, in units (768 x safe width / safe height).
    static float VirtualWidth();
    // Desktops size their controls as tablets: a mouse wants the larger targets.
    static bool TabletLayout();

protected:
    // The per-frame step of the show state and the highlight, for kinds that override Update.
    void ShowStateStep();
    // Looks the kind's widgets up; the base set-up runs after it.
    virtual void RevealWidgets() {}
    // The control's own widget (its container), or null.
    engine::Widget* ownWidget() const;
    // The widget of a named child (searched through the hierarchy), or null.
    engine::Widget* Child(const std::string& name) const;
    static void Tint(engine::Widget* w, engine::Color c);
    static void Show(engine::Widget* w, bool on);
    static engine::Color Pulse(float e) { return engine::Color(1, e, e, 1); }
    bool Paused() const;
    double Now() const;

private:
    void Fade(float dt);
    void Setup();
    // Lays out again when the virtual screen's width changes (a resized window).
    void FollowScreenWidth();
    float laidOutWidth_ = 0;
    bool _controlsDisabled = false;
    bool ownHit_ = false, ownHitKnown_ = false;
};

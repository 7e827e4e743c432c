// Layout, show state, highlight and enabling of an on-screen control.
#include "cockpit/SingleControlManager.h"

#include <cmath>

#include "core/Master.h"
#include "core/SafeAreaConf.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

using engine::Vec2;
using engine::Widget;

namespace {
// Lays out an on-screen control, fades it and pulses hints on it. Awake runs Setup, which computes
// position and scale and picks the first show state, and Start lays the control out again. Update
// then goes through ShowStateStep, which follows width changes and, unless paused, advances
// showState and moves currentAlpha towards currentAlphaTarget. OnPress, Evidence and StopEvidence
// change showState between steps, and the next step carries on from the state they left.
constexpr float kHalfHeight = 384;

// The anchor of a side on a rectangle centred at c of size s.
Vec2 AnchorOn(Side side, Vec2 c, Vec2 s) {
    const float l = c.x - s.x / 2, r = c.x + s.x / 2, b = c.y - s.y / 2, t = c.y + s.y / 2;
    switch (side) {
        case Side::BottomLeft: return {l, b};
        case Side::Left: return {l, c.y};
        case Side::TopLeft: return {l, t};
        case Side::Top: return {c.x, t};
        case Side::TopRight: return {r, t};
        case Side::Right: return {r, c.y};
        case Side::BottomRight: return {r, b};
        case Side::Bottom: return {c.x, b};
        case Side::Center: return c;
        default: return {0, 0};
    }
}
}  // namespace

float SingleControlManager::VirtualWidth() {
    const Vec2 safe = SafeAreaConf::GetSafeSize();
    // The virtual height is fixed and the width follows the safe area's shape: 16:9 gives 16/9 of
    // the height. A safe area without height counts as square.
    return safe.y > 0 ? Wgt_CAMERA_HEIGHT * safe.x / safe.y : Wgt_CAMERA_HEIGHT;
}

bool SingleControlManager::TabletLayout() { return Master::IsTablet() || !Master::IsMobile(); }

bool SingleControlManager::Paused() const { return Master::Paused(); }
double SingleControlManager::Now() const { return engine::Time::time(); }

Widget* SingleControlManager::ownWidget() const { return sceneObject().GetComponent<Widget>(); }

Widget* SingleControlManager::Child(const std::string& name) const {
    engine::SceneObject* o = sceneObject().FindInDescendants(name);
    return o ? o->GetComponent<Widget>() : nullptr;
}

void SingleControlManager::Tint(Widget* w, engine::Color c) {
    if (w) w->color = c;
}

void SingleControlManager::Show(Widget* w, bool on) {
    if (w) w->sceneObject().SetActive(on);
}

Widget* SingleControlManager::getBoundWidget() const {
    // The Background child's widget sets the control's bounds; without one, the first widget found
    // from this object does.
    if (Widget* bg = sceneObject().FindChild("Background") ? sceneObject().FindChild("Background")->GetComponent<Widget>() : nullptr)
        return bg;
    return sceneObject().GetComponentInChildren<Widget>(true);
}

Vec2 SingleControlManager::getTargetSize() const {
    Widget* w = getBoundWidget();
    const Vec2 local = w ? w->size : Vec2(0);
    // This comes before the manageSizeAndPos test, so a control tied to another one takes that
    // one's ratio even when its own size is not managed.
    if (SingleControlManager* p = ProportionalHeight.get(); p && p != this) return local * p->getScaleRatio();
    const float h = (TabletLayout() ? tabletHeight : phoneHeight) * Wgt_CAMERA_HEIGHT;
    if (!manageSizeAndPos || local.y <= 0) return local;
    // The width keeps the widget's proportions: 200 × 100 with h = 150 becomes 300 × 150.
    return {local.x * h / local.y, h};
}

float SingleControlManager::getScaleRatio() const {
    const SingleControlManager* c = this;
    // Walks to the end of the ProportionalHeight chain; a control that refers to itself also ends
    // it.
    for (int hops = 0; c->ProportionalHeight && c->ProportionalHeight.get() != c && hops < 32; ++hops)
        c = c->ProportionalHeight.get();
    Widget* w = c->getBoundWidget();
    if (!w || c->isPanel || w->size.y <= 0) return 1;
    // The control at the end of a chain sizes itself, and its ratio serves the whole chain: a
    // target height of 150 over a widget height of 100 gives 1.5.
    return c->getTargetSize().y / w->size.y;
}

Vec2 SingleControlManager::getTargetPos() const {
    Vec2 anchor(0);
    if (side == Side::BetweenOrizontal || side == Side::BetweenVertical) {
        // Refused once when the layout loads (SetupPositionAndScale); the anchor is the centre.
    } else if (SingleControlManager* ref = relativeTo.get(); ref && ref != this) {
        // The reference works out its own position the same way, so a chain of relativeTo links
        // must not lead back to this control.
        const Vec2 s = ref->getTargetSize(), p = ref->getTargetPos();
        Widget* bw = ref->getBoundWidget();
        const Vec2 pivot = bw ? bw->pivot : Vec2(0.5f);
        // The centre of the reference rectangle from the pivot its position stands for.
        const Vec2 centre(p.x + (0.5f - pivot.x) * s.x, p.y + (0.5f - pivot.y) * s.y);
        // For example, a reference at x = 100 with pivot 0 and width 80 has its centre at 140, and
        // Side::Right anchors at 180.
        anchor = AnchorOn(side, centre, s);
    } else {
        // The origin is the middle of the screen, so the edges lie half the virtual width and
        // height away from it.
        anchor = AnchorOn(side, Vec2(0), Vec2(VirtualWidth(), 2 * kHalfHeight));
    }
    // The offset is scaled along with the control, so the gap to the anchor keeps its proportion
    // to the control's size.
    return anchor + getScaleRatio() * (TabletLayout() ? tabletPosition : phonePosition);
}

void SingleControlManager::SetupPositionAndScale() {
    if (!manageSizeAndPos) return;
    if (side == Side::BetweenOrizontal || side == Side::BetweenVertical)
        engine::Log::Error(sceneObject().name() + ": Between need RelativeFrom");
    Widget* own = ownWidget();
    if (!own) return;
    const float r = getScaleRatio();
    own->scale = Vec2(r);
    const Vec2 p = getTargetPos();
    Widget* bound = getBoundWidget();
    // When the bounds belong to a child, the root is shifted so that the child lands on p: with p
    // = 100, r = 2 and the child at 10, the root goes to 80, and 80 + 2 × 10 = 100.
    own->position = managePos && bound && bound != own ? p - r * bound->position : p;
}

void SingleControlManager::SetupShowState() {
    if (ForceShow) {
        showState = ShowState::Solid;
        currentAlpha = currentAlphaTarget = 1;
    } else {
        showState = ShowState::Dynamics;
        currentAlpha = currentAlphaTarget = alphaOffAmount;
    }
    setAlpha(currentAlpha);
    _controlsDisabled = startDisabled;
    setIsControlEnabled(!startDisabled);
}

void SingleControlManager::Setup() {
    RevealWidgets();
    SetupPositionAndScale();
    // Remembered so that FollowScreenWidth lays the control out again only when the width changes.
    laidOutWidth_ = VirtualWidth();
    SetupShowState();
    Inizialized = true;
}

void SingleControlManager::Awake() {
    AnswerMessage("OnPress", [this](const engine::MessageArg& a) {
        if (engine::UiEvent* e = engine::UiEvent::From(a)) {
            OnPress(e->state);
            e->forward = true;  // the slider or button beside it takes the press too
        }
    });
    AnswerMessage("OnPress_", [this](const engine::MessageArg& a) {
        if (const bool* b = std::any_cast<bool>(&a)) OnPress(*b);
    });
    Setup();
}

void SingleControlManager::Start() {
    // Layouts are built in code: side, offsets and heights are set after Awake has run.
    SetupPositionAndScale();
    laidOutWidth_ = VirtualWidth();
}

void SingleControlManager::FollowScreenWidth() {
    const float w = VirtualWidth();
    if (w == laidOutWidth_) return;
    laidOutWidth_ = w;
    SetupPositionAndScale();
}

void SingleControlManager::OnEnable() {
    if (!Inizialized) Setup();
}

void SingleControlManager::SetControlsDisabled(bool value) {
    _controlsDisabled = value;
    setIsControlEnabled(!value);
}

void SingleControlManager::setIsControlEnabled(bool enabled) {
    Widget* own = ownWidget();
    if (!own) return;
    if (!ownHitKnown_) {
        ownHit_ = own->hitArea;  // the layout's touch area, whatever later disabling does
        ownHitKnown_ = true;
    }
    // Enabling restores the remembered value, so a control whose layout gave it no touch area does
    // not gain one here.
    own->hitArea = enabled && ownHit_;
}

void SingleControlManager::OnPress(bool isPressed) {
    isCurrentlyPressed = isPressed;
    // In Solid and Evidence a press is only recorded; StopEvidence reads it later to choose the
    // alpha to fade to.
    if (showState != ShowState::Dynamics && showState != ShowState::Sustain) return;
    if (isPressed) {
        showState = ShowState::Dynamics;
        currentAlphaTarget = 1;
    } else {
        // The target alpha is left alone here, so the control stays visible until ShowStateStep
        // finds sustainEndTime has passed.
        showState = ShowState::Sustain;
        sustainEndTime = Now() + sustainTime;
    }
}

void SingleControlManager::Update() { ShowStateStep(); }

void SingleControlManager::ShowStateStep() {
    FollowScreenWidth();
    // The pause check comes after the layout step, so a change of screen width is followed even
    // while paused.
    if (Paused()) return;
    const double now = Now();
    if (showState == ShowState::Evidence) {
        const float P = timeForPulseOnEvidence;
        // Rises from 0 towards 1 over each period and then drops back to 0: with P = 2 s it is 0
        // at the start, about 0.71 after 1 s and 0 again at 2 s.
        const float e = std::fabs(std::sin(static_cast<float>(std::fmod(now - timeOfLastEvidenceStart, P)) / P * engine::kPi / 2));
        setEvidence(e, evidenceVerb);
        if (!evidenceNeverEnd && now - timeOfLastEvidenceStart > timeDurationOfEvidence) StopEvidence();
        return;
    }
    if (ForceShow) {
        if (showState == ShowState::Solid) return;
        // With ForceShow set, Dynamics jumps to full alpha without a fade and becomes Solid, where
        // later steps have nothing to do.
        if (showState == ShowState::Dynamics) {
            currentAlpha = currentAlphaTarget = 1;
            setAlpha(1);
            showState = ShowState::Solid;
            return;
        }
        if (showState == ShowState::Sustain && now > sustainEndTime) {
            showState = ShowState::Dynamics;
            currentAlphaTarget = alphaOffAmount;
        }
    } else if (showState == ShowState::Solid) {
        // Solid without ForceShow means the flag has been cleared since, so the control starts
        // fading to its off alpha.
        showState = ShowState::Dynamics;
        currentAlphaTarget = alphaOffAmount;
    } else if (showState == ShowState::Sustain && now > sustainEndTime) {
        showState = ShowState::Dynamics;
        currentAlphaTarget = alphaOffAmount;
    }
    Fade(engine::Time::deltaTime());
}

void SingleControlManager::Fade(float dt) {
    if (currentAlpha == currentAlphaTarget) return;
    const float T = currentAlphaTarget > currentAlpha ? timeForAlphaIn : timeForAlphaOut;
    // Each step covers a share of the remaining gap, so the fade slows as it nears the target:
    // from 0 to 1 with dt / T = 0.1 it gives 0.1, then 0.19. A time of 0 jumps straight there.
    currentAlpha = engine::Lerp(currentAlpha, currentAlphaTarget, T > 0 ? dt / T : 1);
    // The shrinking steps would approach the target without quite landing on it, so the last
    // hundredth is snapped; equality then stops the fade.
    if (std::fabs(currentAlpha - currentAlphaTarget) < 0.01f) currentAlpha = currentAlphaTarget;
    setAlpha(currentAlpha);
}

void SingleControlManager::Evidence(const std::string& verb) {
    if (showState == ShowState::Evidence) {
        // Asking again for the running verb must not restart its pulse or its duration.
        if (evidenceVerb == verb) return;
        // The old verb's sprite is hidden before showEvidenceVerb replaces evidenceSpriteTarget,
        // the only reference hideEvidenceVerb uses.
        StopEvidence();
    }
    evidenceVerb = verb;
    showState = ShowState::Evidence;
    timeOfLastEvidenceStart = Now();
    showEvidenceVerb(verb);
    setEvidence(0, verb);
}

void SingleControlManager::StopEvidence() {
    if (showState != ShowState::Evidence) return;
    hideEvidenceVerb(evidenceVerb);
    if (ForceShow) {
        currentAlpha = currentAlphaTarget = 1;
        setAlpha(1);
        showState = ShowState::Solid;
    } else {
        showState = ShowState::Dynamics;
        // Just under 1, so that Fade sees a difference even when the control is pressed and the
        // target is 1; at equal values it would return without calling setAlpha.
        currentAlpha = 0.99f;
        currentAlphaTarget = isCurrentlyPressed ? 1 : alphaOffAmount;
    }
}

void SingleControlManager::showEvidenceVerb(const std::string& verb) {
    engine::SceneObject* child = sceneObject().FindInDescendants(verb);
    engine::Sprite* sprite = child ? child->GetComponent<engine::Sprite>() : nullptr;
    evidenceSpriteTarget.Reset(sprite);
    // Searching backwards from position 0 can match only there, so this tests whether the verb
    // begins with "click".
    isClickEvidence = verb.rfind("click", 0) == 0;
    if (!sprite) {
        // The Evidence state goes on without a sprite: setEvidence does nothing on a null target,
        // and the state ends by its usual rules.
        engine::Log::Error(sceneObject().name() + " ha un problema con l'evidenza '" + verb +
                           "', non è stato trovato l'oggetto corrispondente al verbo");
        return;
    }
    sprite->sceneObject().SetActive(true);
}

void SingleControlManager::setEvidence(float e, const std::string& /*verb*/) {
    engine::Sprite* s = evidenceSpriteTarget.get();
    if (!s) return;
    if (isClickEvidence) {
        // One pulse plays a click: hidden up to 0.3, finger up until 0.6, then finger down until
        // the pulse starts over.
        s->sceneObject().SetActive(e > 0.3f);
        setSpriteForClickSimulation(*s, e < 0.6f);
    } else {
        s->alpha = e;
    }
}

void SingleControlManager::hideEvidenceVerb(const std::string& /*verb*/) {
    if (engine::Sprite* s = evidenceSpriteTarget.get()) s->sceneObject().SetActive(false);
}

void SingleControlManager::setSpriteForClickSimulation(engine::Sprite& sprite, bool isUp) const {
    const float size = isUp ? 192.0f : 128.0f;
    sprite.SetSprite(isUp ? fingerUpSpriteName : fingerdownSpriteName);
    // This runs on every step of a click hint, so the size is written only when the finger
    // changes.
    if (sprite.size.x != size) sprite.size = Vec2(size);
}

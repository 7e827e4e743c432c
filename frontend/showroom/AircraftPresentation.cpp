// The vehicle showroom's loading, set choice, camera modes, fades, menu and features.
#include "frontend/showroom/AircraftPresentation.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiSystem.h"
#include "frontend/UILabelWriter.h"
#include "frontend/showroom/AircraftPresentationEvent.h"
#include "frontend/showroom/AircraftPresentationPanel.h"
#include "frontend/showroom/AircraftPresentationSet.h"
#include "frontend/showroom/AircraftPresentationTarget.h"
#include "frontend/showroom/RotateHangar.h"

using namespace engine;

namespace {

// Runs the showroom: it loads a model and buttons for each vehicle when enabled and removes them
// when disabled. In each frame the camera follows one of three modes: the user's orbit, the view
// of an opened feature, or a timed flight along one of the vehicle's sets. Changing the vehicle or
// closing a feature only sets the closing flag; FadeAndMenu then darkens the screen, and NewSet
// swaps the model once it is black. The menu columns slide in and out by values from 0 to 1.
constexpr float kMinElevation = 5, kMaxElevation = 85;  // degrees
constexpr float kMinFov = 30, kMaxFov = 80;
constexpr float kPitchStepLimit = 25;      // degrees per orbit step
constexpr float kMarkPickRadius = 28;      // window pixels around a feature mark
constexpr float kTapSlop = 0.02f;          // of the screen a tap may move

// The format must contain "{0}"; without it, replace gets an invalid position and throws. Only the
// first placeholder is filled.
std::string Titled(const std::string& name) {
    std::string s = AircraftPresentation::aircraftFormat;
    s.replace(s.find("{0}"), 3, name);
    return s;
}

// A new button like the template `ref` (face, colours, caption size) beside it, captioned `text`.
Button& CopyButton(SceneObject& ref, const std::string& name, const std::string& text, Vec2 position,
                   std::function<void()> onClick) {
    // The template must have a parent, since the copy becomes its sibling.
    SceneObject& o = ref.parent()->CreateChild(name);
    auto& face = o.AddComponent<Sprite>();
    if (const Sprite* f = ref.GetComponent<Sprite>()) {
        face.SetAtlas(f->atlas());
        face.SetSprite(f->spriteName());
        face.SetType(f->type());
        face.SetAnchors(f->anchorMin, f->anchorMax);
        face.pivot = f->pivot;
        face.size = f->size;
        face.depth = f->depth;
    }
    face.position = position;
    face.hitArea = true;
    // A template without a label gives a button without a caption, and `text` goes unused.
    if (const Label* c = ref.GetComponentInChildren<Label>(true)) {
        auto& caption = o.CreateChild("Caption").AddComponent<Label>();
        caption.Stretch({8, 2}, {8, 2});
        caption.SetFontSize(c->fontSize());
        caption.SetAlignment(TextAlign::Center);
        caption.SetVerticalAlignment(TextVerticalAlign::Middle);
        caption.SetWrap(false);
        caption.depth = 1;
        caption.SetText(text);
    }
    auto& b = o.AddComponent<Button>();
    if (const Button* rb = ref.GetComponent<Button>()) {
        b.normal = rb->normal;
        b.hover = rb->hover;
        b.pressed = rb->pressed;
        b.clickSound = rb->clickSound;
    }
    b.onClick.Subscribe(std::move(onClick));
    return b;
}

}  // namespace

AircraftPresentation::AircraftPresentation() {
    AnswerMessage("CustomRotation", [this](const MessageArg& arg) {
        // The pointer form of any_cast gives null for another type, so a message with the wrong
        // argument is ignored instead of throwing.
        if (const Vec3* d = std::any_cast<Vec3>(&arg)) CustomRotation(*d);
    });
}

// --- the fader, the fade-out and the menu columns ----------------------------------------------

float AircraftPresentation::faderAlpha() const {
    const Sprite* f = fader.get();
    return f ? f->color.a : 0;
}

void AircraftPresentation::SetFaderAlpha(float a) {
    if (Sprite* f = fader.get()) f->color.a = Clamp01(a);
}

// Starts or ends the fade to black. The start is stamped in real time, so the fade goes on while
// game time stands still, and setting the flag again restarts its clock.
void AircraftPresentation::SetClosingTarget(bool on) {
    closingTarget_ = on;
    closingTargetTime = Time::realtimeSinceStartup();
}

// 0 is the column's position at position1 and 1 that at position2; values outside are clamped, so
// callers may overshoot with a frame's step.
void AircraftPresentation::SetRightPos(float v) {
    v = Clamp01(v);
    if (v == currentRight) return;
    currentRight = v;
    PlaceColumns();
}

void AircraftPresentation::SetLeftPos(float v) {
    v = Clamp01(v);
    if (v == currentLeft) return;
    currentLeft = v;
    PlaceColumns();
}

void AircraftPresentation::PlaceColumns() {
    const float p1 = static_cast<float>(position1), p2 = static_cast<float>(position2);
    if (Widget* w = RightAnchor.get()) w->position = Vec2(p1 + (p2 - p1) * currentRight, 0);
    if (Widget* w = LeftAnchor.get()) w->position = Vec2(-p1 + (-p2 + p1) * currentLeft, 0);
}

// --- loading and leaving -------------------------------------------------------------------------

void AircraftPresentation::OnEnable() { Load(); }
void AircraftPresentation::OnDisable() { Unload(); }

// Makes the models and buttons, then starts with the chosen vehicle under a black screen. It
// appends to each vehicle's lists, so Unload must have emptied them before it runs again.
void AircraftPresentation::Load() {
    if (RotateHangar* r = rotateHangar.get()) r->Reset();
    SceneObject* aircraftRef = AircraftButtonReference.get();
    SceneObject* featureRef = FeatureButtonReference.get();
    if (aircraftRef) aircraftRef->SetActive(true);
    if (featureRef) featureRef->SetActive(true);
    Runtime& rt = Runtime::Current();
    Ref<AircraftPresentation> self(this);
    for (size_t i = 0; i < aircrafts.size(); ++i) {
        PresentationElement& e = aircrafts[i];
        SceneObject* canvas = Canvas_3D.get();
        SceneObject* model = canvas ? rt.Instantiate("Menu/Hangar/" + e.HangarModel, &canvas->transform()) : nullptr;
        if (model) {
            model->transform().SetLocalPosition(Vec3(0));
            model->transform().SetLocalRotation(kIdentity);
            e.AircraftRoot.Reset(model);
            for (auto* s : model->GetComponentsInChildren<AircraftPresentationSet>(true)) e.sets.emplace_back(s);
            for (auto* t : model->GetComponentsInChildren<AircraftPresentationTarget>(true)) e.targets.emplace_back(t);
        } else {
            // The vehicle keeps its entry and its button even without a model, because buttons,
            // sets and current vehicle are all matched by index.
            Log::Error("showroom: no hangar model for " + e.HangarModel);
        }
        for (size_t j = 0; featureRef && j < e.targets.size(); ++j) {
            Ref<AircraftPresentationTarget> target = e.targets[j];
            const Vec2 at(featureRef->GetComponent<Widget>() ? featureRef->GetComponent<Widget>()->position.x : 0,
                          -70.0f * static_cast<float>(j + 1));
            // The handler holds references and does nothing once the showroom or the feature is
            // gone. Buttons stand 70 units apart: the first at -70, the second at -140.
            Button& b = CopyButton(*featureRef, "Feature " + target->name, target->name, at, [self, target] {
                AircraftPresentation* p = self.get();
                AircraftPresentationTarget* t = target.get();
                if (!p || !t) return;
                p->customMoving = false;
                p->TargetClicked(*t);
            });
            // Hidden for now; ShowElement turns on the buttons of the vehicle on show.
            b.sceneObject().SetActive(false);
            e.targetButtons.emplace_back(&b.sceneObject());
        }
        if (model) {
            // The sets were collected above and stay usable through their references while their
            // object is off.
            if (SceneObject* setsObject = model->FindChild("Sets")) setsObject->SetActive(false);
            model->SetActive(false);
        }
        if (aircraftRef) {
            const Widget* w = aircraftRef->GetComponent<Widget>();
            // The buttons run downwards from -46: the next ones are at -156 and -266.
            const Vec2 at(w ? w->position.x : 0, -110.0f * static_cast<float>(i) - 46);
            const int index = static_cast<int>(i);
            Button& b = CopyButton(*aircraftRef, "Vehicle " + e.HangarModel, e.name, at, [self, index] {
                if (AircraftPresentation* p = self.get()) p->ChangeAircraft(index);
            });
            e.aircraftButton.Reset(b.sceneObject().GetComponent<Sprite>());
        }
        e.SetSelected(false);
    }
    if (aircraftRef) aircraftRef->SetActive(false);
    if (featureRef) featureRef->SetActive(false);
    // The clamp and the indexing below need at least one vehicle.
    if (aircrafts.empty()) return;
    // A start index out of range is pulled in: 7 with three vehicles becomes 2.
    const int first = std::clamp(StartAircraft, 0, static_cast<int>(aircrafts.size()) - 1);
    currentAircraft = nextAircraft = first;
    // Set 0 counts as already shown, so the first pick is another set when there is more than one.
    currentSet = 0;
    prevSet = -1;
    sets = aircrafts[first].sets;
    aircrafts[first].SetSelected(true);
    ShowElement(first, true);
    // The flight fades in from black at its start, so the first frame must be black as well.
    SetFaderAlpha(1);
    PlaceColumns();
    if (UILabelWriter* w = title.get()) w->setText(Titled(aircrafts[first].name), false);
    ShowMenu();
    NewSet();
    customMoving = false;
    nextHide = Time::time() + kMenuShowTime;
}

// Destroys what Load made and clears the lists, so that enabling the page again does not add to
// stale entries. Unused audio is released last, after the models and references have been given
// up.
void AircraftPresentation::Unload() {
    if (AircraftPresentationPanel* p = panel.get()) p->sceneObject().SetActive(false);
    Runtime& rt = Runtime::Current();
    for (PresentationElement& e : aircrafts) {
        for (auto& b : e.targetButtons) rt.Destroy(b.get());
        if (Sprite* s = e.aircraftButton.get()) rt.Destroy(&s->sceneObject());
        rt.Destroy(e.AircraftRoot.get());
        e.targetButtons.clear();
        e.sets.clear();
        e.targets.clear();
        e.aircraftButton.Reset();
        e.AircraftRoot.Reset();
    }
    sets.clear();
    currentTarget.Reset();
    AudioClip::ReleaseUnused();
}

// Shows or hides a vehicle's model together with its feature buttons; an index out of range is
// ignored.
void AircraftPresentation::ShowElement(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(aircrafts.size())) return;
    PresentationElement& e = aircrafts[index];
    if (SceneObject* m = e.AircraftRoot.get()) m->SetActive(on);
    for (auto& b : e.targetButtons)
        if (SceneObject* o = b.get()) o->SetActive(on);
}

// --- set choice ------------------------------------------------------------------------------------

int AircraftPresentation::PickSet(int count, int current, int previous, Random& random) {
    if (count <= 0) return -1;
    std::vector<int> allowed;
    for (int pass = 0; pass < 3 && allowed.empty(); ++pass)
        for (int i = 0; i < count; ++i)
            if ((pass >= 1 || i != previous) && (pass >= 2 || i != current)) allowed.push_back(i);
    return allowed[random.Range(0, static_cast<int>(allowed.size()))];
}

// Begins the next flight and is the one place where a waiting vehicle change takes effect. After
// loading, it is called when a flight has ended or the closing fade is full, so the swap of models
// is hidden by the black screen.
void AircraftPresentation::NewSet() {
    if (nextAircraft != currentAircraft && nextAircraft >= 0 && nextAircraft < static_cast<int>(aircrafts.size())) {
        ShowElement(currentAircraft, false);
        currentAircraft = nextAircraft;
        sets = aircrafts[currentAircraft].sets;
        ShowElement(currentAircraft, true);
        // The old indices refer to the previous vehicle's sets and mean nothing for the new list.
        currentSet = 0;
        prevSet = -1;
    }
    SetClosingTarget(false);
    const int picked = PickSet(static_cast<int>(sets.size()), currentSet, prevSet, Random::Global());
    if (picked >= 0) {
        prevSet = currentSet;
        currentSet = picked;
    }
    currentStep = 0;
    const AircraftPresentationSet* s = picked >= 0 ? sets[picked].get() : nullptr;
    // A vehicle without sets, or a set without a duration, uses the default, so the fade cycle
    // keeps running.
    stepDuration = s && s->duration > 0 ? s->duration : DefaultDuration;
    customMoving = false;
}

// --- each frame -----------------------------------------------------------------------------------

float AircraftPresentation::Elevation(const Vec3& p) {
    const float flat = std::sqrt(p.x * p.x + p.z * p.z);
    if (flat < 1e-6f && std::fabs(p.y) < 1e-6f) return 0;
    return Clamp(std::atan2(p.y, flat) * kRad2Deg, 0.0f, 90.0f);
}

// Orbiting goes before an open feature, and a feature before the flight. The camera moves first,
// so that the UI camera and the picking of marks work with this frame's view.
void AircraftPresentation::Update() {
    const float dt = Time::deltaTime();
    if (customMoving)
        OrbitStep(dt);
    else if (currentTarget.get())
        FeatureView(dt);
    else
        CameraMove(dt);
    FollowFieldOfView();
    FadeAndMenu(dt);
    PickMarkUnderClick();
}

void AircraftPresentation::OrbitStep(float dt) {
    Camera* cam = targetCamera.get();
    if (!cam || aircrafts.empty()) return;
    Transform& t = cam->sceneObject().transform();
    const PresentationElement& e = aircrafts[currentAircraft];
    const float elevation = Elevation(t.position());
    // The distance blends with the height of the camera: with 10 at the ground and 16 overhead, 45
    // degrees gives 13.
    const float radius = e.rotateMinDistance + (e.rotateMinDistanceY - e.rotateMinDistance) * elevation / 90;
    const Vec3 c = center.get() ? center->transform().position() : Vec3(0);
    const Vec3 want = c + Normalize(t.position() - c) * radius;
    // The limit of 1 keeps a long frame from overshooting: at dt = 0.3 the factor would be 1.2.
    t.SetPosition(Lerp(t.position(), want, std::min(1.0f, 4 * dt)));
    const Vec3 look = c - t.position();
    // Without the check, a camera at the centre would have no direction to look in.
    if (SqrMagnitude(look) > 1e-6f) t.SetRotation(Slerp(t.rotation(), LookRotation(look), 2 * dt));
}

// Eases the camera to the feature's viewing place and turns it towards the feature itself.
void AircraftPresentation::FeatureView(float dt) {
    Camera* cam = targetCamera.get();
    AircraftPresentationTarget* target = currentTarget.get();
    if (!cam || !target) return;
    Transform& t = cam->sceneObject().transform();
    const float time = static_cast<float>(Time::time());
    // A slow sway of at most 0.15 on each axis keeps the picture from standing still.
    const Vec3 wobble = Vec3(std::cos(time), std::sin(time + 4), std::cos(time + 8)) * 0.15f;
    t.SetPosition(Lerp(t.position(), target->targetPos + wobble, std::min(1.0f, 2 * dt)));
    const Vec3 look = target->sceneObject().transform().position() - t.position();
    if (SqrMagnitude(look) > 1e-6f) t.SetRotation(Slerp(t.rotation(), LookRotation(look), 2 * dt));
    cam->fieldOfView = Lerp(cam->fieldOfView, 60, dt);
    // Clears what is left of a flight's fade, a third of a second from full black, but leaves a
    // closing fade alone.
    if (!closingTarget_ && faderAlpha() > 0) SetFaderAlpha(faderAlpha() - 3 * dt);
}

void AircraftPresentation::CameraMove(float dt) {
    currentStep += dt;
    // A duration of zero counts as finished, which avoids dividing by it.
    const float p = stepDuration > 0 ? std::min(1.0f, currentStep / stepDuration) : 1.0f;
    // The first and last tenth of the flight are faded: p = 0.05 and p = 0.95 both give 0.5, and
    // the middle is clear. A closing fade controls the fader itself and must not be overwritten
    // here.
    if (!closingTarget_) SetFaderAlpha(p <= 0.1f ? (0.1f - p) / 0.1f : p >= 0.9f ? (p - 0.9f) / 0.1f : 0);
    Camera* cam = targetCamera.get();
    if (cam && currentSet >= 0 && currentSet < static_cast<int>(sets.size()))
        if (const AircraftPresentationSet* s = sets[currentSet].get()) s->Apply(*cam, p, Time::time());
    // At p = 1 the screen is black, so the jump to the next set's path is not seen.
    if (p >= 1) NewSet();
}

void AircraftPresentation::FollowFieldOfView() {
    Camera* cam = targetCamera.get();
    if (Camera* ui = uiCamera.get(); cam && ui) ui->fieldOfView = cam->fieldOfView;
}

// Drives the closing fade, or else slides the columns towards shown or hidden. The columns rest
// while a vehicle change is under way, apart from the right one, which leaves with the fade.
void AircraftPresentation::FadeAndMenu(float dt) {
    if (closingTarget_) {
        // The column goes out as the screen darkens, at most 0.7 of the way in at alpha 0.3; min
        // keeps it from coming back.
        if (nextAircraft != currentAircraft) SetRightPos(std::min(currentRight, 1 - faderAlpha()));
        if (faderAlpha() < 1) {
            const double since = Time::realtimeSinceStartup() - closingTargetTime;
            SetFaderAlpha(std::min(1.0f, kFadeRate * static_cast<float>(since)));
        } else {
            // The feature is closed only at full black, so the return of its mark and the loss of
            // the panel are not seen. NewSet then starts a flight.
            NullTargetView();
            SetClosingTarget(false);
            NewSet();
        }
    } else if (nextAircraft == currentAircraft) {
        const float step = kColumnRate * dt;
        if (!fullScreen) {
            if (currentLeft < 1) SetLeftPos(currentLeft + step);
            if (currentRight < 1) SetRightPos(currentRight + step);
        } else {
            if (currentLeft > 0) SetLeftPos(currentLeft - step);
            if (currentRight > 0) SetRightPos(currentRight - step);
        }
        if (Widget* v = Vignette.get()) v->alpha = currentLeft;
    }
    // The menu hides itself once its time is up; each use of it moves nextHide on.
    if (!fullScreen && Time::time() > nextHide) FullScreen();
}

// A tap on a feature's mark (not on the menu, not the end of a drag) opens that feature.
void AircraftPresentation::PickMarkUnderClick() {
    const Vec2 mouse = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        const auto& fingers = Runtime::Current().System<UiSystem>().fingers();
        auto it = fingers.find(Touch::kMouseFinger);
        // A press that landed on a widget is stored as -1, and the release is then ignored.
        pressAt_ = it != fingers.end() && it->second.pressed.get() ? Vec2(-1) : RotateHangar::Normalised(mouse);
    }
    if (!Input::GetMouseButtonUp(0) || pressAt_.x < 0) return;
    const bool tap = Distance(pressAt_, RotateHangar::Normalised(mouse)) < kTapSlop;
    // Cleared so that a release counts at most once per press.
    pressAt_ = Vec2(-1);
    Camera* cam = targetCamera.get();
    if (!tap || !cam || aircrafts.empty()) return;
    AircraftPresentationTarget* best = nullptr;
    float bestDistance = kMarkPickRadius;
    for (auto& ref : aircrafts[currentAircraft].targets) {
        AircraftPresentationTarget* t = ref.get();
        // The mark of the open feature is inactive and so cannot be picked again.
        if (!t || !t->sceneObject().activeInHierarchy()) continue;
        const Vec3 s = cam->WorldToScreenPoint(t->sceneObject().transform().position());
        const float d = Distance(Vec2(s.x, s.y), mouse);
        // Points behind the camera can also project near the mouse, hence the test of z. The
        // nearest mark within the pick radius wins.
        if (s.z > 0 && d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    if (best) {
        customMoving = false;
        TargetClicked(*best);
    }
}

// --- menu, vehicles and features ------------------------------------------------------------------

void AircraftPresentation::ShowMenu() {
    CloseTarget();
    nextHide = Time::time() + kMenuShowTime;
    fullScreen = false;
    if (SceneObject* b = ShowMenuButton.get()) b->SetActive(false);
    if (SceneObject* b = FullScreenButton.get()) b->SetActive(true);
}

void AircraftPresentation::FullScreen() {
    fullScreen = true;
    if (SceneObject* b = ShowMenuButton.get()) b->SetActive(true);
    if (SceneObject* b = FullScreenButton.get()) b->SetActive(false);
}

void AircraftPresentation::GoHome() {
    if (!homeMenu.empty()) Runtime::Current().LoadScene(homeMenu);
}

void AircraftPresentation::ChangeAircraft(int index) {
    // The test is against the waiting vehicle, not the one on show, so a tap on the shown vehicle
    // can take back a change.
    if (index < 0 || index >= static_cast<int>(aircrafts.size()) || index == nextAircraft) return;
    nextHide = Time::time() + kMenuShowTime;
    // Every other button goes plain: a change taken back must not leave two vehicles chosen.
    for (size_t i = 0; i < aircrafts.size(); ++i) aircrafts[i].SetSelected(static_cast<int>(i) == index);
    if (UILabelWriter* w = title.get()) w->setText(Titled(aircrafts[index].name), true);
    nextAircraft = index;
    // The change was taken back. A fade already running still goes to black, and NewSet then picks
    // a set of the same vehicle.
    if (index == currentAircraft) return;
    if (RotateHangar* r = rotateHangar.get()) r->Reset();
    customMoving = false;
    SetClosingTarget(true);
}

// Opens a feature: fills and places the panel, hides the feature's mark and starts its event. A
// feature still open is closed first, so that its mark returns and its event stops.
void AircraftPresentation::TargetClicked(AircraftPresentationTarget& target) {
    nextHide = Time::time() + kMenuFeatureTime;
    if (currentTarget.get()) NullTargetView();
    customMoving = false;
    if (TextMesh* t = textTitle.get()) t->SetText(target.name);
    if (TextMesh* t = textDescription.get()) t->SetText(Localization::Get(target.DescriptionKey));
    if (AircraftPresentationPanel* p = panel.get()) {
        Transform& pt = p->sceneObject().transform();
        pt.SetPosition(target.sceneObject().transform().position());
        pt.LookAt(target.targetPos);
        // The panel grows with the distance it is read from.
        pt.SetLocalScale(Vec3(target.CameraDistance / 5));
        p->sceneObject().SetActive(true);
    }
    currentTarget.Reset(&target);
    target.sceneObject().SetActive(false);
    // Ends a fade begun for the former feature, which would otherwise close this one at black.
    SetClosingTarget(false);
    if (AircraftPresentationEvent* e = target.eventTarget.get()) e->PlayDelayed();
}

// Closes the feature at once, without a fade. With none open it still hides the panel and releases
// unused audio, so it may be called at any time.
void AircraftPresentation::NullTargetView() {
    if (AircraftPresentationPanel* p = panel.get()) p->sceneObject().SetActive(false);
    AudioClip::ReleaseUnused();
    AircraftPresentationTarget* t = currentTarget.get();
    if (!t) return;
    if (AircraftPresentationEvent* e = t->eventTarget.get()) e->Stop();
    t->sceneObject().SetActive(true);
    currentTarget.Reset();
}

// Does nothing while a fade is running, since setting the flag again would restart its clock.
void AircraftPresentation::CloseTarget() {
    if (currentTarget.get() && !closingTarget_) SetClosingTarget(true);
}

// --- orbiting ---------------------------------------------------------------------------------------

void AircraftPresentation::CustomRotation(const Vec3& delta) {
    Camera* cam = targetCamera.get();
    if (!cam) return;
    Transform& t = cam->sceneObject().transform();
    const float dy = Clamp(delta.y, -kPitchStepLimit, kPitchStepLimit);
    const float e = Elevation(t.position());
    if (dy > 0 && e < kMaxElevation)
        t.RotateAround(Vec3(0), t.right(), std::min(dy, kMaxElevation - e));
    else if (dy < 0 && e > kMinElevation)
        t.RotateAround(Vec3(0), t.right(), e + dy < kMinElevation ? kMinElevation - e : dy);
    // Turning about the vertical axis keeps the height, so the limits above still hold.
    t.RotateAround(Vec3(0, t.position().y, 0), Vec3s::up, -delta.x);
    cam->fieldOfView = Clamp(cam->fieldOfView + delta.z, kMinFov, kMaxFov);
    FollowFieldOfView();
    // The first movement closes an open feature and hands the camera to OrbitStep. During a
    // closing fade the camera still turns, but the mode stays as it is.
    if (!customMoving && !closingTarget_) {
        NullTargetView();
        customMoving = true;
    }
}

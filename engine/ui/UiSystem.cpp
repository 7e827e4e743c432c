// The UI service: overlay producer, pointer routing, double clicks, drags and key navigation.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiKeyNavigation.h"
#include "engine/ui/UiRoot.h"

namespace engine {

namespace {
// Turns mouse, touch, wheel and key input into named messages on scene objects, and feeds the
// laid-out roots to the overlay. The pointer methods hit-test with Pick, which lays out first, and
// pass the object found to Send, which climbs its parents until one takes the message. A Finger
// record carries press and drag state from PointerDown to PointerUp. Key and Navigate start from
// the selection instead of a point. Drawing and picking share the order Layout leaves in sorted_,
// one walking it forwards and the other backwards.
bool AnswersNow(const SceneObject& o, const std::string& name) {
    for (auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled() && b->Answers(name)) return true;
    return false;
}

// Steps have y up, as window pixels do. Any word other than up, down or left comes out as right,
// so callers must pass direction words only.
Vec2 DirectionOf(std::string_view d) {
    if (d == "up") return {0, 1};
    if (d == "down") return {0, -1};
    if (d == "left") return {-1, 0};
    return {1, 0};
}

UiKeyNavigation* Navigable(SceneObject* o) { return o ? o->GetComponent<UiKeyNavigation>() : nullptr; }
bool Usable(SceneObject* o) {
    UiKeyNavigation* n = Navigable(o);
    return n && n->usable();
}
// An object without a widget counts as lying at (0, 0).
Vec2 CentreOf(SceneObject& o) {
    Widget* w = o.GetComponent<Widget>();
    return w ? w->screenRect().center() : Vec2(0);
}
}  // namespace

void UiSystem::AddRoot(UiRoot* root) {
    // The first root supplies the runtime, so the overlay producer is registered once however many
    // roots follow.
    if (!runtime_) {
        runtime_ = &root->sceneObject().scene().runtime();
        producer_ = runtime_->System<Overlay>().AddProducer([this](OverlayList& list) { Draw(list); });
    }
    for (auto& r : roots_)
        if (r == root) return;
    roots_.emplace_back(root);
}

void UiSystem::RemoveRoot(UiRoot* root) {
    // Also sweeps out entries whose root no longer exists.
    std::erase_if(roots_, [root](const Ref<UiRoot>& r) { return !r || r == root; });
}

void UiSystem::FrameStart() {
    if (readInput && !roots_.empty()) ReadInput();
}

void UiSystem::Layout(int screenWidth, int screenHeight) {
    // sorted_ holds plain pointers, so it is rebuilt from the Refs on every layout; inactive and
    // destroyed roots drop out here.
    sorted_.clear();
    for (auto& r : roots_)
        if (UiRoot* root = r.get(); root && root->isActiveAndEnabled() && !root->sceneObject().destroyed())
            sorted_.push_back(root);
    // Stable, so roots of equal rootDepth keep the order they were added in.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const UiRoot* a, const UiRoot* b) { return a->rootDepth < b->rootDepth; });
    for (UiRoot* root : sorted_) root->Layout(screenWidth, screenHeight);
}

void UiSystem::Layout() { Layout(Screen::width, Screen::height); }

void UiSystem::Draw(OverlayList& list) {
    Layout(list.screenWidth, list.screenHeight);
    for (UiRoot* root : sorted_) root->Emit(list);
}

Widget* UiSystem::Pick(Vec2 pixels) {
    Layout();
    // Back to front, because the root drawn last lies on top. The test comes before the decrement,
    // so index 0 is still visited and an empty list ends at once.
    for (size_t i = sorted_.size(); i-- > 0;)
        if (Widget* w = sorted_[i]->Pick(pixels)) return w;
    return nullptr;
}

SceneObject* UiSystem::Send(SceneObject* target, const std::string& name, UiEvent& e) {
    e.system = this;
    const MessageArg arg(&e);
    // Held as a Ref because a handler may destroy the very object the climb stands on.
    for (Ref<SceneObject> cur(target); cur && !cur->destroyed();) {
        SceneObject* o = cur.get();
        if (AnswersNow(*o, name)) {
            // Cleared again for each object, so a handler has to ask for forwarding at every
            // level.
            e.forward = false;
            std::vector<Ref<Behaviour>> receivers;
            for (auto& c : o->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled() && b->Answers(name))
                    receivers.emplace_back(b);
            for (auto& b : receivers)
                if (b) b->HandleMessage(name, arg);  // a handler may destroy what comes after it
            // Without forwarding the climb ends here; with it the parent comes next, provided this
            // object survived its handlers.
            if (!e.forward) return cur.get();
            if (!cur) return nullptr;
        }
        cur.Reset(o->parent());
    }
    return nullptr;
}

void UiSystem::PointerDown(int finger, Vec2 pixels) {
    Finger& f = fingers_[finger];
    // A blank record, so no press or drag left under the same finger id carries over.
    f = Finger{};
    f.position = f.pressPosition = pixels;
    Widget* w = Pick(pixels);
    // The record stays even when nothing was hit: until the release, the mouse then neither hovers
    // nor drags.
    if (!w) return;
    SceneObject* target = &w->sceneObject();
    f.pressed = target;
    // Pressing something that keys cannot use leaves the selection where it was.
    if (Usable(target)) Select(target);
    UiEvent e;
    e.fingerId = finger;
    e.position = pixels;
    e.state = true;
    Send(target, "OnPress", e);
}

void UiSystem::PointerMove(int finger, Vec2 pixels) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        // A mouse without a record has no button down, so its movement is hovering; an unknown
        // touch is ignored.
        if (finger == UiEvent::kMouseFinger) Hover(pixels);
        return;
    }
    Finger& f = it->second;
    UiEvent e;
    e.fingerId = finger;
    e.position = pixels;
    e.delta = pixels - f.position;
    e.totalDelta = pixels - f.pressPosition;
    // Moved on only after delta has been taken from the old position.
    f.position = pixels;
    if (!f.pressed) return;
    // With a threshold of 6, a press at x 100 moved to 103 is still a press. Moved on to 108, the
    // total is 8 and the drag starts; its first OnDrag carries 8 rather than 5, so the early
    // pixels are not lost.
    if (!f.dragging && glm::length(e.totalDelta) >= dragThreshold) {
        f.dragging = true;
        UiEvent start = e;
        start.delta = e.totalDelta;  // the drag starts where the press was
        SceneObject* owner = Send(f.pressed.get(), "OnDragStart", start);
        // If nobody answers the start, later drag messages still climb from the pressed object.
        f.dragOwner = owner ? owner : f.pressed.get();
        e.delta = e.totalDelta;
    }
    if (f.dragging && f.dragOwner) Send(f.dragOwner.get(), "OnDrag", e);
}

void UiSystem::PointerUp(int finger, Vec2 pixels, bool cancelled) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    // The release point may be new, and moving there first lets a quick flick become a drag
    // instead of a click.
    if (it->second.position != pixels) PointerMove(finger, pixels);
    Finger f = it->second;
    // Erased before the release messages go out, so their handlers find this finger already gone
    // from fingers().
    fingers_.erase(it);
    if (!f.pressed) return;
    UiEvent e;
    e.fingerId = finger;
    e.position = pixels;
    e.totalDelta = pixels - f.pressPosition;
    Send(f.pressed.get(), "OnPress", e);  // state false: released
    Send(f.pressed.get(), "OnRelease", e);
    if (f.dragging) {
        if (f.dragOwner) Send(f.dragOwner.get(), "OnDragEnd", e);
        Widget* under = cancelled ? nullptr : Pick(pixels);
        if (under && f.pressed) {
            UiEvent drop = e;
            // The object first pressed, not dragOwner, which may be one of its ancestors.
            drop.dragged = f.pressed.get();
            Send(&under->sceneObject(), "OnDrop", drop);
        }
        return;
    }
    if (cancelled || !f.pressed) return;
    Widget* under = Pick(pixels);
    if (!under) return;
    SceneObject* hit = &under->sceneObject();
    // The release must land on the pressed object or something beneath it in the tree; its parent
    // does not count.
    if (hit != f.pressed.get() && !hit->transform().IsChildOf(f.pressed->transform())) return;
    SceneObject* clicked = f.pressed.get();
    Send(clicked, "OnClick", e);
    double now = Now();
    if (lastClick_ == clicked && now - lastClickTime_ <= doubleClickTime) {
        if (f.pressed) Send(clicked, "OnDoubleClick", e);
        // Forgotten after a double click: with clicks at 10.0, 10.3 and 10.5 seconds, the second
        // is the double and the third counts as a first click again.
        lastClick_.Reset();
    } else {
        lastClick_.Reset(clicked);
        lastClickTime_ = now;
    }
}

void UiSystem::Hover(Vec2 pixels) {
    Widget* w = Pick(pixels);
    SceneObject* now = w ? &w->sceneObject() : nullptr;
    if (hovered_ == now) return;
    UiEvent e;
    e.position = pixels;
    if (SceneObject* old = hovered_.get()) Send(old, "OnHover", e);
    // Changed between the two messages, so the object entered is already the hovered one when it
    // hears of it.
    hovered_.Reset(now);
    if (now) {
        e.state = true;
        Send(now, "OnHover", e);
    }
}

void UiSystem::Scroll(Vec2 pixels, float steps) {
    Widget* w = Pick(pixels);
    if (!w) return;
    UiEvent e;
    e.position = pixels;
    e.scroll = steps;
    Send(&w->sceneObject(), "OnScroll", e);
}

void UiSystem::Select(SceneObject* obj) {
    if (selected_ == obj) return;
    UiEvent e;
    // Sent while selected() still returns the old object. Passing null for the new one only clears
    // the selection.
    if (SceneObject* old = selected_.get()) old->SendMessage("OnSelect", MessageArg(&e));
    selected_.Reset(obj);
    if (obj) {
        e.state = true;
        obj->SendMessage("OnSelect", MessageArg(&e));
    }
}

bool UiSystem::SelectFirst(SceneObject& page) {
    // The centres compared below come from the last layout, so it has to be current.
    Layout();
    std::vector<UiKeyNavigation*> navs = page.GetComponentsInChildren<UiKeyNavigation>();
    for (UiKeyNavigation* n : navs)
        if (n->startsSelected && n->usable()) return Select(&n->sceneObject()), true;
    // Otherwise the first usable one as drawn: top to bottom, then left to right.
    UiKeyNavigation* best = nullptr;
    Vec2 bestAt(0);
    for (UiKeyNavigation* n : navs) {
        if (!n->usable()) continue;
        Vec2 c = CentreOf(n->sceneObject());
        // Centres within half a pixel in height count as one row. With the best at (200, 300), a
        // control at (50, 299.8) replaces it for being further left, while one at (50, 290) does
        // not.
        if (!best || c.y > bestAt.y + 0.5f || (std::abs(c.y - bestAt.y) <= 0.5f && c.x < bestAt.x)) {
            best = n;
            bestAt = c;
        }
    }
    if (best) Select(&best->sceneObject());
    return best != nullptr;
}

void UiSystem::Key(std::string_view key) {
    static constexpr struct {
        const char* name;
        int code;
    } kKeys[] = {{"up", 273}, {"down", 274}, {"right", 275}, {"left", 276}, {"tab", 9}, {"return", 13}, {"escape", 27}};
    int code = 0;
    for (auto& k : kKeys)
        if (key == k.name) code = k.code;
    // Words outside the table are dropped.
    if (code == 0) return;
    // The arrows hold codes 273 to 276; tab, return and escape lie below them.
    bool move = code >= 273;
    Layout();
    SceneObject* sel = selected_.get();
    UiEvent e;
    e.key = std::string(key);
    e.keyCode = code;
    e.system = this;
    if (sel && Usable(sel)) sel->SendMessage("OnKey", MessageArg(&e));
    // A handler that took the key (or changed the selection itself) leaves the rest undone.
    if (e.used || selected_ != sel || key == "tab") return;
    if (move) return Navigate(key);
    if (key == "return") {
        if (selected_ && Usable(selected_.get())) {
            // A key has no pointer position, so the click is placed at the control's centre.
            e.position = CentreOf(*selected_);
            Send(selected_.get(), "OnClick", e);
        }
        return;
    }
    if (!selected_ || !Send(selected_.get(), "OnBack", e)) back.Invoke();
}

void UiSystem::Navigate(std::string_view direction) {
    SceneObject* sel = selected_.get();
    if (!sel || !Usable(sel)) {
        // Nothing usable selected: the first control of whatever is shown takes it.
        for (UiRoot* root : sorted_)
            if (SelectFirst(root->sceneObject())) return;
        return;
    }
    // The neighbour link, skipping hidden and disabled controls along the same direction.
    Ref<SceneObject> next = Navigable(sel)->Link(direction);
    // Noted before the walk: a link whose chain holds nothing usable leaves the selection alone,
    // and the search by distance is only for controls with no link.
    bool linked = static_cast<bool>(next);
    // The hop limit ends a ring of unusable controls that never leads back to the start, which the
    // check against sel would miss.
    for (int hops = 0; next && hops < 64; ++hops) {
        if (Usable(next.get())) return Select(next.get());
        UiKeyNavigation* n = Navigable(next.get());
        next = n ? n->Link(direction) : Ref<SceneObject>();
        if (next == sel) break;
    }
    if (linked) return;
    // No link: the nearest usable control that way, lateral offsets counting double.
    Vec2 dir = DirectionOf(direction), from = CentreOf(*sel);
    SceneObject* best = nullptr;
    float bestScore = 0;
    for (UiRoot* root : sorted_)
        for (Widget* w : root->drawOrder()) {
            SceneObject* o = &w->sceneObject();
            if (o == sel || !Usable(o)) continue;
            Vec2 d = CentreOf(*o) - from;
            float along = glm::dot(d, dir);
            // Leaves out controls that are level with the start or behind it.
            if (along <= 0.5f) continue;
            // Going right, a control offset by (100, 20) scores 100 + 2 * 20 = 140 and loses to
            // one at (130, 0), which scores 130.
            float score = along + 2 * std::abs(d.x * dir.y - d.y * dir.x);
            if (!best || score < bestScore) {
                best = o;
                bestScore = score;
            }
        }
    if (best) Select(best);
}

void UiSystem::ReadInput() {
    Vec2 mouse = Input::mousePosition();
    constexpr int m = UiEvent::kMouseFinger;
    // The release is tested separately below, so a press and release within one frame still make a
    // click.
    if (Input::GetMouseButtonDown(0)) PointerDown(m, mouse);
    else if (fingers_.count(m) && Input::GetMouseButton(0) && fingers_[m].position != mouse) PointerMove(m, mouse);
    if (Input::GetMouseButtonUp(0) && fingers_.count(m)) PointerUp(m, mouse);
    // While the button is held the hovered object stays as it was; it is brought up to date in the
    // frame of the release.
    if (!fingers_.count(m)) Hover(mouse);
    if (float wheel = Input::mouseScrollDelta(); wheel != 0) Scroll(mouse, wheel);
    for (const Touch& t : Input::touches()) {
        if (t.fingerId == Touch::kMouseFinger) continue;  // the mouse is read as the mouse above
        switch (t.phase) {
            case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
            case TouchPhase::Moved: PointerMove(t.fingerId, t.position); break;
            case TouchPhase::Ended: PointerUp(t.fingerId, t.position); break;
            case TouchPhase::Canceled: PointerUp(t.fingerId, t.position, true); break;
            case TouchPhase::Stationary: break;
        }
    }
    // Keys, and the controller's d-pad, A and B through their UI actions.
    static constexpr struct {
        const char* key;
        const char* action;
    } kNavigation[] = {{"up", "UI Up"},         {"down", "UI Down"},     {"left", "UI Left"}, {"right", "UI Right"},
                       {"return", "UI Submit"}, {"escape", "UI Cancel"}, {"tab", "UI Tab"}};
    // Key and action are joined by "or", so both going down in one frame act once.
    for (const auto& n : kNavigation)
        if (Input::GetKeyDown(n.key) || Input::GetButtonDown(n.action)) Key(n.key);
}

// Unscaled time, so slowing the game does not stretch the double-click window; it is 0 until a
// root has been added.
double UiSystem::Now() const { return runtime_ ? runtime_->unscaledTime() : 0.0; }

}  // namespace engine

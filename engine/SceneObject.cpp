// A named object of a scene.
#include "engine/SceneObject.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    MarkDead();
    // Children first, so a component's destructor never sees a half-gone parent.
    children_.clear();
    // Both clears are spelled out because members die in reverse order of declaration, which would
    // take components_ before children_.
    components_.clear();
}

// A layer out of range is logged and the old one stays.
void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("layer " + std::to_string(layer) + " is outside 0..31 for " + name_);
        return;
    }
    layer_ = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

// Changes this object's own flag; the effective state also needs an active parent. Under an
// inactive parent, switching on sets activeSelf_ and stops there.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    // Flags first for the whole subtree, then the hooks, so a hook sees a consistent hierarchy.
    std::vector<SceneObject*> changed;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        bool pa = o->parent_ ? o->parent_->activeInHierarchy_ : true;
        // The root of the walk takes the state passed in, not the one read from its parent.
        if (o == this) pa = parentActive;
        bool v = pa && o->activeSelf_;
        // An unchanged object ends the walk on this branch, since its descendants depend on it
        // only through this value.
        if (v == o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = v;
        changed.push_back(o);
        // Pushed in reverse so that they pop in child order; changed then lists parents before
        // their children.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    Runtime& rt = scene_->runtime();
    if (rt.constructing()) return;
    // A hook may destroy objects further down the list, so each is held by a Ref that is tested
    // before use.
    std::vector<Ref<SceneObject>> refs(changed.begin(), changed.end());
    for (auto& r : refs)
        if (SceneObject* o = r.get()) {
            // An earlier hook may have switched this object back, in which case its notification
            // is dropped.
            if (o->activeInHierarchy_ == now) {
                if (now)
                    rt.ObjectActivated(*o);
                else
                    rt.ObjectDeactivated(*o);
            }
        }
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(*scene_, std::move(name));
    SceneObject& ref = *child;
    child->parent_ = this;
    // The child's own flag starts true, so its effective state equals that of its parent.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    // Stored before OnAttached runs, so the component can already be found through its owner.
    components_.push_back(std::move(c));
    raw->OnAttached();
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        Runtime& rt = scene_->runtime();
        rt.Register(b);
        if (!rt.constructing() && activeInHierarchy_ && !pendingDestroy_) rt.Awaken(*this);
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Walks one part at a time and skips empty parts, so "/a//b" finds the same object as "a/b". An
// empty path gives this object, and a missing part gives null.
SceneObject* SceneObject::FindPath(std::string_view path) const {
    const SceneObject* o = this;
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) o = o->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(o);
}

SceneObject* SceneObject::FindInDescendants(std::string_view name, bool includeInactive) const {
    for (auto& c : children_) {
        // An inactive child hides its whole subtree, even descendants that match the name.
        if (!includeInactive && !c->activeInHierarchy_) continue;
        if (c->name_ == name) return c.get();
        if (SceneObject* f = c->FindInDescendants(name, includeInactive)) return f;
    }
    return nullptr;
}

int SceneObject::SendMessage(const std::string& name, const MessageArg& arg) {
    int answered = 0;
    Ref<SceneObject> self(this);
    for (size_t i = 0; i < components_.size() && self; ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()))
            if (!components_[i]->pendingDestroy_ && b->HandleMessage(name, arg)) ++answered;
    return answered;
}

int SceneObject::BroadcastMessage(const std::string& name, const MessageArg& arg) {
    int answered = SendMessage(name, arg);
    // Held as Refs because a handler may destroy or move siblings while the loop runs.
    std::vector<Ref<SceneObject>> kids(children_.size());
    for (size_t i = 0; i < children_.size(); ++i) kids[i] = children_[i].get();
    for (auto& k : kids)
        if (k) answered += k->BroadcastMessage(name, arg);
    return answered;
}

int SceneObject::SendMessageUpwards(const std::string& name, const MessageArg& arg) {
    int answered = 0;
    for (SceneObject* o = this; o; o = o->parent_) answered += o->SendMessage(name, arg);
    return answered;
}

// Only flags the subtree; nothing is freed here, and the flags of the components are left alone.
void SceneObject::MarkDestroyed() {
    pendingDestroy_ = true;
    for (auto& c : children_) c->MarkDestroyed();
}

}  // namespace engine

// The runtime's frame and the life of objects, behaviours, delayed calls and routines.
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
// Advances the engine frame by frame and fixes the order in which lifecycle hooks run. Frame moves
// the clocks, runs queued Start calls, fixed steps and Update, then delayed calls, routines and
// LateUpdate, and only then destroys what was queued and applies a requested scene load. A
// behaviour's progress is kept in awoken_, enableCalled_ and started_, each set before its hook so
// that a nested call cannot run the hook twice. Hooks may add or remove things during a walk, so
// removed behaviours, delayed calls and routines are blanked or marked first and erased later.
Runtime* g_current = nullptr;
// Frames are given in float seconds: a timer due within this much counts as due, so that
// five frames of 0.02 s reach a 0.1 s wait.
constexpr double kTimeSlack = 1e-5;
// With the default maximum frame time of 1/3 s and step of 0.02 s, this scale advances 33.3 s and
// runs about 1667 fixed steps in one frame.
constexpr float kMaxTimeScale = 100;
}

Runtime::Runtime() {
    // Runtimes form a stack through previous_, so they must be destroyed in the reverse order of
    // their creation.
    previous_ = g_current;
    g_current = this;
    scene_ = std::make_unique<Scene>(*this, "Untitled");
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
}

Runtime::~Runtime() {
    // Teardown hooks run while this is still the current runtime and its systems exist. Routine
    // records go before the scenes, so coroutine locals freed with them can still reach scene
    // objects; systems go last because TearDown calls them.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->SceneUnloading(*scene_);
    TearDownRoots(*scene_);
    TearDownRoots(*persistent_);
    routines_.clear();
    scene_.reset();
    persistent_.reset();
    systems_.clear();
    g_current = previous_;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        Log::Error("no runtime exists");
        std::abort();
    }
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::SetFixedDeltaTime(float dt) {
    // Written as a negated test so that NaN is refused too.
    if (!(dt > 0)) {
        Log::Warning("the fixed step time must be above 0; kept " + std::to_string(fixedDeltaTime_));
        return;
    }
    fixedDeltaTime_ = dt;
}

// An endless scale would make the fixed-step loop endless: the scale is capped.
void Runtime::SetTimeScale(float s) { timeScale_ = s > 0 ? std::min(s, kMaxTimeScale) : 0; }

void Runtime::SetMaximumDeltaTime(float s) {
    if (!(s > 0) || !std::isfinite(s)) {
        Log::Warning("the maximum frame time must be a finite time above 0; kept " + std::to_string(maximumDeltaTime_));
        return;
    }
    maximumDeltaTime_ = s;
}

void Runtime::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
}

void Runtime::Frame(float dt) {
    // A negative, NaN or infinite dt becomes 0, yet the frame still counts and its hooks still
    // run.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    // Only scaled time is capped: with the default maximum, a 1 s hitch at scale 1 adds 1 s to
    // unscaledTime_ but about 0.333 s to time_.
    deltaTime_ = std::min(dt, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;

    ++iterating_;
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FrameStart();
    // Starts run before the fixed steps so that Start precedes a behaviour's first FixedUpdate. A
    // behaviour first enabled during Update or later is not started until the next frame, and
    // started_ keeps it out of this frame's LateUpdate.
    RunPendingStarts();
    RunFixedSteps();
    RunPendingStarts();
    // The size is read again on each turn because Update may register behaviours, and a slot is
    // null once its behaviour has been unregistered.
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->enableCalled_ && b->started_) b->Update();
    RunDelayedCalls();
    RunRoutines();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->AfterUpdate();
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->enableCalled_ && b->started_) b->LateUpdate();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->Render();
    --iterating_;

    DestroyPending();
    Input::EndFrame();  // key and button edges last exactly one frame
    ApplyPendingSceneLoad();
}

void Runtime::RunFixedSteps() {
    // Time left over carries into the next frame: from an empty accumulator, 0.05 s at a step of
    // 0.02 s runs two steps and keeps 0.01 s. At time scale 0 nothing is added.
    accumulator_ += deltaTime_;
    const double step = fixedDeltaTime_;
    while (accumulator_ + kTimeSlack >= step && step > 0) {
        accumulator_ -= step;
        fixedTime_ += step;
        // While this is set, time() and deltaTime() report the fixed clock, so the same hook code
        // works in both kinds of update.
        inFixedStep_ = true;
        for (size_t i = 0; i < behaviours_.size(); ++i)
            if (Behaviour* b = behaviours_[i]; b && b->enableCalled_ && b->started_) b->FixedUpdate();
        for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep(fixedDeltaTime_);
        inFixedStep_ = false;
        RunPendingStarts();
    }
    // The slack can let a step run slightly early and leave a tiny negative remainder, which is
    // dropped.
    if (accumulator_ < 0) accumulator_ = 0;
}

void Runtime::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        // The queue is moved out because Start may enable further behaviours, which land in
        // pendingStart_ and are handled by the next round. A behaviour queued twice, by being
        // disabled and enabled again before its start, is started once thanks to started_.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& r : batch)
            if (Behaviour* b = r.get(); b && !b->started_ && b->enableCalled_) {
                b->started_ = true;
                b->Start();
            } else if (b && !b->started_) {
                pendingStart_.push_back(b);  // disabled again before it started: waits for its next enable
            }
        // Once only disabled or dead entries remain the loop must stop, or the disabled ones would
        // be requeued forever.
        if (std::all_of(pendingStart_.begin(), pendingStart_.end(),
                        [](const Ref<Behaviour>& r) { return !r || !r->enableCalled_; })) {
            std::erase_if(pendingStart_, [](const Ref<Behaviour>& r) { return !r; });
            break;
        }
    }
}

// --- objects ---------------------------------------------------------------------------------

SceneObject& Runtime::CreateObject(std::string name) { return scene_->CreateObject(std::move(name)); }

namespace {
// "Enemies/Slime" gives "Slime"; a name without a slash is kept whole.
std::string LastPart(std::string_view name) {
    size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}
}  // namespace

SceneObject* Runtime::Instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation,
                                  Transform* parent) {
    SceneObject* o = Instantiate(templateName, parent);
    if (o) {
        o->transform().SetPositionAndRotation(position, rotation);
    }
    return o;
}

SceneObject* Runtime::Instantiate(std::string_view templateName, Transform* parent) {
    const TemplateFactory* factory = Templates::Find(templateName);
    if (!factory) {
        Log::Error("no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    // Raising the count before the object is made holds back Awake and OnEnable until the factory
    // has added all components and children and the active flags are settled.
    BeginConstruction();
    SceneObject& root = parent ? parent->sceneObject().CreateChild(LastPart(templateName))
                               : scene_->CreateObject(LastPart(templateName));
    TemplateFactory f = *factory;  // the factory may register templates itself
    f(root);
    root.UpdateActiveInHierarchy(root.parent() ? root.parent()->activeInHierarchy() : true);
    Ref<SceneObject> ref(&root);
    EndConstruction(&root);
    return ref.get();
}

void Runtime::EndConstruction(SceneObject* root) {
    // An Instantiate inside a factory, parented under the outer root, only lowers the count from 2
    // to 1; the outermost call then awakens the whole tree, nested objects included.
    if (--constructing_ > 0) return;
    // Hooks of a finished construction: Awake and OnEnable of everything active in it.
    if (root && root->activeInHierarchy()) Awaken(*root);
}

void Runtime::Register(Behaviour* b) {
    if (b->runtime_) return;
    b->runtime_ = this;
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    ++liveBehaviours_;
}

void Runtime::Unregister(Behaviour* b) {
    if (b->runtime_ != this) return;
    // The slot is blanked, not erased, so that loops over behaviours_ keep their positions;
    // CompactBehaviours closes the gaps later.
    behaviours_[b->slot_] = nullptr;
    b->runtime_ = nullptr;
    --liveBehaviours_;
}

void Runtime::Forget(Behaviour* b) {
    StopRoutines(b);
    // Delayed calls hold a plain pointer to their target, so they must be cancelled before the
    // behaviour's memory goes.
    CancelDelayedCalls(b, nullptr);
    std::erase_if(pendingStart_, [b](const Ref<Behaviour>& r) { return r.get() == b; });
    Unregister(b);
}

// Closes the gaps in order and renumbers slot_, which Unregister relies on: in [A, null, C], C
// moves from slot 2 to 1. It shifts entries, so it must not run inside a walk over behaviours_.
void Runtime::CompactBehaviours() {
    size_t n = 0;
    for (Behaviour* b : behaviours_)
        if (b) {
            b->slot_ = n;
            behaviours_[n++] = b;
        }
    behaviours_.resize(n);
}

// By index: destroy hooks may make new roots, which are torn down in turn.
void Runtime::TearDownRoots(Scene& scene) {
    for (size_t i = 0; i < scene.roots_.size(); ++i) TearDown(*scene.roots_[i]);
}

size_t Runtime::behaviourCount() const { return liveBehaviours_; }

// Works from parent to children, and gives each behaviour its OnEnable right after its own Awake.
// Awake may destroy, disable or deactivate, so self, enabled_ and the active state are tested
// again afterwards. Inactive branches are skipped; ObjectActivated gives them their Awake later.
void Runtime::Awaken(SceneObject& obj) {
    if (!obj.activeInHierarchy() || obj.pendingDestroy_) return;
    Ref<SceneObject> self(&obj);
    for (size_t i = 0; self && i < obj.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(obj.components_[i].get());
        if (!b || b->awoken_ || obj.components_[i]->pendingDestroy_) continue;
        b->awoken_ = true;
        b->Awake();
        if (self && b->enabled_ && obj.activeInHierarchy() && !b->enableCalled_) BehaviourEnabled(*b);
    }
    for (size_t i = 0; self && i < obj.children_.size(); ++i) Awaken(*obj.children_[i]);
}

// Handles this object's own components only, without descending to children. A behaviour that was
// inactive during Awaken gets its late Awake here, before OnEnable.
void Runtime::ObjectActivated(SceneObject& obj) {
    Ref<SceneObject> self(&obj);
    for (size_t i = 0; self && i < obj.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(obj.components_[i].get());
        if (!b || obj.components_[i]->pendingDestroy_) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        if (self && b->enabled_ && obj.activeInHierarchy() && !b->enableCalled_) BehaviourEnabled(*b);
    }
}

void Runtime::ObjectDeactivated(SceneObject& obj) {
    for (size_t i = 0; i < obj.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(obj.components_[i].get())) {
            if (b->enableCalled_) BehaviourDisabled(*b);
            // Deactivating the object ends its routines, even those of a disabled behaviour;
            // disabling a behaviour alone leaves them running. Delayed calls are not cancelled in
            // either case.
            StopRoutines(b);
        }
}

void Runtime::BehaviourEnabled(Behaviour& b) {
    if (b.enableCalled_) return;
    b.enableCalled_ = true;
    b.OnEnable();
    // Queued even if OnEnable has just disabled the behaviour again: RunPendingStarts keeps such
    // an entry until it is enabled.
    if (!b.started_) pendingStart_.push_back(&b);
}

void Runtime::BehaviourDisabled(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    b.OnDisable();
}

void Runtime::Destroy(SceneObject* obj, float delay) {
    if (!obj) return;
    // The delay counts scaled time, so it stands still at time scale 0. A delay of 0 or less marks
    // the object at once, but its hooks and removal wait for DestroyPending.
    if (delay > 0) {
        delayedDestroy_.push_back({obj, time_ + delay});
        return;
    }
    if (obj->pendingDestroy_) return;
    obj->MarkDestroyed();
    toDestroy_.push_back(obj);
}

void Runtime::Destroy(Component* c) {
    if (!c || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    componentsToDestroy_.push_back(c);
}

void Runtime::DontDestroyOnLoad(SceneObject& obj) {
    // Ownership sits with the root, so passing a child moves its whole tree. LoadSceneImmediate
    // replaces scene_ only, which is why the persistent scene's objects survive.
    SceneObject* root = &obj.transform().root().sceneObject();
    if (&root->scene() == persistent_.get()) return;
    auto owned = root->scene_->TakeRoot(root);
    if (owned) persistent_->AddRoot(std::move(owned));
    root->dontDestroyOnLoad_ = true;
}

// Runs the closing hooks but frees nothing; the caller releases the object. Two passes let every
// enabled behaviour here get OnDisable before any of them gets OnDestroy, which is given only to
// those that had Awake. Children follow their parent.
void Runtime::TearDown(SceneObject& obj) {
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->ObjectDestroyed(obj);
    for (size_t i = 0; i < obj.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(obj.components_[i].get())) {
            if (b->enableCalled_) BehaviourDisabled(*b);
        }
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (b->awoken_) b->OnDestroy();
            StopRoutines(b);
            CancelDelayedCalls(b, nullptr);
            Unregister(b);
        }
        c->OnDetached();
    }
    for (size_t i = 0; i < obj.children_.size(); ++i) TearDown(*obj.children_[i]);
}

void Runtime::DestroyNow(SceneObject& obj) {
    obj.pendingDestroy_ = true;
    TearDown(obj);
    if (SceneObject* p = obj.parent_) {
        auto& v = p->children_;
        auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == &obj; });
        if (it != v.end()) {
            // Ownership is taken out before the erase, so the destructor runs at the end of the
            // block, when the parent's list is already consistent.
            auto owned = std::move(*it);
            v.erase(it);
        }
    } else {
        auto owned = obj.scene_->TakeRoot(&obj);
    }
}

void Runtime::DestroyComponentNow(Component& c) {
    SceneObject& obj = *c.owner_;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->enableCalled_) BehaviourDisabled(*b);
        if (b->awoken_) b->OnDestroy();
        StopRoutines(b);
        CancelDelayedCalls(b, nullptr);
        Unregister(b);
    }
    c.OnDetached();
    auto& v = obj.components_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == &c; });
    if (it != v.end()) {
        auto owned = std::move(*it);
        v.erase(it);
    }
}

void Runtime::DestroyPending() {
    for (auto& d : delayedDestroy_)
        if (d.obj && time_ + kTimeSlack >= d.due) Destroy(d.obj.get());
    std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) { return !d.obj || d.obj->pendingDestroy_; });

    // Destroy hooks may destroy more: go on until nothing is left.
    while (!toDestroy_.empty() || !componentsToDestroy_.empty()) {
        // Each list is moved out first because hooks that call Destroy append to the member lists,
        // which the next round picks up. Refs to anything already freed along with its owner come
        // back null and are skipped.
        auto comps = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto& c : comps)
            if (Component* p = c.get()) DestroyComponentNow(*p);
        auto objs = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto& o : objs)
            if (SceneObject* p = o.get()) DestroyNow(*p);
    }
    CompactBehaviours();
    // A routine can be stopped from within its own body; running keeps its record, since
    // destroying a coroutine that is not suspended is undefined behaviour.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->Done() && !r->running; });
}

// --- scenes ----------------------------------------------------------------------------------

void Runtime::LoadScene(std::string name) {
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

void Runtime::ApplyPendingSceneLoad() {
    if (!hasPendingScene_) return;
    hasPendingScene_ = false;
    LoadSceneImmediate(pendingScene_);
}

bool Runtime::LoadSceneImmediate(const std::string& name) {
    // The lookup comes first, so an unknown name leaves the current scene untouched.
    const SceneBuilder* builder = Scenes::Find(name);
    if (!builder) {
        Log::Error("no scene named \"" + name + "\"");
        return false;
    }
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->SceneUnloading(*scene_);
    ++iterating_;
    TearDownRoots(*scene_);
    --iterating_;
    scene_ = std::make_unique<Scene>(*this, name);
    CompactBehaviours();
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->Done() && !r->running; });
    levelLoadTime_ = time_;

    BeginConstruction();
    SceneBuilder b = *builder;
    b(*scene_);
    --constructing_;
    // Awake may add roots or move one to the persistent scene, which would upset a walk over
    // roots_, so the roots are copied as Refs first.
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : scene_->roots_) roots.push_back(r.get());
    for (auto& r : roots)
        if (r) Awaken(*r);
    // Listeners run after the new scene's Awake and OnEnable hooks, but before its Start calls,
    // which wait for the next Frame.
    sceneLoaded.Invoke(name);
    return true;
}

// --- finding ---------------------------------------------------------------------------------

namespace {
SceneObject* FindByName(const SceneObject& o, std::string_view name) {
    // An inactive object hides its whole branch; otherwise the search is depth-first and the
    // parent wins over its children.
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return const_cast<SceneObject*>(&o);
    for (auto& c : o.children())
        if (SceneObject* f = FindByName(*c, name)) return f;
    return nullptr;
}
template <class Fn>
void ForEachObject(const SceneObject& o, bool includeInactive, Fn&& fn) {
    if (!includeInactive && !o.activeInHierarchy()) return;
    fn(const_cast<SceneObject&>(o));
    for (auto& c : o.children()) ForEachObject(*c, includeInactive, fn);
}
}  // namespace

// The active scene is searched before the persistent one. A name without a slash matches at any
// depth, while "/UI/Panel/Title" takes root "UI" and then the path "Panel/Title" below it; "/UI"
// means the root alone.
SceneObject* Runtime::Find(std::string_view nameOrPath) const {
    for (Scene* s : {scene_.get(), persistent_.get()}) {
        if (nameOrPath.find('/') != std::string_view::npos) {
            std::string_view p = nameOrPath;
            if (p.front() == '/') p.remove_prefix(1);
            size_t slash = p.find('/');
            SceneObject* root = s->FindRoot(p.substr(0, slash));
            if (!root) continue;
            SceneObject* o = slash == std::string_view::npos ? root : root->FindPath(p.substr(slash + 1));
            if (o && o->activeInHierarchy()) return o;
            continue;
        }
        for (auto& r : s->roots())
            if (SceneObject* f = FindByName(*r, nameOrPath)) return f;
    }
    return nullptr;
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const {
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Runtime::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (Scene* s : {scene_.get(), persistent_.get()})
        for (auto& r : s->roots())
            ForEachObject(*r, false, [&](SceneObject& o) {
                if (o.tag() == tag && !o.destroyed()) out.push_back(&o);
            });
    return out;
}

// Lists the active scene first, parents before children, and this order decides which match
// FindObjectOfType returns.
std::vector<Component*> Runtime::AllComponents(bool includeInactive) const {
    std::vector<Component*> out;
    for (Scene* s : {scene_.get(), persistent_.get()})
        for (auto& r : s->roots())
            ForEachObject(*r, includeInactive, [&](SceneObject& o) {
                for (auto& c : o.components()) out.push_back(c.get());
            });
    return out;
}

void Runtime::SetApplicationPaused(bool paused) {
    // Unlike Update this does not ask for started_, so the hook can arrive before Start.
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->enableCalled_) b->OnApplicationPause(paused);
}

// --- delayed calls -----------------------------------------------------------------------------

void Runtime::AddDelayedCall(Behaviour* b, const std::string& name, float delay, float rate) {
    // Uses time_ rather than time(), which gives the fixed clock inside a fixed step, because
    // RunDelayedCalls compares against time_. A negative delay counts as 0.
    delayed_.push_back({b, name, time_ + std::max(0.0f, delay), rate});
}

// A null name cancels all calls of the behaviour. Entries are only marked, so a call may cancel
// others while RunDelayedCalls is walking the list.
void Runtime::CancelDelayedCalls(Behaviour* b, const std::string* name) {
    for (auto& d : delayed_)
        if (d.target == b && (!name || d.name == *name)) d.cancelled = true;
}

bool Runtime::HasDelayedCall(const Behaviour* b, const std::string& name) const {
    for (auto& d : delayed_)
        if (d.target == b && !d.cancelled && d.name == name) return true;
    return false;
}

void Runtime::RunDelayedCalls() {
    const size_t n = delayed_.size();  // calls added while running wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (delayed_[i].cancelled || time_ + kTimeSlack < delayed_[i].due) continue;
        // Target and name are copied because the called code may add calls and move the vector's
        // storage.
        Behaviour* target = delayed_[i].target;
        std::string name = delayed_[i].name;
        // The entry is settled before the call, so a one-off no longer shows in HasDelayedCall
        // while it runs. A repeat counts from its due time to avoid drift, and runs at most once a
        // frame: due 1.0 at rate 0.1, seen at 1.25, runs once and becomes due at 1.1.
        if (delayed_[i].rate > 0)
            delayed_[i].due += delayed_[i].rate;
        else
            delayed_[i].cancelled = true;
        target->HandleMessage(name, {});
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
}

// --- routines --------------------------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Behaviour* b, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = b;
    if (!state->handle) {
        state->finished = true;
        return RoutineHandle(state);
    }
    // Listed before its first run so that StopRoutines can find it even from inside the body. The
    // routine is created suspended, so this resume runs it up to its first wait before the caller
    // gets the handle.
    routines_.push_back(state);
    ResumeRoutine(*state);
    return RoutineHandle(state);
}

bool Runtime::ResumeRoutine(RoutineState& r) {
    r.running = true;
    r.handle.resume();
    r.running = false;
    // The coroutine suspends at its end instead of freeing itself, so done() can still be asked
    // here; RoutineState destroys the frame.
    if (r.handle.done()) r.finished = true;
    return r.finished;
}

void Runtime::StopRoutines(Behaviour* b) {
    for (auto& r : routines_)
        if (r->owner == b) {
            // Only marks the record, as the routine may be the very code now running. Done()
            // becomes true, so a routine waiting on it through WaitFor goes on.
            r->stopped = true;
            r->owner = nullptr;
        }
}

void Runtime::RunRoutines() {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // The copy keeps the record alive and in place when the resumed routine starts others and
        // routines_ grows.
        std::shared_ptr<RoutineState> r = routines_[i];
        if (r->Done() || r->running) continue;
        const RoutineWait& w = r->handle.promise().wait;
        // A wait begun in frame 7 is first looked at in frame 8, even a wait of 0 seconds.
        if (frameCount_ <= w.frame) continue;
        bool ready = true;
        switch (w.kind) {
            case RoutineWait::Kind::Scaled: ready = time_ + kTimeSlack >= w.until; break;
            case RoutineWait::Kind::Real: ready = unscaledTime_ + kTimeSlack >= w.until; break;
            case RoutineWait::Kind::Until: ready = !w.condition || w.condition(); break;
            default: break;
        }
        // The condition is foreign code and may have stopped this routine, so Done() is asked
        // again.
        if (ready && !r->Done()) ResumeRoutine(*r);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->Done() && !r->running; });
}

}  // namespace engine

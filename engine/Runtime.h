// The runtime drives a frame: fixed steps by accumulator, updates, delayed calls, routines,
// late updates, rendering, deferred destruction and the pending scene load.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;
class Component;
class Scene;
class SceneObject;
class Transform;

// A service that takes part in the frame (physics, audio, web requests, rendering).
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void FrameStart() {}
    // After every behaviour's FixedUpdate, with the fixed step time.
    virtual void FixedStep(float dt) {}
    // After the frame's updates and routines, before late updates.
    virtual void AfterUpdate() {}
    virtual void Render() {}
    // The active scene is about to be unloaded.
    virtual void SceneUnloading(Scene& scene) {}
    // An object is being destroyed (its components are still there).
    virtual void ObjectDestroyed(SceneObject& obj) {}
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last and not yet destroyed.
    static Runtime& Current();
    static bool HasCurrent();

    // One frame of dt seconds of real time.
    void Frame(float dt);
    void Frames(int n, float dt);

    // Time.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float dt);
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s);
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float s);
    long frameCount() const { return frameCount_; }
    double timeSinceLevelLoad() const { return time() - levelLoadTime_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Scenes and objects.
    Scene& scene() { return *scene_; }
    Scene& persistentScene() { return *persistent_; }
    SceneObject& CreateObject(std::string name);
    // Instantiates a registered template; null (logged) when no template has that name.
    SceneObject* Instantiate(std::string_view templateName, const Vec3& position, const Quat& rotation,
                             Transform* parent = nullptr);
    SceneObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    void Destroy(SceneObject* obj, float delay = 0);
    void Destroy(Component* c);
    void DontDestroyOnLoad(SceneObject& obj);
    // Loads a registered scene at the end of the frame.
    void LoadScene(std::string name);
    // Loads a registered scene now (start-up and tests); false when none has that name.
    bool LoadSceneImmediate(const std::string& name);
    Event<const std::string&> sceneLoaded;

    // Finding. Find takes a name or a '/'-separated path from a root; active objects only.
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : AllComponents(includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : AllComponents(includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    void SetApplicationPaused(bool paused);

    // Services: one instance of each type, made on first use and kept until the runtime goes.
    template <class T>
    T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>();
        T& ref = *s;
        systemOrder_.push_back(s.get());
        systems_.emplace(std::type_index(typeid(T)), std::move(s));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Number of behaviours alive (for diagnostics and benchmarks).
    size_t behaviourCount() const;

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class Scene;

    struct DelayedCall {
        Behaviour* target;
        std::string name;
        double due;
        float rate;  // < 0: once
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<SceneObject> obj;
        double due;
    };

    // Construction: while a template or scene is being built, hooks wait until it is complete.
    void BeginConstruction() { ++constructing_; }
    void EndConstruction(SceneObject* root);
    bool constructing() const { return constructing_ > 0; }

    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    // Drops every trace of a behaviour: its list entry, delayed calls and routines.
    void Forget(Behaviour* b);
    void CompactBehaviours();
    void TearDownRoots(Scene& scene);
    void Awaken(SceneObject& obj);
    void ObjectActivated(SceneObject& obj);
    void ObjectDeactivated(SceneObject& obj);
    void BehaviourEnabled(Behaviour& b);
    void BehaviourDisabled(Behaviour& b);
    void RunPendingStarts();
    void RunFixedSteps();
    void RunDelayedCalls();
    void RunRoutines();
    void DestroyPending();
    void DestroyNow(SceneObject& obj);
    void DestroyComponentNow(Component& c);
    void TearDown(SceneObject& obj);
    void ApplyPendingSceneLoad();
    std::vector<Component*> AllComponents(bool includeInactive) const;

    // Delayed calls and routines on behalf of behaviours.
    void AddDelayedCall(Behaviour* b, const std::string& name, float delay, float rate);
    void CancelDelayedCalls(Behaviour* b, const std::string* name);
    bool HasDelayedCall(const Behaviour* b, const std::string& name) const;
    RoutineHandle StartRoutine(Behaviour* b, Routine routine);
    void StopRoutines(Behaviour* b);
    bool ResumeRoutine(RoutineState& r);

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;

    std::vector<Behaviour*> behaviours_;
    size_t liveBehaviours_ = 0;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<DelayedCall> delayed_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Ref<SceneObject>> toDestroy_;
    std::vector<Ref<Component>> componentsToDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;

    std::unordered_map<std::type_index, std::unique_ptr<RuntimeSystem>> systems_;
    // Walked by index: a system's hook may make another system (a click sound, the audio).
    std::vector<RuntimeSystem*> systemOrder_;

    int constructing_ = 0;
    int iterating_ = 0;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, accumulator_ = 0, levelLoadTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1,
          maximumDeltaTime_ = 1.0f / 3.0f;
    long frameCount_ = 0;
    bool inFixedStep_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine

// A component with an enabled flag and the engine's hooks, messages, delayed calls and routines.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Collider;
class Runtime;
struct Collision;

using MessageArg = std::any;
using MessageHandler = std::function<void(const MessageArg&)>;

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Hooks, in the order the runtime calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& c) {}
    virtual void OnCollisionStay(const Collision& c) {}
    virtual void OnCollisionExit(const Collision& c) {}
    virtual void OnApplicationPause(bool paused) {}

    // Notifications by method name: a behaviour registers the names it answers.
    void AnswerMessage(const std::string& name, MessageHandler handler);
    void AnswerMessage(const std::string& name, std::function<void()> handler);
    bool HandleMessage(const std::string& name, const MessageArg& arg);
    bool Answers(const std::string& name) const { return messages_.count(name) != 0; }

    // Delayed and repeating calls of a registered message name, on scaled time.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Routines run on the runtime's loop and die with their behaviour or when its object goes inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    bool started() const { return started_; }

private:
    friend class Runtime;
    friend class SceneObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    Runtime* runtime_ = nullptr;  // set while the runtime lists this behaviour
    size_t slot_ = 0;             // its place in that list, for a constant-time removal
    std::unordered_map<std::string, MessageHandler> messages_;
};

}  // namespace engine

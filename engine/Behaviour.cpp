// A component with hooks, messages, delayed calls and routines.
#include "engine/Behaviour.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

// A behaviour whose object went without a teardown (made while a scene was being torn down)
// must not stay listed, or the next frame would call into freed memory.
Behaviour::~Behaviour() {
    if (runtime_) runtime_->Forget(this);
}

// The owner is tested first, so the hierarchy is asked only when there is an object.
bool Behaviour::isActiveAndEnabled() const { return enabled_ && owner() && sceneObject().activeInHierarchy(); }

void Behaviour::SetEnabled(bool on) {
    // Setting the same value again must not notify the runtime twice.
    if (enabled_ == on) return;
    enabled_ = on;
    // Before awakening, without an owner or on an inactive object, only the flag changes and the
    // runtime is not told.
    if (!awoken_ || !owner() || !sceneObject().activeInHierarchy()) return;
    Runtime& rt = Runtime::Current();
    if (on)
        rt.BehaviourEnabled(*this);
    else
        rt.BehaviourDisabled(*this);
}

// One handler is kept per name, so answering a name again replaces the earlier handler.
void Behaviour::AnswerMessage(const std::string& name, MessageHandler handler) { messages_[name] = std::move(handler); }

void Behaviour::AnswerMessage(const std::string& name, std::function<void()> handler) {
    // The wrapper drops the argument, which lets both kinds of handler share one map.
    messages_[name] = [h = std::move(handler)](const MessageArg&) { h(); };
}

bool Behaviour::HandleMessage(const std::string& name, const MessageArg& arg) {
    auto it = messages_.find(name);
    if (it == messages_.end()) return false;
    MessageHandler h = it->second;  // the handler may replace itself
    h(arg);
    return true;
}

void Behaviour::Invoke(const std::string& name, float delay) {
    // Only a warning: the call is queued all the same.
    if (!Answers(name)) Log::Warning("Invoke: " + owner()->name() + " does not answer \"" + name + "\"");
    Runtime::Current().AddDelayedCall(this, name, delay, -1);
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate) {
    if (!Answers(name)) Log::Warning("InvokeRepeating: " + owner()->name() + " does not answer \"" + name + "\"");
    // Written as a negation so that a NaN rate is caught too, which rate <= 0 would let through.
    // The -1 set below is the same one-shot rate that Invoke passes.
    if (!(rate > 0)) {
        Log::Warning("InvokeRepeating \"" + name + "\" with a rate of 0 or less runs once");
        rate = -1;
    }
    Runtime::Current().AddDelayedCall(this, name, delay, rate);
}

// The name goes by pointer because null, as in the overload below, selects no particular name.
void Behaviour::CancelInvoke(const std::string& name) { Runtime::Current().CancelDelayedCalls(this, &name); }
void Behaviour::CancelInvoke() { Runtime::Current().CancelDelayedCalls(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return Runtime::Current().HasDelayedCall(this, name); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // A refused routine gives back an empty handle.
    if (!owner() || !sceneObject().activeInHierarchy()) {
        Log::Warning("StartCoroutine on an inactive object is refused: " + (owner() ? owner()->name() : std::string("?")));
        return {};
    }
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    // An empty handle, or one for another behaviour's routine, is ignored. The routine is only
    // marked as stopped here, not removed.
    if (auto& s = handle.state(); s && s->owner == this) s->stopped = true;
}

void Behaviour::StopAllCoroutines() { Runtime::Current().StopRoutines(this); }

}  // namespace engine

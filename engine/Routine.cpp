// Routines: coroutine plumbing and the waits.
#include "engine/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

// Ends the process when an exception escapes a routine, and frees a coroutine frame through
// whichever Routine or RoutineState holds its handle. BeginWait fills in the wait that the runtime
// checks later.
void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine threw an exception");
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

namespace detail {
void BeginWait(RoutineWait& w, RoutineWait::Kind kind, double seconds) {
    Runtime& rt = Runtime::Current();
    w.kind = kind;
    w.frame = rt.frameCount();
    // The promise's wait is reused, so an old condition is dropped here; WaitUntil sets its own
    // after this call.
    w.condition = nullptr;
    if (kind == RoutineWait::Kind::Scaled) w.until = rt.time() + seconds;
    if (kind == RoutineWait::Kind::Real) w.until = rt.unscaledTime() + seconds;
}
}  // namespace detail

}  // namespace engine

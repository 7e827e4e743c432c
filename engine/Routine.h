// Routines: C++20 coroutines that wait scaled seconds, real seconds, a frame or a condition,
// resumed by the runtime after the frame's updates.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;

struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Real, Until };
    Kind kind = Kind::None;
    double until = 0;  // seconds of scaled or real time
    long frame = 0;    // the frame the wait began in: waits resume on a later frame
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_ = nullptr;
};

// The runtime's record of a started routine.
struct RoutineState {
    Routine::Handle handle = nullptr;
    Behaviour* owner = nullptr;
    bool finished = false;
    bool stopped = false;
    bool running = false;
    ~RoutineState();
    bool Done() const { return finished || stopped; }
};

// What StartCoroutine gives back: tells whether the routine still runs, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const { return state_ && !state_->Done(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
void BeginWait(RoutineWait& w, RoutineWait::Kind kind, double seconds);
}

struct WaitWithKind {
    RoutineWait::Kind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise().wait, kind, seconds); }
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled time; 0 resumes on a later frame.
inline WaitWithKind WaitForSeconds(double s) { return {RoutineWait::Kind::Scaled, s}; }
// Waits this many seconds of real (unscaled) time; goes on while the game is paused.
inline WaitWithKind WaitForSecondsRealtime(double s) { return {RoutineWait::Kind::Real, s}; }
// Waits one frame.
inline WaitWithKind NextFrame() { return {RoutineWait::Kind::Frame, 0}; }

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise().wait, RoutineWait::Kind::Until, 0);
        h.promise().wait.condition = condition;
    }
    void await_resume() const noexcept {}
};

// Waits until another routine has ended.
inline WaitUntil WaitFor(RoutineHandle other) {
    return WaitUntil{[s = other.state()] { return !s || s->Done(); }};
}

}  // namespace engine

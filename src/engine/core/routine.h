#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

enum class TimeBase { Game, Real };

/// What a routine waits for: `co_await seconds(0.5F)`.
struct Wait {
    float length = 0;
    TimeBase base = TimeBase::Game;
};

constexpr Wait seconds(float length) { return {length, TimeBase::Game}; }
constexpr Wait realSeconds(float length) { return {length, TimeBase::Real}; }
constexpr Wait nextFrame() { return {}; }

/// A timed sequence of steps, written as a coroutine and run by `Component::start`. It can `co_await` a wait or
/// another routine. Take its arguments by value: it outlives the call that makes it.
class [[nodiscard]] Routine {
public:
    /// Where a run stands: the innermost routine and what that waits for.
    struct Progress {
        std::coroutine_handle<> resumePoint;
        Wait wait;
    };

    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Progress* progress = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            static std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };
        struct EnterChild : std::suspend_always {
            Frame child;
            std::coroutine_handle<> await_suspend(Frame parent) const noexcept {
                child.promise().progress = parent.promise().progress;
                child.promise().caller = parent;
                return child;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Wait wait) {
            *progress = {Frame::from_promise(*this), wait};
            return {};
        }
        static EnterChild await_transform(const Routine& child) { return {{}, child.frame_}; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Names one run of a routine. It stays held, and is safe to stop, after the run has ended.
struct RoutineHandle {
    std::uint64_t owner = 0;
    std::uint64_t run = 0;

    explicit operator bool() const { return run != 0; }
    bool operator==(const RoutineHandle&) const = default;
    bool operator<(const RoutineHandle& other) const {
        return owner != other.owner ? owner < other.owner : run < other.run;
    }
};

/// A local of a routine that acts when the routine ends, however it ends: finished, stopped, hidden or removed.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { action_(); }

private:
    Action action_;
};

}  // namespace engine

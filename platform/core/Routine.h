/*
 * Lets a coroutine say what it is waiting for while other code decides when to resume it. Each
 * co_await is turned by an await_transform overload into a WaitRequest stored in the promise, and
 * the coroutine then suspends. Whoever holds the handle reads that request, resumes the coroutine
 * once it is met, and finds the next request in the same place. The Routine object owns the
 * coroutine frame until Release hands it over.
 */
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// What a routine waits for between two resumptions.
struct WaitRequest {
    enum class Kind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until, While, Routine };
    Kind kind = Kind::None;
    // This is a point in time and not a duration: waiting 0.5 seconds at scaled time 10 stores
    // 10.5.
    double until = 0;              // Seconds: scaled time; SecondsRealtime: unscaled time
    std::function<bool()> predicate;
    uint64_t routineId = 0;        // Routine: the nested routine this one waits for
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

class Routine;

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
uint64_t StartNestedRoutine(Routine&& r);  // starts r beside the routine that awaits it
double CurrentScaledTime();
double CurrentUnscaledTime();
}  // namespace detail

// A routine is a coroutine that a component runs across frames:
//   Routine FadeOut() { co_await WaitForSeconds(0.5f); ... }
// It does nothing until Component::StartCoroutine takes it.
class Routine {
public:
    struct promise_type {
        // Overwritten by each co_await and not cleared when the body returns, so a finished
        // coroutine still shows its last request; check done() on the handle first.
        WaitRequest wait;
        uint64_t ownerComponentId = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not run until the first resume, so a Routine that is created and dropped
        // has no effect beyond copying its arguments.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so done() can still be asked; the frame is
        // freed only by an explicit destroy().
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // An exception that leaves the body ends the program, as there is no path that carries it
        // to the awaiting side.
        void unhandled_exception() { std::terminate(); }

        struct Suspend {
            // Never ready, so even WaitForSeconds(0) gives control back to the resumer once.
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitForSeconds w) {
            wait = {WaitRequest::Kind::Seconds, detail::CurrentScaledTime() + w.seconds, {}, 0};
            return {};
        }
        Suspend await_transform(WaitForSecondsRealtime w) {
            wait = {WaitRequest::Kind::SecondsRealtime, detail::CurrentUnscaledTime() + w.seconds, {}, 0};
            return {};
        }
        Suspend await_transform(NextFrame) {
            wait = {WaitRequest::Kind::NextFrame, 0, {}, 0};
            return {};
        }
        Suspend await_transform(WaitForEndOfFrame) {
            wait = {WaitRequest::Kind::EndOfFrame, 0, {}, 0};
            return {};
        }
        Suspend await_transform(WaitUntil w) {
            wait = {WaitRequest::Kind::Until, 0, std::move(w.predicate), 0};
            return {};
        }
        Suspend await_transform(WaitWhile w) {
            wait = {WaitRequest::Kind::While, 0, std::move(w.predicate), 0};
            return {};
        }
        Suspend await_transform(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    // The source is left empty, so just one Routine destroys the frame.
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // After this the destructor no longer frees the frame; the caller must destroy the handle,
    // even once the coroutine has finished.
    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

inline Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine&& nested) {
    // The nested routine is started before the outer one suspends, and only its id is kept to wait
    // on.
    wait = {WaitRequest::Kind::Routine, 0, {}, detail::StartNestedRoutine(std::move(nested))};
    return {};
}

}  // namespace platform

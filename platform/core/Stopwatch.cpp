/*
 * Adds up time as the difference of two NowMs readings, so one running span has to be started and
 * stopped on the same time source.
 */
#include "platform/core/Stopwatch.h"

#include <chrono>
#include <cmath>

namespace platform {
namespace {
Stopwatch::Source& TestSource() {
    static Stopwatch::Source source;
    return source;
}
}  // namespace

void Stopwatch::SetSourceForTests(Source source) { TestSource() = std::move(source); }

double Stopwatch::NowMs() {
    if (TestSource()) return TestSource()();
    auto t = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(t).count();
}

void Stopwatch::Start() {
    // A second Start keeps the first start point, so no running time is lost.
    if (running_) return;
    startedAt_ = NowMs();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) return;
    elapsed_ += NowMs() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset() {
    elapsed_ = 0;
    running_ = false;
}

// While running, the open span is added but not stored, so reading the time changes nothing.
double Stopwatch::Elapsed() const { return running_ ? elapsed_ + (NowMs() - startedAt_) : elapsed_; }

long long Stopwatch::ElapsedMilliseconds() const { return static_cast<long long>(std::floor(Elapsed())); }

}  // namespace platform

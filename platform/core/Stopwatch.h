#pragma once
#include <functional>

namespace platform {

// A millisecond stopwatch on the monotonic clock: Start and Stop may alternate, the elapsed
// time adds up over every running span. Tests put their own time source in place so that a
// measured step takes exactly the time they decide.
class Stopwatch {
public:
    using Source = std::function<double()>;  // milliseconds since any fixed point

    void Start();
    void Stop();
    void Reset();
    bool isRunning() const { return running_; }
    // Whole milliseconds, as such stopwatches report them.
    long long ElapsedMilliseconds() const;
    double Elapsed() const;  // fractional milliseconds

    // An empty source puts the monotonic clock back.
    static void SetSourceForTests(Source source);
    static double NowMs();

private:
    double elapsed_ = 0;
    double startedAt_ = 0;
    bool running_ = false;
};

}  // namespace platform

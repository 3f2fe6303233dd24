// A deterministic mutation driver for compilers without libFuzzer. It takes the same entry point
// (LLVMFuzzerTestOneInput) and the same flags as a libFuzzer binary, so a target builds either way:
//   fuzz_x [-runs=N] [-seed=S] [-timeout=SECONDS] [-max_len=BYTES] [-artifact_prefix=DIR/] SEED...
// SEED is a file or a folder of files. Every run mutates one seed with a generator seeded by -seed,
// so the same flags try the same inputs. A crash or sanitizer report stops the process (the
// sanitizer prints it, the input is saved first); an input using more than -timeout seconds of
// CPU is saved and fails the run, and one still running long after (wall clock) ends it.
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define PELLORA_HAS_SANITIZER_HOOKS 1
#endif
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) void PelloraFuzzShutdown();

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

// The input being tried, saved by the crash and watchdog paths.
Bytes gCurrent;
std::string gArtifactPrefix = "./";
std::string gTarget = "fuzz";

void SaveInput(const char* kind) {
    std::string path = gArtifactPrefix + kind + "-" + gTarget;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(gCurrent.data(), 1, gCurrent.size(), f);
        std::fclose(f);
        std::fprintf(stderr, "fuzz: input saved to %s (%zu bytes)\n", path.c_str(), gCurrent.size());
    }
}

void OnDeath() { SaveInput("crash"); }

void OnAlarm(int) {
    static const char kLine[] = "fuzz: an input ran far past the time limit\n";
    if (write(2, kLine, sizeof kLine - 1) < 0) {}
    SaveInput("timeout");
    _exit(70);
}

// Bytes that mean something to the text formats the game reads (JSON, CSV, level tokens).
constexpr std::string_view kSpecial = "{}[]\",:;\n\r\t\\-+.0123456789eE#@?| ";
const std::vector<std::string> kTokens = {
    "2147483647", "-2147483648", "4294967296", "99999999999999999999", "-1", "0", "1e309", "-0", "NaN",
    "null", "true", "false", "[]", "{}", "\"\"", "[[[[[[[[", "{\"a\":{\"a\":{\"a\":", "\\u0000", "\\ud800",
    "\"template\":", "\"children\":[", "\"components\":[", "\"name\":", "{0}", "{1:D2}", "{0:N0}", "{",
    "}", "{99}", ",,,,", "\r\n", "\xef\xbb\xbf", "\xff\xfe", "\xc3\x28",
};

class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    Bytes Mutate(const Bytes& seed, const std::vector<Bytes>& seeds, size_t maxLen) {
        Bytes b = seed;
        maxLen_ = maxLen;
        int steps = 1 + static_cast<int>(Below(8));
        for (int i = 0; i < steps; ++i) Step(b, seeds);
        if (b.size() > maxLen) b.resize(maxLen);
        return b;
    }

private:
    void Step(Bytes& b, const std::vector<Bytes>& seeds) {
        size_t at = Below(b.size() + 1);
        switch (Below(12)) {
            case 0:  // flip a bit
                if (!b.empty()) b[Below(b.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // any byte
                if (!b.empty()) b[Below(b.size())] = static_cast<char>(Below(256));
                break;
            case 2:  // a byte of the syntax
                if (!b.empty()) b[Below(b.size())] = kSpecial[Below(kSpecial.size())];
                break;
            case 3: {  // drop a range
                size_t n = std::min(b.size() - std::min(at, b.size()), 1 + Below(64));
                b.erase(std::min(at, b.size()), n);
                break;
            }
            case 4: {  // insert random bytes
                size_t n = 1 + Below(16);
                Bytes r;
                for (size_t i = 0; i < n; ++i) r += static_cast<char>(Below(256));
                b.insert(at, r);
                break;
            }
            case 5: {  // repeat a range (deeper nesting, longer rows)
                if (b.empty()) break;
                size_t from = Below(b.size());
                size_t n = std::min(b.size() - from, 1 + Below(256));
                Bytes piece = b.substr(from, n);
                for (size_t k = 1 + Below(4); k > 0; --k) b.insert(at, piece);
                break;
            }
            case 6:  // a token
                b.insert(at, kTokens[Below(kTokens.size())]);
                break;
            case 7: {  // a number replaced by an extreme one
                size_t digit = b.find_first_of("0123456789", at);
                if (digit == Bytes::npos) break;
                size_t end = b.find_first_not_of("0123456789.", digit);
                b.replace(digit, (end == Bytes::npos ? b.size() : end) - digit, kTokens[Below(6)]);
                break;
            }
            case 8: {  // a piece of another seed
                const Bytes& other = seeds[Below(seeds.size())];
                if (other.empty()) break;
                size_t from = Below(other.size());
                b.insert(at, other.substr(from, 1 + Below(512)));
                break;
            }
            case 9:  // cut the end
                b.resize(at);
                break;
            case 10: {  // wrap in many levels of nesting: the other steps keep near the seed's size
                const char* open = Below(2) ? "[" : "{\"a\":";
                const char* close = open[0] == '[' ? "]" : "}";
                size_t room = maxLen_ > b.size() ? (maxLen_ - b.size()) / (std::strlen(open) + 1) : 0;
                size_t levels = std::min(size_t{1} << Below(21), room);  // closed, so the parse gets past them
                Bytes wrapped;
                wrapped.reserve(b.size() + levels * (std::strlen(open) + 1));
                for (size_t i = 0; i < levels; ++i) wrapped += open;
                wrapped += b;
                for (size_t i = 0; i < levels; ++i) wrapped += close;
                b = std::move(wrapped);
                break;
            }
            case 11:  // double the input (long rows, long lists, big replies)
                for (size_t k = 1 + Below(6); k > 0 && !b.empty() && 2 * b.size() <= maxLen_; --k) b += b;
                break;
        }
    }

    std::mt19937_64 rng_;
    size_t maxLen_ = 0;
};

bool ReadFile(const fs::path& p, Bytes& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The process's CPU time: on a machine busy with other work the wall clock would flag inputs that
// only waited for a core. A hang that burns no CPU is still caught by the wall-clock alarm.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double RunOne(const Bytes& input) {
    gCurrent = input;
    double start = CpuSeconds();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    return CpuSeconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 10000;
    uint64_t seed = 1;
    double timeout = 1.0;
    size_t maxLen = 1 << 16;
    std::vector<fs::path> seedPaths;
    gTarget = fs::path(argv[0]).filename().string();
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view flag) { return std::string(a.substr(flag.size())); };
        if (a.starts_with("-runs=")) runs = std::strtol(value("-runs=").c_str(), nullptr, 10);
        else if (a.starts_with("-seed=")) seed = std::strtoull(value("-seed=").c_str(), nullptr, 10);
        else if (a.starts_with("-timeout=")) timeout = std::strtod(value("-timeout=").c_str(), nullptr);
        else if (a.starts_with("-max_len=")) maxLen = std::strtoul(value("-max_len=").c_str(), nullptr, 10);
        else if (a.starts_with("-artifact_prefix=")) gArtifactPrefix = value("-artifact_prefix=");
        else if (a.starts_with("-")) std::fprintf(stderr, "fuzz: ignoring flag %s\n", argv[i]);
        else seedPaths.emplace_back(argv[i]);
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
#ifdef PELLORA_HAS_SANITIZER_HOOKS
    __sanitizer_set_death_callback(OnDeath);
#endif
    signal(SIGALRM, OnAlarm);

    std::vector<Bytes> seeds;
    for (const fs::path& p : seedPaths) {
        std::error_code ec;
        std::vector<fs::path> files;
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());  // the same order on every machine
        } else {
            files.push_back(p);
        }
        for (const fs::path& f : files) {
            Bytes b;
            if (ReadFile(f, b)) seeds.push_back(std::move(b));
            else std::fprintf(stderr, "fuzz: cannot read seed %s\n", f.string().c_str());
        }
    }
    if (seeds.empty()) seeds.emplace_back();

    const unsigned watchdog = static_cast<unsigned>(timeout * 10 + 5);
    double slowest = 0;
    auto check = [&](double seconds) {
        slowest = std::max(slowest, seconds);
        if (seconds <= timeout) return true;
        std::fprintf(stderr, "fuzz: an input took %.2f s of CPU (limit %.2f s)\n", seconds, timeout);
        SaveInput("slow");
        return false;
    };
    auto began = std::chrono::steady_clock::now();
    for (const Bytes& s : seeds) {
        alarm(watchdog);
        if (!check(RunOne(s))) return 1;
    }
    Mutator mutator(seed);
    for (long i = 0; i < runs; ++i) {
        Bytes input = mutator.Mutate(seeds[mutator.Below(seeds.size())], seeds, maxLen);
        alarm(watchdog);
        if (!check(RunOne(input))) return 1;
    }
    alarm(0);
    if (PelloraFuzzShutdown) PelloraFuzzShutdown();
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("fuzz: %s tried %zu seeds and %ld mutated inputs in %.1f s, slowest %.3f s of CPU, no fault\n",
                gTarget.c_str(), seeds.size(), runs, total, slowest);
    return 0;
}

// Reading a table whose header repeats one name: the duplicate check grows with the header's
// length, not with its square (the fitted complexity reads N or N lg N, never N^2), with one
// warning per read.
#include <benchmark/benchmark.h>

#include <string>

#include "game/data/CsvTableReader.h"
#include "platform/core/Log.h"

namespace {

void BM_TableWithEqualHeaderNames(benchmark::State& state) {
    const int fields = static_cast<int>(state.range(0));
    std::string text = "x\n";
    for (int i = 0; i < fields; ++i) text += i ? ",A" : "A";
    text += "\n1,2\n";
    int warnings = 0;  // one per read, counted instead of printed
    platform::Log::SetSink([&](platform::LogLevel, std::string_view) { ++warnings; });
    for (auto _ : state) benchmark::DoNotOptimize(Pellora::CsvTableReader::ParseTableRows(text, "Data/Wide"));
    platform::Log::SetSink({});
    state.SetComplexityN(fields);
    state.counters["warnings_per_read"] = static_cast<double>(warnings) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TableWithEqualHeaderNames)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace

// lohmira-engine on 200,000 mixed lines of one chart year, beside the sum of its
// parts measured alone in the same run: reading the JSON, the calculation on
// ready inputs, and writing the same output bytes. The ratio of the whole to the
// sum says what the JSON-to-record step and the number formatting cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "chart_request.h"
#include "engine_batch.h"
#include "json_line.h"
#include "line_loop.h"
#include "memory_streams.h"

namespace {

constexpr int kLines = 200'000;

// A small fixed generator, so every run measures the same lines.
class Lcg {
public:
    std::uint64_t Next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return m_state >> 33;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t m_state = 2026;
};

// Pay periods, classes, church, children, the additional rate, private health
// insurance, pensions and other payments mixed as a payroll run would have them.
std::string MixedLines() {
    Lcg random;
    std::string text;
    const int periodDivisor[] = {1, 1, 12, 52, 360};
    for (int i = 0; i < kLines; ++i) {
        const int lzz = 1 + random.Below(4);
        const int stkl = 1 + random.Below(6);
        const long annual = 1'000'000 + 100L * random.Below(120'000);
        text += R"({"Year": 2026, "LZZ": )" + std::to_string(lzz) + R"(, "STKL": )" + std::to_string(stkl) +
                R"(, "RE4": )" + std::to_string(annual / periodDivisor[lzz]);
        if (random.Below(3) == 0) text += R"(, "R": 1)";
        if (stkl <= 4 && random.Below(3) == 0)
            text += R"(, "ZKF": )" + std::to_string(random.Below(3)) + ".5";
        if (random.Below(5) == 0) {
            text += R"(, "PKV": 1, "PKPV": )" + std::to_string(30'000 + random.Below(50'000));
        } else {
            text += R"(, "KVZ": 2.9, "PVZ": )" + std::to_string(random.Below(2));
        }
        if (random.Below(8) == 0) text += R"(, "ALTER1": 1, "AJAHR": 2020, "VBEZ": 50000, "VJAHR": 2019)";
        if (random.Below(6) == 0)
            text += R"(, "JRE4": )" + std::to_string(annual) + R"(, "SONSTB": )" +
                    std::to_string(random.Below(2'000'000));
        text += "}\n";
    }
    return text;
}

const std::string& Lines() {
    static const std::string lines = MixedLines();
    return lines;
}

void BM_ToolWhole(benchmark::State& state) {
    std::ostringstream diagnostics;
    for (auto _ : state) {
        MemoryInput in(Lines());
        CountingOutput out;
        benchmark::DoNotOptimize(RunEngineBatch(in, out, diagnostics));
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ToolWhole)->Unit(benchmark::kMillisecond);

void BM_PartReadJson(benchmark::State& state) {
    const std::vector<std::string_view> lines = SplitLines(Lines());
    JsonLineReader reader;
    std::string error;
    for (auto _ : state) {
        for (std::string_view line : lines) benchmark::DoNotOptimize(reader.Read(line, 1, error));
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PartReadJson)->Unit(benchmark::kMillisecond);

void BM_PartCalculate(benchmark::State& state) {
    const std::vector<std::string_view> lines = SplitLines(Lines());
    const charts::ChartInfo& chart = *charts::FindChart("2026");
    std::vector<charts::ChartInput> inputs(lines.size());
    JsonLineReader reader;
    ChartRequestReader request;
    std::string error;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        reader.Read(lines[i], 0, error);
        request.Read(chart, reader.Fields(), inputs[i]);
    }
    for (auto _ : state) {
        for (const charts::ChartInput& input : inputs) {
            charts::ChartOutput output{};
            chart.run(input, output);
            benchmark::DoNotOptimize(output);
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PartCalculate)->Unit(benchmark::kMillisecond);

// The tool's own output, computed once, written in the tool's piece size.
void BM_PartWriteOutput(benchmark::State& state) {
    std::istringstream inStream(Lines());
    std::ostringstream outStream, diagnostics;
    StreamInput in(inStream);
    StreamOutput collected(outStream);
    RunEngineBatch(in, collected, diagnostics);
    const std::string output = outStream.str();
    constexpr std::size_t kPiece = 64 * 1024;
    std::string error;
    for (auto _ : state) {
        CountingOutput out;
        std::string piece;
        for (std::size_t at = 0; at < output.size(); at += kPiece) {
            piece.assign(output, at, kPiece);
            out.Write(piece, error);
        }
        benchmark::DoNotOptimize(out.m_written);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_PartWriteOutput)->Unit(benchmark::kMillisecond);

}  // namespace

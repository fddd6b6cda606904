// lohmira-calc --jsonl against lohmira-engine in one run. Each of 100,000 mixed
// request lines of 2002 to 2006 goes through the calculator's line answering;
// the two engine runs each line makes (the wage alone, the wage with the
// severance or its fifth) go through the engine tool's line answering as two
// lines of engine inputs, so both sides compute the same tariff cases and
// differ only in what the calculator adds: its inputs, its reading rules and
// its result object. "ratio" is the time of a calculator line over the time of
// its two engine lines. The parts beside it (reading, computing, writing) say
// where the calculator's time goes.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "calc_lines.h"
#include "calc_lines_set.h"
#include "calc_report.h"
#include "engine_batch.h"
#include "json_line.h"
#include "json_number.h"
#include "memory_streams.h"
#include "request_reading.h"

namespace {

constexpr int kLines = 100'000;
const FixedClock kClock(CalendarDate{2006, 6, 30});

const std::string& CalcLines() {
    static const std::string lines = MixedCalcLines(kLines);
    return lines;
}

// Every line's request as the calculator reads it, ready to compute.
std::vector<SeveranceInput> ReadInputs() {
    std::vector<SeveranceInput> inputs;
    JsonLineReader reader;
    std::string error;
    for (std::string_view line : SplitLines(CalcLines())) {
        reader.Read(line, 0, error);
        CalcValues values;
        values.Merge(reader.Fields(), error);
        const CalcReading reading = ReadCalcOptions(values, OptionSpelling::JsonKey);
        inputs.push_back(*ReadRequest(*reading.request, kClock).input);
    }
    return inputs;
}

const std::vector<SeveranceInput>& Inputs() {
    static const std::vector<SeveranceInput> inputs = ReadInputs();
    return inputs;
}

void AppendEngineLine(std::string& text, const SeveranceRun& run) {
    const CSteuerBerechnung& engine = run.engine;
    const CInputParms& in = engine.Input;
    text += "{\"Year\": " + std::to_string(engine.Year) + ", \"LZZ\": " + std::to_string(in.LZZ) +
            ", \"STKL\": " + std::to_string(in.STKL) + ", \"RE4\": ";
    AppendJsonNumber(text, in.RE4);
    text += ", \"KRV\": " + std::to_string(static_cast<int>(in.KRV)) + ", \"R\": " + std::to_string(in.R) +
            ", \"ALTER1\": " + std::to_string(static_cast<int>(in.ALTER1)) + "}\n";
}

// The two engine runs of every calculator line, as lines of engine inputs.
const std::string& EngineLines() {
    static const std::string lines = [] {
        std::string text;
        for (const SeveranceInput& input : Inputs()) {
            const SeveranceResult result = CalcSeverance(input);
            AppendEngineLine(text, result.wageRun);
            AppendEngineLine(text, result.severanceRun);
        }
        return text;
    }();
    return lines;
}

// The processor time of this thread: on a machine shared with other work the
// ratio then compares the two tools' own work, not their share of the processor.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsOf(auto run) {
    const double start = ThreadSeconds();
    run();
    return ThreadSeconds() - start;
}

void RunCalc(std::ostream& warnings) {
    MemoryInput in(CalcLines());
    CountingOutput out;
    const CalcGivenValues noDefaults;
    benchmark::DoNotOptimize(RunCalcLines(in, out, warnings, noDefaults, kClock, ','));
}

void RunEngine(std::ostream& diagnostics) {
    MemoryInput in(EngineLines());
    CountingOutput out;
    benchmark::DoNotOptimize(RunEngineBatch(in, out, diagnostics));
}

// Both tools on their lines in every iteration, alternating, so that both see
// the same state of the machine; the counters are in processor time.
void BM_CalcAgainstEngine(benchmark::State& state) {
    EngineLines();
    std::ostringstream warnings, diagnostics;
    double calcSeconds = 0.0, engineSeconds = 0.0;
    for (auto _ : state) {
        calcSeconds += SecondsOf([&] { RunCalc(warnings); });
        engineSeconds += SecondsOf([&] { RunEngine(diagnostics); });
        warnings.str("");
    }
    const double runs = static_cast<double>(state.iterations()) * kLines;
    state.counters["calc_ns_per_line"] = calcSeconds / runs * 1e9;
    state.counters["engine_ns_per_2_lines"] = engineSeconds / runs * 1e9;
    state.counters["ratio"] = calcSeconds / engineSeconds;
}
BENCHMARK(BM_CalcAgainstEngine)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Reading: the JSON line, the merge over the defaults, the options and the
// entries as the dialog reads them.
void BM_CalcPartRead(benchmark::State& state) {
    const std::vector<std::string_view> lines = SplitLines(CalcLines());
    JsonLineReader reader;
    const CalcValues noDefaults;
    CalcValues values;
    std::string error;
    for (auto _ : state) {
        for (std::string_view line : lines) {
            reader.Read(line, 0, error);
            values.Assign(noDefaults);
            values.Merge(reader.Fields(), error);
            const CalcReading reading = ReadCalcOptions(values, OptionSpelling::JsonKey);
            benchmark::DoNotOptimize(ReadRequest(*reading.request, kClock));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CalcPartRead)->Unit(benchmark::kMillisecond);

void BM_CalcPartCompute(benchmark::State& state) {
    for (auto _ : state) {
        for (const SeveranceInput& input : Inputs()) benchmark::DoNotOptimize(CalcSeverance(input));
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CalcPartCompute)->Unit(benchmark::kMillisecond);

// The results of the first 10,000 lines (each holds both engine records), written ten times.
void BM_CalcPartWrite(benchmark::State& state) {
    constexpr int kOutcomes = 10'000;
    std::vector<CalcOutcome> outcomes;
    for (int i = 0; i < kOutcomes; ++i) {
        const SeveranceInput& input = Inputs()[static_cast<std::size_t>(i)];
        outcomes.push_back(ComputeOutcome(input, false));
    }
    for (auto _ : state) {
        for (int round = 0; round < kLines / kOutcomes; ++round) {
            for (const CalcOutcome& outcome : outcomes) benchmark::DoNotOptimize(OutcomeJson(outcome, ','));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CalcPartWrite)->Unit(benchmark::kMillisecond);

}  // namespace

// Report parsing: the shipped report file line by line into weathers, one typical line, and
// the check a download passes before it replaces the stored reports.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "world/TW_MetarParser.h"
#include "world/TW_Weather.h"

namespace {

std::string ShippedReports() {
    std::ifstream in(ONDAVAR_DATA_DIR "/tworld/data/airportmetars");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        lines.push_back(text.substr(0, feed));
        text = feed == std::string_view::npos ? std::string_view() : text.substr(feed + 1);
    }
    return lines;
}

void BM_ParseReportFile(benchmark::State& state) {
    const std::string text = ShippedReports();
    const std::vector<std::string_view> lines = Lines(text);
    for (auto _ : state) {
        for (std::string_view line : lines) {
            TW_Weather w(40.5f, 17.4f, line);
            benchmark::DoNotOptimize(w);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_ParseReportFile);

void BM_ParseReportLine(benchmark::State& state) {
    const std::string line = "KBOS 260654Z 05012G22KT 1 1/2SM -SN BR OVC008 M03/M05 A2987 RMK AO2 SNB25 SLP117";
    for (auto _ : state) {
        TW_Weather w(42.4f, -71.0f, line);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_ParseReportLine);

void BM_DownloadCheck(benchmark::State& state) {
    // The worst case: a large page with no report line is read to its end.
    std::string page;
    for (int i = 0; i < 2000; ++i) page += "<tr><td>row " + std::to_string(i) + "</td><td>no report here</td></tr>\n";
    for (auto _ : state) benchmark::DoNotOptimize(TW_MetarParser::HasReportLine(page));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_DownloadCheck);

}  // namespace

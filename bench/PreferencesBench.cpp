// The cost of one preference write and one read on a file store (WAL, synchronous NORMAL).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/PreferencesStore.h"

using namespace engine;

namespace {

struct FileStore {
    FileStore() {
        dir = (std::filesystem::temp_directory_path() / "ondavar-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in the string's own buffer, so dir holds the
        // real name afterwards. The database path must be built after this call.
        mkdtemp(dir.data());
        store = PreferencesStore::OpenFile(dir + "/prefs.sqlite");
    }
    ~FileStore() {
        // The store is closed before its directory is deleted. Left to the member destructors, it
        // would still be open during remove_all.
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<PreferencesStore> store;
};

void BM_PrefsSetIntFile(benchmark::State& state) {
    FileStore file;
    int value = 0;
    // The value grows with each call, so no write repeats the number already stored.
    for (auto _ : state) benchmark::DoNotOptimize(file.store->SetInt("record", ++value));
}
BENCHMARK(BM_PrefsSetIntFile);

void BM_PrefsGetIntFile(benchmark::State& state) {
    FileStore file;
    // The lookup runs against a table of 200 keys, with the wanted one from the middle of the
    // insertion order.
    for (int i = 0; i < 200; ++i) file.store->SetInt("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(file.store->GetInt("key100"));
}
BENCHMARK(BM_PrefsGetIntFile);

void BM_PrefsSetIntMemory(benchmark::State& state) {
    auto store = PreferencesStore::OpenInMemory();
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->SetInt("record", ++value));
}
BENCHMARK(BM_PrefsSetIntMemory);

}  // namespace

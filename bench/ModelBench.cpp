// Cost of the generated models: decoding the largest file (the carrier, textures included) and
// building a vehicle's scene objects from a loaded model.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/model/GltfReader.h"
#include "engine/model/ModelLibrary.h"

namespace {

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_DecodeCarrierModel(benchmark::State& state) {
    const auto bytes = FileBytes(std::string(ONDAVAR_DATA_DIR) + "/models/BRAMEL.glb");
    for (auto _ : state) {
        auto model = engine::GltfReader::Read(bytes, "BRAMEL.glb");
        if (!model) state.SkipWithError("the carrier model does not decode");
        benchmark::DoNotOptimize(model);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeCarrierModel)->Unit(benchmark::kMillisecond);

// The scene objects of a loaded model (the library keeps the decoded file): what a level pays
// per vehicle it creates.
void BM_InstantiateModel(benchmark::State& state, const char* file) {
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    engine::Runtime rt;
    if (!engine::ModelLibrary::Get(file)) state.SkipWithError("the model does not load");
    for (auto _ : state) {
        engine::SceneObject& root = rt.CreateObject("model");
        benchmark::DoNotOptimize(engine::ModelLibrary::InstantiateInto(root, file));
        rt.Destroy(&root);
        rt.Frame(0.02f);
    }
    engine::ModelLibrary::Clear();
}
BENCHMARK_CAPTURE(BM_InstantiateModel, carrier, "models/BRAMEL.glb")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InstantiateModel, sailship, "models/LINDORMA.glb")->Unit(benchmark::kMicrosecond);

}  // namespace

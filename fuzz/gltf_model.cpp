// Fuzzes reading glTF binary models (.glb), embedded images included.
#include <cstdlib>

#include "engine/model/GltfReader.h"
#include "fuzz/FuzzInput.h"

// Reads each input as a model and aborts if an accepted one has a node whose child index lies
// outside the node list; a refused input is a normal result.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<engine::ModelData> model = engine::GltfReader::Read(fuzz::Bytes(data, size), "fuzz");
    if (!model) return 0;
    model->TriangleCount();
    // With three nodes, children 0 to 2 pass.
    for (const engine::ModelNode& node : model->nodes)
        for (int child : node.children)
            if (child < 0 || static_cast<size_t>(child) >= model->nodes.size()) std::abort();
    return 0;
}

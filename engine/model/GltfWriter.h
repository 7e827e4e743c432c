// Writes plain model data as a glTF 2.0 binary file (.glb), images embedded as PNG.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/model/ModelData.h"

namespace engine {

class GltfWriter {
public:
    GltfWriter() = delete;
    // The .glb bytes; empty, with an error logged, when the data cannot be stored.
    static std::vector<uint8_t> Write(const ModelData& model);
};

}  // namespace engine

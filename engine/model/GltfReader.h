// Reads glTF 2.0 binary files (.glb) into plain model data, with the file's right-handed axes
// turned into the engine's left-handed ones and its top-down image rows into bottom-up ones.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/model/ModelData.h"

namespace engine {

class GltfReader {
public:
    GltfReader() = delete;
    // The model in `bytes`; nullopt, with the reason logged naming `what`, when the file is not
    // a glTF binary or its data points outside its buffers. Pieces it cannot use (points and
    // lines, an undecodable image) are left out with a warning.
    static std::optional<ModelData> Read(std::span<const uint8_t> bytes, std::string_view what);
};

}  // namespace engine

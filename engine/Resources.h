// Text, byte and image resources by name from the data folder, with an in-memory
// overlay so tests can supply resources without files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"

namespace engine {

// Names are relative to the root, with '/' between folders and usually without an
// extension ("tworld/data/airports"). A name is looked up, in this order:
//   1. the in-memory resources (AddMemoryText),
//   2. the file of exactly that name under the root,
//   3. that name with ".txt", ".tsv", ".bytes", ".csv", ".png", ".jpg", ".wav", ".ogg" appended, in this order.
// Only regular files count, so a folder of the same name is passed over.
// An empty name, an absolute one or one with a ".." part is refused with a warning.
class Resources {
public:
    // The data folder; "data" (relative to the working folder) until set. The program
    // sets it from its --data option or its built-in data folder.
    static void SetRoot(std::string root);
    static const std::string& Root();

    // The whole resource; nullopt, with a warning, when it is missing or refused.
    // LoadText drops a leading UTF-8 byte-order mark; LoadBytes keeps every byte.
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);
    // The resource decoded as an image; nullopt, with a warning, when missing or corrupt.
    static std::optional<Image> LoadImage(std::string_view name);
    // Whether the name resolves (silent for a missing resource).
    static bool Exists(std::string_view name);

    // An in-memory resource that hides any file of the same name; the text may hold
    // any bytes (an encoded image, for instance).
    static void AddMemoryText(std::string_view name, std::string text);
    static void ClearMemory();
};

}  // namespace engine

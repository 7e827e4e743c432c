// Finds world data by name: first among the built-in resources, then in a bundle, a folder
// under the data folder that is opened once and kept for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// A load of one asset from a bundle, answered on the loop the game polls (the game has no
// threads): waiters check isDone, then read the asset's resource name and bytes.
struct BundleRequest {
    bool isDone = false;
    std::optional<std::string> asset;  // "{bundle}/{name}", nullopt when the bundle lacks it
    std::vector<uint8_t> bytes;
    float progress() const { return isDone ? 1.0f : 0.0f; }
};

class BundleCache {
public:
    BundleCache() = delete;

    // The resource name that holds the asset: "{path}/{name}" when that resource exists, else
    // "{bundle}/{name}" when the bundle folder exists and holds it; nullopt (logged) otherwise.
    static std::optional<std::string> LoadFromResourcesOrBundle(std::string_view path, std::string_view name,
                                                                std::string_view assetBundle);
    // The asset's bytes, text or decoded image through the same search.
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path, std::string_view name,
                                                         std::string_view assetBundle);
    static std::optional<std::string> LoadText(std::string_view path, std::string_view name,
                                               std::string_view assetBundle);
    static std::optional<engine::Image> LoadImage(std::string_view path, std::string_view name,
                                                  std::string_view assetBundle);

    // The bundle part alone, as a request (the caller tries the named resource itself); null
    // when the bundle folder does not exist.
    static std::shared_ptr<BundleRequest> LoadFromBundleAsync(std::string_view path, std::string_view name,
                                                              std::string_view assetBundle);

    // Templates: the registered template "{path}/{name}", else "{bundle}/{name}". Instantiate
    // gives null (logged) when neither is registered.
    static std::optional<std::string> FindTemplate(std::string_view path, std::string_view name,
                                                   std::string_view assetBundle);
    static engine::SceneObject* Instantiate(std::string_view path, std::string_view name, std::string_view assetBundle,
                                            const engine::Vec3& position, const engine::Quat& rotation,
                                            engine::Transform* parent);

    // Whether the bundle folder exists; the answer is kept for the run.
    static bool BundleExists(std::string_view assetBundle);
    // Forgets the opened bundles (tests, and a change of data folder).
    static void Reset();

private:
    static inline std::unordered_map<std::string, bool> assetBundles;
};

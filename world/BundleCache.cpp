// The resource-or-bundle search for world data.
#include "world/BundleCache.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using engine::Log;

namespace {

// Resolves an asset to a resource name by trying {path}/{name} and then {bundle}/{name}; the byte,
// text and image loaders read whatever name that search returns. BundleExists guards the bundle
// half and keeps its answers in a map shared by all callers, so the disk is asked once per bundle
// name until Reset. Templates follow the same two names but are looked up in the template
// registry, without a bundle check.
std::string Join(std::string_view a, std::string_view b) {
    std::string s(a);
    s += '/';
    s += b;
    return s;
}

}  // namespace

bool BundleCache::BundleExists(std::string_view assetBundle) {
    const std::string key(assetBundle);
    auto it = assetBundles.find(key);
    // A negative answer is kept too, so a folder created after the first question is not seen
    // until Reset.
    if (it != assetBundles.end()) return it->second;
    const std::string folder = Join(engine::Resources::Root(), assetBundle);
    Log::Info("Loading Bundle " + folder);
    std::error_code ec;
    // A bundle name is one folder name: a path in it is refused rather than followed.
    const bool plain = !assetBundle.empty() && assetBundle.find('/') == std::string_view::npos &&
                       assetBundle.find("..") == std::string_view::npos;
    // An empty or refused name does not reach the disk and is stored as false, like a missing
    // folder. The error_code overload turns a file system error into false instead of an
    // exception.
    const bool exists = plain && std::filesystem::is_directory(folder, ec);
    assetBundles.emplace(key, exists);
    return exists;
}

std::optional<std::string> BundleCache::LoadFromResourcesOrBundle(std::string_view path, std::string_view name,
                                                                  std::string_view assetBundle) {
    const std::string resource = Join(path, name);
    Log::Info(resource);
    // A built-in resource wins over a bundle asset of the same name: with path "Sea", name "Buoy"
    // and bundle "Med", "Sea/Buoy" is tried before "Med/Buoy".
    if (engine::Resources::Exists(resource)) return resource;
    Log::Info("Loading Resources failed");
    if (!BundleExists(assetBundle)) return std::nullopt;
    Log::Info("Loading asset");
    // The asset is looked up by its name alone, not by its path.
    const std::string asset = Join(assetBundle, name);
    if (!engine::Resources::Exists(asset)) return std::nullopt;
    Log::Info(asset);
    return asset;
}

// The work is finished before the return, so a waiter finds isDone true on its first look. Null
// means there is no bundle folder; a request without an asset means the folder is there but the
// asset is not. The path is ignored.
std::shared_ptr<BundleRequest> BundleCache::LoadFromBundleAsync(std::string_view, std::string_view name,
                                                                std::string_view assetBundle) {
    if (!BundleExists(assetBundle)) return nullptr;
    Log::Info("Loading asset async from bundle");
    auto request = std::make_shared<BundleRequest>();
    // The asset is looked up by its name alone, as in the synchronous search.
    const std::string asset = Join(assetBundle, name);
    if (engine::Resources::Exists(asset)) {
        request->asset = asset;
        // A failed read leaves bytes empty while asset is still set, so the name alone does not
        // prove that the data arrived.
        if (auto bytes = engine::Resources::LoadBytes(asset)) request->bytes = std::move(*bytes);
    } else {
        Log::Warning("bundle \"" + std::string(assetBundle) + "\" has no asset \"" + std::string(name) + "\"");
    }
    request->isDone = true;
    return request;
}

std::optional<std::vector<uint8_t>> BundleCache::LoadBytes(std::string_view path, std::string_view name,
                                                           std::string_view assetBundle) {
    auto r = LoadFromResourcesOrBundle(path, name, assetBundle);
    if (!r) return std::nullopt;
    return engine::Resources::LoadBytes(*r);
}

std::optional<std::string> BundleCache::LoadText(std::string_view path, std::string_view name,
                                                 std::string_view assetBundle) {
    auto r = LoadFromResourcesOrBundle(path, name, assetBundle);
    if (!r) return std::nullopt;
    return engine::Resources::LoadText(*r);
}

std::optional<engine::Image> BundleCache::LoadImage(std::string_view path, std::string_view name,
                                                    std::string_view assetBundle) {
    auto r = LoadFromResourcesOrBundle(path, name, assetBundle);
    if (!r) return std::nullopt;
    return engine::Resources::LoadImage(*r);
}

std::optional<std::string> BundleCache::FindTemplate(std::string_view path, std::string_view name,
                                                     std::string_view assetBundle) {
    const std::string t = Join(path, name);
    if (engine::Templates::Has(t)) return t;
    const std::string b = Join(assetBundle, name);
    if (engine::Templates::Has(b)) return b;
    return std::nullopt;
}

engine::SceneObject* BundleCache::Instantiate(std::string_view path, std::string_view name,
                                              std::string_view assetBundle, const engine::Vec3& position,
                                              const engine::Quat& rotation, engine::Transform* parent) {
    auto t = FindTemplate(path, name, assetBundle);
    if (!t) {
        Log::Warning("no template " + Join(path, name) + ": skipped");
        return nullptr;
    }
    // Null can come from the missing template above or from the runtime itself, so callers must
    // check the result.
    engine::SceneObject* o = engine::Runtime::Current().Instantiate(*t, parent);
    if (o) o->transform().SetPositionAndRotation(position, rotation);
    return o;
}

void BundleCache::Reset() { assetBundles.clear(); }

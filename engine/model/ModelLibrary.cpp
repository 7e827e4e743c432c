// The shared cache of loaded models.
#include "engine/model/ModelLibrary.h"

#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/model/GltfReader.h"

namespace engine {
namespace {

struct Cache {
    // A failed load stays as null so it is neither retried nor reported every frame.
    std::map<std::string, std::shared_ptr<const Model>> models;
    std::set<std::string> missingParts;
};

// Never destroyed: the models unregister their textures, and the texture registry may be gone
// by the time static objects are torn down at exit.
Cache& TheCache() {
    static Cache* cache = new Cache;
    return *cache;
}

}  // namespace

std::shared_ptr<const Model> ModelLibrary::Get(const std::string& file) {
    Cache& cache = TheCache();
    if (auto it = cache.models.find(file); it != cache.models.end()) return it->second;
    std::shared_ptr<const Model> model;
    if (auto bytes = Resources::LoadBytes(file)) {
        if (auto data = GltfReader::Read(*bytes, file)) {
            // The texture names drop the extension: "models/HAR/0".
            std::string name = file;
            if (auto dot = name.rfind('.'); dot != std::string::npos && name.find('/', dot) == std::string::npos)
                name.erase(dot);
            model = std::make_shared<Model>(name, std::move(*data));
        }
    }
    if (!model) Log::Warning("model " + file + " could not be loaded; its vehicle or building keeps a plain shape");
    cache.models[file] = model;
    return model;
}

bool ModelLibrary::InstantiateInto(SceneObject& parent, const std::string& file) {
    auto model = Get(file);
    if (!model) return false;
    model->Instantiate(parent);
    return true;
}

void ModelLibrary::RegisterTemplate(const std::string& name, const std::string& file) {
    Templates::Register(name, [file](SceneObject& root) { InstantiateInto(root, file); });
}

SceneObject* ModelLibrary::FindPart(SceneObject& model, std::string_view part, std::string_view modelName) {
    if (SceneObject* found = model.FindInDescendants(part)) return found;
    const std::string key = std::string(modelName) + "|" + std::string(part);
    if (TheCache().missingParts.insert(key).second)
        Log::Warning("model " + std::string(modelName) + " has no part " + std::string(part) + "; it is left out");
    return nullptr;
}

void ModelLibrary::Clear() {
    TheCache().models.clear();
    TheCache().missingParts.clear();
}

}  // namespace engine

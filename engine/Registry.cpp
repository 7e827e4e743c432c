// Templates and scenes registered by name.
#include "engine/Registry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, TemplateFactory, std::less<>>& TemplateMap() {
    static std::map<std::string, TemplateFactory, std::less<>> m;
    return m;
}
std::map<std::string, SceneBuilder, std::less<>>& SceneMap() {
    static std::map<std::string, SceneBuilder, std::less<>> m;
    return m;
}
}  // namespace

void Templates::Register(std::string name, TemplateFactory f) { TemplateMap()[std::move(name)] = std::move(f); }
void Templates::Unregister(std::string_view name) {
    if (auto it = TemplateMap().find(name); it != TemplateMap().end()) TemplateMap().erase(it);
}
bool Templates::Has(std::string_view name) { return TemplateMap().find(name) != TemplateMap().end(); }
const TemplateFactory* Templates::Find(std::string_view name) {
    auto it = TemplateMap().find(name);
    return it == TemplateMap().end() ? nullptr : &it->second;
}
std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : TemplateMap()) out.push_back(k);
    return out;
}

void Scenes::Register(std::string name, SceneBuilder b) { SceneMap()[std::move(name)] = std::move(b); }
void Scenes::Unregister(std::string_view name) {
    if (auto it = SceneMap().find(name); it != SceneMap().end()) SceneMap().erase(it);
}
bool Scenes::Has(std::string_view name) { return SceneMap().find(name) != SceneMap().end(); }
const SceneBuilder* Scenes::Find(std::string_view name) {
    auto it = SceneMap().find(name);
    return it == SceneMap().end() ? nullptr : &it->second;
}

}  // namespace engine

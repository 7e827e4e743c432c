// Templates and scenes registered by name.
#include "engine/Registry.h"

#include <map>

namespace engine {
namespace {
// One table of factories by name; templates and scenes each have their own.
template <class Factory>
struct NameTable {
    // A function-local static is built on first use, so registering works whatever order the
    // program's statics initialise in; std::less<> lets find take a string_view without building a
    // std::string.
    static std::map<std::string, Factory, std::less<>>& Map() {
        static std::map<std::string, Factory, std::less<>> m;
        return m;
    }
    // Registering a name again replaces the factory in the same map node, so a pointer obtained
    // earlier from Find then sees the new one.
    static void Register(std::string name, Factory f) { Map()[std::move(name)] = std::move(f); }
    static void Unregister(std::string_view name) {
        // An unknown name is left as a no-op.
        if (auto it = Map().find(name); it != Map().end()) Map().erase(it);
    }
    static const Factory* Find(std::string_view name) {
        auto it = Map().find(name);
        // The pointer leads into the map: adding other names keeps it valid, unregistering this
        // one leaves it dangling.
        return it == Map().end() ? nullptr : &it->second;
    }
};
using TemplateTable = NameTable<TemplateFactory>;
using SceneTable = NameTable<SceneBuilder>;
}  // namespace

void Templates::Register(std::string name, TemplateFactory f) { TemplateTable::Register(std::move(name), std::move(f)); }
void Templates::Unregister(std::string_view name) { TemplateTable::Unregister(name); }
bool Templates::Has(std::string_view name) { return TemplateTable::Find(name) != nullptr; }
const TemplateFactory* Templates::Find(std::string_view name) { return TemplateTable::Find(name); }
std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    // Names come out in map order, so registering "b" and then "a" gives "a", "b".
    for (auto& [k, v] : TemplateTable::Map()) out.push_back(k);
    return out;
}

void Scenes::Register(std::string name, SceneBuilder b) { SceneTable::Register(std::move(name), std::move(b)); }
void Scenes::Unregister(std::string_view name) { SceneTable::Unregister(name); }
bool Scenes::Has(std::string_view name) { return SceneTable::Find(name) != nullptr; }
const SceneBuilder* Scenes::Find(std::string_view name) { return SceneTable::Find(name); }

}  // namespace engine

// Templates and scenes registered by name as C++ factories, by the subsystem that owns them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Scene;

// A template fills the root object Instantiate made for it (named after the template's last part).
using TemplateFactory = std::function<void(SceneObject& root)>;
// A scene builder fills a freshly loaded scene.
using SceneBuilder = std::function<void(Scene& scene)>;

class Templates {
public:
    static void Register(std::string name, TemplateFactory factory);
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    static const TemplateFactory* Find(std::string_view name);
    static std::vector<std::string> Names();
};

class Scenes {
public:
    static void Register(std::string name, SceneBuilder builder);
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    static const SceneBuilder* Find(std::string_view name);
};

// Game code registers its templates and scenes from explicit registration functions called at
// start-up, not from static initialisers, which a static library would drop at link time.

}  // namespace engine

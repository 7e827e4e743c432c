// A loaded model ready to draw: its meshes, its materials for the lit shader, and its images
// as registered textures; instantiated as scene objects under a parent, one per node.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/ModelData.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class SceneObject;

class Model {
public:
    static constexpr const char* kOpaqueShader = "Legacy/Diffuse";
    static constexpr const char* kTransparentShader = "Transparent/Diffuse";

    // Takes the data; its images register as textures "<name>/<index>" for as long as the model lives.
    Model(std::string name, ModelData data);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    const std::string& name() const { return name_; }
    const ModelData& data() const { return data_; }
    const std::vector<MaterialPtr>& materials() const { return materials_; }
    // The name a material's `mainTexture` gives the model's image `index`.
    std::string TextureName(int index) const { return name_ + "/" + std::to_string(index); }

    // Creates the node tree under `parent`: named objects with their local transforms, a mesh
    // filter and renderer on each node that draws something. Meshes and materials are shared.
    void Instantiate(SceneObject& parent) const;

private:
    void Create(SceneObject& parent, int node) const;

    std::string name_;
    ModelData data_;
    std::vector<MaterialPtr> materials_;
    std::vector<std::string> textures_;
};

}  // namespace engine

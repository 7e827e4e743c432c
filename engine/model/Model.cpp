// A model's materials, textures and instantiation.
#include "engine/model/Model.h"

#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

// Prepares model data for drawing and builds scene objects from it. The constructor registers the
// images as textures and makes one material per source entry, in the same order, so a primitive's
// material index works on materials_ directly. Instantiate then walks the node tree from each root
// through Create, and the destructor takes the textures out of the registry again.
Model::Model(std::string name, ModelData data) : name_(std::move(name)), data_(std::move(data)) {
    for (size_t i = 0; i < data_.images.size(); ++i) {
        // Skipped images still use up their number: if image 0 is empty, image 1 keeps the name
        // ending in "/1" that materials look up.
        if (data_.images[i].empty()) continue;
        auto texture = std::make_shared<Texture>(data_.images[i], TextureName(static_cast<int>(i)));
        TextureRegistry::Register(texture->name, texture);
        textures_.push_back(texture->name);
    }
    for (const ModelMaterial& src : data_.materials) {
        auto m = std::make_shared<Material>();
        m->name = src.name;
        m->shader = src.blend ? kTransparentShader : kOpaqueShader;
        m->renderQueue = src.blend ? 3000 : 2000;
        m->SetColor("_Color", src.baseColor);
        if (src.image >= 0) m->SetTexture("_MainTex", TextureName(src.image));
        m->SetFloat("_Metallic", src.metallic);
        // The lit shader speaks of smoothness where glTF speaks of roughness.
        m->SetFloat("_Glossiness", 1 - src.roughness);
        materials_.push_back(std::move(m));
    }
}

Model::~Model() {
    for (const auto& t : textures_) TextureRegistry::Unregister(t);
}

void Model::Instantiate(SceneObject& parent) const {
    for (int root : data_.roots) Create(parent, root);
}

// Builds the node's object, then its pieces, then its children by recursion. Indices are used
// unchecked, and the child links must not form a cycle or the recursion would not end.
void Model::Create(SceneObject& parent, int index) const {
    const ModelNode& node = data_.nodes[static_cast<size_t>(index)];
    SceneObject& o = parent.CreateChild(node.name);
    o.transform().SetLocalPosition(node.position);
    o.transform().SetLocalRotation(node.rotation);
    o.transform().SetLocalScale(node.scale);
    auto draw = [this](SceneObject& target, const ModelPrimitive& p) {
        target.AddComponent<MeshFilter>().mesh = p.mesh;
        auto& r = target.AddComponent<MeshRenderer>();
        if (p.material >= 0) r.SetSharedMaterial(materials_[static_cast<size_t>(p.material)]);
        else {
            // Made anew for each such piece, unlike the shared entries of materials_.
            auto plain = std::make_shared<Material>();
            plain->shader = kOpaqueShader;
            r.SetSharedMaterial(plain);
        }
    };
    // An object draws one mesh; a node's further pieces become children of their own.
    for (size_t i = 0; i < node.primitives.size(); ++i) {
        // A node "Hull" with three primitives draws the first itself and gains children "Hull#1"
        // and "Hull#2".
        if (i == 0) draw(o, node.primitives[0]);
        else draw(o.CreateChild(node.name + "#" + std::to_string(i)), node.primitives[i]);
    }
    for (int c : node.children) Create(o, c);
}

}  // namespace engine

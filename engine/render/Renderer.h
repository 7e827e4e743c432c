// Renderers: what is drawn for an object (a mesh with its materials), and the shadow flags.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh an object's renderer draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

class Renderer : public Behaviour {
public:
    std::vector<MaterialPtr> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;

    MaterialPtr sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void SetSharedMaterial(MaterialPtr m);
    // This renderer's own copy of its first material, made on first use.
    MaterialPtr material();
    // The world-space box around the drawn mesh.
    Bounds bounds() const;
    bool isVisible() const { return isActiveAndEnabled(); }

private:
    bool ownsMaterial_ = false;
};

class MeshRenderer : public Renderer {};

}  // namespace engine

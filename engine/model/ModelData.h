// A model as plain data: the node tree with local transforms, the triangle meshes and the
// materials with their images. The glTF reader fills it, the writer stores it, `Model` draws it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

struct ModelMaterial {
    std::string name;
    Color baseColor{1, 1, 1, 1};
    float metallic = 0;
    float roughness = 1;
    bool blend = false;  // drawn see-through (glass, canopies)
    bool doubleSided = false;
    int image = -1;      // index into ModelData::images, -1 for none
};

// One drawn piece of a node: a mesh with one material.
struct ModelPrimitive {
    std::shared_ptr<Mesh> mesh;
    int material = -1;  // index into ModelData::materials, -1 for a plain white one
};

struct ModelNode {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::vector<ModelPrimitive> primitives;
    std::vector<int> children;  // indices into ModelData::nodes
};

struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // the top nodes of the scene, in order
    std::vector<ModelMaterial> materials;
    std::vector<Image> images;

    // Adds a node under `parent` (-1: a root) and gives its index.
    int AddNode(std::string name, int parent = -1, Vec3 position = Vec3(0));
    int TriangleCount() const;
};

}  // namespace engine

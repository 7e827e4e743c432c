// Building and counting the plain model data.
#include "engine/model/ModelData.h"

namespace engine {

// Appends nodes, linking each to its parent or the roots by index, and counts triangles; a parent
// must be added before its children.
int ModelData::AddNode(std::string name, int parent, Vec3 position) {
    ModelNode node;
    node.name = std::move(name);
    node.position = position;
    nodes.push_back(std::move(node));
    const int index = static_cast<int>(nodes.size()) - 1;
    if (parent < 0) roots.push_back(index);
    else nodes[static_cast<size_t>(parent)].children.push_back(index);
    return index;
}

// A mesh shared by two primitives counts twice, as it is drawn twice.
int ModelData::TriangleCount() const {
    size_t total = 0;
    for (const auto& n : nodes)
        for (const auto& p : n.primitives)
            if (p.mesh) total += p.mesh->triangles.size() / 3;
    return static_cast<int>(total);
}

}  // namespace engine

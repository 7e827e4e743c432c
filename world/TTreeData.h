// One painted tree of a patch: its species material, place and turn, when it is looked at next
// and its imposter while shown.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class SceneObject;
}

struct TTreeData {
    engine::MaterialPtr Material;
    engine::Vec3 WorldPosition{0};
    engine::Vec3 EulerAngles{0};
    float NextExecutionTime = 0;  // seconds since the level loaded
    engine::Ref<engine::SceneObject> TreeGo;

    TTreeData() = default;
    TTreeData(engine::MaterialPtr material, const engine::Vec3& position, const engine::Vec3& euler)
        : Material(std::move(material)), WorldPosition(position), EulerAngles(euler) {}
};

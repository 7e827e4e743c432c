// The trail's points follow its object and fade out by age.
#include "engine/render/LineRenderer.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) return;
    Vec3 p = sceneObject().transform().position();
    if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
}

}  // namespace engine

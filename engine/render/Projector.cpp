// The projector's matrix.
#include "engine/render/Projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/SceneObject.h"

namespace engine {

// Maps world points into the projector's box: the view matrix, applied first, puts them in the
// object's frame, then the orthographic one scales them. A size of 5 at aspect 1 covers 10 by 10
// m.
Mat4 Projector::projectionMatrix() const {
    const Transform& t = sceneObject().transform();
    Vec3 eye = t.position();
    Mat4 view = glm::lookAtLH(eye, eye + t.forward(), t.up());
    float h = orthographicSize, w = h * aspectRatio;
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane) * view;
}

}  // namespace engine

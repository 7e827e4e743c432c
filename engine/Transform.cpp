// The pose of a scene object, kept local and composed into world space on demand.
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

// Stores each pose relative to the parent and derives the world pose lazily. Setters in world
// space convert through the parent and end in the local setters, which flag the object and its
// descendants as stale. The next world read rebuilds the matrix and rotation, going up the parents
// as far as needed. Parent and child links live in the owning scene objects, so reparenting moves
// ownership of the object itself and then repairs the cached pose.
Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return *t;
}

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_.children_[index]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* o = owner_.FindPath(path);
    return o ? &o->transform_ : nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // The early return also covers a root being given a null parent. IsChildOf counts a transform
    // as its own child, so the next check refuses self-parenting as well as cycles.
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: " + owner_.name() + " cannot become a child of its own descendant");
        return;
    }
    // World values must be read before the links change. Reading them also leaves this transform
    // clean, so the later MarkDirty really walks the subtree.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();

    // Holds ownership while the object is between two lists; erasing its slot without this would
    // destroy the object, this transform included.
    std::unique_ptr<SceneObject> self;
    if (SceneObject* old = owner_.parent_) {
        auto& v = old->children_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == &owner_) {
                self = std::move(*it);
                v.erase(it);
                break;
            }
    } else {
        self = owner_.scene_->TakeRoot(&owner_);
    }
    if (newParent) {
        SceneObject& np = newParent->owner_;
        owner_.parent_ = &np;
        owner_.scene_ = np.scene_;
        np.children_.push_back(std::move(self));
    } else {
        owner_.parent_ = nullptr;
        owner_.scene_->AddRoot(std::move(self));
    }
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // Divides per axis: world scale 6 under a parent scale of 2 gives local 3. On an axis
        // where the parent's scale is zero, the world value is used unchanged.
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1);
        SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                       ps.z != 0 ? scale.z / ps.z : scale.z});
    }
    // A root has no parent to switch it off, hence true.
    owner_.UpdateActiveInHierarchy(newParent ? newParent->owner_.activeInHierarchy_ : true);
}

void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty transform's descendants are dirty already
    dirty_ = true;
    for (auto& c : owner_.children_) c->transform_.MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    dirty_ = false;  // force the walk: children may be clean
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    // Renormalised so that rounding errors from repeated products do not build up.
    localRotation_ = glm::normalize(q);
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Applied right to left: scale, then rotation, then translation.
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        if (Transform* p = parent()) {
            world_ = p->localToWorldMatrix() * local;
            // Composed from rotations alone, so scale never enters it.
            worldRotation_ = p->rotation() * localRotation_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

// Inverted anew on each call; it needs a non-zero scale on every axis up the chain.
Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

Quat Transform::rotation() const {
    // Called for its side effect of refreshing worldRotation_.
    localToWorldMatrix();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // A plain per-axis product that ignores rotations between levels: (3,1,1) under (2,2,2) gives
    // (6,2,2).
    for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const Vec3& p) {
    if (Transform* par = parent())
        SetLocalPosition(Vec3(par->worldToLocalMatrix() * Vec4(p, 1)));
    else
        SetLocalPosition(p);
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    if (Transform* par = parent())
        SetLocalRotation(glm::inverse(par->rotation()) * q);
    else
        SetLocalRotation(q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }
Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0)); }
Vec3 Transform::InverseTransformVector(const Vec3& v) const { return Vec3(worldToLocalMatrix() * Vec4(v, 0)); }

void Transform::Translate(const Vec3& delta, Space space) {
    // TransformDirection leaves scale out: a step of 1 moves 1 world unit even when the object is
    // scaled by 2.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& e, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * Euler(e));
    else
        SetRotation(Euler(e) * rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    Vec3 a = Normalize(axis);
    if (a == Vec3(0)) return;
    Quat q = glm::angleAxis(degrees * kDeg2Rad, a);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Vec3 a = Normalize(axis);
    if (a == Vec3(0)) return;
    Quat q = glm::angleAxis(degrees * kDeg2Rad, a);
    // Swings the offset from the point: at (1,0,0), half a turn about Y through the origin ends at
    // (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (Normalize(dir) == Vec3(0)) return;
    SetRotation(LookRotation(dir, worldUp));
}

}  // namespace engine

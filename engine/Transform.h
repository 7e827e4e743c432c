// The pose of a scene object in its parent's space, and the maths between local and world space.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {

// Declares a pose that belongs to one scene object and reaches its parent and children through
// that owner. Local values are the stored truth, while world values are a cache behind const
// getters, refreshed when the dirty flag is set. Euler angles, axes and directions are worked out
// from the quaternions on request and not stored.
class SceneObject;

enum class Space { Self, World };

// Bound to its owner by reference for life and not copyable, since a copy would claim the same
// place in the hierarchy.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return owner_; }
    Transform* parent() const;
    Transform& root();
    int childCount() const;
    // Null when the index is out of range.
    Transform* GetChild(int index) const;
    // Finds a descendant by a '/'-separated path of child names ("CameraGroup/MainCamera"); inactive included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    // By default the local pose is recomputed to keep the world pose; with false the local values
    // stay and the object moves with its new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Euler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& e) { SetRotation(Euler(e)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * Vec3s::forward; }
    Vec3 right() const { return rotation() * Vec3s::right; }
    Vec3 up() const { return rotation() * Vec3s::up; }

    // Local to world: the full matrix including scale.
    const Mat4& localToWorldMatrix() const;
    // Returned by value, whereas localToWorldMatrix returns a reference to the cache, whose
    // contents change when the pose is next rebuilt.
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    // Rotation only, so length is kept; TransformVector also applies scale, and TransformPoint
    // adds translation too.
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
    Vec3 TransformVector(const Vec3& v) const;
    Vec3 InverseTransformVector(const Vec3& v) const;

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& worldUp = Vec3s::up);
    void LookAt(const Transform& target, const Vec3& worldUp = Vec3s::up) { LookAt(target.position(), worldUp); }

private:
    friend class SceneObject;
    void MarkDirty();

    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    // Identity, written with w first.
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    // Mutable because const getters fill the cache; world_ and worldRotation_ are valid only while
    // dirty_ is false.
    mutable Mat4 world_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    // Starts true so the first world read computes the pose. A clean transform has clean
    // ancestors, which lets MarkDirty stop at one already dirty.
    mutable bool dirty_ = true;
};

}  // namespace engine

#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Position, rotation (degrees about z) and scale relative to the parent, and the hierarchy.
// Children are owned by the GameObject; the transform is the view of them the game uses.
class Transform : public Component {
public:
    Transform* parent() const;
    // Keeps the world position, rotation and scale by default.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;  // null (and a diagnostic) when out of range
    // "a/b/c" below this transform; null when any step is missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees);
    Vector3 localEulerAngles() const { return {0, 0, localRotation_}; }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(e.z); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotation() const;  // world degrees about z
    void SetRotation(float degrees);
    Vector3 eulerAngles() const { return {0, 0, rotation()}; }
    void SetEulerAngles(Vector3 e) { SetRotation(e.z); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;  // rotation only
    Vector3 TransformVector(Vector3 local) const;     // rotation and scale
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 up() const { return TransformDirection({0, 1, 0}); }
    Vector3 right() const { return TransformDirection({1, 0, 0}); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    void Deserialize(const Properties& props) override;

    // Hook for subclasses (rectangles) that keep layout: called when this or an ancestor was
    // reparented, or a child's sibling order changed.
    virtual void OnTransformChanged() {}

    // Copies the local placement of another transform (cloning).
    void CopyLocalFrom(const Transform& other);

protected:
    // This object (not an ancestor) got a new parent; called before OnTransformChanged.
    virtual void OnReparented(bool /*worldPositionStays*/) {}

private:
    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace platform

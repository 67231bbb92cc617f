#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

/// Small helpers. The kit makes and destroys its short-lived objects through here.
class rk_Utility {
public:
    static constexpr float kSnapEpsilon = 0.0001f;

    /// Null without a template.
    static SceneObject* Instantiate(const SceneObject* original);
    static SceneObject* Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation);
    static void Destroy(SceneObject* object, float delay = 0) { platform::Destroy(object, delay); }

    static bool IsActive(const SceneObject& object) { return object.IsActive(); }
    static void Activate(SceneObject& object, bool active = true) { object.SetActive(active); }
    static void SetLayerRecursively(SceneObject& object, int layer);

    /// Takes from `previous` whatever in `value` is not a number.
    static float NaNSafe(float value, float previous = 0) { return std::isnan(value) ? previous : value; }
    static Vec3 NaNSafe(const Vec3& value, const Vec3& previous = {});
    static Quat NaNSafe(const Quat& value, const Quat& previous = {});

    static float SnapToZero(float value, float epsilon = kSnapEpsilon) { return std::abs(value) < epsilon ? 0 : value; }
    static Vec3 SnapToZero(const Vec3& value, float epsilon = kSnapEpsilon);
    static Vec3 HorizontalVector(const Vec3& value) { return value.WithY(0); }

    /// Depth first; `object` itself does not count.
    static SceneObject* FindInChildren(const SceneObject& object, std::string_view name);
    static SceneObject* FindInAncestors(const SceneObject& object, std::string_view name);

    /// How log lines name a component: "AdvancedPlayer (rk_FPController)".
    static std::string TextOf(const platform::Component& component);
};

/// A component of the holder's surroundings, searched for until it has been found.
template <class T>
class rk_Cached {
public:
    T* On(const SceneObject& object) const {
        if (!m_Found) m_Found = object.GetComponent<T>();
        return m_Found;
    }
    /// Anywhere in the object's hierarchy, from its root down.
    T* Around(const SceneObject& object) const {
        if (!m_Found) m_Found = object.Root().GetComponentInChildren<T>(platform::Inactive::Include);
        return m_Found;
    }

private:
    mutable Ref<T> m_Found;
};

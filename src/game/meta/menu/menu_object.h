#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

/// An object of the interface that the scene may lack, in which case every operation does nothing. Good for one call,
/// like the pointer that it holds.
///
///     MenuObject::Named("mission_stats")["txt_reward_value/gold"].Hide();
class MenuObject {
public:
    explicit MenuObject(SceneObject* object) : m_Object(object) {}
    explicit MenuObject(const platform::Component& component) : m_Object(&component.Object()) {}

    /// By name or by the end of a path. Only an active object is found, so a window is found while it is open.
    static MenuObject Named(std::string_view path) { return MenuObject(platform::FindObject(path)); }
    /// A child or a descendant, hidden ones too.
    MenuObject operator[](std::string_view path) const;

    explicit operator bool() const { return m_Object != nullptr; }
    SceneObject* Get() const { return m_Object; }
    template <class T>
    T* Component() const {
        return m_Object ? m_Object->GetComponent<T>() : nullptr;
    }

    void Show(bool shown = true) const;
    void Hide() const { Show(false); }
    void HideChildren() const;
    void SetText(std::string_view text) const;
    void SetNumber(int number) const { SetText(std::to_string(number)); }
    void ShowText(std::string_view text) const;
    /// By its name in the content's sprites folder.
    void SetSprite(std::string_view name) const;
    void SetBar(int value) const;
    /// To its state machines.
    void Send(std::string_view event) const;

private:
    SceneObject* m_Object;
};

/*
 * Wraps a scene object that may be missing, so that menu code can chain lookups and changes
 * without checking each step. A failed lookup gives an empty wrapper, on which further lookups
 * stay empty and the setters do nothing.
 */
#include "game/meta/menu/menu_object.h"

#include "platform/machines/state_machine.h"
#include "platform/ui/elements/bar.h"
#include "platform/ui/elements/image.h"
#include "platform/ui/elements/label.h"

MenuObject MenuObject::operator[](std::string_view path) const {
    return MenuObject(m_Object ? m_Object->FindChild(path) : nullptr);
}

void MenuObject::Show(bool shown) const {
    if (m_Object) m_Object->SetActive(shown);
}

void MenuObject::HideChildren() const {
    if (!m_Object) return;
    // Iterates over a copy, so the loop holds even if deactivating a child alters the list.
    for (SceneObject* child : std::vector(m_Object->Children())) child->SetActive(false);
}

void MenuObject::SetText(std::string_view text) const {
    if (auto* label = Component<platform::Label>()) label->Text = text;
}

void MenuObject::ShowText(std::string_view text) const {
    Show();
    SetText(text);
}

void MenuObject::SetSprite(std::string_view name) const {
    auto* image = Component<platform::Image>();
    // The name "additem" loads "sprites/additem".
    if (image) image->Sprite = platform::LoadAsset<platform::Sprite>("sprites/" + std::string(name));
}

void MenuObject::SetBar(int value) const {
    if (auto* bar = Component<platform::Bar>()) bar->SetValue(value);
}

void MenuObject::Send(std::string_view event) const { platform::SendEvent(m_Object, event); }

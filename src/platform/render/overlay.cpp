/*
 * Records this frame's overlay items in call order. The draw calls go through Add, which stamps
 * the current rotation on the item, so a later SetRotation leaves earlier items alone.
 */
#include "platform/render/overlay.h"

namespace platform {

void Overlay::DrawTexture(const Rect& area, std::shared_ptr<Texture> texture, Color tint) {
    if (texture) Add(Item::Kind::Picture, area, tint).Picture = std::move(texture);
}

void Overlay::DrawLabel(const Rect& area, std::string text, const TextStyle& style) {
    Item& label = Add(Item::Kind::Label, area, style.Tint);
    label.Text = std::move(text);
    label.Style = style;
}

void Overlay::DrawPanel(const Rect& area, Color color) { Add(Item::Kind::Panel, area, color); }

void Overlay::SetRotation(float degrees, Vec2 pivot) {
    m_Angle = degrees;
    m_Pivot = pivot;
}

void Overlay::BeginFrame() {
    m_Items.clear();
    ResetRotation();
}

Overlay::Item& Overlay::Add(Item::Kind kind, const Rect& area, Color tint) {
    // The reference that is returned holds only until the next Add, which may move the vector's
    // storage.
    Item& item = m_Items.emplace_back();
    item.What = kind;
    item.Area = area;
    item.Tint = tint;
    item.Angle = m_Angle;
    item.Pivot = m_Pivot;
    return item;
}

}  // namespace platform

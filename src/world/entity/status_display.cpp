/*
 * Draws a text label over an entity and shows its durability on a bar. DisplayInfos starts a
 * countdown that runs in the physics steps, and the overlay pass draws the label for as long as
 * the flag it set stands. The bar needs no request: it follows the entity's status each frame.
 */
#include "world/entity/status_display.h"

#include "framework/components/world_entity.h"
#include "framework/tools/hsb_color.h"
#include "framework/tools/position_tools.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/ui/elements/image.h"

namespace Vorn::World {
namespace {

constexpr Vec2 kStatusLabelSize{200, 60};
// Seconds added to each request; a delay of 1 shows the label for about 1.1.
constexpr float kStatusLabelGraceTime = 0.1f;

}  // namespace

void EntityStatusDisplayObject::Describe(platform::Type<EntityStatusDisplayObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(ShowInfo), FIELD(m_Name), FIELD(ShowName), FIELD(ShowCommand), FIELD(Command), FIELD(Offset));
}

const std::string& EntityStatusDisplayObject::Name() const {
    if (m_Name.empty()) m_Name = OwnerName();
    return m_Name;
}

void EntityStatusDisplayObject::Display() const {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera || !Owner()) return;
    const Vec3 corner = camera->ToScreen(PositionTools::FixTransformPoint(OwnerTransform(), Offset));
    // Screen points count upwards from the bottom and the overlay downwards from the top: on a
    // screen 1080 high, a y of 700 becomes 380.
    const platform::Rect area{corner.x, platform::ScreenHeight() - corner.y, kStatusLabelSize.x, kStatusLabelSize.y};
    // The line break at the end of the default command puts the name on a line below it.
    const std::string text = (ShowCommand ? Command : "") + (ShowName ? Name() : "");
    platform::Engine::State<platform::Overlay>().DrawLabel(area, text, {.Anchor = platform::TextPlace::Center});
}

void VornWorldEntityStatusUI::Describe(platform::Type<VornWorldEntityStatusUI>& type) {
    type.Extends<VornWorldBehaviour>();
    type.Fields(FIELD(m_StatusUI), FIELD(HealthBar));
    type.Methods(METHOD(DisplayInfos));
}

VornWorldEntity* VornWorldEntityStatusUI::Entity() const {
    // Looked up again at each call until the entity is found.
    if (!m_Entity) m_Entity = Object().GetComponent<VornWorldEntity>();
    return m_Entity;
}

void VornWorldEntityStatusUI::DisplayInfos(float delay) {
    m_InfoDelayTime = delay + kStatusLabelGraceTime;
    // The timer also runs while no label shows, so without this a new label could vanish early.
    m_InfoDelayTimer = 0;
    m_DisplayInfo = true;
}

void VornWorldEntityStatusUI::ShowOnBar(platform::Image& bar, float percent) {
    // 75 percent fills 0.75 of the bar; the clamp holds anything above 100 at a full one.
    bar.Fill = platform::Clamp01(percent * 0.01f);
    bar.Tint = HSBColor::Lerp(Color::Red(), Color::Green(), bar.Fill).ToColor();
}

void VornWorldEntityStatusUI::OnFrame() {
    DoUpdate();
    if (HealthBar && Entity()) ShowOnBar(*HealthBar, Entity()->Status().DurabilityInPercent());
}

void VornWorldEntityStatusUI::OnPhysicsStep() {
    DoFixedUpdate();
    m_InfoDelayTimer += platform::FixedStep();
    if (m_InfoDelayTimer < m_InfoDelayTime) return;
    m_InfoDelayTimer = 0;
    m_DisplayInfo = false;
}

void VornWorldEntityStatusUI::OnOverlay() {
    if (m_DisplayInfo) StatusUI().Display();
}

}  // namespace Vorn::World

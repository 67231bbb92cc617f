#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "creatures/forward.h"
#include "platform/render/renderers/renderer.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

enum class ObjectSelectType { OVER, CLICK };
enum class ObjectSelectVisibilityType { NONE, COLOR, MATERIAL, SHADER };

}  // namespace EnumTypes

/// Lets the pointer pick its object. While picked, it looks different, and may stand still in a slowed game.
class VornCreatureObjectSelect : public platform::Component {
public:
    /// The one selected object of the scene.
    class SelectedObject {
    public:
        static SceneObject* SelectOject() { return platform::Engine::State<SelectedObject>().m_Object; }
        /// Null always clears the selection; an object is taken only while there is none.
        static void SetSelectOject(SceneObject* object);

    private:
        Ref<SceneObject> m_Object;
    };

    static void Describe(platform::Type<VornCreatureObjectSelect>& type);

    ObjectSelectType SelectType = ObjectSelectType::OVER;
    float SelectDelay = 0.5f;  ///< Seconds of hovering.
    ObjectSelectVisibilityType VisibilityType = ObjectSelectVisibilityType::COLOR;
    Color SelectionColor = Color::Red();
    std::shared_ptr<platform::Material> SelectionMaterial;
    std::optional<platform::Shader> SelectionShader;
    Ref<SceneObject> SelectionEffect;  ///< A template, shown on the selected object.
    bool FreezeCreature = true;
    float TimeScale = 1;

    bool IsSelected() const { return m_IsSelected; }
    /// Does nothing while any object is selected.
    void Select();
    /// Does nothing unless this object is selected.
    void Deselect();
    void ChangeSelection(bool selected) { selected ? Select() : Deselect(); }
    /// The message of a damage handler that has killed the object. A frozen creature then stays switched off.
    void Die() { m_FrozenCreature = nullptr; }

    void OnPointerEnter() override { m_IsHovered = true; }
    void OnPointerExit() override;
    void OnPointerClick() override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// What a renderer looked like at the start.
    struct RenderData {
        Ref<platform::Renderer> Renderer;
        platform::Renderer::MaterialList Materials;
    };

    void ChangeSelectionMaterials(bool selected) const;
    std::shared_ptr<platform::Material> SelectionLookOf(const platform::Renderer& renderer) const;
    void Freeze();
    void Thaw();
    void ShowEffect();
    void EndSelection();

    bool m_IsSelected = false;
    bool m_IsHovered = false;
    float m_SelectTimer = 0;
    float m_DefaultTimeScale = 1;
    std::vector<RenderData> m_RenderDatas;
    Ref<SceneObject> m_SelectionEffect;
    Ref<VornCreatureControl> m_FrozenCreature;
};

}  // namespace Vorn::Creatures

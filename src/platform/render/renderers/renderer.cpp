/*
 * Raises the view hooks on the components beside a renderer, and folds shorthand scene fields into
 * its first material. A renderer enlists itself in `OnStart`. From then on `PrepareDrawing`
 * compares what the enabled cameras see now with what it noted on its last run, and calls the
 * object's components when the two differ.
 */
#include "platform/render/renderers/renderer.h"

#include <algorithm>
#include <utility>

#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

/// What the enabled cameras see at one moment.
class CameraViews {
public:
    CameraViews() {
        for (const Camera* camera : Camera::All()) m_Views.emplace_back(camera->CullingMask, camera->WorldToClip());
    }

    // One camera must accept both the layer and the bounds; a layer match in one view and a
    // frustum match in another do not add up. A renderer that is not awake counts as unseen, so
    // disabling it leads to `OnLeaveView` on the next run.
    bool Show(const Renderer& renderer) const {
        if (m_Views.empty() || !renderer.IsActiveAndEnabled()) return false;
        const Bounds bounds = renderer.WorldBounds();
        return std::ranges::any_of(m_Views, [&](const auto& view) {
            return view.first.Contains(renderer.Object().Layer()) && view.second.Intersects(bounds);
        });
    }

private:
    std::vector<std::pair<LayerMask, Frustum>> m_Views;
};

class VisibilitySystem : public System {
public:
    void Watch(Renderer& renderer) { m_Watched.push_back({&renderer}); }

    void PrepareDrawing() override {
        std::erase_if(m_Watched, [](const Watched& each) { return !each.Subject; });
        const CameraViews views;
        // The hooks run game code that may start further renderers and so grow the list. An index
        // survives that where an iterator would not.
        for (std::size_t i = 0; i < m_Watched.size(); ++i) {
            const Renderer* renderer = m_Watched[i].Subject;
            // A hook raised earlier in this loop may have destroyed the renderer since the sweep
            // above.
            if (!renderer) continue;
            const bool is_visible = views.Show(*renderer);
            // The new state is stored before any hook runs. It starts as false, so a renderer that
            // has never been seen raises nothing until it first comes into view.
            if (std::exchange(m_Watched[i].WasVisible, is_visible) == is_visible) continue;
            renderer->Object().ForEachComponent(
                [&](Component& each) { is_visible ? each.OnEnterView() : each.OnLeaveView(); });
        }
    }

private:
    struct Watched {
        Ref<Renderer> Subject;
        bool WasVisible = false;
    };

    std::vector<Watched> m_Watched;
};

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Fields(FIELD(m_Materials), FIELD(m_Material), FIELD(m_Texture), FIELD(m_Shader), FIELD(m_Color),
                FIELD(m_Emission), FIELD(m_TileSize), FIELD(m_Transparent));
}

Material& Renderer::OwnMaterial() {
    if (m_Materials.empty()) m_Materials.emplace_back();
    std::shared_ptr<Material>& first = m_Materials.front();
    if (!first) first = std::make_shared<Material>();
    // Two renderers that share one material give a count of 2: the caller gets a copy of its own,
    // and the other keeps the original unchanged.
    if (first.use_count() > 1) first = first->Copy();
    return *first;
}

void Renderer::OnAfterRead() {
    const auto apply = [this](auto& shorthand, auto field) {
        // Emptying the shorthand makes it apply once. A later clone copies the empty shorthand and
        // goes on sharing the material.
        if (shorthand) OwnMaterial().*field = *std::exchange(shorthand, std::nullopt);
    };
    // This replaces the whole list, so it must come before the single properties, which would
    // otherwise be set on a material that is then dropped.
    if (m_Material) SetMaterial(std::exchange(m_Material, nullptr));
    if (m_Texture) OwnMaterial().MainTexture = std::exchange(m_Texture, nullptr);
    apply(m_Shader, &Material::Shading);
    apply(m_Color, &Material::Tint);
    apply(m_Emission, &Material::Emission);
    apply(m_TileSize, &Material::TileSize);
    apply(m_Transparent, &Material::Transparent);
}

// Most renderers are bare scenery or limbs, with nobody to tell; those are never watched.
void Renderer::OnStart() {
    bool has_listener = false;
    Object().ForEachComponent([&](Component& each) { has_listener |= !each.As<Renderer>(); });
    // Several renderers on one object would each raise the same hooks, so only the one that
    // `GetComponent` answers with is watched.
    if (has_listener && Object().GetComponent<Renderer>() == this) Engine::State<VisibilitySystem>().Watch(*this);
}

}  // namespace platform

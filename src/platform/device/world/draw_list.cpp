/*
 * Gathers what a camera sees into instances and draws them in batches. Collect starts the list
 * afresh from meshes, particles and lines, and AddGizmos may add to it afterwards. An entry pairs
 * a batch key and a distance with the index of its instance, so sorting moves small entries only.
 * The opaque entries are sorted to make long batches, the blended ones to keep far before near,
 * and both go through Draw, which merges neighbours with equal keys.
 */
#include "platform/device/world/draw_list.h"

#include <algorithm>
#include <tuple>

#include "platform/device/texture_cache.h"
#include "platform/device/world/view.h"
#include "platform/render/renderers/line_renderer.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Sizes on the screen, in pixels.
constexpr float kSmallestDrawn = 1.5f;
// Round shapes smaller than this use the coarse mesh, where the missing detail hardly shows.
constexpr float kSmallestFine = 60;
constexpr float kGizmoLineWidth = 1.5f;

constexpr bool IsRound(Shape shape) {
    return shape == Shape::Sphere || shape == Shape::Capsule || shape == Shape::Cylinder || shape == Shape::Cone;
}

// Splits a colour into a part that takes light and a part that glows, both premultiplied. Lit puts
// the tint in the first; the other shaders put it in the glow. Additive stores an alpha of 0, so
// that the blend keeps the whole background and adds to it. An unlit red with alpha 0.5 gives a
// glow of (0.5, 0, 0) and an alpha of 0.5.
SurfaceInstance Coloured(const Placement& place, Color tint, Shader shader, Color emission = {}) {
    const float alpha = Clamp01(tint.a);
    const bool is_lit = shader == Shader::Lit;
    const Color diffuse = is_lit ? tint * alpha : Color::Clear();
    const Color glow = (is_lit ? emission : emission + tint) * alpha;
    return {place, diffuse.WithAlpha(shader == Shader::Additive ? 0 : alpha), {glow.r, glow.g, glow.b}};
}

void FillSoftDot(const GlTexture& texture) {
    constexpr int kSide = 32;
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The radius is 0 at the centre and 1 at the middle of a side. The fade starts at 0.2,
            // where 0.2 * 1.25 - 0.25 = 0, and ends at 1.
            const float radius = Distance(Vec2(x, y) * 2 / (kSide - 1), Vec2::One());
            bytes.insert(bytes.end(), 4, static_cast<std::uint8_t>(SmoothStep(255, 0, radius * 1.25f - 0.25f)));
        }
    }
    FillTexture(texture, kSide, kSide, bytes.data());
}

/// Calls `draw` with the ends of each line of a wire gizmo, in the gizmo's own frame.
template <class DrawLine>
void TraceGizmo(const Gizmos::Item& gizmo, DrawLine draw) {
    using Kind = Gizmos::Item::Kind;
    if (gizmo.What == Kind::Line) return draw(gizmo.From, gizmo.To);

    const bool is_cube = gizmo.What == Kind::WireCube;
    // A cube has four edges along each of three axes, twelve in all; a sphere is shown as three
    // circles of 24 pieces.
    const int steps = is_cube ? 4 : 24;
    for (int axis = 0; axis < 3; ++axis) {
        const auto around = [&](int step, float along) {
            // The half step puts a cube's angles at 45, 135, 225 and 315 degrees, where the signs
            // of cosine and sine give the four corners.
            const float angle = (static_cast<float>(step) + 0.5f) * 2 * kPi / static_cast<float>(steps);
            Vec3 point;
            point[axis] = along;
            point[(axis + 1) % 3] = is_cube ? Sign(std::cos(angle)) : std::cos(angle);
            point[(axis + 2) % 3] = is_cube ? Sign(std::sin(angle)) : std::sin(angle);
            return gizmo.From + Scale(point, gizmo.Size / 2);
        };
        for (int i = 0; i < steps; ++i)
            is_cube ? draw(around(i, -1), around(i, 1)) : draw(around(i, 0), around(i + 1, 0));
    }
}

template <class T, class Visit>
void ForEachShown(const View& view, Visit visit) {
    for (const T* renderer : FindComponents<T>()) {
        if (renderer->IsEnabled() && view.Layers.Contains(renderer->Object().Layer())) visit(*renderer);
    }
}

}  // namespace

DrawList::DrawList(TextureCache& textures) : m_Textures(textures) {
    FillSoftDot(m_SoftDot);
    for (int index = 0; index < kShapeCount; ++index) {
        const auto shape = static_cast<Shape>(index);
        // Draw finds a mesh at twice the shape's number plus its detail, so this order of fine and
        // coarse must match the values of MeshDetail.
        m_Meshes.emplace_back(PrimitiveMesh(shape, MeshDetail::Fine), IsRound(shape));
        m_Meshes.emplace_back(PrimitiveMesh(shape, MeshDetail::Coarse), IsRound(shape));
    }
}

void DrawList::Collect(const View& view) {
    // Entries refer to instances by index, so all three lists have to be emptied together.
    m_Instances.clear();
    m_Opaque.clear();
    m_Blended.clear();
    ForEachShown<MeshRenderer>(view, [&](const auto& each) { AddMesh(each, view); });
    ForEachShown<ParticleSystem>(view, [&](const auto& each) { AddParticles(each, view); });
    ForEachShown<LineRenderer>(view, [&](const auto& each) { AddLine(each, view); });
}

void DrawList::AddGizmos(const View& view) {
    for (const Gizmos::Item& gizmo : Engine::State<Gizmos>().Items()) AddGizmo(gizmo, view);
}

void DrawList::DrawOpaque(SurfacePainter& painter) {
    // Sorting by batch first keeps the draw calls few. Within a batch the nearest come first, so
    // that the depth test can reject more of what lies behind.
    std::ranges::sort(m_Opaque, [](const Entry& a, const Entry& b) {
        return std::tie(a.Group, a.Distance) < std::tie(b.Group, b.Distance);
    });
    Draw(m_Opaque, painter);
}

void DrawList::DrawBlended(SurfacePainter& painter) {
    // Blending needs the farthest first, whatever that does to the batches. Entries at equal
    // distance keep the order in which they were added.
    std::ranges::stable_sort(m_Blended, std::ranges::greater(), &Entry::Distance);
    Draw(m_Blended, painter);
}

void DrawList::AddMesh(const MeshRenderer& renderer, const View& view) {
    const Placement place = renderer.WorldPlacement();
    const Bounds bounds = place.BoundsOf(renderer.Form);
    if (!view.Space.Intersects(bounds)) return;
    const float distance = Distance(view.Position, place.Center);
    // The diagonal of the bounds stands for the size, so a thin but long object is not dropped too
    // early.
    const float pixels = bounds.Size().Length() * view.PixelsPerUnit(distance);
    if (pixels < kSmallestDrawn) return;

    const Material& material = MaterialOf(renderer);
    SurfaceInstance instance = Coloured(place, material.Tint, material.Shading, material.Emission);
    // A tile of 4 units repeats 0.25 times per unit; without a positive size the instance keeps
    // its default.
    if (material.TileSize > 0) instance.RepeatsPerUnit = 1 / material.TileSize;
    // Lamps are part of the batch key, so surfaces that take no light get 0 and are not split up
    // by the lamps near them.
    const Batch batch{material.Shading == Shader::Lit ? view.LampsReaching(bounds) : 0, PictureOf(material),
                      renderer.Form,
                      IsRound(renderer.Form) && pixels < kSmallestFine ? MeshDetail::Coarse : MeshDetail::Fine};
    Add(material.IsBlended() ? m_Blended : m_Opaque, batch, distance, instance);
}

void DrawList::AddParticles(const ParticleSystem& system, const View& view) {
    if (system.Particles().empty() || !view.Space.Intersects(system.WorldBounds())) return;
    const Material& material = MaterialOf(system);
    // Particles take no light: any material that is not additive is drawn unlit.
    const Shader shader = material.Shading == Shader::Additive ? Shader::Additive : Shader::Unlit;
    // Without an end colour a particle fades out in its own tint.
    const Color end_color = system.EndColor.value_or(material.Tint.WithAlpha(0));
    const Batch batch{.Picture = material.MainTexture ? PictureOf(material) : m_SoftDot.Id()};
    // The camera's own axes span the quads, so they face the picture plane.
    const Vec3 right = view.Rotation * Vec3::Right();
    const Vec3 up = view.Rotation * Vec3::Up();
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float age = InverseLerp(0, particle.Lifetime, particle.Age);
        // Growth is the final factor: a particle of size 2 with growth 3 measures 2 * 2 = 4 at
        // half its life.
        const float size = particle.Size * Lerp(1, system.Growth, age);
        const Placement place{particle.Position, {right * size, up * size, {}}};
        Add(m_Blended, batch, Distance(view.Position, particle.Position),
            Coloured(place, Lerp(material.Tint, end_color, age), shader));
    }
}

void DrawList::AddLine(const LineRenderer& line, const View& view) {
    const Material& material = MaterialOf(line);
    const Shader shader = material.Shading == Shader::Additive ? Shader::Additive : Shader::Unlit;
    // Fewer than two points add nothing, which also keeps the division below from meeting zero.
    for (std::size_t end = 1; end < line.Points.size(); ++end) {
        // Width and colour are constant along a segment and taken at its middle: three points give
        // 0.25 and 0.75.
        const float along = (static_cast<float>(end) - 0.5f) / static_cast<float>(line.Points.size() - 1);
        AddRibbon(line.WorldPoint(end - 1), line.WorldPoint(end), Lerp(line.StartWidth, line.EndWidth, along),
                  material.Tint * Lerp(line.StartColor, line.EndColor, along), shader, view);
    }
}

void DrawList::AddGizmo(const Gizmos::Item& gizmo, const View& view) {
    using Kind = Gizmos::Item::Kind;
    const Mat4& matrix = gizmo.Matrix;
    if (gizmo.What != Kind::Cube && gizmo.What != Kind::Sphere) {
        return TraceGizmo(gizmo, [&](Vec3 local_from, Vec3 local_to) {
            const Vec3 from = matrix.MultiplyPoint(local_from);
            const Vec3 to = matrix.MultiplyPoint(local_to);
            // Dividing by the pixels per unit at the middle keeps the line equally thin on the
            // screen at any distance.
            const float width = kGizmoLineWidth / view.PixelsPerUnit(Distance(view.Position, (from + to) / 2));
            AddRibbon(from, to, width, gizmo.Tint, Shader::Unlit, view, gizmo.DepthTest);
        });
    }
    // The size is given in the gizmo's frame, so its three edges go through the matrix one by one
    // and carry its rotation and scale.
    const Placement place{matrix.MultiplyPoint(gizmo.From),
                          {matrix.MultiplyVector({gizmo.Size.x, 0, 0}), matrix.MultiplyVector({0, gizmo.Size.y, 0}),
                           matrix.MultiplyVector({0, 0, gizmo.Size.z})}};
    Add(m_Blended, {.Form = gizmo.What == Kind::Cube ? Shape::Cube : Shape::Sphere},
        Distance(view.Position, place.Center), Coloured(place, gizmo.Tint, Shader::Unlit));
}

void DrawList::AddRibbon(Vec3 from, Vec3 to, float width, Color color, Shader shader, const View& view,
                         bool depth_test) {
    const Vec3 middle = (from + to) / 2;
    // The product is perpendicular to both the segment and the line of sight, which turns the
    // ribbon's flat side to the camera.
    const Vec3 across = Cross(to - from, middle - view.Position).Normalized() * width;
    Add(m_Blended, {.DepthTest = depth_test}, Distance(view.Position, middle),
        Coloured({middle, {across, to - from, {}}}, color, shader));
}

void DrawList::Add(std::vector<Entry>& entries, const Batch& batch, float distance, const SurfaceInstance& instance) {
    // A distance that is not a number would break the ordering that the sorts depend on.
    if (!std::isfinite(distance)) return;
    // The index is taken before the push below, so it is that of the new instance; a pointer would
    // dangle when the vector grows.
    entries.push_back({batch, distance, m_Instances.size()});
    m_Instances.push_back(instance);
}

const Material& DrawList::MaterialOf(const Renderer& renderer) const {
    return renderer.SharedMaterial() ? *renderer.SharedMaterial() : m_Plain;
}

GLuint DrawList::PictureOf(const Material& material) {
    return material.MainTexture ? m_Textures.ForSurface(material.MainTexture) : 0;
}

// Only neighbours are merged, so blended entries with keys A, B, A take three draws and keep their
// order. The caller has to sort first.
void DrawList::Draw(const std::vector<Entry>& entries, SurfacePainter& painter) {
    for (auto entry = entries.begin(); entry != entries.end();) {
        const Batch batch = entry->Group;
        m_Run.clear();
        for (; entry != entries.end() && entry->Group == batch; ++entry) m_Run.push_back(m_Instances[entry->Instance]);

        // Flat shapes have to be visible from behind as well, so culling is turned off for them.
        const bool is_two_sided = batch.Form == Shape::Quad || batch.Form == Shape::Plane;
        is_two_sided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
        // A batch without the depth test passes everywhere and so shows through walls.
        glDepthFunc(batch.DepthTest ? GL_LEQUAL : GL_ALWAYS);
        const GpuMesh& mesh =
            m_Meshes[Clamp(static_cast<int>(batch.Form), 0, kShapeCount - 1) * 2 + static_cast<int>(batch.Detail)];
        painter.Draw(mesh, batch.Picture, batch.Lamps, m_Run);
    }
}

}  // namespace platform

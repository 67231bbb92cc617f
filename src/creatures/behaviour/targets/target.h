#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "creatures/behaviour/targets/target_data.h"
#include "creatures/motion/move_data.h"
#include "world/entity/odour.h"

namespace platform {
class Renderer;
}

namespace Vorn::Creatures::inline Objects {

/// A target as a creature uses it: its settings and the state of the chase. Targets are compared by identity.
/// While nothing is bound, the queries answer null, zero and false.
class TargetObject : public TargetDataObject {
public:
    using SceneObjects = std::vector<SceneObject*>;

    TargetObject() = default;
    explicit TargetObject(TargetType type) : TargetDataObject(type) {}
    /// Takes neither the type nor the state of the chase.
    explicit TargetObject(const TargetDataObject* source) : TargetDataObject(source) {}

    // Finding the object. A target that has no object, name or tag finds nothing.

    /// Binds the nearest match within the selection range, or keeps its binding. Answers what is bound.
    SceneObject* GetNearestTargetGameObject(SceneObject* owner);
    /// Every match within the selection range. Binds nothing.
    std::optional<SceneObjects> GetBestTargetGameObjects(SceneObject* owner);
    /// Every registered match.
    std::optional<SceneObjects> GetAllTargetGameObjects(const SceneObject* owner) const;
    /// Deactivates and unbinds, but keeps what it takes to search again.
    void ResetTargetGameObject();
    /// Copies one of them, drawn at random.
    void SetTargetDefaultValues(const std::vector<TargetObject*>& targets);
    /// The targets of the object's enabled attributes; never an empty list.
    std::optional<std::vector<TargetObject*>> ReadTargetAttributeData() const;

    // The object.

    bool IsValid() const { return TargetGameObject() != nullptr; }
    bool IsValidAndReady() const;
    Transform* TargetTransform() const;
    Vec3 TargetTransformPosition() const;
    /// The world's forward while nothing is bound.
    Vec3 TargetTransformForward() const;
    /// True for the object's own transform too.
    bool TargetIsChildOf(const Transform* transform) const;
    platform::Renderer* TargetRenderer() const;

    float Age() const;
    /// A new inventory: what the object carries, and the object itself as one more item.
    std::shared_ptr<InventoryObject> Inventory() const;
    /// A new copy of the object's odour.
    std::shared_ptr<OdourObject> Odour() const;
    bool TargetIsDead() const;
    MoveType TargetMoveType() const { return Type() == TargetType::OUTPOST ? MoveType::RANDOM : MoveType::DEFAULT; }
    int SelectionPriority() const { return Selectors().GetPriority(Type()); }

    // The chase.

    bool Active() const { return m_Active; }
    /// Deactivating always stops the events and influences, even those of an inactive target.
    void SetActive(bool active);
    void SetActive(SceneObject* owner);
    /// Seconds since the activation.
    float ActiveTime() const { return m_ActiveTime; }
    float ActiveTimeTotal() const { return m_ActiveTimeTotal; }

    void EarlyUpdate(SceneObject* owner);
    /// `speed` is the creature's.
    void LateUpdate(SceneObject* owner, float speed);
    void FixedUpdate() {}
    void UpdateTargetVelocity();

    /// The owner was at the move position in the last early step.
    bool TargetMoveComplete() const { return m_TargetMoveComplete; }
    /// The object's last step, in the world.
    const Vec3& TargetDirection() const { return m_TargetDirection; }
    /// Smoothed, and in the object's own frame.
    const Vec3& TargetVelocity() const { return m_TargetVelocity; }
    /// The forward part of that.
    float TargetSpeed() const { return m_TargetVelocity.z; }
    /// Empty when the creature is to choose.
    const std::string& GetBestBehaviourModeKey(const SceneObject* owner) const;

    // The move position.

    /// Without the random part.
    Vec3 TargetOffsetPosition() const;
    /// In the world.
    float TargetOffsetAngle() const;
    /// The object's own position while it is seen, heard or smelled, or has never been.
    Vec3 TargetLastKnownPosition() const;
    void UpdateLastKnownPosition() { Move().LastKnownPosition = TargetTransformPosition(); }
    /// Where the move position would be without smoothing.
    Vec3 DesiredTargetMovePosition() const;
    /// Pushes the position clear of obstacles, if the move settings ask for that.
    Vec3 CheckPosition(Vec3 position) const;
    /// Computed when first asked for, and from then on only while the target is active.
    Vec3 TargetMovePosition() const;
    Vec3 SetTargetMovePosition(const Vec3& position) { return m_TargetMovePosition = position; }
    const Vec3& TargetMovePositionOffset() const { return m_TargetMovePositionOffset; }
    void UpdateTargetMovePositionData(float speed, bool randomize);
    void UpdateTargetMovePositionOffset(bool randomize) { UpdateTargetMovePositionData(0, randomize); }

    /// Within the area that the move position is drawn from, widened by the stopping distance.
    bool TargetInMaxRange(const Vec3& position) const;
    bool TargetMovePositionReached(const Vec3& position) const;
    bool TargetMovePositionReached(const SceneObject* owner) const;
    bool TargetMovePositionReached() const { return TargetMovePositionReached(Owner()); }

    // Over ground, unless the move settings mind the level difference.
    float TargetDistanceTo(const Vec3& position) const;
    float TargetOffsetPositionDistanceTo(const Vec3& position) const;
    float TargetMovePositionDistanceTo(const Vec3& position) const;
    float TargetLastKnownPositionDistanceTo(const Vec3& position) const;

    // The selector's checks.

    bool CompareTarget(const TargetObject* target) const { return target == this; }
    /// Range and angle. `transform` is the creature's.
    bool TargetInSelectionRange(const Transform* transform) const;
    /// Range, angle and senses.
    bool TargetBasicCheckComplied(const CreatureObject* creature);
    /// Holds a new candidate back for its delay, and keeps a failing active target for its retaining time.
    bool TargetTimeCheckComplied(const CreatureObject* creature, bool final_result);
    bool BasicCheckSkipped() const;

    // Each tries one of the creature's senses and remembers the result, and on success the object's position.
    bool TargetInFieldOfView(const StatusObject* status);
    bool TargetIsVisible(const StatusObject* status);
    bool TargetIsAudible(const StatusObject* status);
    bool TargetIsSmellable(const StatusObject* status);

    // The remembered results; true for a sense that the criteria do not use.
    bool IsInFieldOfView() const { return !Selectors().UseFieldOfView || m_IsInFieldOfView; }
    bool IsVisible() const { return !Selectors().UseVisibilityCheck || m_IsVisible; }
    bool IsAudible() const { return !Selectors().UseAudibleCheck || m_IsAudible; }
    bool IsSmellable() const { return !Selectors().UseOdourCheck || m_IsSmellable; }

    float Visibility(const StatusObject* status) const;
    float Audibility(const StatusObject* status) const;
    float Smellability(const StatusObject* status) const;

private:
    bool HasNothingToFind() const;
    SceneObject* FindNearest(const SceneObject* owner) const;
    /// The access type, except that an OBJECT target which has lost its object goes by the name.
    TargetAccessType SearchKind() const;
    /// The class of the bound entity; Undefined while none is bound, whatever type the data names.
    EntityClassType BoundType() const { return EntityType(); }
    void BeginChase();
    void EndChase();
    void BeginVelocitySamples();

    Vec3 UncheckedMovePosition() const;
    Vec3 OtherTargetPosition() const;
    bool IsInRandomRect(const Vec3& position) const;
    float DistanceBetween(const Vec3& a, const Vec3& b) const;

    bool IsSeen(const StatusObject& status);

    bool m_Active = false;
    bool m_TargetMoveComplete = false;
    bool m_IsInFieldOfView = false;
    bool m_IsVisible = false;
    bool m_IsAudible = false;
    bool m_IsSmellable = false;
    float m_ActiveTime = 0;
    float m_ActiveTimeTotal = 0;
    Vec3 m_TargetMovePositionOffset;
    mutable Vec3 m_DesiredTargetMovePosition;
    mutable Vec3 m_TargetMovePosition;  ///< Zero until it has been computed.
    Vec3 m_LastTargetPosition;
    int m_SampledTargetID = 0;  ///< Whose position that is.
    Vec3 m_TargetDirection;
    Vec3 m_TargetVelocity;
    mutable Ref<platform::Renderer> m_Renderer;
    mutable Ref<SceneObject> m_RendererObject;  ///< What was bound when the renderer was found.
};

}  // namespace Vorn::Creatures::inline Objects

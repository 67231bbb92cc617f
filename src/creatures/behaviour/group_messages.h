#pragma once

#include <string>

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {
enum class BroadcastMessageType { NONE, COMMAND };
}

inline namespace Objects {

/// What a creature tells the other members of its group.
class BroadcastMessageDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<BroadcastMessageDataObject>& type);

    BroadcastMessageDataObject() = default;
    explicit BroadcastMessageDataObject(const BroadcastMessageDataObject* source) { Copy(source); }
    BroadcastMessageDataObject(BroadcastMessageType type, SceneObject* target, std::string command);

    BroadcastMessageType Type = BroadcastMessageType::NONE;
    Ref<SceneObject> TargetGameObject;  ///< The sender's target.
    std::string BahaviourKey;           ///< Has no effect.
    std::string Command;

    using VornDataObject::Copy;
    void Copy(const BroadcastMessageDataObject* source);
};

/// The message that announces a target to the group of the creature that takes it.
class BroadcastMessageObject : public BroadcastMessageDataObject {
public:
    using BroadcastMessageDataObject::BroadcastMessageDataObject;
};

/// An entity's link to its group. Copies take the info fields and not the group.
class MessageDataObject : public VornOwnerObject {
public:
    MessageDataObject() = default;
    explicit MessageDataObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit MessageDataObject(const MessageDataObject* source) { Copy(source); }

    ReferenceGroupObject* ReferenceGroup() const { return m_ReferenceGroup; }
    void SetReferenceGroup(ReferenceGroupObject* group);

private:
    Ref<ReferenceGroupObject> m_ReferenceGroup;
};

/// An entity's messenger.
class MessageObject : public MessageDataObject {
public:
    using MessageDataObject::MessageDataObject;

    std::string LastReceivedCommand;

    /// Every member receives it at once, the sender too.
    void SendGroupMessage(const BroadcastMessageDataObject* message) const;
    void ReceiveGroupMessage(ReferenceGroupObject* group, SceneObject* sender,
                             const BroadcastMessageDataObject* message);
    void SendRegisterMessage(const BroadcastMessageDataObject* /*message*/) const {}
};

}  // namespace Objects
}  // namespace Vorn::Creatures

/*
 * Carries messages between a creature and its group. SendGroupMessage logs the message and hands
 * it to the reference group together with its owner as the sender; ReceiveGroupMessage is the
 * other end, which logs it and keeps the text of a command. The group link must be set beforehand
 * with SetReferenceGroup.
 */
#include "creatures/behaviour/group_messages.h"

#include <utility>

#include "creatures/core/register/reference_group.h"
#include "framework/debug.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

namespace {

void LogGroupMessage(const char* heading, const SceneObject& sender, BroadcastMessageType type) {
    VornDebug::Log(heading + std::to_string(sender.InstanceId()) + " - " + std::string(platform::EnumName(type)));
}

}  // namespace

void BroadcastMessageDataObject::Describe(platform::Type<BroadcastMessageDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Type), FIELD(TargetGameObject), FIELD(BahaviourKey), FIELD(Command));
}

BroadcastMessageDataObject::BroadcastMessageDataObject(BroadcastMessageType type, SceneObject* target,
                                                       std::string command)
    : Type(type), TargetGameObject(target), Command(std::move(command)) {}

// A null source leaves the message as it was.
void BroadcastMessageDataObject::Copy(const BroadcastMessageDataObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    Type = source->Type;
    TargetGameObject = source->TargetGameObject;
    BahaviourKey = source->BahaviourKey;
    Command = source->Command;
}

void MessageDataObject::SetReferenceGroup(ReferenceGroupObject* group) { m_ReferenceGroup = group; }

// Without an owner there is no sender, so nothing happens. With an owner but no group the message
// is still logged, yet reaches nobody.
void MessageObject::SendGroupMessage(const BroadcastMessageDataObject* message) const {
    if (!message || !Owner()) return;
    LogGroupMessage("send from ID : ", *Owner(), message->Type);
    if (ReferenceGroup()) ReferenceGroup()->Message(Owner(), message);
}

void MessageObject::ReceiveGroupMessage(ReferenceGroupObject* group, SceneObject* sender,
                                        const BroadcastMessageDataObject* message) {
    if (!group || !sender || !message) return;
    LogGroupMessage("receive from ID : ", *sender, message->Type);
    // Other types are only logged, so the last command stays until the next one replaces it.
    if (message->Type == BroadcastMessageType::COMMAND) LastReceivedCommand = message->Command;
}

}  // namespace Vorn::Creatures::inline Objects

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machines/operands.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// A method, property or field on a scene object, named "Class.Member" or "Member". Beyond what components
/// describe there are "Class.enabled", "StateMachine.<variable>", and the object's "name", "active", "position" and
/// "rotation" (in the world) and "scale". What does not exist or fit is reported.
class Member {
public:
    Member(const Operands& operands, SceneObject& object, std::string_view name);

    /// Texts also serve as objects, their components, colours, sounds and sprites.
    std::optional<Value> Call(const std::vector<Value>& arguments) const;
    std::optional<Value> Get() const;
    void Set(const Value& value) const;

private:
    std::vector<Component*> Holders() const;
    std::optional<Value> GetFromObject() const;
    bool SetOnObject(const Value& value) const;
    std::optional<Value> GetFrom(Component& holder) const;
    bool SetOn(Component& holder, const Value& value) const;
    void WriteField(FieldAccess field, const Value& value) const;
    std::optional<Value> CallFitted(Component& holder, const MethodInfo& method, std::vector<Value> arguments) const;
    std::optional<Value> Fitted(const Value& argument, const ParameterInfo& parameter) const;
    SceneObject* ObjectIn(const Value& value) const;
    void ReportMissing(std::string_view what) const;

    Operands m_Operands;
    Ref<SceneObject> m_Object;
    std::string m_Class;  ///< Empty for any.
    std::string m_Name;
};

}  // namespace platform

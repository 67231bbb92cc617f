/*
 * Lets a state machine call, read and write members of a scene object by name. `Call`, `Get` and
 * `Set` go through the components that `Holders` picks and stop at the first that can serve; `Get`
 * and `Set` try the object's own members before that. Values that do not match a type are
 * converted by `Fitted` or `WriteField`, with `Operands` finding objects by path and taking the
 * reports.
 */
#include "platform/machines/member.h"

#include "platform/audio/audio_clip.h"
#include "platform/machines/state_machine.h"
#include "platform/machines/values.h"
#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/scene/data/data_reader.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

template <class... Types>
std::optional<Value> ReadFieldAsOneOf(FieldAccess field) {
    // Stays empty when the field has none of the listed types, which `Get` takes as a sign to try
    // the next component.
    std::optional<Value> value;
    ((field.As<Types>() ? void(value = Value(*field.As<Types>())) : void()), ...);
    return value;
}

std::vector<Component*> AllComponentsOf(const SceneObject& object) {
    std::vector<Component*> components;
    object.ForEachComponent([&](Component& each) { components.push_back(&each); });
    return components;
}

Variables* VariablesDeclaring(Component& holder, std::string_view name) {
    StateMachine* machine = holder.As<StateMachine>();
    // Null both for other components and for undeclared names, so the caller goes on to properties
    // and fields.
    return machine && machine->Locals.Find(name) ? &machine->Locals : nullptr;
}

std::optional<Value> TextAsType(const std::string& text, const std::type_info& type) {
    // The result is not tested against the parameter again in `Fitted`, so each branch must return
    // exactly the type it was asked for.
    if (type == typeid(std::shared_ptr<AudioClip>)) return LoadAsset<AudioClip>(text);
    if (type == typeid(std::shared_ptr<Texture>)) return LoadAsset<Texture>(text);
    if (const auto color = Color::FromHex(text); color && type == typeid(Color)) return *color;
    return std::nullopt;
}

}  // namespace

Member::Member(const Operands& operands, SceneObject& object, std::string_view name)
    : m_Operands(operands), m_Object(&object), m_Name(name) {
    // Only the first dot splits: "Door.enabled" gives the class "Door" and the name "enabled".
    // Without a dot the class stays empty and all components are tried.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return;
    m_Class = name.substr(0, dot);
    m_Name = name.substr(dot + 1);
}

std::optional<Value> Member::Call(const std::vector<Value>& arguments) const {
    for (Component* holder : Holders()) {
        const MethodInfo* best = holder->GetType().FindMethod(m_Name, arguments);
        // Arguments that match as they are come before converted ones within a component. The
        // count is compared because the method is called with just these arguments.
        if (best && best->Parameters.size() == arguments.size()) return best->Call(*holder, arguments);
        for (const MethodInfo& method : holder->GetType().Methods()) {
            if (method.Name != m_Name) continue;
            // An empty result means that the arguments did not fit, so the next method of that
            // name gets its turn.
            if (auto result = CallFitted(*holder, method, arguments)) return result;
        }
    }
    ReportMissing("method for these arguments");
    return std::nullopt;
}

std::optional<Value> Member::Get() const {
    if (!m_Object) return std::nullopt;
    // The object's own names win over those of components. "name" reads the object's name, while
    // "Label.name" has a class and goes to that component.
    if (auto value = GetFromObject()) return value;
    for (Component* holder : Holders()) {
        if (auto value = GetFrom(*holder)) return value;
    }
    ReportMissing("readable member");
    return std::nullopt;
}

void Member::Set(const Value& value) const {
    if (!m_Object || SetOnObject(value)) return;
    for (Component* holder : Holders()) {
        if (SetOn(*holder, value)) return;
    }
    ReportMissing("writable member for this value");
}

std::vector<Component*> Member::Holders() const {
    if (m_Class.empty()) return AllComponentsOf(*m_Object);
    if (Component* named = m_Object->GetComponent(m_Class)) return {named};
    return {};
}

std::optional<Value> Member::GetFromObject() const {
    if (!m_Class.empty()) return std::nullopt;
    const Transform& transform = m_Object->GetTransform();
    if (m_Name == "name") return m_Object->Name();
    if (m_Name == "active") return m_Object->IsActiveSelf();
    if (m_Name == "position") return transform.Position();
    if (m_Name == "rotation") return transform.EulerAngles();
    if (m_Name == "scale") return transform.LocalScale();
    return std::nullopt;
}

bool Member::SetOnObject(const Value& value) const {
    if (!m_Class.empty()) return false;
    Transform& transform = m_Object->GetTransform();
    // Null unless the value is a `Vec3`. Then "position", "rotation" and "scale" fall through to
    // false, and `Set` tries the components.
    const Vec3* vector = value.Peek<Vec3>();
    if (m_Name == "name") {
        m_Object->SetName(ValueText(value));
    } else if (m_Name == "active") {
        m_Object->SetActive(IsTruthy(value));
    } else if (m_Name == "position" && vector) {
        transform.SetPosition(*vector);
    } else if (m_Name == "rotation" && vector) {
        transform.SetEulerAngles(*vector);
    } else if (m_Name == "scale" && vector) {
        transform.SetLocalScale(*vector);
    } else {
        return false;
    }
    return true;
}

std::optional<Value> Member::GetFrom(Component& holder) const {
    // The order decides which member a shared name means: a machine's variable hides a property,
    // and a property hides a field.
    if (m_Name == "enabled") return holder.IsEnabled();
    if (const Variables* variables = VariablesDeclaring(holder, m_Name)) return *variables->Find(m_Name);
    if (const PropertyInfo* property = holder.GetType().FindProperty(m_Name)) return property->Get.Call(holder, {});
    return ReadFieldAsOneOf<bool, int, float, double, std::string, Vec2, Vec3, Color, Ref<SceneObject>, Ref<Transform>>(
        holder.FindField(m_Name));
}

bool Member::SetOn(Component& holder, const Value& value) const {
    const PropertyInfo* property = holder.GetType().FindProperty(m_Name);
    // A property without a setter, or whose setter cannot take the value, does not end the search;
    // a variable or field of the same name may still take it.
    if (property && property->Set && CallFitted(holder, property->Set, {value})) return true;
    if (m_Name == "enabled") {
        holder.SetEnabled(IsTruthy(value));
    } else if (Variables* variables = VariablesDeclaring(holder, m_Name)) {
        variables->Set(m_Name, value);
    } else if (const FieldAccess field = holder.FindField(m_Name)) {
        WriteField(field, value);
    } else {
        return false;
    }
    return true;
}

void Member::WriteField(FieldAccess field, const Value& value) const {
    // Texts and references are converted here. A reference becomes null when no object is found
    // for the value.
    if (auto* text = field.As<std::string>()) {
        *text = ValueText(value);
    } else if (auto* object = field.As<Ref<SceneObject>>()) {
        *object = ObjectIn(value);
    } else if (auto* transform = field.As<Ref<Transform>>()) {
        *transform = Value(ObjectIn(value)).As<Transform*>().value_or(nullptr);
    } else {
        // Other types go through JSON and the field's own codec, which reads them as it would
        // scene data.
        const std::vector<SceneObject*> roots = RootObjects();
        DataReader reader(m_Name, &m_Operands.Machine().Object(), roots);
        try {
            field.Codec->Read(field.Address, JsonFromValue(value), reader);
        } catch (const DataError& error) {
            // The error ends here and `SetOn` still returns true, so `Set` neither tries another
            // component nor reports a missing member as well.
            m_Operands.Report(error.what());
        }
    }
}

std::optional<Value> Member::CallFitted(Component& holder, const MethodInfo& method,
                                        std::vector<Value> arguments) const {
    // `arguments` is this method's own copy. Converting it in place leaves the caller's list as it
    // was for the next method tried.
    if (method.Parameters.size() != arguments.size()) return std::nullopt;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::optional<Value> fitted = Fitted(arguments[i], method.Parameters[i]);
        if (!fitted) return std::nullopt;
        arguments[i] = *fitted;
    }
    return method.Call(holder, arguments);
}

std::optional<Value> Member::Fitted(const Value& argument, const ParameterInfo& parameter) const {
    const auto fits = [&](const Value& value) { return parameter.FitOf(value) != Fit::None; };
    // Goes from the least change to the most: the value itself, its text, an asset or colour named
    // by the text, then the object it means and that object's components. So a path given for a
    // component parameter finds the object first and passes its first component that fits.
    if (fits(argument)) return argument;
    if (const Value text = ValueText(argument); fits(text)) return text;
    if (const auto* text = argument.Peek<std::string>()) {
        if (auto converted = TextAsType(*text, *parameter.Id)) return converted;
    }

    SceneObject* object = ObjectIn(argument);
    if (!object) return std::nullopt;
    if (fits(object)) return object;
    for (Component* component : AllComponentsOf(*object)) {
        if (fits(component)) return component;
    }
    return std::nullopt;
}

SceneObject* Member::ObjectIn(const Value& value) const {
    const auto* path = value.Peek<std::string>();
    // A text is taken as a path. A value that is neither a text nor an object gives null.
    return path ? m_Operands.Locate(*path) : value.As<SceneObject*>().value_or(nullptr);
}

void Member::ReportMissing(std::string_view what) const {
    const std::string name = m_Class.empty() ? m_Name : m_Class + '.' + m_Name;
    m_Operands.Report('"' + name + "\" is no " + std::string(what) + " on " + m_Object->Path());
}

}  // namespace platform

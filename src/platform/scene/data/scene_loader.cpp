/*
 * Builds scene objects from JSON in two phases. MakeObject first makes the whole tree, sets the
 * objects' own properties and attaches components, but only queues the components' data in
 * m_Unread. Finish then reads the queued fields, when all objects and components of the load
 * exist. The queue points into the caller's JSON, which must stay unchanged until the load
 * returns.
 */
#include "platform/scene/data/scene_loader.h"

#include "platform/scene/detail/scene_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/types/field_traits.h"

namespace platform {
namespace {

template <class T>
T ReadAs(const Json& data, DataReader& reader) {
    T value{};
    ReadValue(value, data, reader);
    return value;
}

}  // namespace

// After a finished load m_Roots is empty and nothing happens here; only a load cut short leaves
// roots to discard.
SceneLoader::~SceneLoader() {
    for (SceneObject* root : m_Roots) Engine::State<Scene>().Discard(*root);
}

std::vector<SceneObject*> SceneLoader::LoadScene(const Json& data) {
    // A lone object has no items, so the loop below adds nothing to it.
    if (!data.IsArray()) MakeObject(data, nullptr);
    for (const Json& object : data.Items()) MakeObject(object, nullptr);
    return Finish();
}

SceneObject& SceneLoader::LoadTemplate(const Json& data, const std::function<void(SceneObject&)>& announce) {
    m_MakesTemplate = true;
    MakeObject(data, nullptr);
    announce(*m_Roots.front());
    return *Finish().front();
}

void SceneLoader::MakeObject(const Json& data, SceneObject* parent) {
    SceneObject& object = Engine::State<Scene>().NewObject(data["name"].String(), parent);
    object.m_IsTemplate = m_MakesTemplate;
    // Listed before anything is read, so that a failure further down still finds the root here;
    // children are reached through their parent.
    if (!parent) m_Roots.push_back(&object);

    DataReader reader(m_File, &object);
    for (const Json::Member& property : reader.ReadMembers(data)) {
        const DataReader::Step step(reader, property.Key, property.Content);
        ReadProperty(object, property, reader);
    }
    MakeComponents(object, data["components"], reader);
    for (const Json& child : data["children"].Items()) MakeObject(child, &object);
}

void SceneLoader::ReadProperty(SceneObject& object, const Json::Member& property, DataReader& reader) {
    const auto& [key, data] = property;
    Transform& transform = object.GetTransform();
    if (key == "name") return object.SetName(reader.ReadString(data));
    if (key == "tag") return object.SetTag(reader.ReadString(data));
    if (key == "layer") return object.SetLayer(reader.ReadLayer(data));
    if (key == "active") return object.SetActive(reader.ReadBool(data));
    if (key == "position") return transform.SetLocalPosition(ReadAs<Vec3>(data, reader));
    if (key == "rotation") return transform.SetLocalRotation(ReadAs<Quat>(data, reader));
    if (key == "scale") {
        // One number scales evenly: 2 gives 2 on all three axes.
        return transform.SetLocalScale(data.IsNumber() ? Vec3::One() * ReadAs<float>(data, reader)
                                                       : ReadAs<Vec3>(data, reader));
    }
    // These two are only put through the reader here and the result is dropped; MakeObject makes
    // their contents after its loop over the properties.
    if (key == "components") {
        reader.ReadMembers(data);
    } else if (key == "children") {
        reader.ReadList(data);
    } else {
        reader.Fail("an object has no such property");
    }
}

void SceneLoader::MakeComponents(SceneObject& object, const Json& data, DataReader& reader) {
    for (const Json::Member& entry : data.Members()) {
        if (entry.Content.IsNull()) continue;
        const DataReader::Step step(reader, entry.Key, entry.Content);
        // Text after '#' tells entries of one class apart: "Door#2" gives "Door". Without '#',
        // find gives npos and substr keeps the whole key.
        const std::string_view class_name = std::string_view(entry.Key).substr(0, entry.Key.find('#'));
        const ComponentClass* component_class = Engine::Current().Types().Find(class_name);
        if (!component_class) reader.Fail("there is no such component");
        m_Unread.push_back({&object.Attach(*component_class), &entry});
    }
}

void SceneLoader::ReadComponent(const UnreadComponent& unread) {
    Component& component = *unread.Target;
    DataReader reader(m_File, &component.Object(), m_Roots);
    const DataReader::Step in_component(reader, unread.Data->Key, unread.Data->Content);
    for (const auto& [name, data] : reader.ReadMembers(unread.Data->Content)) {
        const DataReader::Step in_field(reader, name, data);
        if (name == "enabled") {
            component.SetEnabled(reader.ReadBool(data));
        } else if (const FieldAccess field = component.FindField(name)) {
            field.Codec->Read(field.Address, data, reader);
        } else {
            reader.Fail(component.GetType().Name() + " has no such field");
        }
    }
    // Checked once all fields are in, so the order in which they were written does not matter.
    RefuseFieldsThatDisagree(component, unread.Data->Content, reader);
}

void SceneLoader::RefuseFieldsThatDisagree(const Component& component, const Json& data, DataReader& reader) {
    const auto problem = component.CheckFields();
    if (!problem) return;
    const Json* field = data.Find(problem->Field);
    // A field left out of the data has no value to point at, so the step then uses the whole
    // component's data.
    const DataReader::Step in_field(reader, problem->Field, field ? *field : data);
    reader.Fail(problem->Problem);
}

std::vector<SceneObject*> SceneLoader::Finish() {
    for (const UnreadComponent& unread : m_Unread) ReadComponent(unread);
    // A separate loop, so that no component finishes before the fields of all the others are read.
    for (const UnreadComponent& unread : m_Unread) unread.Target->FinishReading();
    return std::exchange(m_Roots, {});
}

}  // namespace platform

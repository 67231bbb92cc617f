#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/data/data_reader.h"

namespace platform {

/// Makes the objects of one expanded file, outside the scene. On a `DataError` nothing of them is left.
class SceneLoader {
public:
    explicit SceneLoader(std::string file) : m_File(std::move(file)) {}
    SceneLoader(const SceneLoader&) = delete;
    ~SceneLoader();

    /// `data` is one object or a list of them.
    std::vector<SceneObject*> LoadScene(const Json& data);
    /// `announce` is called once the objects exist and before any field is read.
    SceneObject& LoadTemplate(const Json& data, const std::function<void(SceneObject&)>& announce);

private:
    struct UnreadComponent {
        Component* Target;
        const Json::Member* Data;
    };

    void MakeObject(const Json& data, SceneObject* parent);
    void ReadProperty(SceneObject& object, const Json::Member& property, DataReader& reader);
    void MakeComponents(SceneObject& object, const Json& data, DataReader& reader);
    void ReadComponent(const UnreadComponent& unread);
    void RefuseFieldsThatDisagree(const Component& component, const Json& data, DataReader& reader);
    std::vector<SceneObject*> Finish();

    std::string m_File;
    bool m_MakesTemplate = false;
    std::vector<SceneObject*> m_Roots;
    std::vector<UnreadComponent> m_Unread;
};

}  // namespace platform

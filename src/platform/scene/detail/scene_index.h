#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

/// The active objects by name and by tag, and their components by class; each set is ordered by instance id.
class SceneIndex {
public:
    using Objects = std::map<int, SceneObject*>;
    using Components = std::map<int, Component*>;

    /// The object alone, without its components.
    void Add(SceneObject& object);
    void Remove(const SceneObject& object);
    void Add(Component& component);
    void Remove(const Component& component);

    const Objects& All() const { return m_All; }
    const Objects& Named(std::string_view name) const { return m_ByName.Find(name); }
    const Objects& Tagged(std::string_view tag) const { return m_ByTag.Find(tag); }
    /// A class is indexed from the first time it is asked for.
    const Components& Matching(const ComponentQuery& query);

private:
    class TextIndex {
    public:
        void Add(const std::string& key, SceneObject& object);
        void Remove(const std::string& key, const SceneObject& object);
        const Objects& Find(std::string_view key) const;

    private:
        struct Hash : std::hash<std::string_view> {
            using is_transparent = void;
        };
        std::unordered_map<std::string, Objects, Hash, std::equal_to<>> m_Sets;
    };

    struct ClassIndex {
        const ComponentQuery* Query = nullptr;  ///< Null until it is asked for.
        Components Members;
    };

    Objects m_All;
    TextIndex m_ByName;
    TextIndex m_ByTag;
    std::vector<ClassIndex> m_ByClass;  ///< By query id.
};

}  // namespace platform

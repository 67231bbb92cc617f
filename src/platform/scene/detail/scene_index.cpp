/*
 * Keeps maps from instance id to object or component, so that walks go in id order. Names and tags
 * are indexed as objects come and go. A class set is filled by a scan on its first query and kept
 * up by Add and Remove from then on.
 */
#include "platform/scene/detail/scene_index.h"

namespace platform {

void SceneIndex::Add(SceneObject& object) {
    m_All.emplace(object.InstanceId(), &object);
    m_ByName.Add(object.Name(), object);
    m_ByTag.Add(object.Tag(), object);
}

// Looks under the current name and tag, so a rename must take the object out first and add it
// again afterwards.
void SceneIndex::Remove(const SceneObject& object) {
    m_All.erase(object.InstanceId());
    m_ByName.Remove(object.Name(), object);
    m_ByTag.Remove(object.Tag(), object);
}

void SceneIndex::Add(Component& component) {
    for (ClassIndex& index : m_ByClass) {
        if (index.Query && component.Is(*index.Query)) index.Members.emplace(component.InstanceId(), &component);
    }
}

void SceneIndex::Remove(const Component& component) {
    for (ClassIndex& index : m_ByClass) {
        if (index.Query && component.Is(*index.Query)) index.Members.erase(component.InstanceId());
    }
}

const SceneIndex::Components& SceneIndex::Matching(const ComponentQuery& query) {
    // Growing may move the sets, so a reference returned earlier may not outlast the first query
    // with a higher id.
    if (query.Id >= m_ByClass.size()) m_ByClass.resize(query.Id + 1);
    ClassIndex& index = m_ByClass[query.Id];
    if (index.Query) return index.Members;

    index.Query = &query;
    for (const auto& [id, object] : m_All) {
        object->ForEachComponent([&](Component& each) {
            if (each.Is(query)) index.Members.emplace(each.InstanceId(), &each);
        });
    }
    return index.Members;
}

void SceneIndex::TextIndex::Add(const std::string& key, SceneObject& object) {
    m_Sets[key].emplace(object.InstanceId(), &object);
}

void SceneIndex::TextIndex::Remove(const std::string& key, const SceneObject& object) {
    const auto found = m_Sets.find(key);
    if (found == m_Sets.end()) return;
    found->second.erase(object.InstanceId());
    // Otherwise each name ever used would keep an empty set.
    if (found->second.empty()) m_Sets.erase(found);
}

const SceneIndex::Objects& SceneIndex::TextIndex::Find(std::string_view key) const {
    static const Objects kNone;
    const auto found = m_Sets.find(key);
    return found == m_Sets.end() ? kNone : found->second;
}

}  // namespace platform

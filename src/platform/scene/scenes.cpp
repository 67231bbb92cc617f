/*
 * Loads scenes by name, at once or from a queue of requests with a due frame. The caller shares a
 * request's status object, which `Perform` fills in later. `Perform` builds the new objects before
 * it destroys the old ones, which is why bad data can't harm the running scene.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/data/content.h"
#include "platform/scene/data/scene_loader.h"
#include "platform/scene/detail/scene_store.h"
#include "platform/scene/engine.h"

namespace platform {

std::shared_ptr<const SceneLoad> Scenes::Load(std::string name) { return Enqueue(std::move(name), FrameCount()); }
std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name) {
    return Enqueue(std::move(name), FrameCount() + 1);
}

bool Scenes::LoadNow(std::string name) {
    SceneLoad load;
    load.Name = std::move(name);
    Perform(load);
    return load.Error.empty();
}

void Scenes::Provide(std::string name, Json data) { m_Provided[std::move(name)] = std::move(data); }

bool Scenes::CanLoad(std::string_view name) const {
    return m_Provided.contains(name) || Engine::State<Content>().Exists(FileOf(name));
}

std::shared_ptr<const SceneLoad> Scenes::Enqueue(std::string name, int due_frame) {
    // With a `LoadAsync` from frame 10 queued for 11, a `Load` in frame 10 takes over that entry
    // and makes it due at 10. Both callers then hold the same status, under the new name.
    if (m_Requests.empty() || m_Requests.back().DueFrame < due_frame) {
        m_Requests.push_back({std::make_shared<SceneLoad>(), due_frame});
    }
    Request& request = m_Requests.back();
    request.Status->Name = std::move(name);
    request.DueFrame = due_frame;
    return request.Status;
}

void Scenes::LoadPending() {
    if (m_Requests.empty() || m_Requests.front().DueFrame > FrameCount()) return;
    const std::shared_ptr<SceneLoad> load = m_Requests.front().Status;
    // Taken off before `Perform`, whose hooks and events may request further loads.
    m_Requests.pop_front();
    Perform(*load);
}

void Scenes::Perform(SceneLoad& load) {
    std::vector<SceneObject*> roots;
    try {
        Content& content = Engine::State<Content>();
        const std::string file = FileOf(load.Name);
        // Provided data wins over a file of the same name.
        const auto provided = m_Provided.find(load.Name);
        const Json& data = provided != m_Provided.end() ? provided->second : content.ReadJson(file);
        roots = SceneLoader(file).LoadScene(content.Expand(data, file));
    } catch (const DataError& error) {
        load.Error = error.what();
        // A failed load counts as done too, so whoever waits must also look at `Error`.
        load.IsDone = true;
        LogError(load.Error);
        return;
    }

    Scene& scene = Engine::State<Scene>();
    scene.DestroyAllButKept();
    Emptied();
    m_ActiveName = load.Name;
    scene.Enter(roots);
    load.Progress = 1;
    load.IsDone = true;
    Engine::Current().RunSystems(&System::SceneLoaded);
    Loaded(load.Name);
}

}  // namespace platform

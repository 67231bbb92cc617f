#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/data/json.h"
#include "platform/scene/event.h"

namespace platform {

/// How a requested scene load stands.
struct SceneLoad {
    std::string Name;
    float Progress = 0;  ///< 0 to 1.
    bool IsDone = false;
    std::string Error;  ///< Empty unless it failed.
};

/// Replaces the running scene; reached as `Engine::State<Scenes>()`. A load that fails logs one error and leaves
/// the running scene as it was.
class Scenes {
public:
    /// At the end of this frame. A later request in the same frame replaces it.
    std::shared_ptr<const SceneLoad> Load(std::string name);
    /// At the end of the next frame, so that a loading screen is seen first.
    std::shared_ptr<const SceneLoad> LoadAsync(std::string name);
    /// At once; for use between frames.
    bool LoadNow(std::string name);

    /// Makes a scene that does not lie in the content's scenes folder loadable.
    void Provide(std::string name, Json data);
    /// The file of the scene in the content folder; also what errors call one that is provided.
    static std::string FileOf(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }
    bool CanLoad(std::string_view name) const;

    /// Already the new scene's name while its creation hooks run.
    const std::string& ActiveName() const { return m_ActiveName; }

    /// Raised when the old scene's objects are gone and the new one's have not yet entered.
    Event<> Emptied;
    /// Raised with the scene's name after its creation and enable hooks.
    Event<const std::string&> Loaded;

private:
    friend class Engine;

    struct Request {
        std::shared_ptr<SceneLoad> Status;
        int DueFrame;
    };

    std::shared_ptr<const SceneLoad> Enqueue(std::string name, int due_frame);
    void LoadPending();
    void Perform(SceneLoad& load);

    std::map<std::string, Json, std::less<>> m_Provided;
    std::deque<Request> m_Requests;
    std::string m_ActiveName;
};

}  // namespace platform

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/scene/type_registry.h"
#include "support/folders.h"

/// Defined by each test program: registers the component classes of the levels that it links.
void RegisterTestedTypes(platform::TypeRegistry& registry);

/// A fresh engine over the shipped content, with a fixed seed and date and a captured log.
/// An error in the log fails the test unless the test has taken it with `TakeErrors`.
class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    SceneTest();
    ~SceneTest() override;

    /// Quits the engine and starts another, as a new run of the game would. An empty folder keeps nothing.
    void Restart(std::string data_folder = {});
    /// A folder of this test's own, which is removed afterwards.
    const std::string& TemporaryFolder();

    platform::Engine& GetEngine() { return *m_Engine; }
    /// Lets scene data name components that only the test has.
    template <class... Components>
    void Register() {
        m_Engine->Types().Add<Components...>();
    }
    /// Lays a file, such as "templates/box.json", over the content folder.
    void ProvideFile(std::string path, std::string bytes);

    /// Replaces the scene with these objects: one, or a list. Throws if they do not load.
    void Load(std::string_view json, std::string scene_name = "test");
    bool TryLoad(std::string_view json, std::string scene_name = "test");

    void Step(int frames = 1, float frame_time = kFrame);
    /// Steps for that many unscaled seconds.
    void RunFor(float seconds, float frame_time = kFrame);
    /// Steps until the condition holds; false if it still does not after `timeout` seconds.
    bool RunUntil(const std::function<bool()>& condition, float timeout = 10, float frame_time = kFrame);

    /// By name or by the end of a path, inactive objects too. Throws if there is none.
    SceneObject& Find(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        if (T* component = Find(path).GetComponent<T>()) return *component;
        throw std::runtime_error(std::string(path) + " has no " + platform::ShortTypeName(typeid(T)));
    }
    /// A component on a new object.
    template <class T>
    T& Make(std::string name = "Object") {
        return platform::CreateObject(std::move(name)).AddComponent<T>();
    }

    /// The next random draws give these results.
    void ScriptDraws(std::vector<float> results);

    /// Every line so far, of all levels.
    const std::vector<std::string>& LogLines() const { return m_Lines; }
    int CountLogged(std::string_view part_of_line) const;
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
    std::unique_ptr<class TemporaryFolder> m_TemporaryFolder;
    std::unique_ptr<platform::Engine> m_Engine;
};

testing::AssertionResult IsNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f);

/*
 * Runs every test on an engine of its own, whose log sink fills two lists: all lines, and the
 * errors apart. Scene text is laid over the content folder as a file and goes through the engine's
 * own loader. The frame helpers all come down to `Step`, so no time passes between calls. Errors
 * still in the list when the test ends become its failures.
 */
#include "support/scene_test.h"

#include <algorithm>
#include <cmath>

#include "platform/math/date_time.h"
#include "platform/scene/data/content.h"
#include "platform/scene/scenes.h"
#include "support/folders.h"

namespace {

// Searches depth first. The slash put before both sides makes the match start at a whole name:
// "Head" finds "A/Head" but not "A/BigHead".
SceneObject* FindEvenInactive(SceneObject& object, std::string_view path) {
    if (("/" + object.Path()).ends_with(path.starts_with('/') ? std::string(path) : "/" + std::string(path)))
        return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindEvenInactive(*child, path)) return found;
    }
    return nullptr;
}

}  // namespace

SceneTest::SceneTest() { Restart(); }

SceneTest::~SceneTest() {
    // Goes before the loop so that errors logged while the engine shuts down are reported too.
    m_Engine.reset();
    for (const std::string& error : m_Errors) ADD_FAILURE() << "unexpected error in the log: " << error;
}

void SceneTest::Restart(std::string data_folder) {
    // The lists belong to the test and not to the engine, so lines and errors from before a
    // restart are kept.
    const auto sink = [this](platform::LogLevel level, std::string_view text) {
        m_Lines.emplace_back(text);
        if (level == platform::LogLevel::Error) m_Errors.emplace_back(text);
    };
    // The old engine ends before the next one is built; the assignment alone would let both exist
    // for a while.
    m_Engine.reset();
    m_Engine = std::make_unique<platform::Engine>(
        platform::EngineOptions{ShippedContentFolder(), std::move(data_folder), 1, sink});
    m_Engine->GetCalendar().Set(platform::DateTime(2019, 3, 14, 12));
    RegisterTestedTypes(m_Engine->Types());
}

const std::string& SceneTest::TemporaryFolder() {
    // `class` picks the type, because the plain name means this method here.
    if (!m_TemporaryFolder) m_TemporaryFolder = std::make_unique<class TemporaryFolder>();
    return m_TemporaryFolder->Path();
}

void SceneTest::ProvideFile(std::string path, std::string bytes) {
    platform::Engine::State<platform::Content>().Provide(std::move(path), std::move(bytes));
}

void SceneTest::Load(std::string_view json, std::string scene_name) {
    // Relies on a failed load having logged an error. Taking the errors also keeps the destructor
    // from reporting them again.
    if (!TryLoad(json, std::move(scene_name))) throw std::runtime_error(TakeErrors().back());
}

bool SceneTest::TryLoad(std::string_view json, std::string scene_name) {
    ProvideFile("scenes/" + scene_name + ".json", std::string(json));
    return platform::Engine::State<platform::Scenes>().LoadNow(std::move(scene_name));
}

void SceneTest::Step(int frames, float frame_time) {
    for (int i = 0; i < frames; ++i) m_Engine->Step(frame_time);
}

void SceneTest::RunFor(float seconds, float frame_time) {
    Step(static_cast<int>(std::lround(seconds / frame_time)), frame_time);
}

bool SceneTest::RunUntil(const std::function<bool()>& condition, float timeout, float frame_time) {
    // Checks before each step and once after the last: 10 seconds at 1/60 give up to 600 steps and
    // 601 checks.
    for (long frames = std::lround(timeout / frame_time); !condition(); --frames) {
        if (frames == 0) return false;
        Step(1, frame_time);
    }
    return true;
}

SceneObject& SceneTest::Find(std::string_view path) {
    if (SceneObject* active = platform::FindObject(path)) return *active;
    for (SceneObject* root : platform::RootObjects()) {
        if (SceneObject* found = FindEvenInactive(*root, path)) return *found;
    }
    throw std::runtime_error("there is no object " + std::string(path));
}

void SceneTest::ScriptDraws(std::vector<float> results) { platform::Rng().Script(std::move(results)); }

int SceneTest::CountLogged(std::string_view part_of_line) const {
    const auto contains = [&](const std::string& line) { return line.find(part_of_line) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_Lines, contains));
}

std::vector<std::string> SceneTest::TakeErrors() { return std::exchange(m_Errors, {}); }

testing::AssertionResult IsNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    const auto spell = [](const Vec3& v) { return testing::PrintToString(std::vector{v.x, v.y, v.z}); };
    return testing::AssertionFailure() << spell(actual) << " is not within " << tolerance << " of " << spell(expected);
}

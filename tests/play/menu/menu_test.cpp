/*
 * Sets up the menu with tiny levels and a host that answers from memory. `Host` encodes a bundle
 * and lists its hash in the manifest, and `Serve` answers the game's requests from those files. A
 * test can change the files between downloads, or hold one request back and finish it later.
 */
#include "play/menu/menu_test.h"

#include "platform/scene/scenes.h"
#include "platform/services/digest.h"
#include "platform/ui/elements/bar.h"
#include "platform/ui/elements/image.h"

using platform::Engine;

namespace {

constexpr std::string_view kBundleHostFolder = "http://host/karvelo2018/Android/";
// Holds just what the mission start touches: two missions to choose from, two item buttons and a
// helper.
constexpr const char* kStandInLevel = R"([
    { "name": "WeaponStats", "components": { "WeaponStats": {}, "MenuHelper": {} } },
    { "name": "Levels", "children": [{ "name": "Level1", "active": false }, { "name": "Level2", "active": false }] },
    { "name": "Button-Item1", "children": [{ "name": "count", "components": { "Label": {} } },
                                           { "name": "img_grenade", "active": false },
                                           { "name": "img_ammobox", "active": false }] },
    { "name": "Button-Item2" } ])";

}  // namespace

// The files, the address and the carrier are in place before the menu opens, so nothing can be
// requested too early.
void MenuTest::StartRun() {
    ProvideFile("scenes/level1.json", kStandInLevel);
    Host("scene_level6", {"level6"});
    Host("scene_market", {"level_market"});
    Host("scene_challenge", {"level_challenge", "level_weapon_try"});
    Engine::State<platform::GameServer>().Address = "http://host";
    Engine::State<platform::Web>().Carrier = [this](auto request) { Serve(request); };
    auto& scenes = Engine::State<platform::Scenes>();
    scenes.Loaded.Subscribe(platform::PlainStore(),
                            [this](const std::string& name) { m_LoadedScenes.push_back(name); });
    OpenMenu();
}

void MenuTest::OpenMenu() {
    ASSERT_TRUE(Engine::State<platform::Scenes>().LoadNow("Demo1"));
    Step(2);
    // Forgets the menu's own load, so the list holds only what the test starts afterwards.
    m_LoadedScenes.clear();
}

const std::deque<platform::AnalyticsEvent>& MenuTest::SentEvents() {
    return Engine::State<platform::Analytics>().Events();
}

const std::string& MenuTest::SceneName() { return Engine::State<platform::Scenes>().ActiveName(); }

int MenuTest::BarOf(std::string_view path) { return Get<platform::Bar>(path).Value(); }

std::string MenuTest::SpriteOf(std::string_view path) {
    const auto& sprite = Get<platform::Image>(path).Sprite;
    return sprite ? sprite->Name() : "";
}

void MenuTest::ChooseMission(int mission) {
    Give("Last_Mission", mission);
    Click("tab_play");
}

void MenuTest::Play() {
    Click("btn_play_mission");
    // A bundled level needs several frames from the click to its scene.
    Step(8);
}

void MenuTest::Host(const std::string& bundle, std::vector<std::string> scenes, std::vector<std::string> dependencies) {
    platform::Bundle content;
    for (const std::string& scene : scenes) content.Scenes[scene] = kStandInLevel;
    m_HostedFiles[bundle] = content.Encode();
    m_Manifest.Entries[bundle] = {platform::Sha256(m_HostedFiles[bundle]), std::move(dependencies)};
    // The manifest is encoded anew after each bundle, so the hosted copy lists the ones added so
    // far. Hosting a name again replaces its entry.
    m_HostedFiles["Android"] = platform::Bundle{{}, m_Manifest}.Encode();
}

void MenuTest::Serve(std::shared_ptr<platform::WebRequest> request) {
    // Requests to other addresses stay open, neither finished nor failed.
    if (!request->Url().starts_with(kBundleHostFolder)) return;
    // The name is recorded before the answer is chosen, so failed and held requests count as
    // fetched too.
    const std::string name = m_Fetched.emplace_back(request->Url().substr(kBundleHostFolder.size()));
    if (name == m_SlowBundle) {
        m_SlowRequest = request;
    } else if (m_HostedFiles.contains(name)) {
        request->Finish(m_HostedFiles[name]);
    } else {
        request->Fail("404 Not Found");
    }
}

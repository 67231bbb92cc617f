#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/meta/menu/menu_helper.h"
#include "platform/services/analytics.h"
#include "platform/services/bundles/bundle.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/services/web/web.h"
#include "support/interface_test.h"

/// The real menu on a first start. The levels are tiny stand-ins, and the test plays their host; any other request
/// stays unanswered.
class MenuTest : public InterfaceTest {
protected:
    MenuTest() { StartRun(); }

    /// Call it again after `Restart`.
    void StartRun();
    /// As on the way back from a mission.
    void OpenMenu();

    static MenuHelper& Helper() { return *MenuHelper::Find(); }
    static int Held(std::string_view key) { return platform::CheckedStore().GetInt(key); }
    static void Give(std::string_view key, int amount) { platform::CheckedStore().SetInt(key, amount); }
    /// Spoils the entry's check and leaves its value.
    static void Tamper(const std::string& key) { platform::PlainStore().Delete(key + "#check"); }
    static std::vector<std::string> Stored(std::string_view key) {
        return platform::CheckedStore().GetStringArray(key);
    }
    static const std::deque<platform::AnalyticsEvent>& SentEvents();
    static const std::string& SceneName();

    bool IsShown(std::string_view path) { return platform::FindObject(path) != nullptr; }
    int BarOf(std::string_view path);
    std::string SpriteOf(std::string_view path);
    /// Unlocks the missions up to that one and opens the play window on it.
    void ChooseMission(int mission);
    /// Clicks the play button and gives a download the frames that it needs.
    void Play();

    /// Hosts a bundle of stand-in levels and lists it in the manifest.
    void Host(const std::string& bundle, std::vector<std::string> scenes, std::vector<std::string> dependencies = {});

    platform::BundleManifest m_Manifest;
    std::map<std::string, std::string> m_HostedFiles;  ///< A file that is missing here is an error.
    std::vector<std::string> m_Fetched;                ///< The names asked for, in order.
    std::string m_SlowBundle;                          ///< Its request is left in `m_SlowRequest`.
    std::shared_ptr<platform::WebRequest> m_SlowRequest;
    std::vector<std::string> m_LoadedScenes;

private:
    void Serve(std::shared_ptr<platform::WebRequest> request);
};

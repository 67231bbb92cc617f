#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../reward_steps.h"
#include "game/meta/profile.h"
#include "platform/math/date_time.h"
#include "platform/services/analytics.h"
#include "platform/services/digest.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/services/web/web.h"

/// The menu on a fresh profile against the stand-in server, at noon on 14 March 2019.
class OnlineTest : public RewardSteps {
protected:
    void SetUp() override { StartGame(); }

    static bool IsShown(std::string_view path) { return platform::FindObject(path) != nullptr; }
    static std::string OwnId() { return platform::Engine::State<platform::Analytics>().UserId(); }
    static platform::GameServer& Server() { return platform::Engine::State<platform::GameServer>(); }
    static platform::Web& Network() { return platform::Engine::State<platform::Web>(); }

    void OpenPistolChallenge() {
        OpenMissions();
        Click("btn_daily_pistol");
    }

    /// The stand-in's answer to a request of the test's own.
    std::string Ask(const std::string& url) {
        auto carrier = std::exchange(Network().Carrier, nullptr);
        const auto reply = platform::HttpGet(url);
        Network().Carrier = std::move(carrier);
        Step();
        EXPECT_EQ(reply->Error(), "") << url;
        return reply->Text();
    }

    /// The id serves as the name, too.
    void PostScore(const std::string& id, int score) {
        const std::string text = std::to_string(score);
        Ask("/plumvale/addgems.php?name=" + platform::EscapeUrl(id) + "&fbid=" + platform::EscapeUrl(id) +
            "&pic=&score=" + text + "&hash=" + platform::Md5(id + text + Server().ScoreKey));
    }

    /// Puts the player on that row of today's table, counted from 0.
    void FillTable(int own_row, int rows) {
        for (int row = 0; row < rows; ++row)
            PostScore(row == own_row ? OwnId() : "rival" + std::to_string(row), 50 - row);
    }

    /// From now on, no request is answered before `DeliverHeldRequests`.
    void HoldRequests() {
        Network().Carrier = [this](auto request) { m_Held.push_back(std::move(request)); };
    }

    void DeliverHeldRequests() {
        Network().Carrier = nullptr;
        for (const auto& request : std::exchange(m_Held, {})) request->Finish(Ask(request->Url()));
        RunFor(0.25f);
    }

    void AnswerEverythingWith(std::string text) {
        Network().Carrier = [text](auto request) { request->Finish(text); };
    }

    std::vector<std::shared_ptr<platform::WebRequest>> m_Held;
};

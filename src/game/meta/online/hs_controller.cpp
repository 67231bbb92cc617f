/*
 * Talks to the score server through routines, so the public calls return before any reply arrives.
 * sendscores and sendregid build a signed URL and pass it to Post, which does no more than log a
 * failure. get_today_results first awaits the handle that sendscores stored, then fetches the rows
 * and writes them into the finish panel. The player's own score comes from the scene's
 * ScoreCalculator both when posting and when showing.
 */
#include "game/meta/online/hs_controller.h"

#include "game/meta/menu/menu_object.h"
#include "game/meta/online/score_server.h"
#include "game/meta/profile.h"
#include "game/meta/score_calculator.h"
#include "platform/scene/describe.h"
#include "platform/services/digest.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/services/web/web.h"

using platform::EscapeUrl;

namespace {

constexpr std::string_view kNoScoreCalculator = "The scene has no score calculator.";

void ShowTodaysResults(const platform::Json& rows) {
    const MenuObject results = MenuObject::Named("panel_finish")["text_results"];
    const ScoreCalculator* calculator = ScoreCalculator::Find();
    // Has to come before front() below, which needs at least one row.
    if (rows.Items().empty()) return score_server::LogFailure("The score server sent no results.");
    if (!results) return score_server::LogFailure("No finish panel is open.");
    if (!calculator) return score_server::LogFailure(kNoScoreCalculator);

    const platform::Json& best = rows.Items().front();
    results["txt_your_daily_best"].SetText(best["daily_best"].Text());
    results["txt_todays_best"].SetText(best["todays_best"].Text());
    // This is the score of the round just played, taken from the scene and not from the reply, so
    // it can be lower than the daily best above it.
    results["txt_your_score"].SetNumber(calculator->challenge_normal_score);
}

}  // namespace

void HSController::Describe(platform::Type<HSController>& type) {
    type.Fields(FIELD(secretKey), FIELD(addRegURL), FIELD(addScoreURL));
    type.Methods(METHOD(sendscores), METHOD(sendregid), METHOD(get_today_results));
}

void HSController::sendscores() {
    const ScoreCalculator* calculator = ScoreCalculator::Find();
    if (!calculator) return score_server::LogFailure(kNoScoreCalculator);
    const std::string player_id = score_server::PlayerId();
    // Without a player id nothing is posted, and m_ScorePost keeps whatever it held.
    if (player_id.empty()) return;

    const std::string name = platform::CheckedStore().GetString(profile::kPlayerName);
    const std::string score = std::to_string(calculator->challenge_normal_score);
    // The signature covers the unescaped id followed by the score, while the URL carries them
    // escaped. The handle is kept so that FetchTodaysResults can wait for this post.
    m_ScorePost = StartRoutine(Post(addScoreURL + "name=" + EscapeUrl(name) + "&fbid=" + EscapeUrl(player_id) +
                                    "&pic=&score=" + EscapeUrl(score) + "&hash=" + Signature(player_id + score)));
}

void HSController::sendregid(std::string_view regid) {
    // Nothing waits for a registration, so its handle is dropped.
    StartRoutine(Post(addRegURL + "regid=" + EscapeUrl(regid) + "&hash=" + Signature(regid)));
}

std::string HSController::Md5Sum(std::string_view text) { return platform::Md5(text); }

std::string HSController::Signature(std::string_view values) const {
    const std::string& key = secretKey.empty() ? platform::Engine::State<platform::GameServer>().ScoreKey : secretKey;
    // The key follows the values directly: "12" with the key "k" is hashed as "12k". The server
    // has to join them in the same order.
    return Md5Sum(std::string(values) + key);
}

// The URL is taken by value because the routine can outlive the temporary string that the caller
// built.
platform::Routine HSController::Post(std::string url) {
    const auto reply = platform::HttpGet(url);
    co_await platform::Completion(reply);
    if (reply->Failed()) platform::LogWarning("There was an error posting the high score: " + reply->Error());
}

platform::Routine HSController::FetchTodaysResults() {
    if (m_ScorePost.IsRunning()) co_await m_ScorePost;
    const auto reply = platform::HttpGet("/karvelo/scores/today.php?fbid=" + EscapeUrl(score_server::PlayerId()));
    co_await platform::Completion(reply);
    // A reply without usable rows leaves the panel's texts as they were.
    if (const auto rows = score_server::RowsOf(*reply)) ShowTodaysResults(*rows);
}

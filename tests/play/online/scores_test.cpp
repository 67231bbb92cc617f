#include "game/meta/menu/menu_helper.h"
#include "game/meta/online/hs_controller.h"
#include "game/meta/online/leaderboards.h"
#include "game/meta/score_calculator.h"
#include "online_test.h"
#include "platform/machines/state_machine.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/widgets/scroll_view.h"

namespace {

using platform::CheckedStore;
using platform::PlainStore;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class ChallengeEntryTest : public OnlineTest {
protected:
    /// The answer that the play button gets. The level's download is left waiting.
    std::string EnterAfter(double hours) {
        // The menu is reloaded at the later hour first, so fee and button belong to that day. The
        // fee is read before the click, while it still stands for the game about to be bought.
        ComeBackAfter(hours);
        OpenPistolChallenge();
        m_Fee = TextOf("txt_reward_value");
        platform::Referable listener;
        std::string answer;
        // Subscribed before the click, because the answer is read directly after it, with no frame
        // in between. If the button's machine receives several events, the last one is returned;
        // with none, the answer is empty.
        Get<platform::StateMachine>("btn_play_mission").Received.Subscribe(listener, [&](const std::string& event) {
            answer = event;
        });
        Click("btn_play_mission");
        return answer;
    }

    std::string m_Fee;
};

TEST_F(ChallengeEntryTest, OnlyTheFirstGameOfADayIsFree) {
    // A level that did download would take the player out of the menu, and the next entry could
    // not be tried.
    HoldRequests();
    CheckedStore().SetInt(profile::kGem, 3);
    // The hours add up from noon: 12:00 is free, 13:00 costs 2 of the 3 gems, and 23:54 still
    // costs 2 with 1 gem left, so the entry is refused and nothing is taken. Another 0.2 hours
    // lead to 00:06 of the next day, which is free again although less than a day has passed since
    // the first game.
    const struct {
        double HoursLater;
        const char* Fee;
        const char* Answer;
        int GemsLeft;
    } games[] = {{0, "FREE", "download_level", 3},
                 {1, "2 ", "download_level", 1},
                 {10.9, "2 ", "no_gem", 1},
                 {0.2, "FREE", "download_level", 1}};
    for (const auto& game : games) {
        SCOPED_TRACE(game.HoursLater);
        EXPECT_EQ(EnterAfter(game.HoursLater), game.Answer);
        EXPECT_EQ(m_Fee, game.Fee);
        EXPECT_EQ(Saved(profile::kGem), game.GemsLeft);
    }
}

class ScorePostTest : public OnlineTest {
protected:
    // The menu scene has neither the score objects nor the result labels of a level, so they are
    // added by hand. Id and name contain an ampersand on purpose: unescaped, it would split the
    // query of a post.
    void SetUp() override {
        StartGame();
        Load(R"([ { "name": "WeaponStats", "components": { "ScoreCalculator": {}, "HSController": {} } },
                  { "name": "panel_finish", "children": [ { "name": "text_results", "children": [
                    { "name": "txt_your_score", "components": { "Label": { "Text": "-" } } },
                    { "name": "txt_your_daily_best", "components": { "Label": { "Text": "-" } } },
                    { "name": "txt_todays_best", "components": { "Label": { "Text": "-" } } } ] } ] } ])");
        PlainStore().SetString(platform::Analytics::kUserIdKey, "u&1");
        CheckedStore().SetString(profile::kPlayerName, "Ann & Bo");
        ScoreCalculator::Find()->challenge_normal_score = 7;
    }

    HSController& Client() { return Get<HSController>("WeaponStats"); }

    std::vector<std::string> Results() {
        return {TextOf("txt_your_score"), TextOf("txt_your_daily_best"), TextOf("txt_todays_best")};
    }
};

// The hash covers the raw id and score, "u&1" and "7" joined to "u&17", while the query carries
// the id escaped as u%261. Only the post is held after five steps. Once it is answered, the
// results are fetched without a hold and show the player's 7 twice and the rival's 12 as the day's
// best.
TEST_F(ScorePostTest, ASignedScoreReachesTheTableAndTheResults) {
    PostScore("rival", 12);
    HoldRequests();
    Client().sendscores();
    Client().get_today_results();
    Step(5);
    ASSERT_EQ(m_Held.size(), 1) << "the results must wait for the post";
    EXPECT_THAT(m_Held[0]->Url(), EndsWith("/plumvale/addgems.php?name=Ann%20%26%20Bo&fbid=u%261&pic=&score=7&hash=" +
                                           platform::Md5("u&17" + Server().ScoreKey)));
    DeliverHeldRequests();
    EXPECT_THAT(Results(), ElementsAre("7", "7", "12"));
    // The key takes part in the hash, but must not turn up in the log.
    EXPECT_EQ(CountLogged(Server().ScoreKey), 0);
}

TEST_F(ScorePostTest, OnlyAWronglySignedPostIsRefused) {
    Client().sendregid("phone 1");
    Step(3);
    EXPECT_EQ(CountLogged("There was an error posting the high score: "), 0);
    // The same registration passed with the right key, so the changed key alone explains the
    // refusals. Both kinds of post are then refused, which makes two messages.
    Client().secretKey = "anotherkey";
    Client().sendregid("phone 1");
    Client().sendscores();
    Step(3);
    EXPECT_EQ(CountLogged("There was an error posting the high score: HTTP status 403"), 2);
}

TEST_F(ScorePostTest, APlayerWithoutAnIdPostsNothing) {
    PlainStore().Delete(platform::Analytics::kUserIdKey);
    HoldRequests();
    Client().sendscores();
    EXPECT_TRUE(m_Held.empty());
}

// The dashes from the set-up serve as the sign that no label was touched, not even one of the
// three.
TEST_F(ScorePostTest, ResultsThatCannotBeShownChangeNothing) {
    int failures = 0;
    const auto expect_failure = [&](const char* reply) {
        AnswerEverythingWith(reply);
        Client().get_today_results();
        Step(3);
        EXPECT_EQ(CountLogged("ERROR: "), ++failures) << reply;
        EXPECT_THAT(Results(), ElementsAre("-", "-", "-")) << reply;
    };
    // In turn: no JSON, no text, an array without an entry, an entry that is no object, and an
    // object where an array is expected.
    for (const char* reply : {"<html>", "", "[]", "[3]", R"({ "daily_best": 1 })"}) expect_failure(reply);

    const char* sound_reply = R"([{ "daily_best": 1, "todays_best": 2 }])";
    // From here on the reply is good and the scene is at fault. The panel is switched on again
    // before the calculator is destroyed, so that the second failure comes from the missing
    // calculator.
    Find("panel_finish").SetActive(false);
    expect_failure(sound_reply);
    Find("panel_finish").SetActive(true);
    platform::DestroyNow(ScoreCalculator::Find());
    expect_failure(sound_reply);
}

class LeaderboardTest : public OnlineTest {
protected:
    // The quarter of a second gives the reply time to arrive and the list time to be built and
    // scrolled.
    void Open(std::string_view button) {
        OpenPistolChallenge();
        Click(button);
        RunFor(0.25f);
    }

    /// The visible texts of each row: rank, name, score and any prize.
    std::vector<std::string> Rows(const std::string& dialog) {
        std::vector<std::string> rows;
        for (const SceneObject* row : Find(dialog + "/Dialog/scroll_scores/rows").Children()) {
            std::string& line = rows.emplace_back();
            // Each text ends in a bar, so a row without a prize is one field shorter, while an
            // empty label still leaves its bar.
            for (const auto* label : row->GetComponentsInChildren<platform::Label>()) line += label->Text + "|";
        }
        return rows;
    }

    /// Yesterday the player had that row of five.
    void ComeBackAsRow(int row) {
        // The id must be set before the table is filled, since it decides under whom the player's
        // row is posted. The daily reward is claimed last because its dialog lies over the
        // winners' one.
        PlainStore().SetString(platform::Analytics::kUserIdKey, "me&you");
        FillTable(row, 5);
        ComeBackAfter(24);
        ASSERT_TRUE(ClaimDailyReward());
    }
};

TEST_F(LeaderboardTest, TodaysTableListsEveryoneAndScrollsToThePlayer) {
    PlainStore().SetString(platform::Analytics::kUserIdKey, "me");
    // Scores fall from 50 by one a row, so the player in row 2 has 48 and rank 3. The fourth row
    // has no prize, hence no fourth text.
    FillTable(2, 4);
    Open("btn_scores");
    EXPECT_THAT(Rows("Scores_Dialog"),
                ElementsAre("1|rival0|50|100|", "2|rival1|49|75|", "3|me|48|50|", "4|rival3|47|"));
    EXPECT_FLOAT_EQ(Get<platform::Rectangle>("Scores_Dialog/Dialog/scroll_scores/rows").Size.y, 117.2f);
    // From noon, twelve hours remain until midnight, less the few seconds already played. The last
    // digit is left open, as it depends on how many frames have run.
    EXPECT_THAT(TextOf("txt_ends_in"), StartsWith("Ends In : 11:59:5"));
    EXPECT_THAT(TextOf("daily_challenge"), StartsWith("Ends In : 11:59:5"));
    const auto& entries = Get<Leaderboards>("Leaderboards/Today").entries;
    EXPECT_EQ(entries[2]->Name(), "own_score_row(Clone)");
    EXPECT_EQ(entries[1]->Name(), "score_row(Clone)");

    // Eight rivals with 60 points go above the player and eight with 1 point below, which makes 20
    // rows. The player moves from index 2 to index 10, and the view to 1 - 10.3 / 20 = 0.485,
    // where 1 is the top.
    for (int rival = 0; rival < 16; ++rival) PostScore("late" + std::to_string(rival), rival < 8 ? 60 : 1);
    Open("btn_scores");
    EXPECT_EQ(Rows("Scores_Dialog").size(), 20);
    EXPECT_NEAR(Get<platform::ScrollView>("scroll_scores").Position(), 1 - 10.3f / 20, 1e-3);

    // At the top, or not in the table at all: the view stays at the top.
    for (const char* own_id : {"late0", "nobody"}) {
        // The view is first scrolled down to the player again. Without that, a view that simply
        // never moved would pass as well.
        PlainStore().SetString(platform::Analytics::kUserIdKey, "me");
        Open("btn_scores");
        ASSERT_LT(Get<platform::ScrollView>("scroll_scores").Position(), 1);
        PlainStore().SetString(platform::Analytics::kUserIdKey, own_id);
        Open("btn_scores");
        EXPECT_EQ(Get<platform::ScrollView>("scroll_scores").Position(), 1) << own_id;
    }
}

// The search for the player's rows must not end at the first match, here at index 0, as the one at
// index 2 is marked too.
TEST_F(LeaderboardTest, EveryRowOfThePlayerIsMarked) {
    PlainStore().SetString(platform::Analytics::kUserIdKey, "me");
    AnswerEverythingWith(R"([{ "player_id": "me" }, { "player_id": "rival" }, { "player_id": "me" }])");
    Open("btn_scores");
    std::vector<std::string> patterns;
    for (const auto& entry : Get<Leaderboards>("Leaderboards/Today").entries) patterns.push_back(entry->Name());
    EXPECT_THAT(patterns, ElementsAre("own_score_row(Clone)", "score_row(Clone)", "own_score_row(Clone)"));
}

TEST_F(LeaderboardTest, AWinnerIsPaidOnce) {
    // Row 1 is the second place with a prize of 75, which makes 85 with the 10 gems of a fresh
    // profile.
    ComeBackAsRow(1);
    EXPECT_EQ(TextOf("txt_you_are_winner"), "congratulations!you are winner!");
    EXPECT_THAT(Rows("Winners_Dialog"), ElementsAre("1|rival0|50|100|", "2|me&you|49|75|", "3|rival2|48|50|"));

    Click("btn_get_reward");
    Step(2);
    EXPECT_EQ(TextOf("txt_gem"), "85");
    EXPECT_EQ(TextOf("txt_purchase_success"), "Reward Claim Success");
    EXPECT_EQ(TextOf("gem1/img_reward/txt_reward"), "75 Gem");
    Click("Purchase_Reward_Dialog/Dialog/btn_close");
    EXPECT_FALSE(IsShown("Winners_Dialog"));

    // Calls the claim directly, as the button is gone with the dialog. The server refuses it, and
    // the gems stay at 85.
    Get<Leaderboards>("Leaderboards/Yesterday").ClaimReward();
    Step(3);
    EXPECT_EQ(CountLogged("already_claimed"), 1);
    EXPECT_EQ(Saved(profile::kGem), 85);

    // A claimed prize no longer opens the dialog by itself. Opened by hand, it names the time of
    // the claim: a day after the start at noon, with the seconds left open.
    ComeBackAfter(1);
    EXPECT_FALSE(IsShown("Winners_Dialog"));
    Open("btn_winners");
    EXPECT_FALSE(IsShown("btn_get_reward"));
    EXPECT_THAT(TextOf("txt_you_are_winner"),
                testing::MatchesRegex(R"(you have already claimed your reward : 2019-03-15 12:00:.. \(GMT\+3\))"));
}

TEST_F(LeaderboardTest, APlayerBelowThePrizesIsToldTheRank) {
    ComeBackAsRow(4);
    EXPECT_FALSE(IsShown("Winners_Dialog"));
    Open("btn_winners");
    EXPECT_EQ(Rows("Winners_Dialog").back(), "5|me&you|46|");
    EXPECT_EQ(TextOf("txt_you_are_winner"),
              "Your Last Daily Challenge Ranking : 5     Join challenge today to get reward!");
    EXPECT_FALSE(IsShown("btn_get_reward"));

    // The player's entry is fourth, yet the text says 12345: the rank comes from play_time and not
    // from the place in the list. No claim is offered, although the entry has a reward and status
    // "0".
    AnswerEverythingWith(R"([{}, {}, {}, { "player_id": "me&you", "status": "0", "reward": 9, "play_time": 12345 }])");
    Open("btn_winners");
    EXPECT_FALSE(IsShown("btn_get_reward"));
    EXPECT_THAT(TextOf("txt_you_are_winner"), StartsWith("Your Last Daily Challenge Ranking : 12345 "));
}

TEST_F(LeaderboardTest, TheServersAmountIsClaimedAndItsIdsCannotAddToTheQuery) {
    // The reward comes as a string and is still paid, 10 + 33 = 43. The id would add a parameter x
    // to the query if it were not escaped.
    AnswerEverythingWith(R"([{ "player_id": ")" + OwnId() + R"(", "id": "1&x=2", "status": 0, "reward": "33" }])");
    Open("btn_winners");
    HoldRequests();
    Click("btn_get_reward");
    ASSERT_EQ(m_Held.size(), 1);
    EXPECT_THAT(m_Held[0]->Url(), EndsWith("claim_last_winners.php?id=1%26x%3D2&fbid=" + OwnId() + "&reward=33"));
    m_Held[0]->Finish(R"({ "status": "claimable" })");
    Step(2);
    EXPECT_EQ(Saved(profile::kGem), 43);
}

TEST_F(LeaderboardTest, AClaimWithoutTheMenusLogicStillSaysItSucceeded) {
    AnswerEverythingWith(R"([{ "player_id": ")" + OwnId() + R"(", "id": "4", "status": 0, "reward": 50 }])");
    Open("btn_winners");
    // Destroyed after the dialog has opened and before the claim, so the payment (10 + 50) and the
    // message have to do without it.
    platform::DestroyNow(&Get<MenuHelper>("AllWeapons"));
    AnswerEverythingWith(R"({ "status": "claimable" })");
    Click("btn_get_reward");
    Step(2);
    EXPECT_EQ(Saved(profile::kGem), 60);
    EXPECT_TRUE(IsShown("Purchase_Reward_Dialog"));
    EXPECT_EQ(TextOf("txt_purchase_success"), "Reward Claim Success");
}

TEST_F(LeaderboardTest, AMalformedReplyKeepsTheListAndColumnsMayDifferInLength) {
    FillTable(3, 4);
    Open("btn_scores");
    const std::vector<std::string> rows = Rows("Scores_Dialog");
    ASSERT_EQ(rows.size(), 4);
    int failures = 0;
    // The last reply begins with a usable entry, but the number after it spoils the whole: the old
    // rows stay rather than being half replaced.
    for (const char* reply : {"<html>", "{}", "[{}, 1]"}) {
        AnswerEverythingWith(reply);
        Open("btn_scores");
        EXPECT_EQ(CountLogged("ERROR: "), ++failures) << reply;
        EXPECT_EQ(Rows("Scores_Dialog"), rows) << reply;
    }

    // Asks today's board for the winners' list, which it is not set up to show. The player's row
    // then has an empty rank but keeps its name and its score of 47, and no winners' dialog opens.
    auto& board = Get<Leaderboards>("Leaderboards/Today");
    board.GetLeaderboard(/*is_last_winner_leaderboard=*/true);
    board.CheckWinner(/*is_back_check=*/false);
    Step();
    EXPECT_THAT(Rows("Scores_Dialog"), Contains("|" + OwnId() + "|47|"));
    EXPECT_FALSE(IsShown("Winners_Dialog"));
}

}  // namespace

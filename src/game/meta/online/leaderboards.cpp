/*
 * Fetches the standings or the last winners, draws them as rows in a grid and finds out whether
 * the player has a prize to claim. Each reply is split into parallel columns, where one index
 * means one player, and GetLeaderboard and CheckWinner work from those columns. They must
 * therefore be filled first. CheckWinner also stores the ids and the amount that ClaimReward later
 * sends.
 */
#include "game/meta/online/leaderboards.h"

#include <algorithm>

#include "game/meta/menu/menu_scene.h"
#include "game/meta/online/prize_claims.h"
#include "game/meta/online/score_server.h"
#include "platform/math/format.h"
#include "platform/scene/describe.h"
#include "platform/services/web/web.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/rectangle.h"
#include "platform/ui/widgets/scroll_view.h"

using platform::EscapeUrl;

namespace {

/// As the table shows them. What is paid is the server's amount.
constexpr int kPrizesByPlace[] = {100, 75, 50};
constexpr std::size_t kPrizePlaces = std::size(kPrizesByPlace);
constexpr std::string_view kNothingToClaim = "1";
constexpr std::size_t kLongestRankText = 5;

constexpr float kScoreRowHeight = 29.3f;
constexpr float kScoreListDropPerRow = 14.6f;
constexpr float kOwnRowScrollLead = 0.3f;  ///< Rows.

// The columns can differ in length, since FetchTable refills only names, scores and ids of
// players. A missing element reads as an empty string or 0.
template <class T>
T ElementOrBlank(const std::vector<T>& column, std::size_t row) {
    return row < column.size() ? column[row] : T();
}

// Adds one element for each row, which keeps the columns aligned by index.
std::vector<std::string> ScoreColumn(const platform::Json& rows, std::string_view key) {
    std::vector<std::string> column;
    for (const platform::Json& row : rows.Items()) column.push_back(row[key].Text());
    return column;
}

void ScrollToScoreRow(std::size_t row, std::size_t count) {
    auto* view = menu::Dialog("Scores_Dialog")["Dialog/scroll_scores"].Component<platform::ScrollView>();
    if (!view) return;
    // Row 0 gives 1, and row 9 of 20 gives 1 - 9.3 / 20 = 0.535. Treating row 0 apart also avoids
    // a division by zero when the table is empty.
    view->SetPosition(row == 0 ? 1 : 1 - (static_cast<float>(row) + kOwnRowScrollLead) / static_cast<float>(count));
}

std::string NoPrizeText(const std::string& claim_time_or_rank) {
    // The text's length tells the two cases apart: up to five characters is a rank, such as
    // "12345", and anything longer is a claim time.
    if (claim_time_or_rank.size() > kLongestRankText) {
        return "you have already claimed your reward : " + claim_time_or_rank + " (GMT+3)";
    }
    return "Your Last Daily Challenge Ranking : " + claim_time_or_rank + "     Join challenge today to get reward!";
}

}  // namespace

void LeaderboardEntry::Describe(platform::Type<LeaderboardEntry>& type) {
    type.Fields(FIELD(rankString), FIELD(usernameString), FIELD(scoreString), FIELD(Userid), FIELD(rank),
                FIELD(username), FIELD(score));
}

// AddRow fills the strings only after cloning the row, so this has to run later than that for the
// labels to show them.
void LeaderboardEntry::OnStart() {
    if (rank) rank->Text = rankString;
    if (username) username->Text = usernameString;
    if (score) score->Text = scoreString;
}

void Leaderboards::Describe(platform::Type<Leaderboards>& type) {
    type.Fields(FIELD(leaderboardEntryPrefab), FIELD(myscoreprefab), FIELD(leaderboardGrid));
    type.Methods(METHOD(showleaderboard), METHOD(showlastwinners), METHOD(showlastwinners_back), METHOD(ClaimReward),
                 METHOD(GetLeaderboard), METHOD(CheckWinner));
}

platform::Routine Leaderboards::FetchTable() {
    const auto reply = platform::HttpGet("/karvelo/scores/show.php");
    co_await platform::Completion(reply);
    const auto rows = score_server::RowsOf(*reply);
    // Without usable rows, the table already on screen stays.
    if (!rows) co_return;
    ReadStandings(*rows);
    GetLeaderboard(/*is_last_winner_leaderboard=*/false);
}

// A back check asks for the list without naming the player, leaves the drawn table alone and only
// looks for a prize.
platform::Routine Leaderboards::FetchWinners(bool is_back_check) {
    const std::string with_own_row =
        "/karvelo/scores/show_last_winners2.php?fbid=" + EscapeUrl(score_server::PlayerId());
    const auto reply = platform::HttpGet(is_back_check ? "/karvelo/scores/show_last_winners.php" : with_own_row);
    co_await platform::Completion(reply);
    const auto rows = score_server::RowsOf(*reply);
    if (!rows) co_return;
    ReadStandings(*rows);
    ReadPrizes(*rows);
    if (!is_back_check) GetLeaderboard(/*is_last_winner_leaderboard=*/true);
    CheckWinner(is_back_check);
}

void Leaderboards::ReadStandings(const platform::Json& rows) {
    names = ScoreColumn(rows, "player_name");
    scores = ScoreColumn(rows, "score");
    fbids = ScoreColumn(rows, "player_id");
}

void Leaderboards::ReadPrizes(const platform::Json& rows) {
    ids = ScoreColumn(rows, "id");
    rewards.clear();
    statuss.clear();
    claim_times.clear();
    for (const platform::Json& row : rows.Items()) {
        // Must be read before the push below: at this point rewards has as many elements as rows
        // already handled, so this holds for the first three rows.
        const bool has_prize = rewards.size() < kPrizePlaces;
        // An amount that cannot be read, or a negative one, becomes 0.
        rewards.push_back(std::max(platform::ParseInt(row["reward"].Text()).value_or(0), 0));
        // Rows below the prize places are marked as having nothing to claim, whatever status the
        // server sent.
        statuss.push_back(has_prize ? row["status"].Text() : std::string(kNothingToClaim));
        // This column has two meanings. For the first three rows it is the claim time; for the
        // others it is the play_time value, which GetLeaderboard prints as the rank and
        // NoPrizeText as the last ranking.
        claim_times.push_back(row[has_prize ? "claim_time" : "play_time"].Text());
    }
}

void Leaderboards::GetLeaderboard(bool is_last_winner_leaderboard) {
    ClearRows();
    if (!leaderboardGrid) return;
    const std::size_t count = names.size();
    std::size_t own_row = 0;
    leaderboardGrid->Size.y = kScoreRowHeight * static_cast<float>(count);
    for (std::size_t row = 0; row < count; ++row) {
        const bool is_own = row < fbids.size() && fbids[row] == score_server::PlayerId();
        // If the player is not in the table, own_row stays 0 and the list scrolls to its first
        // row.
        if (is_own) own_row = row;
        const SceneObject* pattern = is_own ? myscoreprefab : leaderboardEntryPrefab;
        if (!pattern) continue;
        // Among the last winners, the first three places are numbered by row and the rest take the
        // rank from the server. The standings number all rows: row 3 is "4".
        const bool is_ranked_by_server = is_last_winner_leaderboard && row >= kPrizePlaces;
        AddRow(*pattern, row, is_ranked_by_server ? ElementOrBlank(claim_times, row) : std::to_string(row + 1));
    }
    // The offset grows with the list by about half a row height per row: 10 rows are 293 high and
    // are moved by -146.
    leaderboardGrid->Position = {0, -kScoreListDropPerRow * static_cast<float>(count)};
    ScrollToScoreRow(own_row, count);
}

void Leaderboards::ClearRows() {
    for (const Ref<SceneObject>& entry : entries) platform::DestroyNow(entry);
    entries.clear();
}

// Needs a grid that is not null and a row within names, as GetLeaderboard ensures; neither is
// checked again here.
void Leaderboards::AddRow(const SceneObject& pattern, std::size_t row, std::string rank) {
    SceneObject& object = platform::Clone(pattern, &leaderboardGrid->Object());
    // Recorded before the component is looked for, so that ClearRows also removes a clone that has
    // no LeaderboardEntry.
    entries.emplace_back(&object);
    if (row < kPrizePlaces) MenuObject(&object)["txt_rewardd"].ShowText(std::to_string(kPrizesByPlace[row]));

    auto* entry = object.GetComponent<LeaderboardEntry>();
    if (!entry) return;
    entry->rankString = std::move(rank);
    entry->usernameString = names[row];
    entry->scoreString = ElementOrBlank(scores, row);
    entry->Userid = ElementOrBlank(fbids, row);
}

void Leaderboards::CheckWinner(bool is_back_check) {
    const MenuObject dialog = menu::Dialog("Winners_Dialog");
    const MenuObject claim_button = dialog["Dialog/btn_get_reward"];
    const MenuObject verdict = dialog["Dialog/txt_you_are_winner"];
    const std::size_t row = std::ranges::find(fbids, score_server::PlayerId()) - fbids.begin();
    // A player who is not listed gets a row equal to the list's size, so the button and the
    // verdict are hidden before the return below. For a listed player, both are set again at the
    // end.
    if (!is_back_check && row > 0) {
        claim_button.Hide();
        verdict.Hide();
    }
    // The status column may be shorter than the player ids, because only a winners fetch refills
    // it.
    if (row >= fbids.size() || row >= statuss.size()) return;
    const bool has_prize = statuss[row] != kNothingToClaim;
    // A back check stays silent unless there is a prize, and then opens the dialog by itself.
    if (!has_prize && is_back_check) return;

    // ClaimReward sends these three values, so they are set before the claim button appears.
    reward_count = ElementOrBlank(rewards, row);
    player_id = fbids[row];
    winner_id = ElementOrBlank(ids, row);
    if (has_prize) dialog.Show();
    claim_button.Show(has_prize);
    verdict.ShowText(has_prize ? "congratulations!you are winner!" : NoPrizeText(ElementOrBlank(claim_times, row)));
}

// Sends what CheckWinner stored last. The reply is handed over to PrizeClaims together with the
// amount and this object, so nothing is awaited here.
void Leaderboards::ClaimReward() {
    auto reply = platform::HttpGet("/karvelo/scores/claim_last_winners.php?id=" + EscapeUrl(winner_id) +
                                   "&fbid=" + EscapeUrl(player_id) + "&reward=" + std::to_string(reward_count));
    platform::Engine::State<PrizeClaims>().Await(std::move(reply), reward_count, Object());
}

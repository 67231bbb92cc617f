#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {
class Json;
class Label;
class Rectangle;
}  // namespace platform

/// One row of a score table. It shows its strings at its first frame.
class LeaderboardEntry : public platform::Component {
public:
    static void Describe(platform::Type<LeaderboardEntry>& type);

    std::string rankString;
    std::string usernameString;
    std::string scoreString;
    std::string Userid;
    Ref<platform::Label> rank;
    Ref<platform::Label> username;
    Ref<platform::Label> score;

protected:
    void OnStart() override;
};

/// The menu's view of the pistol challenge: today's table, yesterday's winners, and a winner's claim of the gems.
/// A fetch that fails changes nothing.
class Leaderboards : public platform::Component {
public:
    static void Describe(platform::Type<Leaderboards>& type);

    Ref<SceneObject> leaderboardEntryPrefab;
    Ref<SceneObject> myscoreprefab;  ///< For the player's own row.
    Ref<platform::Rectangle> leaderboardGrid;

    // The latest reply, best first. Today's table refills only the first three, so the lengths may differ.
    std::vector<std::string> names;
    std::vector<std::string> scores;
    std::vector<std::string> fbids;        ///< Player ids.
    std::vector<std::string> ids;          ///< The server's row ids.
    std::vector<std::string> statuss;      ///< "1" where there is nothing to claim.
    std::vector<std::string> claim_times;  ///< Below the prizes it holds the row's rank.
    std::vector<int> rewards;

    // The player's row, as the latest winner check found it.
    int reward_count = 0;
    std::string winner_id;
    std::string player_id;

    std::vector<Ref<SceneObject>> entries;

    void showleaderboard() { StartRoutine(FetchTable()); }
    void showlastwinners() { StartRoutine(FetchWinners(/*is_back_check=*/false)); }
    /// Builds no list, and shows nothing unless the player has a prize to claim.
    void showlastwinners_back() { StartRoutine(FetchWinners(/*is_back_check=*/true)); }
    /// The server decides. A prize that it grants is paid even if the player has left the menu by then.
    void ClaimReward();

    void GetLeaderboard(bool is_last_winner_leaderboard);
    void CheckWinner(bool is_back_check);

private:
    platform::Routine FetchTable();
    platform::Routine FetchWinners(bool is_back_check);
    void ReadStandings(const platform::Json& rows);
    void ReadPrizes(const platform::Json& rows);

    void ClearRows();
    void AddRow(const SceneObject& pattern, std::size_t row, std::string rank);
};

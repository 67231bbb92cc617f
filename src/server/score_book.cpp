/*
 * Keeps daily scores in an SQLite database, one row for a player and day. Ranks and rewards are
 * not stored but follow from the sort order whenever Table reads a day. Open must succeed before
 * the other calls, since it makes the tables they use. Claim finds its row through Table, for the
 * day before the one it is given.
 */
#include "server/score_book.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr std::array kRewardsByPlace = {100, 75, 50};

std::string DayOf(platform::DateTime moment) { return moment.Format("yyyy-MM-dd"); }

}  // namespace

int Standing::Reward() const {
    return Rank >= 1 && Rank <= std::ssize(kRewardsByPlace) ? kRewardsByPlace[Rank - 1] : 0;
}

bool ScoreBook::Open(const std::string& path) {
    return m_Database.OpenChecked(path, [this] { return MakeTables(); });
}

bool ScoreBook::MakeTables() {
    // Post's conflict clause relies on the unique pair of day and player.
    return m_Database.Run(R"(
        CREATE TABLE IF NOT EXISTS scores (
            id INTEGER PRIMARY KEY,
            day TEXT NOT NULL,
            player_id TEXT NOT NULL,
            player_name TEXT NOT NULL,
            score INTEGER NOT NULL,
            scored_at INTEGER NOT NULL,
            claim_time TEXT NOT NULL DEFAULT '',
            UNIQUE (day, player_id)
        ) STRICT)") &&
           m_Database.Run("CREATE TABLE IF NOT EXISTS registrations (id TEXT PRIMARY KEY) STRICT");
}

bool ScoreBook::Post(const std::string& player_id, const std::string& name, int score, platform::DateTime now) {
    // After a best of 500, a post of 400 or of 500 again changes just the name: scored_at moves
    // for a higher score alone, so a repeat does not cost a player the earlier place among equals.
    // The right-hand sides see the old row, so the assignments may stand in any order.
    constexpr const char* kKeepBest = R"(
        INSERT INTO scores (day, player_id, player_name, score, scored_at) VALUES (?, ?, ?, ?, ?)
        ON CONFLICT (day, player_id) DO UPDATE SET
            player_name = excluded.player_name,
            scored_at = iif(excluded.score > score, excluded.scored_at, scored_at),
            score = max(excluded.score, score))";
    return m_Database.Run(kKeepBest, {DayOf(now), player_id, name, score, now.Ticks()}).has_value();
}

bool ScoreBook::Register(const std::string& registration_id) {
    // An id that is already there is left as it is and counts as success.
    return m_Database.Run("INSERT OR IGNORE INTO registrations VALUES (?)", {registration_id}).has_value();
}

std::optional<std::vector<Standing>> ScoreBook::Table(platform::DateTime moment) {
    constexpr const char* kBestFirst = R"(
        SELECT id, player_id, player_name, score, claim_time FROM scores
        WHERE day = ? ORDER BY score DESC, scored_at, id)";
    const auto rows = m_Database.Run(kBestFirst, {DayOf(moment)});
    if (!rows) return std::nullopt;

    std::vector<Standing> table;
    for (const platform::Database::Row& row : *rows) {
        // The size before the push gives the rank, so equal scores still get different ranks. The
        // indexes follow the column order of the SELECT.
        table.push_back({.Id = std::get<int64_t>(row[0]),
                         .Rank = std::ssize(table) + 1,
                         .PlayerId = std::get<std::string>(row[1]),
                         .PlayerName = std::get<std::string>(row[2]),
                         .Score = std::get<int64_t>(row[3]),
                         .ClaimTime = std::get<std::string>(row[4])});
    }
    return table;
}

std::optional<ClaimResult> ScoreBook::Claim(int64_t id, const std::string& player_id, int reward,
                                            platform::DateTime now) {
    // This read and the update below are separate statements, so two claims must not run at once,
    // or both could be granted.
    const auto table = Table(now.AddDays(-1));
    if (!table) return std::nullopt;

    const auto winner = std::ranges::find(*table, id, &Standing::Id);
    if (winner == table->end() || winner->PlayerId != player_id) return ClaimResult::Refused;
    // Without the test for 0, a claim that names 0 gems would match a row below the winners.
    if (winner->Reward() == 0 || winner->Reward() != reward) return ClaimResult::Refused;
    if (!winner->ClaimTime.empty()) return ClaimResult::AlreadyClaimed;

    if (!m_Database.Run("UPDATE scores SET claim_time = ? WHERE id = ?", {now.Format(kTimePattern), id}))
        return std::nullopt;
    return ClaimResult::Granted;
}

}  // namespace server

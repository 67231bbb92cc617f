#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/date_time.h"
#include "platform/services/storage/database.h"

namespace server {

/// A player's best score of one day.
struct Standing {
    int64_t Id = 0;
    int64_t Rank = 0;  ///< From 1. Of equal scores the earlier ranks higher.
    std::string PlayerId;
    std::string PlayerName;
    int64_t Score = 0;
    std::string ClaimTime;  ///< Empty until the reward is claimed.

    /// Gems due once the day is over; 0 outside the first three places.
    int Reward() const;
};

enum class ClaimResult { Granted, AlreadyClaimed, Refused };

/// The daily challenge's scores and claims. An operation gives nothing, or false, when the database fails.
class ScoreBook {
public:
    static constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";

    /// A file that is damaged, and not merely hard to read, is moved aside and a new one begun.
    [[nodiscard]] bool Open(const std::string& path);
    const std::string& Error() const { return m_Database.Error(); }

    /// Keeps the name in any case, and the score when it beats the player's best of the day.
    [[nodiscard]] bool Post(const std::string& player_id, const std::string& name, int score, platform::DateTime now);
    [[nodiscard]] bool Register(const std::string& registration_id);

    /// The table of the day that holds `moment`, best first.
    std::optional<std::vector<Standing>> Table(platform::DateTime moment);

    /// Grants each of yesterday's rewards once, to its winner, who must name its amount.
    std::optional<ClaimResult> Claim(int64_t id, const std::string& player_id, int reward, platform::DateTime now);

private:
    bool MakeTables();

    platform::Database m_Database;
};

}  // namespace server

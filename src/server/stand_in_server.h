#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/date_time.h"

namespace server {

struct StandInOptions {
    std::string BundleFolder;
    std::string ScoresFile = ":memory:";
    std::string ScoreKey;  ///< Shared with the game, which signs its posts with it.
};

/// Answers for the game's web server on the loopback address, from threads of its own: level bundles, the clock, and
/// the daily challenge's scores and rewards.
class StandInServer {
public:
    explicit StandInServer(StandInOptions options);
    ~StandInServer();

    /// Listens on a free port. On a failure `error` says why.
    [[nodiscard]] bool Start(std::string& error);

    /// Such as "http://127.0.0.1:40123"; empty until started.
    const std::string& Address() const;

    /// The server has no clock of its own: it keeps the time it was last given, so that it agrees with the game.
    void SetTime(platform::DateTime now);

    /// The lines that the server has logged since the last call, oldest first: each failure that it answered, and why.
    /// It logs them in threads of its own, so the one who holds it writes them to the log.
    std::vector<std::string> TakeLog();

private:
    class Site;
    std::unique_ptr<Site> m_Site;
};

}  // namespace server

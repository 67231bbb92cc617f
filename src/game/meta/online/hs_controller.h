#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

/// Posts the pistol challenge's score and fetches the day's best. A post is signed with the MD5 of its values and a
/// key that the server shares.
class HSController : public platform::Component {
public:
    static void Describe(platform::Type<HSController>& type);

    std::string secretKey;  ///< Empty takes the key that the program was started with.
    std::string addRegURL = "/plumvale/addregid.php?";
    std::string addScoreURL = "/plumvale/addgems.php?";

    /// Whether the server accepted the score is never learnt.
    void sendscores();
    /// Registers the device for push notifications.
    void sendregid(std::string_view regid);
    /// Fills the finish panel. It waits for a post that is under way, so that the results include it.
    void get_today_results() { StartRoutine(FetchTodaysResults()); }

    static std::string Md5Sum(std::string_view text);

private:
    std::string Signature(std::string_view values) const;
    platform::Routine Post(std::string url);
    platform::Routine FetchTodaysResults();

    platform::RoutineHandle m_ScorePost;
};

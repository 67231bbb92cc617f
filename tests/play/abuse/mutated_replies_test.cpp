/*
 * Alters what the game gets over the network and checks that the player can go on and loses
 * nothing. The first fixture holds the requests of the online challenge and answers them with
 * replies that may be spoilt. The second alters hosted level files and expects either a running
 * level or a dialog that can be closed. Both draw from seeded dice and put the altered data into
 * the failure message.
 */
#include "mutation.h"
#include "platform/scene/scenes.h"
#include "platform/services/bundles/bundle.h"
#include "play/menu/menu_test.h"
#include "play/online/online_test.h"

namespace {

using platform::Bundle;
using platform::Json;

/// The player won yesterday's challenge, and half of what the stand-in server says is spoilt on the way.
class MutatedReplyTest : public OnlineTest, public testing::WithParamInterface<int> {
protected:
    void Relay() {
        // An answer may lead to a further request, so there are several turns with a step after
        // each.
        for (int turn = 0; turn < 4; ++turn) {
            // The list is emptied before the loop, so that a request made while another finishes
            // goes into the new list and waits for the next turn.
            for (const auto& request : std::exchange(m_Held, {})) {
                // Half of the replies stay whole, a quarter are altered once, an eighth twice, and
                // so on.
                std::string reply = Ask(request->Url());
                while (m_Dice.OneIn(2)) reply = MutateText(reply, m_Dice);
                m_Replies += reply + '\n';
                request->Finish(reply);
            }
            Step();
        }
        // The purse remembers the amounts of the last call, and none may fall below that. Gold
        // that goes from 0 to 300 passes and becomes the new bound; 250 after that fails. Starting
        // at 0 also rules out negative amounts.
        for (auto& [key, held] : m_Purse) ASSERT_GE(Saved(key), std::exchange(held, Saved(key))) << key << m_Replies;
    }

    void ClickIfOffered(std::string_view button) {
        if (IsShown(button) && CanReach(button)) Click(button);
        // Relayed even without a click, as opening the page before may have left requests waiting.
        Relay();
    }

    Dice m_Dice{GetParam()};
    std::string m_Replies;
    std::map<std::string_view, int> m_Purse = {{profile::kGold, 0}, {profile::kGem, 0}, {profile::kEnergy, 0}};
};

TEST_P(MutatedReplyTest, TheMenuStaysUsableAndNothingIsTakenAway) {
    platform::CheckedStore().SetInt(profile::kEnergy, 2);
    // A failed assertion in Relay only leaves Relay, so the loop has to ask for failures itself.
    for (int day = 0; day < 4 && !HasFailure(); ++day) {
        FillTable(day, 5);
        // Held before the player comes back, so that the requests this makes wait for Relay.
        HoldRequests();
        ComeBackAfter(24);
        Relay();
        ClickIfOffered("Dialog/btn_claim");
        // Repeated, because a spoilt reply may hide a button that the next reply offers again.
        for (int look = 0; look < 3; ++look) {
            for (const char* button : {"btn_scores", "btn_winners"}) {
                OpenPistolChallenge();
                ClickIfOffered(button);
                ClickIfOffered("Dialog/btn_get_reward");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedReplyTest, testing::Range(0, 4));

class MutatedDownloadTest : public MenuTest, public testing::WithParamInterface<int> {
protected:
    static constexpr const char* kBundle = "scene_level6";
    static constexpr const char* kManifest = "Android";

    void HostSoundFiles() {
        Host("shared", {});
        Host(kBundle, {"level6"}, {"shared"});
    }

    /// Past its first line, which says what kind of file it is, a bundle is JSON.
    std::string MutateBundle(const std::string& bytes) {
        // If there is no line break, find gives npos, and adding 1 wraps to 0, so the whole text
        // counts as the body.
        const std::size_t body = bytes.find('\n') + 1;
        // The first line is spoilt only one time in eight, so that most changes get as far as the
        // JSON.
        if (m_Dice.OneIn(8)) return MutateBytes(bytes.substr(0, body), m_Dice) + bytes.substr(body);
        return bytes.substr(0, body) + MutateText(bytes.substr(body), m_Dice);
    }

    /// The manifest vouches for it, so that it gets past the check of its hash.
    void HostAsSound(std::string bytes) {
        // The hash has to be taken before the bytes are moved away, and the manifest encoded after
        // it holds the new hash.
        m_Manifest.Entries[kBundle].Hash = platform::Sha256(bytes);
        m_HostedFiles[kBundle] = std::move(bytes);
        m_HostedFiles[kManifest] = Bundle{{}, m_Manifest}.Encode();
    }

    // Way 0 spoils the manifest, way 1 a bundle whose hash then no longer fits, and way 2 a bundle
    // with a fitting hash. From 3 on the bundle is well formed and only the scene text in it is
    // spoilt, so that the change reaches the scene loader. The files must have been hosted whole
    // before.
    void SpoilHostedFiles(int way) {
        Bundle level = *Bundle::Decode(m_HostedFiles[kBundle]);
        level.Scenes["level6"] = MutateText(level.Scenes["level6"], m_Dice);
        if (way == 0) m_HostedFiles[kManifest] = MutateBundle(m_HostedFiles[kManifest]);
        if (way == 1) m_HostedFiles[kBundle] = MutateBundle(m_HostedFiles[kBundle]);
        if (way == 2) HostAsSound(MutateBundle(m_HostedFiles[kBundle]));
        if (way >= 3) HostAsSound(level.Encode());
    }

    Dice m_Dice{GetParam()};
};

TEST_P(MutatedDownloadTest, TheLevelStartsOrADialogSaysWhyNot) {
    for (int way = 0; way < 6 && !HasFailure(); ++way) {
        Restart();
        StartRun();
        HostSoundFiles();
        SpoilHostedFiles(way);
        SCOPED_TRACE(m_HostedFiles[kManifest] + '\n' + m_HostedFiles[kBundle]);
        ChooseMission(6);
        Play();
        Step(4);
        // Taken before the early exit, so that errors of a level that did start are not left for
        // the next way.
        const std::vector<std::string> errors = TakeErrors();
        // Many changes do no harm, and then the level simply runs.
        if (SceneName() == "level6") continue;
        EXPECT_FALSE(errors.empty());
        EXPECT_FALSE(IsShown("canvas_level_load"));
        EXPECT_TRUE(CanReach("Download_Error_Dialog/Dialog/btn_close"));
        // A level that did not start must not have cost any energy.
        EXPECT_EQ(Held("Energy"), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedDownloadTest, testing::Range(0, 4));

}  // namespace

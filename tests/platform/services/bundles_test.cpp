/*
 * Packs scene bundles into one temporary folder, serves that folder as if it were a web host and
 * fetches from it through BundleFetch. The path under test runs from the packer's output to the
 * manifest, then to a download checked by hash, then to the cache on disk and finally to a scene
 * that loads. A counter in the fake carrier tells a download from a cache hit. NextRun has to
 * follow a change of run, because the carrier belongs to the engine that is replaced.
 */
#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "platform/services/bundles/bundle_fetch.h"
#include "platform/services/bundles/bundle_packer.h"
#include "platform/services/digest.h"
#include "platform/services/files.h"
#include "platform/services/web/web.h"
#include "support/folders.h"
#include "support/scene_test.h"

namespace {

using platform::BundleFetch;
using platform::Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Packs two bundles and serves them straight from their folder.
class BundlesTest : public SceneTest {
protected:
    BundlesTest() {
        // The scene's source ends in a comment, which the packer has to accept.
        m_Content.Write("bundled/yard.json", R"([{"name": "Gate"}] // By hand.)");
        EXPECT_EQ(Pack(R"({"yard_pack": {"scenes": ["yard"], "dependencies": ["shared"]}, "shared": {"scenes": []}})"),
                  "");
        NextRun();
    }

    // Returns the packer's error, which is empty on success, after checking that it agrees with
    // the packer's own yes or no.
    std::string Pack(const std::string& bundles) {
        m_Content.Write("bundles.json", R"({"manifest": "Phone", "bundles": )" + bundles + "}");
        std::string error;
        const bool packed = platform::PackBundles(m_Content.Path(), m_Host.Path(), error);
        EXPECT_EQ(packed, error.empty());
        return error;
    }

    // The data folder stays the same, so the cache outlives the restart while the count of
    // downloads starts again at 0.
    void NextRun() {
        Restart(TemporaryFolder());
        m_Downloads = 0;
        Engine::State<platform::Web>().Carrier = [this](std::shared_ptr<platform::WebRequest> request) {
            ++m_Downloads;
            const auto bytes = platform::ReadWholeFile(m_Host.Path() + request->Url());
            bytes ? request->Finish(*bytes) : request->Fail("HTTP status 404");
        };
    }

    // The carrier answers within the request itself, so a single Poll has to complete the fetch.
    static BundleFetch Finished(BundleFetch fetch) {
        EXPECT_TRUE(fetch.Poll());
        return fetch;
    }

    // Hashes whatever the host folder holds now, so after a repack the expected hash changes with
    // the file.
    std::string YardHash() { return platform::Sha256(*platform::ReadWholeFile(m_Host.Path() + "/yard_pack")); }
    BundleFetch FetchYard() { return Finished(BundleFetch::ForScenes("/", "yard_pack", YardHash())); }
    std::string CachePath() { return TemporaryFolder() + "/bundle_cache/yard_pack"; }
    bool CanLoadYard() { return Engine::State<platform::Scenes>().CanLoad("yard"); }

    ::TemporaryFolder m_Content;
    ::TemporaryFolder m_Host;
    int m_Downloads = 0;
};

TEST_F(BundlesTest, TheManifestLeadsToABundleWhoseSceneLoads) {
    const auto fetched = Finished(BundleFetch::ForManifest("/", "Phone")).Result();
    ASSERT_TRUE(fetched);
    EXPECT_THAT(fetched->Manifest->DependenciesOf("yard_pack"), ElementsAre("shared"));
    EXPECT_EQ(fetched->Manifest->HashOf("yard_pack"), YardHash());
    EXPECT_FALSE(CanLoadYard());

    EXPECT_TRUE(FetchYard().Result());
    ASSERT_TRUE(Engine::State<platform::Scenes>().LoadNow("yard"));
    EXPECT_TRUE(platform::FindObject("Gate"));
}

TEST_F(BundlesTest, AnErrorInABundledSceneNamesTheFileItWasPackedFromAndTheLine) {
    // The faulty position stands on the second line, which the expected message gives as ":2:".
    // The bundle therefore has to carry the source's name and keep its lines countable.
    m_Content.Write("bundled/yard.json", "[{\"name\": \"Gate\",\n  \"position\": 1}]");
    Pack(R"({"yard_pack": {"scenes": ["yard"]}})");
    NextRun();
    ASSERT_TRUE(FetchYard().Result());
    EXPECT_FALSE(Engine::State<platform::Scenes>().LoadNow("yard"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("bundled/yard.json:2: position: expected a list of 3 numbers (scenes/yard.json: Gate)"));
}

TEST_F(BundlesTest, TheCacheServesLaterRunsUntilItIsDamagedOrOutOfDate) {
    // Gives 1 when the cache has no usable copy and 0 when the cached one is taken.
    const auto downloads_of_next_run = [&] {
        NextRun();
        EXPECT_TRUE(FetchYard().Result() && CanLoadYard());
        return m_Downloads;
    };
    EXPECT_EQ(downloads_of_next_run(), 1);
    EXPECT_EQ(downloads_of_next_run(), 0);

    // An empty bundle is properly encoded, so only its hash shows that it is not the one asked
    // for. It is downloaded once more, and that copy serves the run after.
    ASSERT_TRUE(platform::WriteWholeFile(CachePath(), platform::Bundle().Encode()));
    EXPECT_EQ(downloads_of_next_run(), 1);
    EXPECT_EQ(downloads_of_next_run(), 0);

    // The new content gives a new hash, which the cached copy no longer matches.
    m_Content.Write("bundled/yard.json", "[]");
    Pack(R"({"yard_pack": {"scenes": ["yard"]}})");
    EXPECT_EQ(downloads_of_next_run(), 1);
}

TEST_F(BundlesTest, WhatCannotBeTrustedIsNeitherCachedNorLoaded) {
    EXPECT_THAT(Finished(BundleFetch::ForScenes("/", "yard_pack", platform::Sha256("else"))).Error(),
                HasSubstr("hash"));
    EXPECT_THAT(Finished(BundleFetch::ForScenes("/", "yard_pack", "")).Error(), HasSubstr("does not list"));
    EXPECT_THAT(Finished(BundleFetch::ForScenes("/", "gone", YardHash())).Error(), HasSubstr("404"));
    EXPECT_FALSE(Finished(BundleFetch::ForManifest("/", "yard_pack")).Result());

    // The fetches above have counted downloads. From here the count must stay at 0: a name that
    // could change the path or the URL is refused before a request is made.
    m_Downloads = 0;
    for (const char* name : {"../yard_pack", "..", "a/b", "a\\b", "a?b", "a#b", ""})
        EXPECT_THAT(Finished(BundleFetch::ForScenes("/", name, YardHash())).Error(), HasSubstr("plain")) << name;
    EXPECT_EQ(m_Downloads, 0);

    // FetchYard hashes these very bytes, so the hash check passes and the decoding has to turn
    // them down. The fetch then ends with neither a result nor an error, and nothing reaches the
    // cache.
    for (const char* bytes : {"<html>", "bundle 1\n{", "bundle 1\n{\"scenes\": {\"yard\": 3}}"}) {
        m_Host.Write("yard_pack", bytes);
        const BundleFetch fetch = FetchYard();
        EXPECT_TRUE(!fetch.Result() && fetch.Error().empty()) << bytes;
    }
    EXPECT_FALSE(CanLoadYard());
    EXPECT_FALSE(platform::ReadWholeFile(CachePath()));
}

TEST_F(BundlesTest, ThePackerSaysWhatIsWrong) {
    EXPECT_THAT(Pack(R"({"a": {"scenes": ["cellar"]}})"), HasSubstr("bundled/cellar.json"));
    EXPECT_THAT(Pack(R"({"a": {"scenes": [], "dependencies": ["b"]}})"), HasSubstr("unknown bundle b"));
    EXPECT_THAT(Pack(R"({"../a": {"scenes": []}})"), HasSubstr("../a"));
    EXPECT_THAT(Pack(R"({"a": {}})"), HasSubstr("bundles.json"));
}

TEST(BundleManifestTest, DependenciesAreFollowedThroughCycles) {
    // From a the walk goes to b, then to c and back to a, then from c to b again and on to d. Each
    // bundle is listed once, and a itself is left out although b depends on it.
    const platform::BundleManifest manifest{{{"a", {"", {"b"}}}, {"b", {"", {"c", "a"}}}, {"c", {"", {"b", "d"}}}}};
    EXPECT_THAT(manifest.DependenciesOf("a"), ElementsAre("b", "c", "d"));
}

}  // namespace

// A returning player's start through the shipped scenes reads each file it needs once: the
// shipped data and term files, the player's records, the downloaded bundles, the cloud's files. A file read
// again is a start that waits twice on the disk and parses the same text twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/assets.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

namespace {

class StartReadsWalkTest : public BoardWalkTest {
protected:
    void TearDown() override {
        Engine::Files::CountReadsForTesting(false);
        BoardWalkTest::TearDown();
    }
};

TEST_F(StartReadsWalkTest, AReturningStartToTheMapReadsEachFileOnce) {
    // A first start leaves the records, the preferences and the downloaded bundles.
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    Restart(Options(), [] { Engine::Files::CountReadsForTesting(true); });
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(game->IsInMeta());
    Seconds(2);

    // The shipped files under the assets folder and the bundles downloaded to the cache.
    const std::vector<std::filesystem::path> folders = {Engine::Assets::Root().lexically_normal(),
                                                        Engine::Addressables::CacheFolder().lexically_normal()};
    const auto under = [&](const std::filesystem::path& path) {
        const std::string text = path.string();
        return std::any_of(folders.begin(), folders.end(),
                           [&](const auto& folder) { return text.starts_with(folder.string() + "/"); });
    };
    size_t assets = 0;
    size_t bundles = 0;
    std::string again;
    for (const auto& [path, count] : Engine::Files::ReadsForTesting()) {
        if (!under(path)) continue;
        (path.string().starts_with(folders[1].string()) ? bundles : assets) += 1;
        if (count > 1) again += "\n  " + path.string() + " x" + std::to_string(count);
    }
    // The cloud's account files: the sign-in reads the player's once, and the calls of its session
    // (the display name set at the start) answer from what it read.
    const std::string cloud = (Engine::DataPath::Persistent() / "cloud_accounts").lexically_normal().string() + "/";
    size_t cloudFiles = 0;
    for (const auto& [path, count] : Engine::Files::ReadsForTesting()) {
        if (!path.lexically_normal().string().starts_with(cloud)) continue;
        ++cloudFiles;
        if (count > 1) again += "\n  " + path.string() + " x" + std::to_string(count);
    }
    EXPECT_GT(assets, 100u);
    EXPECT_GT(bundles, 0u);
    EXPECT_GT(cloudFiles, 0u);
    EXPECT_TRUE(again.empty()) << "read more than once:" << again;
}

}  // namespace

// The pack of the shipped text assets is only a faster way to the same bytes: a file comes from
// it while the assets folder is the one it was made from and the file has the size and time the
// pack noted; every other case reads the file itself.

#include "engine/assets/asset_pack.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "support/source_folders.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Packed {
    std::string relative;
    std::string bytes;  // what the pack holds for the file
};

int64_t MtimeNs(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

// A pack as the build makes it, noting each file's size and time on the disk, with bytes of the
// test's choosing: a pack whose bytes differ from the disk's shows which of the two was read.
std::string PackText(const fs::path& root, const std::vector<Packed>& files) {
    std::string head = "MZPACK 1\n" + root.string() + "\n";
    std::string body;
    for (const Packed& file : files) {
        head += std::to_string(fs::file_size(root / file.relative)) + " " + std::to_string(MtimeNs(root / file.relative)) +
                " " + file.relative + "\n";
        body += file.bytes;
    }
    return head + "\n" + body;
}

class AssetPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(assets_.WriteFile("data/items/chain.json", R"({"a":1})"));
        ASSERT_TRUE(assets_.WriteFile("localisation/menu/English.json", R"({"b":2})"));
        ASSERT_TRUE(assets_.WriteFile("data/loose.json", R"({"c":3})"));
    }
    void TearDown() override { AssetPack::UseForTesting({}); }

    void UsePack(const std::string& text) {
        ASSERT_TRUE(Files::WriteAllText(pack_, text));
        AssetPack::UseForTesting(pack_);
    }
    fs::path At(const std::string& relative) const { return assets_.Path() / relative; }

    ScopedAssetsRoot assets_;
    ScopedTempDataPath temp_;
    fs::path pack_ = temp_.Path() / AssetPack::kFileName;
};

TEST_F(AssetPackTest, AFileAsThePackNotedItComesFromThePackAndAnyOtherFromTheFolder) {
    // The same sizes as the files, other bytes: what Read gives tells where it came from.
    ASSERT_NO_FATAL_FAILURE(UsePack(PackText(assets_.Path(), {{"data/items/chain.json", R"({"a":9})"},
                                                              {"localisation/menu/English.json", R"({"b":9})"}})));
    EXPECT_EQ(AssetPack::Read(At("data/items/chain.json")), R"({"a":9})");
    EXPECT_EQ(AssetPack::Read(At("localisation/menu/../menu/English.json")), R"({"b":9})");
    EXPECT_EQ(AssetPack::Read(At("data/loose.json")), std::nullopt);  // not in the pack
    EXPECT_EQ(AssetPack::Read(temp_.Path() / "data/items/chain.json"), std::nullopt);  // outside the folder
    EXPECT_EQ(AssetPack::FilesReadForTesting(), 2u);

    // A file changed since the pack was made is read from the folder, and so is a missing one.
    ASSERT_TRUE(assets_.WriteFile("data/items/chain.json", R"({"a":10})"));
    EXPECT_EQ(AssetPack::Read(At("data/items/chain.json")), std::nullopt);
    fs::remove(At("localisation/menu/English.json"));
    EXPECT_EQ(AssetPack::Read(At("localisation/menu/English.json")), std::nullopt);
    EXPECT_EQ(AssetPack::FilesReadForTesting(), 2u);
}

TEST_F(AssetPackTest, APackOfAnotherFolderOrOneThatDoesNotReadIsLeftAside) {
    const std::string good = PackText(assets_.Path(), {{"data/items/chain.json", R"({"a":9})"}});
    {
        // Another assets folder in use: a test's own folder never meets the shipped pack.
        ScopedAssetsRoot other;
        ASSERT_TRUE(other.WriteFile("data/items/chain.json", R"({"a":1})"));
        ASSERT_NO_FATAL_FAILURE(UsePack(good));
        EXPECT_EQ(AssetPack::Read(other.Path() / "data/items/chain.json"), std::nullopt);
    }
    // Back on the folder it was made from, the pack serves again.
    EXPECT_EQ(AssetPack::Read(At("data/items/chain.json")), R"({"a":9})");

    LogCapture log;
    const std::string cases[] = {
        "MZPACK 2\n" + good.substr(good.find('\n') + 1),  // another format
        good.substr(0, good.size() - 1),                   // cut short
        good + "x",                                         // bytes the list does not name
        "MZPACK 1\n" + assets_.Path().string() + "\nseven 1 data/items/chain.json\n\n{\"a\":9}",
    };
    for (const std::string& text : cases) {
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(UsePack(text));
        EXPECT_EQ(AssetPack::Read(At("data/items/chain.json")), std::nullopt) << text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << text;
        EXPECT_TRUE(log.Contains(pack_.string(), LogLevel::Warning)) << text;
    }
    // No pack at all is the ordinary case of a test program: no line.
    log.Clear();
    AssetPack::UseForTesting(temp_.Path() / "missing.pack");
    EXPECT_EQ(AssetPack::Read(At("data/items/chain.json")), std::nullopt);
    EXPECT_TRUE(log.Entries().empty());
}

// The build's pack of the shipped folder gives every packed file's bytes exactly.
TEST_F(AssetPackTest, TheBuildsPackOfTheShippedAssetsHoldsEachFileAsItIs) {
    // The folder as the game finds it beside its executable: its real path.
    const fs::path shipped = fs::canonical(TestSourceFolders::Assets());
    const fs::path script = TestSourceFolders::Tests().parent_path() / "scripts" / "assets" / "make_asset_pack.py";
    const std::string command = "python3 '" + script.string() + "' '" + shipped.string() + "' '" + pack_.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    AssetPack::UseForTesting(pack_);
    Assets::SetRoot(shipped);
    size_t files = 0;
    for (const char* folder : {"data", "localisation"}) {
        for (const auto& entry : fs::recursive_directory_iterator(shipped / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::optional<std::string> packed = AssetPack::Read(entry.path());
            ASSERT_TRUE(packed) << entry.path();
            EXPECT_EQ(*packed, Files::ReadAllText(entry.path())) << entry.path();
            ++files;
        }
    }
    for (const fs::path& atlas : Files::ListFiles(shipped / "sprites", "*.json")) {
        EXPECT_EQ(AssetPack::Read(atlas), Files::ReadAllText(atlas)) << atlas;
        ++files;
    }
    EXPECT_GT(files, 300u);
    EXPECT_EQ(AssetPack::FilesReadForTesting(), files);
}

}  // namespace
}  // namespace Engine

/*
 * Checks how typed data assets are loaded from JSON files, shared, refused and dropped, and how
 * the assets folder is found. The fixture tests write small files under a temporary root, load
 * them by address, then look at the returned handle and the captured log lines together. Loaded
 * objects and remembered failures live in a store shared by the whole program, so the base fixture
 * empties it around each test. The last two tests use no fixture and work on the root lookup
 * directly.
 */
#include <gtest/gtest.h>

#include "assets_test_support.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

using namespace Engine;
using namespace assets_test;

namespace {

// The root member is built before SetUp runs and destroyed after TearDown, so both store resets
// happen while the temporary folder is in use.
class DataAssetsTest : public AssetsTest {
protected:
    ScopedAssetsRoot root;

    // The assertion ends only this helper, not the test that called it: after a failed write the
    // test goes on and its later checks fail too.
    void Write(const std::string& address, const std::string& json) { ASSERT_TRUE(root.WriteFile("data/" + address + ".json", json)); }
};

TEST_F(DataAssetsTest, TheShippedSampleLoadsFromTheDefaultRoot) {
    Assets::SetRoot({});  // the fixture's root steps aside: find the real assets folder
    Ref<SampleDataSO> sample = DataAssets::Load<SampleDataSO>("samples/sample");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->title, "Sample content");
    EXPECT_EQ(sample->count, 3);
    EXPECT_EQ(sample->tags, (std::vector<std::string>{"engine", "sample"}));
    EXPECT_EQ(sample->name(), "sample");
    EXPECT_EQ(sample->address(), "samples/sample");
    EXPECT_EQ(sample->typeTag(), "SampleDataSO");
    // Loaded once: every spelling of the address is the same object.
    EXPECT_EQ(DataAssets::Load<SampleDataSO>("samples/sample.json"), sample);
    // A backslash counts as a separator and a leading "./" is dropped.
    EXPECT_EQ(DataAssets::Load<SampleDataSO>("./samples\\sample"), sample);
    for (const char* spelling : {"samples//sample", "samples/./sample", "samples/x/../sample", "samples/sample/"})
        EXPECT_EQ(DataAssets::Load<SampleDataSO>(spelling), sample) << spelling;
    // The first ".." cancels "samples" and the second climbs above the data folder, so the address
    // is refused, unlike "samples/x/../sample", which stays inside.
    EXPECT_FALSE(DataAssets::Load<SampleDataSO>("samples/../../sample"));
    // Seven accepted spellings leave one stored object, and the refused one adds none.
    EXPECT_EQ(DataAssets::LoadedCount(), 1u);
    Assets::SetRoot(root.Path());
}

TEST_F(DataAssetsTest, TheTypeTagBuildsTheSubclassAndTheLoadChecksTheClassAskedFor) {
    Write("items/generator", R"({"$type": "GeneratorItemTestSO", "itemId": 7, "itemName": "Chest", "capacity": 12})");
    Write("items/plain", R"({"itemId": 3, "itemName": "Log"})");

    Ref<BaseItemTestSO> item = DataAssets::Load<BaseItemTestSO>("items/generator");
    ASSERT_TRUE(item);
    // The pointer is borrowed from the handle, so it is good only while the asset stays loaded.
    auto* generator = dynamic_cast<GeneratorItemTestSO*>(item.get());
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->itemId, 7);
    EXPECT_EQ(generator->itemName, "Chest");
    EXPECT_EQ(generator->capacity, 12);
    EXPECT_EQ(generator->loadedCalls, 1);
    EXPECT_TRUE(DataAssets::Load<GeneratorItemTestSO>("items/generator"));

    // A file without a tag is read as the class asked for.
    Ref<BaseItemTestSO> plain = DataAssets::Load<BaseItemTestSO>("items/plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->itemName, "Log");
    // The tag is what the file says, not the class that was built, so it stays empty here.
    EXPECT_EQ(plain->typeTag(), "");

    LogCapture log;
    EXPECT_FALSE(DataAssets::Load<OtherTestSO>("items/generator"));
    // The message gives the C++ class names with their namespace, while "$type" in the file uses
    // the bare name.
    EXPECT_TRUE(log.Contains("is a assets_test::GeneratorItemTestSO, not a assets_test::OtherTestSO", LogLevel::Error));
    // The asset itself stays loaded for the right class.
    EXPECT_EQ(DataAssets::Load<BaseItemTestSO>("items/generator"), item);
}

TEST_F(DataAssetsTest, BrokenFilesGiveAnEmptyHandleAndOneClearLogLine) {
    struct Case {
        const char* address;
        const char* json;  // nullptr: no file
        const char* logged;
    };
    const Case cases[] = {
        {"broken/malformed", R"({"itemId": 3,)", "malformed JSON"},
        {"broken/unknown_type", R"({"$type": "NoSuchDataSO", "itemId": 3})", "unknown data asset type 'NoSuchDataSO'"},
        {"broken/tag_not_text", R"({"$type": 5})", "\"$type\" expects a string"},
        {"broken/wrong_field", R"({"$type": "BaseItemTestSO", "itemId": "seven"})", "field 'itemId' expects an integer"},
        {"broken/not_object", R"([1, 2])", "expects a JSON object but holds an array"},
        {"broken/missing", nullptr, "not found"},
        {"../outside", nullptr, "is not a path inside the data folder"},
        {"/etc/passwd", nullptr, "is not a path inside the data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        if (c.json) Write(c.address, c.json);
        // A new capture for each case keeps the count of one error from including lines of earlier
        // cases.
        LogCapture log;
        EXPECT_FALSE(DataAssets::Load<BaseItemTestSO>(c.address));
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        // A prefix test: rfind from position 0 can match only at the start. The two addresses
        // outside the data folder skip the checks below.
        if (std::string(c.address).rfind("broken/", 0) == 0) {
            EXPECT_TRUE(log.Contains(c.address));
            // Remembered: a second request stays quiet.
            log.Clear();
            EXPECT_FALSE(DataAssets::Load<BaseItemTestSO>(c.address));
            EXPECT_EQ(log.Entries().size(), 0u);
        }
    }
    // Fixing the file and dropping the failure lets it load.
    Write("broken/malformed", R"({"itemId": 3})");
    // The file is good by now, yet the remembered failure still answers; the disk is not looked at
    // again until Unload forgets the address.
    EXPECT_FALSE(DataAssets::Load<BaseItemTestSO>("broken/malformed"));
    DataAssets::Unload("broken/malformed");
    EXPECT_TRUE(DataAssets::Load<BaseItemTestSO>("broken/malformed"));
}

// The files are written out of order, b before a, so the ids 1, 2, 3 can come only from sorting by
// address.
TEST_F(DataAssetsTest, LoadAllWalksTheFolderInAddressOrderAndKeepsOnlyTheClassAsked) {
    Write("levels/b", R"({"$type": "BaseItemTestSO", "itemId": 2})");
    Write("levels/a", R"({"$type": "GeneratorItemTestSO", "itemId": 1})");
    Write("levels/deep/c", R"({"$type": "BaseItemTestSO", "itemId": 3})");
    Write("levels/other", R"({"$type": "OtherTestSO", "flag": true})");
    Write("levels/broken", R"({)");
    Write("elsewhere/d", R"({"$type": "BaseItemTestSO", "itemId": 4})");

    LogCapture log;
    std::vector<Ref<BaseItemTestSO>> items = DataAssets::LoadAll<BaseItemTestSO>("levels");
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->itemId);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));  // a, b, deep/c
    // levels/other holds another class and is passed over without an error, unlike a direct Load
    // of the wrong class.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);     // only the broken file
    EXPECT_EQ(DataAssets::LoadAll<OtherTestSO>("levels").size(), 1u);
    // With no folder named, the whole data folder is walked: the three from levels plus
    // elsewhere/d.
    EXPECT_EQ(DataAssets::LoadAll<BaseItemTestSO>().size(), 4u);
    EXPECT_TRUE(DataAssets::LoadAll<BaseItemTestSO>("no_such_folder").empty());
}

TEST_F(DataAssetsTest, UnloadClearAndANewRootEndTheHandles) {
    Write("one", R"({"itemId": 1})");
    Write("two", R"({"itemId": 2})");
    Ref<BaseItemTestSO> one = DataAssets::Load<BaseItemTestSO>("one");
    Ref<BaseItemTestSO> two = DataAssets::Load<BaseItemTestSO>("two");
    ASSERT_TRUE(one && two);

    EXPECT_TRUE(DataAssets::Unload("one"));
    // Holding a handle does not keep the asset alive: it turns empty once the asset is unloaded,
    // so test it again after any unload.
    EXPECT_FALSE(one);
    EXPECT_TRUE(two);
    Ref<BaseItemTestSO> again = DataAssets::Load<BaseItemTestSO>("one");
    ASSERT_TRUE(again);

    DataAssets::Clear();
    EXPECT_FALSE(again);
    EXPECT_FALSE(two);

    Ref<BaseItemTestSO> fromOldRoot = DataAssets::Load<BaseItemTestSO>("one");
    // Merely switching to another root empties handles from the old one. The new folder has no
    // files, so "one" no longer exists either.
    ScopedAssetsRoot other;
    EXPECT_FALSE(fromOldRoot);
    EXPECT_FALSE(DataAssets::Exists("one"));
}

TEST(AssetsRootTest, FindAboveClimbsToTheFolderHoldingAssetsData) {
    ScopedAssetsRoot root;
    const auto project = root.Path() / "project";
    ASSERT_TRUE(root.WriteFile("project/assets/data/x.json", "{}"));
    // The file is there only to create the nested folders the search starts from.
    ASSERT_TRUE(root.WriteFile("project/build/dev/tests/keep", ""));
    auto found = Assets::FindAbove(project / "build" / "dev" / "tests");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, project / "assets");
    // An assets folder without data does not count.
    ASSERT_TRUE(root.WriteFile("project/build/assets/keep", ""));
    // The climb from dev meets build/assets first, passes it by and goes on to project/assets.
    EXPECT_EQ(*Assets::FindAbove(project / "build" / "dev"), project / "assets");
}

TEST(AssetsRootTest, TheDefaultRootIsTheProjectsAssetsFolder) {
    // An override left behind by an earlier test would make the checks below look in the wrong
    // folder, so the test stops here.
    ASSERT_FALSE(Assets::RootOverride());
    EXPECT_TRUE(std::filesystem::is_regular_file(Assets::DataFolder() / "samples" / "sample.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(Assets::BundlesFolder() / "sample_theme" / "bundle.json"));
}

}  // namespace

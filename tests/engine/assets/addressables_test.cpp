/*
 * Exercises the whole life of addressable content: finding locations by address or label,
 * downloading bundles into a cache, loading shared assets from it and releasing them again.
 * Requests return a handle at once and make progress only as frames are stepped, so tests count
 * frames and read the handle afterwards. Failure switches, byte budgets, the cache and the set of
 * loaded assets are shared by all requests, so tests that reuse a key clear or reset them in
 * between. One fixture uses the shipped sample bundle, the other writes small bundles into a
 * temporary assets root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "assets_test_support.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

using namespace Engine;
using namespace assets_test;
namespace fs = std::filesystem;

namespace {

// The shipped sample bundle, from the project's assets folder.
class SampleBundleTest : public AssetsTest {
protected:
    // The expected size is read from the source files, so editing the sample does not break the
    // tests. The manifest itself is not part of a download and is not counted.
    static int64_t SampleBytes() {
        const fs::path folder = Assets::BundlesFolder() / "sample_theme";
        return static_cast<int64_t>(fs::file_size(folder / "theme.json") + fs::file_size(folder / "palette.json"));
    }
    // The cache is laid out as bundle name, then version, so this path has to follow the version
    // in the sample's manifest.
    static fs::path CachedSample() { return Addressables::CacheFolder() / "sample_theme" / "1"; }

    // Asks for the bytes still to be fetched, which takes exactly one frame whether or not the
    // bundle is cached. A result of 0 means everything the key needs is on the device.
    static int64_t SizeOf(const std::string& key) {
        auto size = Addressables::GetDownloadSize(key);
        EXPECT_EQ(FramesUntilDone(size), 1);
        EXPECT_TRUE(size.succeeded()) << size.error();
        return size.result();
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run.
    void Download(const std::string& key) {
        auto download = Addressables::DownloadDependencies(key);
        ASSERT_GT(FramesUntilDone(download), 0);
        ASSERT_TRUE(download.succeeded()) << download.error();
    }
};

TEST_F(SampleBundleTest, LocationsOfAnAddressALabelAndAnUnknownKey) {
    auto address = Addressables::LoadResourceLocations("SampleTheme");
    auto label = Addressables::LoadResourceLocations("sample_theme");
    auto unknown = Addressables::LoadResourceLocations("NoSuchKey");
    EXPECT_FALSE(address.isDone());  // never inside the call
    // One frame is enough for all three requests, as looking up a location transfers nothing.
    Frame();
    ASSERT_TRUE(address.succeeded() && label.succeeded());
    ASSERT_EQ(address.result().size(), 1u);
    const ResourceLocation& theme = address.result()[0];
    EXPECT_EQ(theme.primaryKey, "SampleTheme");
    EXPECT_EQ(theme.bundle, "sample_theme");
    EXPECT_EQ(theme.resourceType, "DataAsset");
    EXPECT_EQ(theme.dependencies, (std::vector<std::string>{"sample_theme"}));
    // Both assets of the bundle carry the label, so one key gives two locations.
    ASSERT_EQ(label.result().size(), 2u);
    EXPECT_EQ(label.result()[1].primaryKey, "SampleTheme_Palette");
    // An unknown key is a successful answer with no locations.
    EXPECT_TRUE(unknown.isDone());
    EXPECT_TRUE(unknown.succeeded());
    EXPECT_TRUE(unknown.result().empty());
}

// Follows one download from the first byte to the loaded asset. The small budget spreads the
// transfer over many frames, so that progress can be sampled on the way.
TEST_F(SampleBundleTest, DownloadMovesTheBytesOverSeveralFramesAndThenNothingIsLeft) {
    const int64_t total = SampleBytes();
    EXPECT_EQ(SizeOf("SampleTheme"), total);

    Addressables::SetDownloadBytesPerFrame(64);
    auto download = Addressables::DownloadDependencies("sample_theme");
    std::vector<float> progress;
    // The frame limit stops a stuck download from hanging the test. It also bounds the sample: 100
    // frames of 64 bytes carry 6400 bytes at most.
    for (int frame = 0; frame < 100 && !download.isDone(); ++frame) {
        Frame();
        progress.push_back(download.percentComplete());
    }
    ASSERT_TRUE(download.succeeded()) << download.error();
    // Whole division gives a lower bound: 200 bytes would need four frames at 64 per frame, and
    // the check would ask for three.
    EXPECT_GE(progress.size(), static_cast<size_t>(total / 64));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // A value strictly between 0 and 1 at the middle sample shows that progress really climbs and
    // does not jump from nothing to done.
    EXPECT_GT(progress[progress.size() / 2], 0.0f);
    EXPECT_LT(progress[progress.size() / 2], 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(download.GetDownloadStatus().totalBytes, total);
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, total);

    // Both addresses live in the one bundle, so fetching it by label leaves neither with anything
    // to download.
    EXPECT_EQ(SizeOf("SampleTheme"), 0);
    EXPECT_EQ(SizeOf("SampleTheme_Palette"), 0);
    EXPECT_TRUE(Files::Exists(CachedSample() / "theme.json"));
    // The transfer's working folder must be gone once the finished version folder is in place.
    EXPECT_FALSE(Files::DirectoryExists(Addressables::CacheFolder() / "sample_theme" / "1.partial"));

    auto theme = Addressables::LoadAsset<SampleThemeDataSO>("SampleTheme");
    EXPECT_EQ(FramesUntilDone(theme), 1);
    ASSERT_TRUE(theme.result());
    EXPECT_EQ(theme.result()->themeName, "Meadow");
    EXPECT_EQ(theme.result()->stageNames.size(), 3u);
    EXPECT_EQ(theme.result()->address(), "SampleTheme");

    auto all = Addressables::LoadAssets<DataAsset>("sample_theme");
    FramesUntilDone(all);
    ASSERT_EQ(all.result().size(), 2u);
    // Loading by label hands out the very object that the single load above still holds, not a
    // second copy.
    EXPECT_EQ(all.result()[0], theme.result());
    EXPECT_TRUE(all.result()[1].As<SamplePaletteDataSO>());
}

// The cache is checked against the manifest each time it is asked about, so damage done behind its
// back is noticed and repaired by the next load or download.
TEST_F(SampleBundleTest, ACorruptedOrMissingCachedFileMakesTheBundleDownloadAgain) {
    const int64_t total = SampleBytes();
    Download("SampleTheme");
    const std::string original = *Files::ReadAllText(CachedSample() / "palette.json");

    // The replacement is valid JSON, so a check that only parsed the file would accept it; the
    // content itself has to be compared.
    ASSERT_TRUE(Files::WriteAllText(CachedSample() / "palette.json", R"({"colors": ["#000000"]})"));
    EXPECT_EQ(SizeOf("SampleTheme"), total);  // the whole bundle, not the one file

    // Loading fetches it again before reading.
    auto palette = Addressables::LoadAsset<SamplePaletteDataSO>("SampleTheme_Palette");
    // A load from an intact cache takes one frame. More than one shows that the bundle was
    // transferred first.
    ASSERT_GT(FramesUntilDone(palette), 1);
    ASSERT_TRUE(palette.succeeded()) << palette.error();
    EXPECT_EQ(palette.result()->colors.size(), 3u);
    EXPECT_EQ(*Files::ReadAllText(CachedSample() / "palette.json"), original);

    ASSERT_TRUE(Files::DeleteFile(CachedSample() / "theme.json"));
    EXPECT_EQ(SizeOf("SampleTheme"), total);
    Download("SampleTheme");
    EXPECT_EQ(SizeOf("SampleTheme"), 0);

    EXPECT_TRUE(Addressables::ClearCache());
    EXPECT_EQ(SizeOf("SampleTheme"), total);
}

// Runs each kind of failure through one loop: set up a switch or none, start the request, step
// until it is done, then look for the status, the text in the handle and the same text as a logged
// warning.
TEST_F(SampleBundleTest, EveryFailureEndsInADoneHandleWithAFalseStatus) {
    // The request is stored as a function, not as a handle, because it must start only after the
    // loop has reset the assets and set the switch.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<AsyncHandle<>()> act;
        const char* error;
    };
    // Each helper returns a function that starts the request later, and wraps its operation in a
    // handle without a result type, so that requests with different results fit into one table.
    auto size = [](const char* key) { return [key] { return AsyncHandle<>(Addressables::GetDownloadSize(key).operation()); }; };
    auto download = [](const char* key) { return [key] { return AsyncHandle<>(Addressables::DownloadDependencies(key).operation()); }; };
    auto load = [](const char* key) { return [key] { return AsyncHandle<>(Addressables::LoadAsset<SampleThemeDataSO>(key).operation()); }; };
    auto locations = [](const char* key) { return [key] { return AsyncHandle<>(Addressables::LoadResourceLocations(key).operation()); }; };
    auto fail = [](const char* key, AssetOperationKind kind) { return [key, kind] { Addressables::SetFailure(key, FailureMode::Fail, kind); }; };
    auto nothing = [] {};
    const Case cases[] = {
        {"unknown key: size", nothing, size("NoSuchKey"), "No location for key 'NoSuchKey'"},
        {"unknown key: download", nothing, download("NoSuchKey"), "No location for key 'NoSuchKey'"},
        {"unknown key: load", nothing, load("NoSuchKey"), "No location for key 'NoSuchKey'"},
        {"wrong class", nothing, [] { return AsyncHandle<>(Addressables::LoadAsset<OtherTestSO>("SampleTheme").operation()); },
         "is a assets_test::SampleThemeDataSO, not a assets_test::OtherTestSO"},
        {"injected: locations", fail("SampleTheme", AssetOperationKind::Locations), locations("SampleTheme"), "injected failure"},
        {"injected: size", fail("SampleTheme", AssetOperationKind::DownloadSize), size("SampleTheme"), "injected failure"},
        {"injected: any operation", fail("SampleTheme", AssetOperationKind::Any), size("SampleTheme"), "injected failure"},
        {"injected: download of the address", fail("SampleTheme", AssetOperationKind::Download), download("SampleTheme"),
         "connection was lost"},
        {"injected: load of the address", fail("SampleTheme", AssetOperationKind::Load), load("SampleTheme"), "connection was lost"},
        {"injected: the bundle, asked by label", fail("sample_theme", AssetOperationKind::Any), download("sample_theme"),
         "Download of bundle 'sample_theme' failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the switch set by the case before. The cache has to be cleared as well, since a
        // cached bundle would leave no transfer to break off midway.
        ResetAssets();
        Addressables::ClearCache();
        Addressables::SetDownloadBytesPerFrame(100);
        c.arrange();
        LogCapture log;
        AsyncHandle<> handle = c.act();
        // The highest progress seen is kept, because where the transfer broke off has to be known
        // after the handle has failed.
        float highest = 0;
        for (int frame = 0; frame < 100 && !handle.isDone(); ++frame) {
            Frame();
            highest = std::max(highest, handle.percentComplete());
        }
        EXPECT_TRUE(handle.isDone());
        EXPECT_EQ(handle.status(), AsyncStatus::Failed);
        EXPECT_NE(handle.error().find(c.error), std::string::npos) << handle.error();
        EXPECT_TRUE(log.Contains(c.error, LogLevel::Warning));
        // Picks out the cases that fail during a transfer by their expected text; the others fail
        // before any bytes move.
        if (std::string(c.error) == "connection was lost" || std::string(c.error).find("Download of bundle") == 0) {
            // Midway: half the bytes had arrived, and nothing of them is left behind.
            EXPECT_GT(highest, 0.3f);
            EXPECT_LT(highest, 0.7f);
            EXPECT_FALSE(Files::DirectoryExists(Addressables::CacheFolder() / "sample_theme"  / "1.partial"));
            EXPECT_FALSE(Files::DirectoryExists(CachedSample()));
        }
    }
    // With the bundle cached, a switch on the load fails it at once.
    ResetAssets();
    Download("SampleTheme");
    Addressables::SetFailure("SampleTheme", FailureMode::Fail, AssetOperationKind::Load);
    auto cachedLoad = Addressables::LoadAsset<SampleThemeDataSO>("SampleTheme");
    // With no transfer to interrupt, the failure arrives in the first frame and not at the
    // half-way mark.
    EXPECT_EQ(FramesUntilDone(cachedLoad), 1);
    EXPECT_EQ(cachedLoad.status(), AsyncStatus::Failed);
    EXPECT_FALSE(cachedLoad.result());
}

// A hang is a pause, not an error: the request stays open until its switch is cleared and then
// finishes normally. Resetting the engine is the other way out, and that abandons the request.
TEST_F(SampleBundleTest, AHangHoldsUntilTheSwitchIsClearedAndResetEngineDropsIt) {
    Addressables::SetFailure("SampleTheme", FailureMode::Hang, AssetOperationKind::Locations);
    auto hungLocations = Addressables::LoadResourceLocations("SampleTheme");
    StepFrames(30);
    EXPECT_FALSE(hungLocations.isDone());
    Addressables::SetFailure("SampleTheme", FailureMode::None, AssetOperationKind::Locations);
    EXPECT_EQ(FramesUntilDone(hungLocations), 1);
    EXPECT_TRUE(hungLocations.succeeded());

    // A hung transfer stops at the middle of the bundle and goes on once released.
    Addressables::SetDownloadBytesPerFrame(50);
    Addressables::SetFailure("sample_theme", FailureMode::Hang);
    auto download = Addressables::DownloadDependencies("SampleTheme");
    StepFrames(100);
    EXPECT_FALSE(download.isDone());
    // The count rests at half the bundle, rounded down, however many frames pass.
    EXPECT_EQ(download.GetDownloadStatus().downloadedBytes, SampleBytes() / 2);
    Addressables::ClearFailures();
    // More than one frame is needed because the second half is still to be moved at 50 bytes a
    // frame.
    EXPECT_GT(FramesUntilDone(download), 1);
    EXPECT_TRUE(download.succeeded());

    Addressables::SetFailure("SampleTheme", FailureMode::Hang);
    auto hungSize = Addressables::GetDownloadSize("SampleTheme");
    Frame();
    // The hung request counts as running until the reset removes it. The handle outlives it and
    // stays unfinished for good, so code that waits on such a handle must not expect an answer.
    EXPECT_EQ(Addressables::RunningOperationCount(), 1u);
    ResetEngine();
    EXPECT_EQ(Addressables::RunningOperationCount(), 0u);
    StepFrames(5);
    EXPECT_FALSE(hungSize.isDone());
    // The switches went with the engine run.
    auto size = Addressables::GetDownloadSize("SampleTheme");
    EXPECT_EQ(FramesUntilDone(size), 1);
    EXPECT_TRUE(size.succeeded());
}

// Each handle counts as one reference to the shared asset. Releasing the last one does not destroy
// it; that takes a separate call to unload what is unused.
TEST_F(SampleBundleTest, LoadsShareOneAssetUntilEveryHandleIsReleasedAndUnusedAssetsUnloaded) {
    auto first = Addressables::LoadAsset<SampleThemeDataSO>("SampleTheme");
    // Asking for the base class still finds the same asset, and the count rises to 2 because there
    // are two handles.
    auto second = Addressables::LoadAsset<DataAsset>("SampleTheme");
    FramesUntilDone(first);
    FramesUntilDone(second);
    ASSERT_TRUE(first.succeeded() && second.succeeded());
    // The Ref is a view and not a holder: it adds nothing to the count, and it turns empty when
    // the asset is unloaded further down.
    Ref<SampleThemeDataSO> theme = first.result();
    EXPECT_EQ(second.result(), theme);
    EXPECT_EQ(Addressables::ReferenceCount(theme), 2);

    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(first.result());  // a released handle gives nothing
    // One handle is still open, so nothing can be unloaded and the asset stays alive.
    EXPECT_EQ(Addressables::UnloadUnused(), 0);
    EXPECT_TRUE(theme);
    {
        LogCapture log;
        // A second release of one handle only warns. It must not lower the count, or the asset
        // would lose the reference that the other handle still owns.
        Addressables::Release(first);
        EXPECT_TRUE(log.Contains("already released", LogLevel::Warning));
    }
    EXPECT_EQ(Addressables::ReferenceCount(theme), 1);

    Addressables::Release(second);
    EXPECT_EQ(Addressables::ReferenceCount(theme), 0);
    EXPECT_TRUE(theme);  // released is not yet unloaded
    EXPECT_EQ(Addressables::UnloadUnused(), 1);
    EXPECT_FALSE(theme);
    EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);

    // Releasing a load still on its way: it never completes and never calls back.
    Addressables::SetFailure("SampleTheme_Palette", FailureMode::Hang, AssetOperationKind::Load);
    auto pending = Addressables::LoadAsset<SamplePaletteDataSO>("SampleTheme_Palette");
    bool called = false;
    pending.OnCompleted([&called](const auto&) { called = true; });
    Frame();
    // Released while the switch still holds it back. Clearing the switch afterwards would let the
    // load finish if the release had not removed it.
    pending.Release();
    Addressables::ClearFailures();
    StepFrames(5);
    EXPECT_FALSE(pending.isDone());
    EXPECT_FALSE(called);
    EXPECT_EQ(Addressables::RunningOperationCount(), 0u);

    // A handle kept from an earlier engine run gives back nothing of this run's assets.
    auto old = Addressables::LoadAsset<SampleThemeDataSO>("SampleTheme");
    FramesUntilDone(old);
    ResetEngine();
    auto current = Addressables::LoadAsset<SampleThemeDataSO>("SampleTheme");
    FramesUntilDone(current);
    EXPECT_FALSE(old.result());  // its asset went with its run
    Ref<SampleThemeDataSO> kept = current.result();
    // The old handle has the same address but belongs to the run before. Its release must leave
    // the new count at 1, or the current handle would lose its asset.
    old.Release();
    EXPECT_EQ(Addressables::ReferenceCount(kept), 1);
    current.Release();
    EXPECT_EQ(Addressables::ReferenceCount(kept), 0);
}

// A callback runs in the frame that finishes its request, never inside the call that made the
// request, unless the request was already done when the callback was added.
TEST_F(SampleBundleTest, CompletionCallbacksRunOnceOnTheFrameThatCompletes) {
    std::vector<std::string> calls;
    auto size = Addressables::GetDownloadSize("SampleTheme");
    // Declared out here so that the handle made inside the callback lives on and can be checked in
    // the following frames.
    AsyncHandle<std::vector<ResourceLocation>> chained;
    size.OnCompleted([&](const AsyncHandle<int64_t>& done) {
        // The comparison turns into "1" for any positive size, so the expected text does not
        // depend on how large the sample is.
        calls.push_back("size " + std::to_string(done.result() > 0));
        chained = Addressables::LoadResourceLocations("SampleTheme");  // runs from the next frame
    });
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"size 1"}));
    EXPECT_FALSE(chained.isDone());
    Frame();
    EXPECT_TRUE(chained.isDone());
    size.OnCompleted([&](const AsyncHandle<int64_t>&) { calls.push_back("late"); });  // already done: at once
    // Further frames show that neither callback is called a second time.
    StepFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"size 1", "late"}));

    // A throwing callback is logged and the frame goes on.
    LogCapture log;
    auto again = Addressables::GetDownloadSize("SampleTheme");
    // The request itself is not spoiled by its listener: it still ends as succeeded, and the
    // message of the exception appears as an error in the log.
    again.OnCompleted([](const AsyncHandle<int64_t>&) { throw std::runtime_error("boom"); });
    Frame();
    EXPECT_TRUE(again.succeeded());
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

// Bundles made for the test, with dependencies, sprites, versions and broken manifests.
class BundleCatalogueTest : public AssetsTest {
protected:
    // Redirects the assets folder, so the bundles written by these tests are the only ones the
    // catalogue can find.
    ScopedAssetsRoot root;

    // Steps until the handle is done and passes it on, so a request and its result fit into one
    // expression. It says nothing about success; callers check that themselves.
    template <class T>
    AsyncHandle<T> Completed(AsyncHandle<T> handle) {
        EXPECT_GT(FramesUntilDone(handle), 0);
        return handle;
    }
};

// Dependencies count towards the size and are fetched along with the bundle that needs them, but
// only in that direction: Theme needs both bundles, ThemeArt just its own picture.
TEST_F(BundleCatalogueTest, DependenciesDownloadTogetherAndSpritesLoadFromTheCache) {
    const std::string png = PngHeader(32, 16);
    const std::string theme = R"({"$type": "BaseItemTestSO", "itemId": 5})";
    ASSERT_TRUE(root.WriteBundle("art", "3", {{"pics/star.png", png}}, {{"ThemeArt", "pics/star.png", {"theme"}}}));
    ASSERT_TRUE(root.WriteBundle("theme", "1", {{"theme.json", theme}}, {{"Theme", "theme.json", {"theme"}}}, {"art"}));
    // Depends on a bundle that does not exist. The catalogue still lists its address, and the
    // failure shows when a request has to gather the dependencies.
    ASSERT_TRUE(root.WriteBundle("orphan", "1", {{"o.json", "{}"}}, {{"Orphan", "o.json", {}}}, {"ghost"}));
    ASSERT_TRUE(root.WriteBundle("builtin", "1", {{"b.json", R"({"itemId": 9})"}}, {{"Builtin", "b.json", {}}}, {}, true));

    auto size = Completed(Addressables::GetDownloadSize("Theme"));
    EXPECT_EQ(size.result(), static_cast<int64_t>(png.size() + theme.size()));
    EXPECT_EQ(Completed(Addressables::GetDownloadSize("ThemeArt")).result(), static_cast<int64_t>(png.size()));

    auto download = Completed(Addressables::DownloadDependencies("Theme"));
    ASSERT_TRUE(download.succeeded()) << download.error();
    // The label is carried by an asset in each of the two bundles, so 0 here means that both have
    // arrived.
    EXPECT_EQ(Completed(Addressables::GetDownloadSize("theme")).result(), 0);

    auto star = Completed(Addressables::LoadAsset<Sprite>("ThemeArt"));
    ASSERT_TRUE(star.result());
    EXPECT_EQ(star.result()->rect().width, 32);
    EXPECT_EQ(*star.result()->imageFile(), Addressables::CacheFolder() / "art" / "3" / "pics" / "star.png");
    // A data asset asked for as a sprite fails, although its bundle is cached and intact.
    EXPECT_EQ(Completed(Addressables::LoadAsset<Sprite>("Theme")).status(), AsyncStatus::Failed);

    auto orphan = Completed(Addressables::GetDownloadSize("Orphan"));
    EXPECT_EQ(orphan.status(), AsyncStatus::Failed);
    EXPECT_NE(orphan.error().find("needs bundle 'ghost', which is not in the catalogue"), std::string::npos);

    // A bundle shipped with the game needs no download and loads in place.
    EXPECT_EQ(Completed(Addressables::GetDownloadSize("Builtin")).result(), 0);
    auto builtin = Completed(Addressables::LoadAsset<BaseItemTestSO>("Builtin"));
    ASSERT_TRUE(builtin.result());
    EXPECT_EQ(builtin.result()->itemId, 9);
    // No copy is made in the cache, as the files are read from where they were shipped.
    EXPECT_FALSE(Files::DirectoryExists(Addressables::CacheFolder() / "builtin"));
}

// A key of its own speed takes its share out of the common budget, so a download watched
// through its bar moves in even steps while the rest of the budget goes to the others.
TEST_F(BundleCatalogueTest, AKeyOfItsOwnSpeedStepsItsDownloadAndLeavesTheRestOfTheBudget) {
    // A thousand blanks are no valid JSON, which does not matter because the files are only
    // downloaded and never loaded. The round size keeps the shares easy to follow.
    ASSERT_TRUE(root.WriteBundle("slow", "1", {{"s.json", std::string(1000, ' ')}}, {{"Slow", "s.json", {}}}));
    ASSERT_TRUE(root.WriteBundle("fast", "1", {{"f.json", std::string(1000, ' ')}}, {{"Fast", "f.json", {}}}));
    Addressables::SetDownloadBytesPerFrame(300);
    // Slow takes 250 of the 300 bytes, so Fast is left with 50 a frame for as long as Slow is
    // running.
    Addressables::SetDownloadBytesPerFrame("Slow", 250);

    auto slow = Addressables::DownloadDependencies("Slow");
    auto fast = Addressables::DownloadDependencies("Fast");
    Frame();  // both find their bundles
    std::vector<float> slowSteps;
    std::vector<int64_t> fastBytes;
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        slowSteps.push_back(slow.percentComplete());
        fastBytes.push_back(fast.GetDownloadStatus().downloadedBytes);
    }
    // Quarters are exact in binary, so the steps can be compared without a tolerance.
    EXPECT_EQ(slowSteps, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(fastBytes, (std::vector<int64_t>{50, 100, 150, 200}));
    EXPECT_TRUE(slow.succeeded()) << slow.error();
    // Slow is finished, so Fast moves 300 bytes in this frame: 200 and 300 make 500.
    Frame();
    EXPECT_EQ(fast.GetDownloadStatus().downloadedBytes, 500);  // the whole budget again

    // Reset forgets the speed of the key.
    Addressables::Reset();
    // Needed because Slow is already cached, and a second download would have nothing to do.
    ASSERT_TRUE(Addressables::ClearCache());
    Addressables::SetDownloadBytesPerFrame(1000);
    auto again = Addressables::DownloadDependencies("Slow");
    // One frame finds the bundle and one moves all 1000 bytes. At the forgotten 250 a frame it
    // would have taken five.
    EXPECT_EQ(FramesUntilDone(again), 2);
    EXPECT_TRUE(again.succeeded()) << again.error();
}

// An address without data stands for its bundle as a whole: it is a location like any other,
// it needs its bundle downloaded, and loading it completes with no asset once the bundle is on
// the device; a load of many leaves it out.
TEST_F(BundleCatalogueTest, AnAddressWithoutDataDownloadsItsBundleAndLoadsNothing) {
    const std::string pictures = R"({"$type": "BaseItemTestSO", "itemId": 3})";
    ASSERT_TRUE(root.WriteBundle("area", "1", {{"pictures.json", pictures}},
                                 {{"Area", "", {"area"}}, {"AreaPictures", "pictures.json", {"area"}}}));

    auto locations = Completed(Addressables::LoadResourceLocations("Area"));
    ASSERT_EQ(locations.result().size(), 1u);
    // The location exists but has no class of asset behind it.
    EXPECT_EQ(locations.result()[0].resourceType, "None");
    EXPECT_EQ(Completed(Addressables::GetDownloadSize("Area")).result(), static_cast<int64_t>(pictures.size()));

    auto area = Completed(Addressables::LoadAsset<DataAsset>("Area"));
    // Success and an empty result belong together here, so callers cannot take a missing asset as
    // a sign of failure.
    ASSERT_TRUE(area.succeeded()) << area.error();
    EXPECT_FALSE(area.result());
    EXPECT_EQ(Completed(Addressables::GetDownloadSize("Area")).result(), 0);  // the load fetched the bundle
    EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);

    auto all = Completed(Addressables::LoadAssets<DataAsset>("area"));
    // Two addresses carry the label, but only the one with data comes back; the list holds no
    // empty entry for the other.
    ASSERT_EQ(all.result().size(), 1u);
    EXPECT_EQ(all.result()[0]->address(), "AreaPictures");

    // A failure of its download still fails the load.
    ASSERT_TRUE(Addressables::ClearCache());
    Addressables::SetFailure("Area", FailureMode::Fail, AssetOperationKind::Load);
    EXPECT_EQ(Completed(Addressables::LoadAsset<DataAsset>("Area")).status(), AsyncStatus::Failed);
}

// The version is part of what makes a cached bundle valid, so raising it is enough to make devices
// fetch the bundle again.
TEST_F(BundleCatalogueTest, ANewVersionDownloadsAgainAndReplacesTheOldOne) {
    ASSERT_TRUE(root.WriteBundle("offer", "1", {{"o.json", R"({"itemId": 1})"}}, {{"Offer", "o.json", {}}}));
    ASSERT_TRUE(Completed(Addressables::DownloadDependencies("Offer")).succeeded());
    // Same bundle and address, new version and new content: the item number tells which of the two
    // was loaded.
    ASSERT_TRUE(root.WriteBundle("offer", "2", {{"o.json", R"({"itemId": 22})"}}, {{"Offer", "o.json", {}}}));

    EXPECT_GT(Completed(Addressables::GetDownloadSize("Offer")).result(), 0);
    auto offer = Completed(Addressables::LoadAsset<BaseItemTestSO>("Offer"));
    ASSERT_TRUE(offer.result());
    EXPECT_EQ(offer.result()->itemId, 22);
    EXPECT_TRUE(Files::DirectoryExists(Addressables::CacheFolder() / "offer" / "2"));
    // The folder of the old version is removed once the new one is in, so versions do not pile up
    // in the cache.
    EXPECT_FALSE(Files::DirectoryExists(Addressables::CacheFolder() / "offer" / "1"));
}

// One broken manifest must not spoil the rest. A manifest that cannot be read or lists bad files
// drops its whole bundle with an error, while a faulty address gives a warning and leaves its
// bundle in the catalogue.
TEST_F(BundleCatalogueTest, ManifestProblemsAreLoggedWhenTheCatalogueIsRead) {
    ASSERT_TRUE(root.WriteBundle("good", "1", {{"a.json", "{}"}, {"a.txt", "text"}},
                                 {{"A", "a.json", {}}, {"Unlisted", "nothing.json", {}}, {"Text", "a.txt", {}}}));
    ASSERT_TRUE(root.WriteBundle("twin", "1", {{"a.json", "{}"}}, {{"A", "a.json", {}}, {"TwinOnly", "a.json", {}}}));
    ASSERT_TRUE(root.WriteFile("bundles/malformed/bundle.json", R"({"name": )"));
    ASSERT_TRUE(root.WriteFile("bundles/escaping/bundle.json",
                               R"({"name": "escaping", "version": "1", "files": [{"path": "../x.json", "fnv1a64": "0000000000000000"}]})"));
    ASSERT_TRUE(root.WriteFile("bundles/badhash/bundle.json",
                               R"({"name": "badhash", "version": "1", "files": [{"path": "x.json", "fnv1a64": "xyz"}]})"));
    // The manifest promises bytes that the file does not hold.
    ASSERT_TRUE(root.WriteFile("bundles/lying/x.json", "{}"));
    ASSERT_TRUE(root.WriteFile("bundles/lying/bundle.json",
                               R"({"name": "lying", "version": "1", "files": [{"path": "x.json", "fnv1a64": "0123456789abcdef"}],
                                  "assets": [{"address": "Lying", "file": "x.json"}]})"));

    // Capture starts before the reload, since the problems are reported while the manifests are
    // read.
    LogCapture log;
    Addressables::ReloadCatalogue();
    // The list is in name order. "lying" is still in it because its manifest is well formed, and
    // the false hash comes to light only when its file is fetched.
    EXPECT_EQ(Addressables::BundleNames(), (std::vector<std::string>{"good", "lying", "twin"}));
    EXPECT_TRUE(log.Contains("malformed", LogLevel::Error));
    EXPECT_TRUE(log.Contains("'../x.json' is not a plain path inside the bundle", LogLevel::Error));
    EXPECT_TRUE(log.Contains("has no valid fnv1a64 hash", LogLevel::Error));
    EXPECT_TRUE(log.Contains("names file 'nothing.json', which the bundle does not list", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("'Text' is neither a .json data asset nor a .png sprite", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("address 'A' is already provided by bundle 'good'", LogLevel::Warning));

    auto a = Completed(Addressables::LoadResourceLocations("A"));
    ASSERT_EQ(a.result().size(), 1u);
    // The duplicate address stays with the bundle that claimed it first, while the other address
    // of "twin" can still be found.
    EXPECT_EQ(a.result()[0].bundle, "good");
    EXPECT_EQ(Completed(Addressables::LoadResourceLocations("TwinOnly")).result().size(), 1u);

    auto lying = Completed(Addressables::DownloadDependencies("Lying"));
    EXPECT_EQ(lying.status(), AsyncStatus::Failed);
    EXPECT_NE(lying.error().find("does not match its hash"), std::string::npos) << lying.error();
    // Content that fails its hash never reaches the version folder, so a later request cannot
    // mistake it for a finished download.
    EXPECT_FALSE(Files::DirectoryExists(Addressables::CacheFolder() / "lying" / "1"));
}

}  // namespace

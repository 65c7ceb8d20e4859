#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area_downloads_fixture.h"
#include "engine/core/log.h"
#include "meta/downloads/area_download_prefabs.h"
#include "meta/downloads/download_progress.h"

using namespace AreaDownloads;
using Engine::AssetOperationKind;
using Engine::FailureMode;
using Engine::LogCapture;
using Engine::LogLevel;
using Orvyn::AssetManagement::AreaDownloadPrefabs;
using Orvyn::AssetManagement::AssetDownloadFailedPopup;
using Orvyn::AssetManagement::AssetUpdateAvailablePopup;
using Orvyn::AssetManagement::DownloadProgress;
using Orvyn::MetaGame::AssetState;

namespace {

struct PopupTest : AreaDownloadsTest {
    AssetUpdateAvailablePopup* popup = nullptr;
    int downloaded = 0;

    void SetUp() override {
        AreaDownloadsTest::SetUp();
        WriteAreas(1, 2);
        BuildScene([this] { popup = AreaDownloadPrefabs::BuildAssetUpdateAvailablePopup(nullptr); });
        Frames(1);
    }
    void Show() {
        popup->ShowPopup("A1", [this] { ++downloaded; });
    }
    bool ButtonOffered() const {
        return popup->_downloadButton->gameObject()->activeSelf() && popup->_downloadButton->IsInteractable();
    }
    static int Tries(const LogCapture& log) {
        int tries = 0;
        for (const auto& line : log.Entries())
            if (line.message.starts_with("Area Update Download try [")) ++tries;
        return tries;
    }
    static bool InCache(const std::string& bundle) {
        return std::filesystem::exists(Engine::Addressables::CacheFolder() / bundle / "1" / "template.json");
    }
};

}  // namespace

// The text every download bar shows.
TEST(DownloadProgressText, ProgressHasTwoDecimalsAndThePercentSign) {
    EXPECT_EQ(DownloadProgress::Text(0.4567f), "45.67%");
    EXPECT_EQ(DownloadProgress::Text(0.125f), "12.50%");
    EXPECT_EQ(DownloadProgress::Text(0.0f), "0.00%");
    EXPECT_EQ(DownloadProgress::Text(1.0f), "100.00%");
}

// A first showing for an area not on the device downloads by itself, the bar following the
// bytes in steps, and closes once the area is there, with the state stored.
TEST_F(PopupTest, ANotDownloadedAreaDownloadsWithItsProgressAndRunsTheActionOnce) {
    Engine::Addressables::SetDownloadBytesPerFrame("A1", 50);
    Show();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FALSE(ButtonOffered());
    ASSERT_TRUE(StepUntil([&] { return popup->IsDownloading(); }));
    EXPECT_TRUE(popup->_downloadFillBarGO->activeSelf());

    std::vector<std::string> texts;
    ASSERT_TRUE(StepUntil([&] {
        const std::string text = popup->_downloadFillBarText->text();
        if (texts.empty() || texts.back() != text) texts.push_back(text);
        return downloaded > 0;
    }));
    // Several steps between the empty and the full bar, each as the bar's text shows them.
    EXPECT_GE(texts.size(), 4u);
    const float middle = popup->_downloadFillBar->fill;
    EXPECT_GT(middle, 0.5f);
    EXPECT_LT(middle, 1.0f);
    EXPECT_EQ(popup->_downloadFillBarText->text(), DownloadProgress::Text(middle));

    EXPECT_EQ(downloaded, 1);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(popup->IsDownloading());
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::DOWNLOADED);
    EXPECT_TRUE(InCache("area_a1"));
    Settle();
    EXPECT_EQ(downloaded, 1);
}

// An area stored as downloaded closes the popup at once; so does one a check finds on the device.
TEST_F(PopupTest, ADownloadedAreaRunsTheActionWithoutADownload) {
    handler->SetAssetState("A1", AssetState::DOWNLOADED);
    Show();
    EXPECT_EQ(downloaded, 1);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(Engine::Addressables::RunningOperationCount(), 0u);
}

// Two failed tries by themselves, the third shows the button; a press makes one more try,
// which downloads the area.
TEST_F(PopupTest, ThreeFailedTriesOfferTheButtonAndAPressTriesAgain) {
    Engine::Addressables::SetFailure("A1", FailureMode::Fail, AssetOperationKind::Download);
    LogCapture log;
    Show();
    ASSERT_TRUE(StepUntil([&] { return ButtonOffered(); }));
    // The first try is the download itself; the ones after a failure are warnings.
    EXPECT_TRUE(log.Contains("Area Update Download try [1/3]", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Area Update Download try [2/3]", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Area Update Download try [3/3]", LogLevel::Warning));
    EXPECT_EQ(popup->RetryCount(), 3);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FALSE(popup->_downloadFillBarGO->activeSelf());
    Settle();
    EXPECT_EQ(Tries(log), 3);  // nothing more by itself
    EXPECT_EQ(downloaded, 0);

    // A failing press counts one more and offers the button again.
    popup->_downloadButton->Press();
    EXPECT_FALSE(popup->_downloadButton->IsInteractable());
    ASSERT_TRUE(StepUntil([&] { return ButtonOffered(); }));
    EXPECT_TRUE(log.Contains("Area Update Download try [4/3]", LogLevel::Warning));

    Engine::Addressables::ClearFailures();
    popup->_downloadButton->Press();
    ASSERT_TRUE(StepUntil([&] { return downloaded == 1; }));
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::DOWNLOADED);
}

// Without any connection no download is asked for; the tries still count.
TEST_F(PopupTest, TriesWithoutAConnectionCountAsFailedTries) {
    online = false;
    LogCapture log;
    Show();
    ASSERT_TRUE(StepUntil([&] { return ButtonOffered(); }));
    EXPECT_EQ(Tries(log), 3);
    EXPECT_TRUE(networkPopup->active);
    EXPECT_FALSE(InCache("area_a1"));
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::NOT_DOWNLOAD);
}

// A check that fails or an area the catalogue lacks offers the button at once.
TEST_F(PopupTest, AFailedCheckOrAnInvalidAreaOffersTheButton) {
    Engine::Addressables::SetFailure("A1", FailureMode::Fail, AssetOperationKind::Locations);
    Show();
    ASSERT_TRUE(StepUntil([&] { return ButtonOffered(); }));
    EXPECT_EQ(popup->RetryCount(), 0);

    Engine::Addressables::ClearFailures();
    popup->ShowPopup("A5", [this] { ++downloaded; });
    ASSERT_TRUE(StepUntil([&] { return handler->GetAssetState("A5") == AssetState::INVALID_ADDRESS; }));
    Settle();
    EXPECT_TRUE(ButtonOffered());
    EXPECT_EQ(downloaded, 0);
}

// Hidden during a download, the popup keeps the handle; showing it again without a connection
// hides it, with one it watches the same download to its end.
TEST_F(PopupTest, AShowingDuringAHeldDownloadWatchesItAgain) {
    Engine::Addressables::SetDownloadBytesPerFrame("A1", 20);
    Show();
    ASSERT_TRUE(StepUntil([&] { return popup->_downloadFillBar->fill > 0.2f; }));
    popup->HideView();
    Frames(5);
    EXPECT_TRUE(popup->IsDownloading());
    const float hiddenAt = popup->_downloadFillBar->fill;
    online = false;
    Show();
    EXPECT_TRUE(StepUntil([&] { return !popup->IsActive(); }));
    EXPECT_TRUE(popup->IsDownloading());
    online = true;
    Show();
    ASSERT_TRUE(StepUntil([&] { return downloaded == 1; }));
    EXPECT_GT(hiddenAt, 0.2f);
    EXPECT_EQ(popup->RetryCount(), 1);  // the same try
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(PopupTest, TheDownloadFailedPopupRetriesOnceThroughItsButton) {
    AssetDownloadFailedPopup* failed = AreaDownloadPrefabs::BuildAssetDownloadFailedPopup(nullptr);
    Frames(1);
    int retries = 0;
    failed->ShowPopup([&] { ++retries; });
    EXPECT_TRUE(failed->IsActive());
    failed->OnBack();
    EXPECT_TRUE(failed->IsActive());
    auto* button = failed->gameObject()->GetComponentInChildren<Engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(failed->IsActive());
}

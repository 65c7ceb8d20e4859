/*
 * Drives the area unlock view through downloads that are made to fail, to crawl or to count as
 * done, and checks which button or popup the player is left with. A fake area manager answers the
 * current area, the handler from the base fixture holds the state of each area's assets, and the
 * view is expected to take A2 as the area after A1. Each test sets the failure, speed or state
 * first, then shows the view and, where a download runs, steps frames until the expected offer
 * appears.
 */
#include <gtest/gtest.h>

#include <string>

#include "contracts/neighbours/meta_services.h"
#include "engine/core/log.h"
#include "meta/downloads/area_downloads_fixture.h"
#include "meta/downloads/download_progress.h"
#include "meta/tasks/views/task_views_prefabs.h"

using namespace AreaDownloads;
using Engine::AssetOperationKind;
using Engine::FailureMode;
using Engine::LogCapture;
using Engine::LogLevel;
using Orvyn::MetaGame::AssetState;
using Orvyn::MetaGame::TaskSystem::AreaUnlockView;
using Orvyn::MetaGame::TaskSystem::NewAreaComingSoonPopup;
using Orvyn::MetaGame::TaskSystem::TaskViewsPrefabs;

namespace {

// The area on the map, as the area manager answers it.
class FakeAreaManager : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IAreaManager {
public:
    // The current area, not the one offered: with A1 here the tests expect the view to answer A2
    // as the next.
    std::string areaId = "A1";
    void InitData(Orvyn::CoreGame::NeighbourAction onInit) override {
        if (onInit) onInit();
    }
    std::string CurrentAreaId() const override { return areaId; }
};

struct AreaUnlockViewTest : AreaDownloadsTest {
    AreaUnlockView* view = nullptr;
    NewAreaComingSoonPopup* comingSoon = nullptr;

    void SetUp() override {
        AreaDownloadsTest::SetUp();
        WriteAreas(1, 2);
        BuildScene([this] {
            Engine::GameObject::Create("Area Manager")->AddComponent<FakeAreaManager>();
            view = TaskViewsPrefabs::BuildAreaUnlockView(nullptr);
            comingSoon = TaskViewsPrefabs::BuildNewAreaComingSoonPopup(nullptr);
        });
        Frames(1);
        // The handler's answers are set by hand once the scene has run a frame. With a next area
        // known and A1 on the device, a test has only A2's state or the HasNextArea flag left to
        // vary.
        handler->HasNextArea = true;
        handler->IsNextAreaStatusReady = true;
        handler->SetAssetState("A1", AssetState::DOWNLOADED);
    }
    // Both conditions count: a button that is visible but not interactable is not yet an offer the
    // player can press.
    bool DownloadOffered() const {
        return view->_downloadButton->gameObject()->activeSelf() && view->_downloadButton->IsInteractable();
    }
    bool UnlockOffered() const { return view->_unlockButtonAnimation->gameObject()->activeSelf(); }
};

}  // namespace

// A download that keeps failing is tried twice by itself, logged 1/3 and 2/3; the third failure
// (3/3) offers the button, and each failed press logs the next number.
TEST_F(AreaUnlockViewTest, FailedDownloadsAreRetriedTwiceThenOfferTheButton) {
    // The failure is bound to A2 and to the download operation, and it stays in force until
    // ClearFailures, so the automatic tries and the later press all meet it.
    Engine::Addressables::SetFailure("A2", FailureMode::Fail, AssetOperationKind::Download);
    LogCapture log;
    view->ShowView();
    EXPECT_EQ(view->NextAreaId(), "A2");
    ASSERT_TRUE(StepUntil([&] { return DownloadOffered(); }));
    for (const char* line : {"Area Download try [1/3]", "Area Download try [2/3]", "Area Download try [3/3]"})
        EXPECT_TRUE(log.Contains(line, LogLevel::Warning)) << line;
    EXPECT_EQ(view->RetryCount(), 3);
    EXPECT_FALSE(UnlockOffered());
    // Gives a fourth automatic try the time to show itself; without the wait, the missing line
    // would prove only that it had not come yet.
    Settle();
    EXPECT_FALSE(log.Contains("Area Download try [4/3]", LogLevel::Warning));

    view->_downloadButton->Press();
    // The new log line is awaited before the button, because the button's state from before the
    // press could satisfy DownloadOffered at once.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Area Download try [4/3]", LogLevel::Warning); }));
    ASSERT_TRUE(StepUntil([&] { return DownloadOffered(); }));

    Engine::Addressables::ClearFailures();
    view->_downloadButton->Press();
    ASSERT_TRUE(StepUntil([&] { return UnlockOffered(); }));
    EXPECT_EQ(handler->GetAssetState("A2"), AssetState::DOWNLOADED);
}

// Reopened while the download runs, the view watches the same download again: no second one
// starts and no try is counted; it ends with the unlock button.
TEST_F(AreaUnlockViewTest, ReopeningDuringADownloadResumesItWithoutARestart) {
    // Slowed down so that the download is still running after the close, the ten frames and the
    // reopening.
    Engine::Addressables::SetDownloadBytesPerFrame("A2", 20);
    view->ShowView();
    ASSERT_TRUE(StepUntil([&] { return view->IsDownloading() && view->_downloadFillBar->value() > 0; }));
    EXPECT_TRUE(view->_downloadFillBarGO->activeSelf());
    view->OnCloseClick();
    EXPECT_FALSE(view->IsActive());
    Frames(10);
    ASSERT_TRUE(view->IsDownloading());
    EXPECT_EQ(Engine::Addressables::RunningOperationCount(), 1u);
    // Taken while the view is closed, so the comparison after reopening shows that the reopening
    // itself counted no try.
    const int tries = view->RetryCount();

    view->ShowView();
    Frames(2);
    EXPECT_EQ(Engine::Addressables::RunningOperationCount(), 1u);
    EXPECT_EQ(view->RetryCount(), tries);
    ASSERT_TRUE(StepUntil([&] { return UnlockOffered(); }, 1200));
    EXPECT_FALSE(view->IsDownloading());
    EXPECT_EQ(handler->GetAssetState("A2"), AssetState::DOWNLOADED);
    // The bar's value runs to 100 while the text helper takes a fraction, hence the division: a
    // value of 50 is passed on as 0.5.
    EXPECT_EQ(view->_fillBarText->text(),
              Orvyn::AssetManagement::DownloadProgress::Text(view->_downloadFillBar->value() / 100.0f));
}

// An area already on the device offers the unlock at once; with no next area, or a next area
// the catalogue lacks, the coming-soon popup shows instead.
TEST_F(AreaUnlockViewTest, ADownloadedAreaOffersTheUnlockAndAMissingOneTheComingSoonPopup) {
    handler->SetAssetState("A2", AssetState::DOWNLOADED);
    view->ShowView();
    // No frame is stepped after ShowView, so the offer has to be made within the call itself.
    EXPECT_TRUE(UnlockOffered());
    EXPECT_FALSE(view->_downloadButton->gameObject()->activeSelf());
    view->HideWithoutFx();

    handler->SetAssetState("A2", AssetState::INVALID_ADDRESS);
    LogCapture log;
    view->ShowView();
    EXPECT_TRUE(log.Contains("Not Valid AreaId A2", LogLevel::Warning));
    EXPECT_FALSE(view->IsActive());
    EXPECT_TRUE(comingSoon->IsActive());
    comingSoon->OnContinueClick();

    handler->HasNextArea = false;
    view->ShowView();
    EXPECT_FALSE(view->IsActive());
    EXPECT_TRUE(comingSoon->IsActive());
}

// The area list: its cards (one per area up to the larger of the scanned count and the
// player's current area, the highest first, under the coming-soon card), each card's panel
// for its area's state, the card download, the remembered scroll position and edit mode
// opened from the current area's card.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "area_views_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace {

using namespace AreaViewsScene;

constexpr const char* kA3WithTwoDone = R"({"currentAreaId":"A3","completedAreaDataDict":{"A1":{},"A2":{}}})";

bool On(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }

class AreasViewTest : public AreaViewsTest {
protected:
    float Vertical() const { return list->_scrollRectEnsureVisible->_sr->verticalNormalizedPosition(); }
};

TEST_F(AreasViewTest, CardsRunFromTheLargerOfTheScanAndTheCurrentAreaDownToA1) {
    Build(R"({"currentAreaId":"A7"})", 5);
    list->ShowView("A7");
    Engine::Step(kDt);
    EXPECT_EQ(Holder(),
              (std::vector<std::string>{"ComingSoonAreaView(Clone)", "A7", "A6", "A5", "A4", "A3", "A2", "A1"}));
    ASSERT_EQ(list->_areaViews.size(), 7u);
    AreaView* a7 = list->_areaViews[6].get();
    ASSERT_NE(a7, nullptr);
    EXPECT_EQ(a7->areaId, "A7");
    EXPECT_EQ(a7->_areasNumberText.front()->GetParameterValue("Count"), "7");
    EXPECT_EQ(a7->_headersText.front()->term(), "Area : 7");
    EXPECT_TRUE(a7->IsRunningView());

    // A later opening keeps the cards it made.
    list->HideView();
    list->ShowView("A1");
    Engine::Step(kDt);
    EXPECT_EQ(Holder().size(), 8u);
}

TEST_F(AreasViewTest, EachCardShowsThePanelOfItsAreasState) {
    Build(kA3WithTwoDone, 4);
    states->SetAssetState("A1", AssetState::DOWNLOADED);
    states->SetAssetState("A2", AssetState::NOT_DOWNLOAD);
    tasks->percentage = 66;  // two of three tasks done
    list->ShowView("A3");
    Engine::Step(kDt);
    AreaView* a1 = list->CardOf("A1");
    AreaView* a2 = list->CardOf("A2");
    AreaView* a3 = list->CardOf("A3");
    AreaView* a4 = list->CardOf("A4");
    ASSERT_TRUE(a1 && a2 && a3 && a4);

    EXPECT_TRUE(On(a4->_lockedAreaViewGO));
    EXPECT_FALSE(On(a4->_unlockedAreaViewGO) || On(a4->_completeAreaViewGO));

    EXPECT_FALSE(On(a3->_lockedAreaViewGO));
    EXPECT_TRUE(a3->IsRunningView());
    EXPECT_EQ(a3->_progressText->text(), "66%");
    EXPECT_FLOAT_EQ(a3->_editFillBar->fill, 0.66f);

    // Completed: viewed when its content is on the device, else downloaded first.
    EXPECT_TRUE(On(a1->_completeAreaViewGO));
    EXPECT_TRUE(On(a1->_viewButtonGO));
    EXPECT_FALSE(On(a1->_downloadViewGO));
    EXPECT_TRUE(On(a2->_completeAreaViewGO));
    EXPECT_FALSE(On(a2->_viewButtonGO));
    EXPECT_TRUE(On(a2->_downloadViewGO));
    EXPECT_TRUE(a2->_downloadButton->gameObject()->activeSelf());
    EXPECT_TRUE(a2->_downloadButton->IsInteractable());
}

TEST_F(AreasViewTest, ACompletedAreaWithAnInvalidAddressIsLogged) {
    Build(kA3WithTwoDone, 3);
    states->SetAssetState("A2", AssetState::INVALID_ADDRESS);
    Engine::LogCapture log;
    list->ShowView("A3");
    int lines = 0;
    for (const auto& line : log.Entries())
        if (line.level == Engine::LogLevel::Error && line.message == "Not Valid AreaId A2") ++lines;
    EXPECT_EQ(lines, 1);
}

// The bar moves once a second with two decimals; success shows the view button and stores the
// state, failure offers the button again.
class CardDownloadTest : public AreaViewsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CardDownloadTest, ShowsItsProgressAndEndsInTheViewOrTheButtonAgain) {
    {
        const bool succeeds = GetParam();
        Build(kA3WithTwoDone, 3);
        states->SetAssetState("A2", AssetState::NOT_DOWNLOAD);
        list->ShowView("A3");
        Engine::Step(kDt);
        AreaView* a2 = list->CardOf("A2");
        ASSERT_NE(a2, nullptr);
        a2->_downloadButton->Press();
        Engine::Step(kDt);
        ASSERT_EQ(downloader->handles.size(), 1u);
        EXPECT_EQ(downloader->handles[0]->assetAddress.assetKey, "A2");
        EXPECT_TRUE(On(a2->_downloadFillBarGO));
        EXPECT_FALSE(a2->_downloadButton->gameObject()->activeSelf());
        EXPECT_EQ(a2->_downloadFillProgressText->text(), "0.00%");
        downloader->handles[0]->progress = 0.4567f;
        Seconds(1.05);
        EXPECT_EQ(a2->_downloadFillProgressText->text(), "45.67%");
        EXPECT_FLOAT_EQ(a2->_downloadFillBar->fill, 0.4567f);
        downloader->handles[0]->downloadStatus = succeeds;
        downloader->handles[0]->IsDone = true;
        Seconds(1.05);
        EXPECT_FALSE(a2->IsDownloading());
        EXPECT_FALSE(On(a2->_downloadFillBarGO));
        EXPECT_EQ(On(a2->_viewButtonGO), succeeds);
        EXPECT_EQ(On(a2->_downloadViewGO), !succeeds);
        EXPECT_EQ(states->GetAssetState("A2"), succeeds ? AssetState::DOWNLOADED : AssetState::NOT_DOWNLOAD);
        if (!succeeds) {
            EXPECT_TRUE(a2->_downloadButton->gameObject()->activeSelf());
            EXPECT_TRUE(a2->_downloadButton->IsInteractable());
        }
    }
}
INSTANTIATE_TEST_SUITE_P(AreasView, CardDownloadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Success" : "Failure"; });

TEST_F(AreasViewTest, OpeningWithoutAnAreaRestoresTheLeftPositionAfterAFifthOfASecond) {
    Build(R"({"currentAreaId":"A7"})", 7);
    list->ShowView();
    Seconds(0.5);
    Engine::ScrollRect* scroll = list->_scrollRectEnsureVisible->_sr.get();
    scroll->SetVerticalNormalizedPosition(0.4f);
    Engine::Step(kDt);
    list->HideView();
    EXPECT_FLOAT_EQ(list->_lastScrollPosition, 0.4f);

    scroll->SetVerticalNormalizedPosition(1.0f);
    list->ShowView();
    Seconds(0.15);
    EXPECT_NEAR(Vertical(), 1.0f, 1e-3);
    Seconds(0.3);
    EXPECT_NEAR(Vertical(), 0.4f, 1e-3);

    // With an area, its card is centred instead: A1 is the last card, at the bottom.
    list->HideView();
    list->ShowView("A1");
    Seconds(1.0);
    EXPECT_NEAR(Vertical(), 0.0f, 1e-3);
}

// Before the asset scan has counted the areas, the list waits for the scan and the pictures
// (here a scan that fails at once, the test's catalogue holding nothing), then makes its cards
// from the record's current area and lets the buffering screen go.
TEST_F(AreasViewTest, BeforeTheScanTheListMakesItsCardsOnceThePicturesHaveLoaded) {
    Build(R"({"currentAreaId":"A2"})", 0, true);
    states->IsFullScanComplete = false;
    Engine::LogCapture quiet;
    list->ShowView("A2");
    for (int frame = 0; frame < 400 && list->_isPreparingView; ++frame) Engine::Step(kDt);
    EXPECT_FALSE(list->_isPreparingView);
    EXPECT_FALSE(buffering->activeSelf());
    EXPECT_EQ(Holder(), (std::vector<std::string>{"ComingSoonAreaView(Clone)", "A2", "A1"}));
    list->ShowView("A2");
    EXPECT_EQ(Holder().size(), 3u) << "a second opening makes the cards again";
}

// Edit mode from the current area's card: the list gives way with the automatic popups held,
// and leaving edit mode reopens it and lets them show again.
TEST_F(AreasViewTest, TheEditButtonEntersEditModeWhoseExitReopensTheList) {
    Build(R"({"currentAreaId":"A1"})", 2);
    list->ShowView("A1");
    Engine::Step(kDt);
    AreaView* a1 = list->CardOf("A1");
    ASSERT_NE(a1, nullptr);
    Engine::Button* editButton = nullptr;
    for (Engine::Button* button : a1->gameObject()->GetComponentsInChildren<Engine::Button>(true))
        if (button->gameObject()->name() == "EditButton") editButton = button;
    ASSERT_NE(editButton, nullptr);
    editButton->Press();
    Engine::Step(kDt);
    EXPECT_FALSE(list->IsActive());
    EXPECT_EQ(popups->allowed, std::vector<bool>{false});
    EXPECT_FALSE(edit.editMode->IsAreaColliderEnabled());
    ASSERT_TRUE(edit.editMode->_backButton->gameObject()->activeSelf());

    edit.editMode->_backButton->Press();
    Engine::Step(kDt);
    EXPECT_TRUE(list->IsActive());
    EXPECT_EQ(popups->allowed, (std::vector<bool>{false, true}));
    EXPECT_TRUE(edit.editMode->IsAreaColliderEnabled());
}

}  // namespace

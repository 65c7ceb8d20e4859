/*
 * Checks how the home screen's views react to calls, stored values and passing frames. Each test
 * starts from the settled screen that SetUp leaves, acts on a view, and compares its state before
 * and after stepping time. Checks made with no frame in between pin down what happens at once,
 * those after Frames what the animations leave behind.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "gameflow/home/home_scene.h"

using namespace HomeScene;
using Orvyn::UI::ButtonName;

using TopViewTest = HomeSceneTest;

TEST_F(TopViewTest, CountersCountOnlyWhileActiveAndReReadOnActivation) {
    EXPECT_EQ(Amount(top->coinView.get()), "250");
    EXPECT_EQ(Amount(top->gemView.get()), "15");
    EXPECT_EQ(Amount(top->leafView.get()), "40");

    // Stored without telling the screen: the counter stays until the raise (a landing).
    store.manager->AddRewardValue("Coin", 300, false);
    // Three frames pass without a raise, to show that the stored 550 alone does not start the
    // count.
    Frames(3);
    EXPECT_EQ(Amount(top->coinView.get()), "250");
    // The raise carries the new total, 550, not the 300 that was added.
    updater->RaiseOnRewardChangeAction("Coin", 550);
    // A single step must land strictly between 250 and 550, which proves the amount counts up
    // rather than jumps.
    Engine::Step(kDt);
    const int midway = std::stoi(Amount(top->coinView.get()));
    EXPECT_GT(midway, 250);
    EXPECT_LT(midway, 550);
    Frames(35);
    EXPECT_EQ(Amount(top->coinView.get()), "550");

    // Hidden: not animated, not even heard; shown again: the stored value at once.
    top->SetTopBarButtons(true, true, true, false, true);
    // Brings the store from 550 to 650 while the coin counter is hidden, so the later reading can
    // only come from the activation.
    store.manager->AddRewardValue("Coin", 100, true);
    EXPECT_EQ(updater->ListenerCount("Coin"), 0u);
    top->SetTopBarButtons(true, true, true, true, true);
    EXPECT_EQ(Amount(top->coinView.get()), "650");

    // The leaf counter counts raises of "Leaf".
    store.manager->AddRewardValue("Leaf", 5, true);
    Frames(35);
    EXPECT_EQ(Amount(top->leafView.get()), "45");
}

// Show and hide are started with no frame between them, so both callbacks are pending together and
// their order is tested.
TEST_F(TopViewTest, ShowAndHideEachRunTheirOwnEnd) {
    std::vector<std::string> ends;
    top->ShowTopBar([&] { ends.push_back("shown"); });
    top->HideTopBar([&] { ends.push_back("hidden"); });
    EXPECT_TRUE(top->_touchBlocker->activeSelf());
    Frames(10);  // both clips last 0.25 s
    EXPECT_EQ(ends, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(top->gameObject()->activeSelf());
    // The show's end ran before the hide's and turned the blocker off; the hide leaves it as is.
    EXPECT_FALSE(top->_touchBlocker->activeSelf());

    // A bar destroyed while its clip plays still ends the caller's show.
    ends.clear();
    top->ShowTopBar([&] { ends.push_back("shown"); });
    // No frame has run since the show began, so its clip cannot have finished by itself.
    Engine::Destroy(top->gameObject());
    Frames(10);
    EXPECT_EQ(ends, (std::vector<std::string>{"shown"}));
}

TEST_F(TopViewTest, CoinPlusWhileTheShopIsOpenOnlyMovesTheShop) {
    top->coinView->OnPlusButtonClick();
    EXPECT_EQ(clicks->clicks, (std::vector<ButtonName>{ButtonName::Coin}));
    // From here the plus buttons still reach the shop but log no click: three calls are recorded
    // against one click.
    shop->gameObject()->SetActive(true);
    top->coinView->OnPlusButtonClick();
    top->gemView->OnPlusButtonClick();
    EXPECT_EQ(clicks->clicks, (std::vector<ButtonName>{ButtonName::Coin}));
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"OpenPopupOnContent Coin", "OpenPopupOnContent Coin",
                                                     "OpenPopupOnContent Gem"}));

    // The third flag belongs to the gem counter, the one plus button left on.
    top->SetTopBarPlusButtons(false, false, true, false);
    EXPECT_FALSE(top->coinView->baseButton->interactable());
    EXPECT_FALSE(top->coinView->plusGO->activeSelf());
    EXPECT_TRUE(top->gemView->plusGO->activeSelf());
    EXPECT_FALSE(top->xpView->_graphicRaycaster->enabled());
}

TEST_F(TopViewTest, TheLeafPopupRaisesTheBarWithOnlyTheLeafCounter) {
    // Taken before the popup opens, since opening changes the order and closing must bring this
    // value back.
    const int defaultOrder = top->defaultSortingOrder;
    leafPopup->ShowView();
    EXPECT_EQ(top->_canvas->sortingOrder(), 31);
    EXPECT_TRUE(top->leafView->gameObject()->activeSelf());
    EXPECT_FALSE(top->coinView->gameObject()->activeSelf());
    EXPECT_FALSE(top->xpView->gameObject()->activeSelf());
    leafPopup->OnCloseClicked();
    EXPECT_EQ(top->_canvas->sortingOrder(), defaultOrder);
    EXPECT_TRUE(top->coinView->gameObject()->activeSelf());
    EXPECT_FALSE(leafPopup->gameObject()->activeSelf());
}

using HomeViewTest = HomeSceneTest;

// Calls show and hide back to back, so the later call has to win once the frames have run.
TEST_F(HomeViewTest, ShowThenHideEndsHiddenWithTheBlockerOn) {
    EXPECT_TRUE(home->gameObject()->activeSelf());
    EXPECT_FALSE(home->_touchBlocker->activeSelf());
    EXPECT_TRUE(home->_todoTaskNotificationDot->activeSelf());
    EXPECT_EQ(bottom->_levelNumberText->text(), "7");

    home->ShowView();
    home->HideView();
    Frames(15);
    EXPECT_FALSE(home->gameObject()->activeSelf());
    EXPECT_TRUE(home->_touchBlocker->activeSelf());
    EXPECT_FALSE(home->IsWaitingForAnimation());

    // Hiding it again does nothing; the next show unblocks once its state has played.
    home->HideView();
    // Checked before any frame runs: a hide on a hidden view must not even start waiting.
    EXPECT_FALSE(home->IsWaitingForAnimation());
    // Set before the show, because the dot is expected to follow the new answer as soon as
    // ShowView returns.
    tasks->enough = false;
    home->ShowView();
    EXPECT_FALSE(home->_todoTaskNotificationDot->activeSelf());
    EXPECT_TRUE(home->_touchBlocker->activeSelf());
    Frames(15);
    EXPECT_FALSE(home->_touchBlocker->activeSelf());
}

// Covers both paths: the lock goes when the download finishes, and a later show does not bring it
// back.
TEST_F(HomeViewTest, TheAreaLockStaysUntilTheAreaPicturesAreDownloaded) {
    EXPECT_TRUE(bottom->areaLockButton->activeSelf());
    areaSprites->Finish();
    EXPECT_FALSE(bottom->areaLockButton->activeSelf());
    bottom->ShowView();
    EXPECT_FALSE(bottom->areaLockButton->activeSelf());
}

// The advert pass's window and map button over the real manager: the cards by state and what a
// claim changes on them, the cooldown counting down to the window's own redraw, the purchase
// button offered only while the manager offers the purchase, the weekly road, closing, and the
// widgets the window is made of.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_pass_views_scene.h"
#include "features/ad_pass/views/countdown_text.h"
#include "features/ad_pass/views/rect_fill_bar.h"
#include "foundation/time/utility.h"

using namespace AdPassViewsScene;

namespace {

using AdPassViewsTest = AdPassViewsSceneTest;

enum class Look { Collected, Ready, CoolingDown, Locked, Hidden };

Look LookOf(const AdPassRewardCard& card) {
    if (!card.gameObject()->activeSelf()) return Look::Hidden;
    if (card.IsCollected()) return Look::Collected;
    if (card.IsCoolingDown()) return Look::CoolingDown;
    if (card.IsCurrent()) return Look::Ready;
    if (card.IsLocked()) return Look::Locked;
    return Look::Hidden;
}

std::vector<Look> Looks(const AdPassView& view, std::size_t count) {
    std::vector<Look> looks;
    for (std::size_t i = 0; i < count; ++i) looks.push_back(LookOf(*view._rewardCards[i]));
    return looks;
}

}  // namespace

// An opening shows the road of three as it is (no claimed clip plays), the rest of the twenty
// cards away. An advert claim pays the first reward and puts its card away with the clip, the
// second card counts down its 60 s cooldown with the advert button grey but pressable, and a
// press during the cooldown claims nothing. When it runs out the window redraws by itself:
// "FREE", the card ready, the button green.
TEST_F(AdPassViewsTest, CardsFollowTheClaimsAndTheCooldownRedrawsTheWindowWhenItEnds) {
    Start();
    Open();
    EXPECT_EQ(Looks(*view, 5),
              (std::vector<Look>{Look::Ready, Look::Locked, Look::Locked, Look::Hidden, Look::Hidden}));
    EXPECT_EQ(Card(0)._rewardAmount->text(), "x10");
    EXPECT_EQ(Card(1)._rewardAmount->text(), "x1");
    EXPECT_NE(Card(1)._rewardImage->sprite(), nullptr) << "no icon for an item reward";
    EXPECT_EQ(view->_adCooldownTimerText->text(), "FREE");
    EXPECT_TRUE(Shown(view->_adToolTip.get()));
    EXPECT_EQ(view->_timerText->text(), "12h 0m");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Card(i).IsPlayingClaimed()) << i;

    WatchAdvert();
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Looks(*view, 3), (std::vector<Look>{Look::Collected, Look::CoolingDown, Look::Locked}));
    EXPECT_TRUE(Card(0).IsPlayingClaimed()) << "the claimed card plays its clip";
    EXPECT_EQ(Card(1)._cooldownText->text(), "1m 0s");
    EXPECT_EQ(view->_adCooldownTimerText->text(), "1m 0s");
    EXPECT_TRUE(view->_adButton->interactable());
    EXPECT_EQ(view->_adButton->GetComponent<Engine::Image>()->color(), AdPassPrefabs::kGreyButtonColour);
    EXPECT_FALSE(Shown(view->_adToolTip.get()));
    Frames(1);
    EXPECT_FALSE(Shown(Card(0)._content.get())) << "the clip's end puts the reward away";

    view->_adButton->Press();
    Frames(0.5);
    EXPECT_EQ(manager->LatestClaimRewardIndex(), 1) << "a press during the cooldown claims nothing";

    Pass(30);
    EXPECT_EQ(Card(1)._cooldownText->text(), "30s");
    Pass(31);
    EXPECT_EQ(Looks(*view, 3), (std::vector<Look>{Look::Collected, Look::Ready, Look::Locked}));
    EXPECT_EQ(view->_adCooldownTimerText->text(), "FREE");
    EXPECT_EQ(view->_adButton->GetComponent<Engine::Image>()->color(), AdPassPrefabs::kAdButtonColour);
    EXPECT_FALSE(Card(0).IsPlayingClaimed()) << "the redraw plays no clip again";

    // Closed and opened again: the claimed card is shown claimed, with no clip.
    view->OnCloseButtonClick();
    Frames(0.5);
    Open();
    EXPECT_FALSE(Card(0).IsPlayingClaimed());
    EXPECT_EQ(LookOf(Card(0)), Look::Collected);
}

// Without a product the purchase button is not there, and a press reports failure without
// asking the store. With one it shows the price; its purchase pays the rest of the day at once,
// every purchased card plays its clip, and the road-complete note takes the buttons' place.
TEST_F(AdPassViewsTest, ThePurchaseButtonIsOfferedOnlyWhileTheManagerOffersThePurchase) {
    withProduct = false;
    Start();
    Open();
    EXPECT_FALSE(Shown(view->_iapButton.get()));
    EXPECT_FALSE(view->_iapButton->interactable());
    bool answered = false;
    bool paid = true;
    view->_iapPurchaseButton->SetData(
        {},
        [&](bool ok) {
            answered = true;
            paid = ok;
        },
        nullptr);
    view->_iapPurchaseButton->OnButtonPress();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(paid);
    EXPECT_FALSE(Journaled("buy mz.adpass"));
}

TEST_F(AdPassViewsTest, APurchaseClaimsTheRestOfTheDayAndEndsTheRoad) {
    Start();
    Open();
    ASSERT_TRUE(Shown(view->_iapButton.get()));
    EXPECT_TRUE(view->_iapButton->interactable());
    WatchAdvert();
    Frames(1);

    view->_iapButton->Press();
    Engine::Step(0.1);
    EXPECT_TRUE(Journaled("buy mz.adpass"));
    EXPECT_EQ(Balance("Coin"), 40);
    EXPECT_EQ(Balance("Gem"), 5) << "the purchase's two points reach the first milestone";
    EXPECT_EQ(Looks(*view, 3), (std::vector<Look>{Look::Collected, Look::Collected, Look::Collected}));
    EXPECT_FALSE(Card(0).IsPlayingClaimed()) << "claimed before the purchase";
    EXPECT_TRUE(Card(1).IsPlayingClaimed());
    EXPECT_TRUE(Card(2).IsPlayingClaimed());
    EXPECT_TRUE(Shown(view->_allRewardsClaimedGo[0].get()));
    EXPECT_FALSE(Shown(view->_adButton.get()));
    EXPECT_FALSE(Shown(view->_iapButton.get())) << "nothing is left to pay for";
    around->TapPopup();
}

// The weekly road places its milestones along the bar at their share of the last one, and fills
// and marks them as the week's points grow; "points/last milestone" reads over the bar.
TEST_F(AdPassViewsTest, TheWeeklyRoadPlacesFillsAndMarksItsMilestones) {
    Start();
    Open();
    AdPassWeeklyRewardRoadView& road = *view->_adPassWeeklyRewardRoadView;
    ASSERT_EQ(road._weeklyRewardUis.size(), 2u);
    const float width = road._progressBar->Width();
    const auto x = [](const AdPassWeeklyRewardView& entry) { return entry._rectTransform->anchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(*road._weeklyRewardUis[0]), width / 2);
    EXPECT_FLOAT_EQ(x(*road._weeklyRewardUis[1]), width);
    EXPECT_EQ(road._weeklyRewardUis[0]->_quantityText->text(), "x5");
    EXPECT_EQ(road._weeklyRewardUis[0]->_watchedAdCountText->text(), "2");
    EXPECT_EQ(road._progressText->text(), "0/4");

    WatchAdvert();
    Pass(61);
    WatchAdvert();
    EXPECT_EQ(road._progressText->text(), "2/4");
    EXPECT_EQ(road._watchedAdCount->text(), "2");
    EXPECT_FLOAT_EQ(road._progressBar->FillAmount(), 0.5f);
    EXPECT_TRUE(road._weeklyRewardUis[0]->IsCollected());
    EXPECT_FLOAT_EQ(road._weeklyRewardUis[0]->_rewardCg->alpha(), AdPassWeeklyRewardView::kCollectedAlpha);
    EXPECT_FALSE(road._weeklyRewardUis[1]->IsCollected());
    EXPECT_EQ(Balance("Gem"), 5);
    EXPECT_FALSE(road._timerText->text().empty());
}

// The back key leaves the window open; its close button waits while the list scrolls to the
// current card, then closes it.
TEST_F(AdPassViewsTest, TheBackKeyLeavesTheWindowOpenAndCloseWaitsForTheScroll) {
    asset->rewards.assign(20, RewardData(std::string("Coin"), 5));
    asset->adCooldownSeconds.clear();
    Start();
    Open();
    view->OnBack();
    EXPECT_TRUE(view->IsActive());
    EXPECT_FLOAT_EQ(view->scrollReactTransform->anchoredPosition().y, 0) << "the first row needs no scroll";
    // Twelve claims: the thirteenth card, on the fourth row, is scrolled to.
    for (int i = 0; i < 12; ++i) WatchAdvert();
    view->OnCloseButtonClick();
    Frames(0.5);
    view->ShowView();
    EXPECT_TRUE(view->IsScrolling());
    view->OnCloseButtonClick();
    EXPECT_TRUE(view->IsActive()) << "closed while the list scrolls";
    Frames(0.5);
    EXPECT_FALSE(view->IsScrolling());
    EXPECT_GT(Card(12).yReactPosition, 0);
    EXPECT_FLOAT_EQ(view->scrollReactTransform->anchoredPosition().y, Card(12).yReactPosition);
    // Centred in the list: the card's centre is half the list's height below the list's top.
    const auto* card = static_cast<const Engine::RectTransform*>(Card(12).transform());
    EXPECT_FLOAT_EQ(-card->anchoredPosition().y - view->scrollReactTransform->anchoredPosition().y,
                    static_cast<const Engine::RectTransform*>(view->scrollReactTransform->parent())->rect().height / 2);
    view->OnCloseButtonClick();
    EXPECT_FALSE(view->IsActive());
}

// The map's button: hidden while the pass is locked, then shown with the time to the daily
// reset and a dot while a reward can be claimed; the dot goes with the claim and a tap opens the
// window.
TEST_F(AdPassViewsTest, TheMapButtonShowsWhileThePassRunsWithItsCountdownAndDot) {
    level = 2;
    Start();
    EXPECT_FALSE(button->IsShown()) << "locked below its level";
    around->level = 10;
    manager->OnMetaGameplayStart();
    Pass(1);
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(button->IsDotShown());
    EXPECT_EQ(button->_timerText->text(), "11h 59m");

    Engine::Button* face = button->_button->GetComponent<Engine::Button>();
    face->Press();
    Frames(0.5);
    EXPECT_TRUE(view->IsActive());
    WatchAdvert();
    EXPECT_FALSE(button->IsDotShown()) << "no claim during the cooldown";
    Pass(61);
    EXPECT_TRUE(button->IsDotShown());

    asset->isEnable = false;
    manager->OnMetaGameplayStart();
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(view->IsActive()) << "the switched-off pass closes its window";
}

// ---- The widgets ----

// The countdown is the game's duration text, written in place.
TEST(AdPassCountdownTest, WritesTheGamesDurationText) {
    Engine::ResetEngine();
    Engine::GameObject* object = Engine::GameObject::Create("Label");
    auto* label = object->AddComponent<Engine::Text>();
    for (double seconds : {0.0, 0.4, 59.0, 61.0, 3599.0, 3600.0, 86399.0, 90061.0, 864000.0}) {
        WriteCountdown(label, seconds);
        EXPECT_EQ(label->text(), Orvyn::CoreGame::Utility::GetFormatTimeSpan(Engine::TimeSpan::FromSeconds(seconds)))
            << seconds;
    }
    WriteCountdown(label, -5);
    EXPECT_EQ(label->text(), "0s");
    Engine::ResetEngine();
}

TEST(AdPassRectFillBarTest, ClampsTheFillAndSizesAlongItsAxis) {
    Engine::ResetEngine();
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Bar");
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetSizeDelta({400, 40});
    auto* bar = object->AddComponent<RectFillBar>();
    bar->rectTransform = rect;
    bar->SetWidth();
    bar->SetHeight();
    bar->Fill(1.3f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(rect->rect().width, 400);
    bar->Fill(0.25f);
    EXPECT_FLOAT_EQ(rect->rect().width, 100);
    bar->axis = RectFillBar::Axis::Vertical;
    bar->Fill(-1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 0);
    Engine::ResetEngine();
}

// The info button is for items only: currencies and energy have no chain to show.
TEST_F(AdPassViewsTest, TheInfoButtonShowsForItemsOnly) {
    asset->weeklyRewardData = {{1, RewardData(std::string("Energy"), 5)}, {2, RewardData(std::string("3_Pizza"), 1)}};
    Start();
    Open();
    const auto& entries = view->_adPassWeeklyRewardRoadView->_weeklyRewardUis;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(Shown(entries[0]->_infoButton->_infoButton.get()));
    EXPECT_TRUE(Shown(entries[1]->_infoButton->_infoButton.get()));
}

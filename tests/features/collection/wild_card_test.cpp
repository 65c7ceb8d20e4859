// The wild cards: waiting points fill the bar portion by portion, each full bar a wild card,
// and the won view's counts come from the model; the wild-card screen lists the missing cards of
// the available albums and spends one wild card a chosen card, saved; the one-card reveal does
// the same for a single card.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "collection_views_scene.h"
#include "engine/render/render_system.h"
#include "features/collection/views/wild_card_album_card.h"
#include "features/collection/views/wild_card_album_view.h"
#include "support/screenshot_folder.h"

using namespace CollectionViewsScene;

namespace {

class WildCardTest : public CollectionViewsSceneTest {
protected:
    // A record of the counters as the manager would have written them.
    void Counters(std::int32_t count, std::int32_t points, std::int32_t waiting) {
        CollectionPlayerData& record = manager->PlayerData();
        record.wildCardCount = count;
        record.wildCardPoints = points;
        record.remainWildCardPointsToAdd = waiting;
        manager->SavePlayerData();
    }
    WildCardAlbumCard* CardOf(const std::string& albumId, const std::string& cardId) {
        for (const auto& album : chooser->AlbumViews())
            if (album->AlbumId() == albumId)
                for (const auto& card : album->Cards())
                    if (card->CardId() == cardId) return card.get();
        return nullptr;
    }
};

TEST_F(WildCardTest, WaitingPointsFillTheBarIntoWildCardsAndTheWonViewShowsWhatWasAdded) {
    Start();
    Counters(0, 80, 250);
    bar->SetView();
    int completions = 0;
    bar->CheckForRemainAddPoints([&] { ++completions; });
    Frames(4);
    // 20 fill the bar, then 100, then 100: three wild cards and 30 points left in the bar.
    EXPECT_EQ(manager->GetWildCardCount(), 3);
    EXPECT_EQ(manager->GetWildCardPoints(), 30);
    EXPECT_EQ(manager->GetRemainWildCardPointsToAdd(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(bar->_progressText->text(), "30/100");
    ASSERT_TRUE(won->gameObject()->activeSelf());
    EXPECT_EQ(won->_addedWildCardCountText->text(), "+3");
    // The counter still shows the count from before until the won view is collected.
    EXPECT_EQ(bar->_wildCardCountText->text(), "0");
    won->OnCollectCard();
    EXPECT_FALSE(won->gameObject()->activeSelf());
    EXPECT_EQ(bar->_wildCardCountText->text(), "3");
    // Saved as it went.
    Restart();
    EXPECT_EQ(manager->GetWildCardCount(), 3);
    EXPECT_EQ(manager->GetWildCardPoints(), 30);
}

TEST_F(WildCardTest, NothingWaitingAndNothingWonRunsTheActionAtOnceWithNoWonView) {
    Start();
    Counters(2, 40, 0);
    bar->SetView();
    int completions = 0;
    bar->CheckForRemainAddPoints([&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(won->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetWildCardPoints(), 40);
}

TEST_F(WildCardTest, TheWonViewReadsItsCountsFromTheModelNotFromTheLabel) {
    Start();
    Counters(2, 90, 10);
    bar->SetView();
    // Something else wrote the label: the won view must not take it for the count shown.
    bar->_wildCardCountText->SetText("9");
    bar->CheckForRemainAddPoints();
    // The 10 points fill a tenth of the bar in a tenth of a second; the won view shows at once.
    Frames(0.3);
    EXPECT_EQ(manager->GetWildCardCount(), 3);
    ASSERT_TRUE(won->gameObject()->activeSelf());
    EXPECT_EQ(won->TotalValue(), 2);
    EXPECT_EQ(won->_totalWildCardCountText->text(), "2");
    EXPECT_EQ(won->_addedWildCardCountText->text(), "+1");
    // The point animation counts the total up to the new count.
    Frames(2);
    EXPECT_EQ(won->_totalWildCardCountText->text(), "3");
}

TEST_F(WildCardTest, TheScreenListsMissingCardsOfAvailableAlbumsAndSpendsAWildCardAChosenCard) {
    Start();
    Counters(2, 0, 0);
    manager->UnlockCard(Card("Garden", "Ladybug"));
    bar->SetView();
    use->ShowView();
    EXPECT_FALSE(use->_lockedButton->activeSelf());
    use->OnUseButtonClick();
    ASSERT_TRUE(chooser->gameObject()->activeSelf());
    // Seaside is locked (area A2): only Garden's three missing cards, and a record for each album.
    ASSERT_EQ(chooser->AlbumViews().size(), 1u);
    EXPECT_EQ(chooser->AlbumViews()[0]->Cards().size(), 3u);
    EXPECT_EQ(chooser->AlbumViews()[0]->_unlockCardCountText->text(), "1/4");
    EXPECT_NE(manager->PlayerData().FindAlbumPlayerData("Seaside"), nullptr);
    EXPECT_TRUE(chooser->_lockedUseButton->activeSelf());
    EXPECT_FALSE(chooser->_useButton->activeSelf());

    CardOf("Garden", "Snail")->OnClick();
    CardOf("Garden", "Rainbow")->OnClick();
    // Two wild cards: a third card cannot be chosen until one is let go.
    CardOf("Garden", "Tulip")->OnClick();
    EXPECT_FALSE(CardOf("Garden", "Tulip")->isSelected);
    EXPECT_EQ(chooser->wildCardCount, 0);
    CardOf("Garden", "Snail")->OnClick();
    CardOf("Garden", "Tulip")->OnClick();
    EXPECT_TRUE(chooser->_useButton->activeSelf());
    // Choosing changes no record.
    EXPECT_EQ(manager->GetWildCardCount(), 2);
    Engine::Step(0.1);
    const auto folder = TestScreenshots::Folder("collection");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "wild_card_selection.png"));
    Engine::RenderSystem::Shutdown();

    chooser->_useButton->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(chooser->gameObject()->activeSelf());
    Frames(3);
    EXPECT_EQ(manager->GetWildCardCount(), 0);
    EXPECT_EQ(bar->_wildCardCountText->text(), "0");
    // Both albums' thumbnails sit on the first page of nine: one scroll, then each card.
    const std::vector<std::string> screen{"block",          "centre 0",       "set view",
                                          "refresh Garden", "refresh Garden", "unblock"};
    EXPECT_EQ(around->screen, screen);
    Restart();
    EXPECT_TRUE(manager->PlayerData().IsCardUnLock(Card("Garden", "Rainbow")));
    EXPECT_TRUE(manager->PlayerData().IsCardUnLock(Card("Garden", "Tulip")));
    EXPECT_FALSE(manager->PlayerData().IsCardUnLock(Card("Garden", "Snail")));
    EXPECT_EQ(manager->GetWildCardCount(), 0);
}

TEST_F(WildCardTest, TheOneCardLeftTipHidesWhileTheLastMissingCardIsChosen) {
    Start();
    Counters(1, 0, 0);
    for (const char* id : {"Ladybug", "Snail", "Tulip"}) manager->UnlockCard(Card("Garden", id));
    chooser->ShowView();
    ASSERT_EQ(chooser->AlbumViews().size(), 1u);
    WildCardAlbumView* album = chooser->AlbumViews()[0].get();
    EXPECT_TRUE(album->_albumCompleteToolTip->activeSelf());
    CardOf("Garden", "Rainbow")->OnClick();
    EXPECT_FALSE(album->_albumCompleteToolTip->activeSelf());
    CardOf("Garden", "Rainbow")->OnClick();
    EXPECT_TRUE(album->_albumCompleteToolTip->activeSelf());
}

TEST_F(WildCardTest, TheUseViewIsLockedWithoutWildCardsOrWhenEveryAvailableAlbumIsComplete) {
    Start();
    use->ShowView();
    EXPECT_TRUE(use->_lockedButton->activeSelf());
    use->HideView();
    Counters(1, 0, 0);
    for (const char* id : {"Ladybug", "Snail", "Tulip", "Rainbow"}) manager->UnlockCard(Card("Garden", id));
    use->ShowView();
    EXPECT_TRUE(use->_lockedButton->activeSelf());
}

TEST_F(WildCardTest, TheRevealSpendsOneWildCardOnTheChosenCardAndSavesIt) {
    Start();
    Counters(1, 0, 0);
    bar->SetView();
    const AlbumCardData* whale = manager->GetCardData(Card("Garden", "Rainbow"));
    ASSERT_NE(whale, nullptr);
    reveal->ShowView("Garden", *whale);
    // The back key leaves it open.
    reveal->OnBack();
    EXPECT_TRUE(reveal->gameObject()->activeSelf());
    reveal->OnClaimClick();
    reveal->OnClaimClick();
    Frames(1);
    EXPECT_FALSE(reveal->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetWildCardCount(), 0);
    EXPECT_EQ(bar->_wildCardCountText->text(), "0");
    Restart();
    EXPECT_TRUE(manager->PlayerData().IsCardUnLock(Card("Garden", "Rainbow")));
    EXPECT_EQ(manager->GetWildCardCount(), 0);
}

}  // namespace

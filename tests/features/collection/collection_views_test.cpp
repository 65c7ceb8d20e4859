// The collection's views over the collection scene: the pack opening (cards granted at the
// show, revealed tap by tap, duplicates as tokens, the icons of the claim), the album page
// (flips of new cards, the stamp and set-complete popup of an unpaid album, its one payment),
// the collection screen's thumbnails and totals, and the card faces and information pager.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "collection_scene.h"
#include "engine/loop/engine.h"
#include "features/collection/star_fix_card.h"
#include "features/collection/views/collection_prefabs.h"

using namespace CollectionScene;

namespace {

class CollectionViewsTest : public CollectionSceneTest {
protected:
    CollectionView* screen = nullptr;
    AlbumView* album = nullptr;
    SetCompleteView* setComplete = nullptr;
    CardSelectionView* focus = nullptr;
    CollectionInfoView* info = nullptr;
    PacketUnlockView* packView = nullptr;
    Engine::EngineRandom seeded{7};

    void SetUp() override {
        CollectionSceneTest::SetUp();
        // Two fixed entries that can only be Garden's Rainbow (3 stars) and Tulip (2): the
        // opening is the same whatever the draws.
        PackDataSO pack;
        pack.packId = "CollectionPack1";
        pack.noOfCardsInPack = 2;
        pack.starProbabilities = {{1, 100}};
        pack.baseFixCard = {std::make_shared<StarFixCard>(3, "x"), std::make_shared<StarFixCard>(2, "x")};
        packs.packDataSOs = {pack};
        addToScene = [this](Engine::GameObject*) {
            Engine::Transform* canvas = Engine::GameObject::Create("Canvas")->transform();
            screen = CollectionPrefabs::BuildCollectionView(canvas);
            album = CollectionPrefabs::BuildAlbumView(canvas);
            focus = CollectionPrefabs::BuildCardSelectionView(canvas);
            setComplete = CollectionPrefabs::BuildSetCompleteView(canvas);
            info = CollectionPrefabs::BuildCollectionInfoView(canvas);
            packView = CollectionPrefabs::BuildPacketUnlockView(canvas);
        };
    }

    void Start() {
        CollectionSceneTest::Start();
        drawer->random = &seeded;
    }
    static void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Engine::Step(0.05);
    }
    void Own(const char* cardId) { manager->UnlockCard(Card("Garden", cardId)); }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) {
        return object.get() && object->activeInHierarchy();
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : "<none>"; }
    // The album's slot of the card (Garden: Ladybug, Snail, Tulip, Rainbow).
    AlbumCardsView* Slot(int index) { return album->_albumCardsViews[static_cast<std::size_t>(index)].get(); }
};

struct PackCase {
    const char* name;
    std::vector<const char*> ownedBefore;
    std::vector<bool> duplicates;  // Rainbow, Tulip
    int waitingPoints;
    bool collectionIcon;
    bool tokenIcon;
};

class PackOpeningTest : public CollectionViewsTest, public ::testing::WithParamInterface<PackCase> {};

}  // namespace

// The cards are granted when the view shows; taps reveal them one by one while the count of
// cards left goes down; the claim button comes a second after the last; the claim shows the
// icons the opening needs, turns duplicates into their points' tokens, and the view hides once
// every flight has landed, running its after-hide action once. The back key leaves it open.
TEST_P(PackOpeningTest, OpensCardByCardAndClaimsWithTheIconsItNeeds) {
    const PackCase& c = GetParam();
    Start();
    for (const char* card : c.ownedBefore) Own(card);
    int afterHide = 0;
    packView->RegisterAfterHideFXAction([&afterHide] { ++afterHide; });
    packView->ShowView("CollectionPack1");

    ASSERT_TRUE(packView->gameObject()->activeSelf());
    EXPECT_TRUE(manager->GetAlbumPlayerData("Garden").IsCardUnlocked("Rainbow"));
    EXPECT_TRUE(manager->GetAlbumPlayerData("Garden").IsCardUnlocked("Tulip"));
    EXPECT_EQ(manager->GetRemainWildCardPointsToAdd(), c.waitingPoints) << "duplicates wait as points at once";
    const std::vector<std::string> tokens{"x50", "x25"};
    for (std::size_t i = 0; i < 2; ++i) {
        PacketUnlockViewCard* slot = packView->_cardViews[i].get();
        EXPECT_EQ(slot->IsDuplicate(), c.duplicates[i]) << i;
        EXPECT_EQ(TextOf(slot->_wildCardToken), tokens[i]);
    }
    EXPECT_EQ(TextOf(packView->_remainCardText), "2");

    packView->OnBack();
    EXPECT_TRUE(packView->gameObject()->activeSelf()) << "the back key does nothing";
    packView->OnClick();
    EXPECT_EQ(TextOf(packView->_remainCardText), "2") << "the pack opens first";
    Run(1.0);
    EXPECT_EQ(TextOf(packView->_remainCardText), "1");
    packView->OnClick();
    EXPECT_EQ(TextOf(packView->_remainCardText), "0");
    packView->OnClick();  // nothing left to reveal
    EXPECT_EQ(packView->AnimationCardIndex(), 2);
    Run(0.8);
    EXPECT_FALSE(Shown(packView->_claimButtonGO));
    Run(0.4);
    ASSERT_TRUE(Shown(packView->_claimButtonGO));
    EXPECT_TRUE(Shown(packView->_cardViews[1]->_duplicateIcon) == c.duplicates[1]);

    packView->OnClaimButtonClick();
    EXPECT_EQ(Shown(packView->_collectionIconGO), c.collectionIcon);
    EXPECT_EQ(Shown(packView->_tokenIconGO), c.tokenIcon);
    Run(4.0);
    EXPECT_FALSE(packView->gameObject()->activeSelf());
    EXPECT_EQ(afterHide, 1);
    EXPECT_EQ(packView->AnimationCardIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Packs, PackOpeningTest,
                         ::testing::Values(PackCase{"AllNew", {}, {false, false}, 0, true, false},
                                           PackCase{
                                               "AllDuplicates", {"Rainbow", "Tulip"}, {true, true}, 75, false, true},
                                           PackCase{"Mixed", {"Tulip"}, {false, true}, 25, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new card flips face up with its marker on the first opening after it arrived, and the
// record forgets it at once; the next opening shows it face up with no marker.
TEST_F(CollectionViewsTest, NewCardsFlipOnceWithTheirMarker) {
    Start();
    Own("Snail");
    manager->ShowAlbumView("Garden");
    Run(0.3);
    ASSERT_TRUE(album->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(Slot(1)->_newTag));
    EXPECT_FALSE(Shown(Slot(0)->_newTag));
    EXPECT_TRUE(Slot(0)->_lockedCardView->gameObject()->activeSelf()) << "a missing card shows its back";
    EXPECT_EQ(manager->GetUnVisitedCardCount("Garden"), 0);
    Run(1.0);
    EXPECT_TRUE(Slot(1)->_cardView->gameObject()->activeSelf());
    EXPECT_FALSE(Slot(1)->_lockedCardView->gameObject()->activeSelf());
    EXPECT_NEAR(Slot(1)->_cardView->transform()->localScale().x, 1.0f, 1e-3);

    album->HideView();
    manager->ShowAlbumView("Garden");
    Run(0.3);
    EXPECT_FALSE(Shown(Slot(1)->_newTag));
    EXPECT_TRUE(Slot(1)->_cardView->gameObject()->activeSelf());
}

// A complete album whose rewards are unpaid stamps, then offers them; the claim pays once
// however often it is tapped, and the reopened album shows its complete mark with no popup.
TEST_F(CollectionViewsTest, ACompleteAlbumPaysOnceThroughItsPopup) {
    Start();
    for (const char* card : {"Ladybug", "Snail", "Tulip", "Rainbow"}) Own(card);
    manager->RemoveUnVisitedCard("Garden");
    screen->ShowView();
    manager->ShowAlbumView("Garden");
    Run(0.3);
    EXPECT_TRUE(Shown(album->_albumCompleteView));
    EXPECT_FALSE(Shown(album->_albumRewardsView));
    EXPECT_FALSE(setComplete->gameObject()->activeSelf()) << "the stamp plays first";
    Run(1.0);
    ASSERT_TRUE(setComplete->gameObject()->activeSelf());
    EXPECT_TRUE(setComplete->_cardViews[3]->gameObject()->activeSelf()) << "the album's four cards";
    EXPECT_FALSE(setComplete->_cardViews[4]->gameObject()->activeSelf());

    setComplete->OnClick();
    setComplete->OnClick();
    EXPECT_EQ(counts->GetRewardValue("CollectionPack2"), 1) << "paid once";
    EXPECT_TRUE(manager->GetAlbumPlayerData("Garden").isRewardGiven);
    Run(1.0);
    EXPECT_TRUE(Shown(screen->FindAlbumThumbView("Garden")->_completeText));

    album->HideView();
    manager->ShowAlbumView("Garden");
    Run(2.0);
    EXPECT_TRUE(Shown(album->_albumCompleteView));
    EXPECT_FALSE(setComplete->gameObject()->activeSelf());
    EXPECT_EQ(counts->GetRewardValue("CollectionPack2"), 1);
}

// One thumbnail an album, in order, then the coming-soon tile; the totals count complete
// albums (not available ones) and owned cards of all cards; a locked album shakes and does
// not open, an open one opens its page over the faded screen.
TEST_F(CollectionViewsTest, TheScreenShowsEveryAlbumAndItsTotals) {
    Start();
    Own("Ladybug");
    screen->ShowView();
    ASSERT_EQ(screen->AlbumThumbViews().size(), 2u);
    EXPECT_EQ(screen->_albumThumbViewParent->childCount(), 3);
    EXPECT_EQ(screen->GetAlbumIndex("Seaside"), 1);
    EXPECT_EQ(screen->GetAlbumIndex("Nowhere"), -1);
    EXPECT_EQ(TextOf(screen->_unlockedAlbumsText), "0/2");
    EXPECT_EQ(TextOf(screen->_unlockedCardText), "1/7");
    AlbumThumbView* garden = screen->FindAlbumThumbView("Garden");
    AlbumThumbView* seaside = screen->FindAlbumThumbView("Seaside");
    EXPECT_EQ(TextOf(garden->_albumStatusText), "1/4");
    EXPECT_EQ(TextOf(garden->_newCardCount), "1");
    EXPECT_TRUE(Shown(garden->_redDot));
    EXPECT_TRUE(Shown(seaside->_lockedObject));
    EXPECT_FALSE(Shown(seaside->_unlockedObject));

    seaside->OnViewClick();
    Run(0.2);
    EXPECT_GT(std::abs(seaside->_lockedObjectIconTransform->localRotation().z), 1e-4f) << "shaking";
    Run(0.5);
    EXPECT_FALSE(album->gameObject()->activeSelf());

    for (const char* card : {"Snail", "Tulip", "Rainbow"}) Own(card);
    garden->OnViewClick();
    EXPECT_LT(screen->_contentCG->alpha(), 1.0f + 1e-6f);
    Run(0.4);
    ASSERT_TRUE(album->gameObject()->activeSelf());
    EXPECT_NEAR(screen->_contentCG->alpha(), 0.0f, 1e-3);
    screen->SetTextValues();
    EXPECT_EQ(TextOf(screen->_unlockedAlbumsText), "1/2");
    EXPECT_EQ(TextOf(screen->_unlockedCardText), "4/7");
}

// A card kind without a face shows none, the card view itself still shown; the pager opens on
// the page of its kind, and a kind without a page opens nothing.
TEST_F(CollectionViewsTest, FacesAndPagesFollowTheirKinds) {
    Start();
    CardView* card = album->_albumCardsViews[0]->_cardView.get();
    AlbumCardData plain = CardData("Plain", 1);
    plain.cardType = AlbumCardType::None;
    card->SetCard(plain);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    for (const CardView::CardViewByType& face : card->_cardViews)
        EXPECT_FALSE(face.cardView->gameObject()->activeSelf());
    card->SetCard(CardData("Rainbow", 3));
    EXPECT_TRUE(card->GetCardViewByType(AlbumCardType::GoldCard)->gameObject()->activeSelf());
    BaseCardTypeView* gold = card->GetCardViewByType(AlbumCardType::GoldCard);
    EXPECT_TRUE(gold->stars[2]->activeSelf());
    card->SetCard(CardData("Snail", 1));
    EXPECT_FALSE(card->GetCardViewByType(AlbumCardType::SilverCard)->stars[1]->activeSelf());

    info->ShowView(CollectionInfoType::None);
    EXPECT_FALSE(info->gameObject()->activeSelf());
    info->ShowView(CollectionInfoType::WildCard);
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_EQ(info->CurrentPage(), 2);
}

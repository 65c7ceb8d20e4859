// The collection in the shipped game, by taps on what is drawn: a returning player on area A1
// (where the collection unlocks) meets its conversation and first pack on the map; the pack
// opens card by card and its count goes from 0 to -1; the collection tutorial points at the
// bottom bar's button, which opens the collection screen with its albums; an album opens with
// the pack's cards on it; the golden pack bought for gems in the screen's shop opens at once,
// uncounted. The record and the count read back after a restart, and the tutorials do not
// come again.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/render_system.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/album_view.h"
#include "features/collection/views/collection_pack_purchase_item.h"
#include "features/collection/views/collection_pack_purchase_view.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/claim_walk.h"
#include "support/shipped_game/collection_walk.h"

namespace {

using namespace ClaimWalk;
using Orvyn::Collections::AlbumView;
using Orvyn::Collections::CollectionManager;
using Orvyn::Collections::CollectionView;
using Orvyn::Collections::PacketUnlockView;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

constexpr const char* kTutorialPack = "CollectionPack1";

class CollectionWalkTest : public ClaimWalkTest {
protected:
    void SetUp() override {
        ClaimWalkTest::SetUp();
        // This walk meets what the other walks' players have met already.
        collectionTutorialSeen = false;
        SaveLevel(4);
        SavePurse({.coins = 500, .gems = 120, .energy = 100});
    }
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        ClaimWalkTest::TearDown();
    }
    template <class T>
    T* View() const {
        return game->FindOne<T>();
    }
    CollectionManager* Manager() const { return View<CollectionManager>(); }
    // The tutorial pack's count as the saved reward store holds it.
    static long SavedPackCount() {
        const auto store = ReadGameData("RewardDataManager");
        if (!store) return 99;
        for (const auto& [handler, values] : (*store)["sync"].items())
            if (values.is_object() && values.contains(kTutorialPack)) return values[kTutorialPack].get<long>();
        return 99;
    }
    std::size_t OwnedCards() const { return Manager()->PlayerData().GetUnlockedCardCount(); }
    bool TutorialDone(TutorialType type) const {
        auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
        return tutorials && tutorials->IsTutorialCompleted(type);
    }
    static void Screenshot(const char* name) {
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / name)) << name;
    }
};

TEST_F(CollectionWalkTest, TheFirstPackOpensCardByCardAndTheCollectionShowsItsCards) {
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(Manager()->IsSystemActive()) << "the collection is not open on area A1";
    auto* bar = View<Orvyn::CoreGame::BottomBarView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->collectionIcon->activeInHierarchy()) << "no collection button on the bottom bar";

    // The conversation first, then the pack, with the tutorial's hand on it.
    ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 5.0))
        << "no conversation introduces the collection";
    ConversationWalk::ReadThrough(*game, kDt);
    auto* pack = View<PacketUnlockView>();
    ASSERT_TRUE(StepUntil([&] { return Open(pack); }, 5.0)) << "the tutorial's pack did not open";
    EXPECT_EQ(pack->PackId(), kTutorialPack);
    ASSERT_TRUE(StepUntil(
        [&] {
            return View<Orvyn::CoreGame::TutorialManager>()->IsTutorialRunning(TutorialType::CollectionPacketUnlocked);
        },
        3.0));
    Seconds(1);
    const int cards = static_cast<int>(pack->Cards().size());
    EXPECT_EQ(cards, 3);
    EXPECT_EQ(OwnedCards(), 3u) << "the cards are the player's as soon as the pack shows";
    EXPECT_EQ(pack->_remainCardText->text(), "3");
    EXPECT_EQ(Manager()->PlayerData().albumPlayerDatas.size(), 1u);
    EXPECT_EQ(SavedPackCount(), -1) << "the tutorial's pack is counted off from 0";

    // The first tap, on the highlighted pack, opens it; each further tap brings one card.
    TapOn(pack->_packTransform->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return pack->AnimationCardIndex() == 1; }, 2.0)) << "the pack did not open";
    EXPECT_EQ(pack->_remainCardText->text(), "2");
    Seconds(1.5);
    Screenshot("collection_pack_opening.png");
    TapOn(pack->_packTransform->gameObject(), kDt);
    EXPECT_EQ(pack->_remainCardText->text(), "1");
    Seconds(0.5);
    TapOn(pack->_packTransform->gameObject(), kDt);
    EXPECT_EQ(pack->_remainCardText->text(), "0");
    ASSERT_TRUE(StepUntil([&] { return CollectionWalk::Shown(pack->_claimButtonGO.get()); }, 3.0));
    Seconds(0.5);
    Screenshot("collection_pack_opened.png");
    Click(pack->_claimButtonGO->GetComponent<Engine::Button>(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(pack); }, 6.0)) << "the claim did not close the pack opening";
    EXPECT_TRUE(TutorialDone(TutorialType::CollectionPacketUnlocked));

    // The collection tutorial: the bottom bar's button opens the screen.
    ASSERT_TRUE(StepUntil(
        [&] { return View<Orvyn::CoreGame::TutorialManager>()->IsTutorialRunning(TutorialType::CollectionOpen); }, 3.0))
        << "the collection tutorial did not follow the pack";
    Seconds(1);
    auto* screen = View<CollectionView>();
    TapOn(bar->collectionIcon.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(screen); }, 3.0)) << "the collection button did not open the screen";
    Seconds(1);
    EXPECT_TRUE(TutorialDone(TutorialType::CollectionOpen));
    ASSERT_EQ(screen->AlbumThumbViews().size(), 2u);
    auto* garden = screen->AlbumThumbViews()[0].get();
    auto* seaside = screen->AlbumThumbViews()[1].get();
    EXPECT_EQ(screen->_unlockedCardText->text(), "3/" + std::to_string(screen->GetTotalCardsCount()));
    EXPECT_EQ(screen->_unlockedAlbumsText->text(), "0/2");
    EXPECT_EQ(garden->_albumStatusText->text(), "3/" + std::to_string(7));
    EXPECT_EQ(garden->_newCardCount->text(), "3");
    EXPECT_TRUE(CollectionWalk::Shown(seaside->_lockedObject.get())) << "the second album opens at area A2";
    Screenshot("collection_screen.png");

    // The album: the three cards flip face up with their markers; the others show their backs.
    TapOn(garden, kDt);
    auto* album = View<AlbumView>();
    ASSERT_TRUE(StepUntil([&] { return Open(album); }, 3.0)) << "the album did not open";
    Seconds(1.5);
    int faceUp = 0;
    int markers = 0;
    for (const auto& slot : album->ActiveAlbumCards()) {
        faceUp += slot->_cardView->gameObject()->activeSelf() ? 1 : 0;
        markers += CollectionWalk::Shown(slot->_newTag.get()) ? 1 : 0;
    }
    EXPECT_EQ(album->ActiveAlbumCards().size(), 7u);
    EXPECT_EQ(faceUp, 3);
    EXPECT_EQ(markers, 3);
    EXPECT_EQ(Manager()->GetUnVisitedCardCount("Garden"), 0) << "seen once the album opened";
    Screenshot("collection_album.png");
    Click(ButtonUnder(album, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(album); }, 3.0));
    Seconds(0.5);

    // The golden pack bought in the shop for its gems opens at once, the counts untouched.
    auto* shop = screen->GetComponentInChildren<Orvyn::Collections::CollectionPackPurchaseView>(false);
    ASSERT_NE(shop, nullptr) << "no pack shop on the collection screen";
    Orvyn::Collections::CollectionPackPurchaseItem* golden = nullptr;
    for (const auto& item : shop->_collectionPackPurchaseItems)
        if (item && item->Data().packId == "CollectionPack2") golden = item.get();
    ASSERT_NE(golden, nullptr) << "the shop does not sell the golden pack";
    EXPECT_EQ(golden->_purchaseButton->GetComponentInChildren<Engine::Text>(true)->text().empty(), false);
    const long gems = StoredValue("Gem");
    Click(ButtonUnder(golden, "PurchaseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(pack); }, 3.0)) << "the bought pack did not open";
    EXPECT_EQ(pack->PackId(), "CollectionPack2");
    EXPECT_EQ(StoredValue("Gem"), gems - 50);
    EXPECT_EQ(SavedPackCount(), -1) << "a bought pack is not counted";
    EXPECT_EQ(pack->Cards().size(), 4u);
    Seconds(1);
    EXPECT_EQ(CollectionWalk::OpenThePackByTaps(*game, kDt), 4);
    EXPECT_GE(OwnedCards(), 4u);
    Seconds(1);
    Click(ButtonUnder(screen, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(screen); }, 3.0));

    // Read back: the cards, the count below 0, no tutorial again.
    const std::size_t owned = OwnedCards();
    RestartToTheMap();
    EXPECT_EQ(OwnedCards(), owned);
    EXPECT_EQ(SavedPackCount(), -1);
    Seconds(3);
    EXPECT_FALSE(Open(View<PacketUnlockView>())) << "the tutorial's pack came again";
    EXPECT_EQ(ConversationWalk::ShownConversation(*game), nullptr);
}

}  // namespace

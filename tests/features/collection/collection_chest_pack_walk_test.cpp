// A collection pack earned as a player earns it in the shipped game: A1's first task paid by
// taps from the to-do popup, its row's leaving brings the Small chest at 33 %, whose claim opens
// the chest's pack in the pack opening view; its cards come out tap by tap and are the
// player's, the pack's count ends where it began, and both read back after a restart with no
// pack opening again.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/render_system.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/packet_unlock_view.h"
#include "meta/tasks/playthrough_walk.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/collection_walk.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/saved_game.h"

namespace {

using namespace PlaythroughWalk;
using Orvyn::Collections::CollectionManager;
using Orvyn::Collections::PacketUnlockView;

constexpr const char* kChestPack = "CollectionPack1";

class CollectionChestPackWalkTest : public PlaythroughWalkTest {
protected:
    CollectionManager* Manager() const { return View<CollectionManager>(); }
    std::size_t OwnedCards() const { return Manager()->PlayerData().GetUnlockedCardCount(); }
    // The chest pack's count as the saved reward store holds it (0 when it holds none).
    static long SavedPackCount() {
        const auto store = ReadGameData("RewardDataManager");
        if (!store) return -99;
        for (const auto& [handler, values] : (*store)["sync"].items())
            if (values.is_object() && values.contains(kChestPack)) return values[kChestPack].get<long>();
        return 0;
    }
};

TEST_F(CollectionChestPackWalkTest, ASmallChestsPackOpensCardByCardInThePackOpeningView) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_TRUE(Manager()->IsSystemActive());
    // The pack opening waits in its slot (the player's tutorial pack is long opened) until the
    // chest's claim opens a pack; made then, it shows the pack as one made at the start did.
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("PacketUnlockView");
    ASSERT_NE(slot, nullptr) << "the pack opening has no slot";
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the pack opening it did not show";
    const std::size_t ownedBefore = OwnedCards();
    const long countBefore = SavedPackCount();

    SetLeaf(1);
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(PayTheRow("T1"));
    EXPECT_EQ(ReadTheConversation(), "a1_t1_start");
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    ASSERT_NO_FATAL_FAILURE(TheRowLeaves("T1"));

    auto* box = View<Orvyn::UI::GiftBoxAnimation>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(StepUntil([&] { return box->gameObject()->activeInHierarchy() && box->IsClaimInteractable(); }, 10.0))
        << "no Small chest at 33 %";
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(TheGiftBoxIsReadable(*box));
    EXPECT_FALSE(slot->IsBuilt()) << "the task's way to the chest made the pack opening";
    Click(box->_tapToClaimButton.get(), kDt);
    auto* pack = View<PacketUnlockView>();
    ASSERT_TRUE(StepUntil([&] { return Shown<PacketUnlockView>(); }, 10.0)) << "the chest's pack did not open";
    EXPECT_EQ(pack->PackId(), kChestPack);
    Seconds(1);
    EXPECT_EQ(pack->AnimationCardIndex(), 0) << "the cards come out by the player's taps";
    EXPECT_EQ(OwnedCards() - ownedBefore, pack->Cards().size()) << "the cards are the player's as the pack shows";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "collection_chest_pack.png"));
    EXPECT_EQ(CollectionWalk::OpenThePackByTaps(*game, kDt), 3);
    ASSERT_TRUE(StepUntil([&] { return !box->gameObject()->activeInHierarchy(); }, 15.0)) << "the gift box stays";
    EXPECT_EQ(SavedPackCount(), countBefore) << "the opened pack is counted off again";
    ASSERT_NO_FATAL_FAILURE(CloseTheTodoPopup());

    const std::size_t owned = OwnedCards();
    Restart();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    EXPECT_EQ(OwnedCards(), owned);
    EXPECT_EQ(SavedPackCount(), countBefore);
    Seconds(2);
    EXPECT_FALSE(Shown<PacketUnlockView>()) << "the chest's pack opened again after the restart";
}

}  // namespace

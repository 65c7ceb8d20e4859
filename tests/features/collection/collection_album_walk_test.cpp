// A complete album in the shipped game, by taps on what is drawn: the player owns every card of
// the garden album (granted through the manager, as packs would), opens the collection screen
// from the bottom bar and the album from its thumbnail. "Set Complete!" comes up over the album
// page and takes every tap while it shows; the back key leaves it open, its claim pays the
// album's rewards once, and the saved record reads back after a restart. The screen's totals
// follow a pack bought while it is open. The screen's totals, the cards' names and the wild-card
// counter of "Choose Cards" are drawn where they can be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/input/input_injector.h"
#include "engine/localisation/localised_text.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/text_layout.h"
#include "engine/render/render_system.h"
#include "features/collection/collection_manager.h"
#include "features/collection/views/album_view.h"
#include "features/collection/views/collection_pack_purchase_item.h"
#include "features/collection/views/collection_pack_purchase_view.h"
#include "features/collection/views/set_complete_view.h"
#include "features/collection/views/wild_card_progress_ui.h"
#include "features/collection/views/wild_card_ui.h"
#include "features/collection/views/wild_card_use_view.h"
#include "features/collection/views/wild_card_view.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/claim_walk.h"
#include "support/shipped_game/collection_walk.h"

namespace {

using namespace ClaimWalk;
using Orvyn::Collections::AlbumView;
using Orvyn::Collections::Card;
using Orvyn::Collections::CollectionManager;
using Orvyn::Collections::CollectionView;
using Orvyn::Collections::PacketUnlockView;
using Orvyn::Collections::SetCompleteView;

constexpr const char* kGarden = "Garden";

class CollectionAlbumWalkTest : public ClaimWalkTest {
protected:
    void SetUp() override {
        ClaimWalkTest::SetUp();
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
    static void Screenshot(const char* name) {
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / name)) << name;
    }
    // The garden album's saved record: isRewardGiven as the file holds it, -1 without one.
    static int SavedRewardGiven() {
        const auto record = ReadGameData("CollectionManager");
        if (!record || !record->contains("albumPlayerDatas")) return -1;
        for (const auto& album : (*record)["albumPlayerDatas"])
            if (album.value("albumId", "") == kGarden) return album.value("isRewardGiven", false) ? 1 : 0;
        return -1;
    }
    void OpenTheScreen() {
        auto* bar = View<Orvyn::CoreGame::BottomBarView>();
        ASSERT_NE(bar, nullptr);
        TapOn(bar->collectionIcon.get(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Open(View<CollectionView>()); }, 3.0)) << "the collection did not open";
        Seconds(1.5);
    }
    // Taps the garden thumbnail and waits for the set-complete popup over its page.
    void OpenTheGardenUntilSetComplete() {
        auto* screen = View<CollectionView>();
        ASSERT_FALSE(screen->AlbumThumbViews().empty());
        TapOn(screen->AlbumThumbViews()[0].get(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Open(View<AlbumView>()); }, 3.0)) << "the album did not open";
        ASSERT_TRUE(StepUntil([&] { return Open(View<SetCompleteView>()); }, 4.0))
            << "no set-complete popup over the complete album";
        Seconds(1);
    }
    void CloseTheAlbum() {
        auto* album = View<AlbumView>();
        Click(ButtonUnder(album, "CloseButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Open(album); }, 3.0)) << "the album did not close";
        Seconds(0.5);
    }
};

TEST_F(CollectionAlbumWalkTest, SetCompleteTakesTheTapsStaysOnBackAndPaysItsClaimOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    CollectionManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsSystemActive());
    const auto* garden = manager->allCollectionAlbumDataSO->GetAlbumData(kGarden);
    ASSERT_NE(garden, nullptr);
    for (const auto& card : garden->albumCards) manager->UnlockCard(Card(kGarden, card.cardId));
    ASSERT_TRUE(manager->GetAlbumPlayerData(kGarden).isCompleted);
    const long coins = StoredValue("Coin");
    const long gems = StoredValue("Gem");

    ASSERT_NO_FATAL_FAILURE(OpenTheScreen());
    auto* screen = View<CollectionView>();
    EXPECT_TRUE(CollectionWalk::Shown(screen->AlbumThumbViews()[0]->_claimButton.get()))
        << "the complete album's thumbnail offers no claim";
    ASSERT_NO_FATAL_FAILURE(OpenTheGardenUntilSetComplete());
    auto* popup = View<SetCompleteView>();
    auto* album = View<AlbumView>();
    Screenshot("collection_set_complete.png");

    // The album page's close button lies under the popup's shade: a tap there is the popup's.
    Engine::Button* pageClose = ButtonUnder(album, "CloseButton");
    ASSERT_NE(pageClose, nullptr);
    const auto underneath = RectCentreOf(pageClose->gameObject());
    ASSERT_TRUE(underneath.has_value());
    EXPECT_FALSE(TapReaches(pageClose, *underneath, kDt)) << "a tap passed through the popup to the album page";
    const Hit hit = HitAt(*underneath);
    EXPECT_TRUE(hit.top && hit.top->transform()->IsChildOf(popup->transform())) << "lands on " << PathOf(hit.top);

    // The back key leaves it open and unpaid: its claim is the way on.
    Engine::InputInjector::KeyPress(Engine::KeyCode::Escape);
    Seconds(1);
    EXPECT_TRUE(Open(popup)) << "the back key closed Set Complete!";
    EXPECT_FALSE(manager->GetAlbumPlayerData(kGarden).isRewardGiven);
    EXPECT_EQ(StoredValue("Coin"), coins);

    // Its claim button takes the tap and pays once.
    Click(ButtonUnder(popup, "ClaimButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(popup); }, 3.0)) << "the claim did not close Set Complete!";
    EXPECT_TRUE(manager->GetAlbumPlayerData(kGarden).isRewardGiven);
    EXPECT_EQ(StoredValue("Coin"), coins + 200);
    EXPECT_EQ(StoredValue("Gem"), gems + 10);
    EXPECT_EQ(SavedRewardGiven(), 1);
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(CloseTheAlbum());
    auto* thumb = screen->AlbumThumbViews()[0].get();
    EXPECT_FALSE(CollectionWalk::Shown(thumb->_claimButton.get()));
    EXPECT_TRUE(CollectionWalk::Shown(thumb->_completeText.get()));
    EXPECT_EQ(screen->_unlockedAlbumsText->text(), "1/2");

    // Opened once more: no popup, nothing paid again.
    TapOn(thumb, kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(album); }, 3.0));
    Seconds(2);
    EXPECT_FALSE(Open(popup)) << "a paid album offered its reward again";
    ASSERT_NO_FATAL_FAILURE(CloseTheAlbum());
    Click(ButtonUnder(screen, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(screen); }, 3.0));

    RestartToTheMap();
    EXPECT_TRUE(Manager()->GetAlbumPlayerData(kGarden).isRewardGiven);
    EXPECT_EQ(StoredValue("Coin"), coins + 200);
}

TEST_F(CollectionAlbumWalkTest, TheScreensCountsFollowAPackBoughtWhileItIsOpen) {
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheScreen());
    auto* screen = View<CollectionView>();
    const std::string total = std::to_string(screen->GetTotalCardsCount());
    ASSERT_EQ(screen->_unlockedCardText->text(), "0/" + total);

    auto* shop = screen->GetComponentInChildren<Orvyn::Collections::CollectionPackPurchaseView>(false);
    ASSERT_NE(shop, nullptr);
    Orvyn::Collections::CollectionPackPurchaseItem* golden = nullptr;
    for (const auto& item : shop->_collectionPackPurchaseItems)
        if (item && item->Data().packId == "CollectionPack2") golden = item.get();
    ASSERT_NE(golden, nullptr);
    Click(ButtonUnder(golden, "PurchaseButton"), kDt);
    auto* pack = View<PacketUnlockView>();
    ASSERT_TRUE(StepUntil([&] { return Open(pack); }, 3.0)) << "the bought pack did not open";
    Seconds(1);
    const int cards = CollectionWalk::OpenThePackByTaps(*game, kDt);
    ASSERT_GT(cards, 0);
    Seconds(1);
    const auto owned = Manager()->PlayerData().GetUnlockedCardCount();
    EXPECT_EQ(screen->_unlockedCardText->text(), std::to_string(owned) + "/" + total)
        << "the totals kept their count from before the pack";
    int shownOnThumbs = 0;
    for (const auto& thumb : screen->AlbumThumbViews()) {
        const std::string status = thumb->_albumStatusText->text();
        shownOnThumbs += std::stoi(status.substr(0, status.find('/')));
    }
    EXPECT_EQ(shownOnThumbs, static_cast<int>(owned)) << "the thumbnails kept their count from before the pack";
}

}  // namespace

namespace {

// The drawing of this one object in the frame about to be shown (an empty command when it is
// not drawn): the object is drawn under a name no other has for the one frame built.
Engine::DrawCommand CommandOf(Engine::GameObject* object) {
    const std::string name = object->name();
    object->SetName(name + "\x1f" + std::to_string(object->GetInstanceID()));
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    Engine::DrawCommand found;
    for (const Engine::DrawCommand& command : frame.commands)
        if (command.name == object->name()) {
            found = command;
            break;
        }
    object->SetName(name);
    return found;
}

// Where a text's letters are laid out across the screen: left and right edge.
std::pair<float, float> InkOf(const Engine::DrawCommand& text) {
    float left = 1e9f, right = -1e9f;
    for (const Engine::TextSegment& segment :
         Engine::TextLayout::Layout(text.runs, Engine::TextLayout::BoxOf(text), Engine::TextLayout::FontMeasure(text.font))) {
        left = std::min(left, text.rect.x + segment.x);
        right = std::max(right, text.rect.x + segment.x + segment.width);
    }
    return {left, right};
}

class CollectionLayoutWalkTest : public CollectionAlbumWalkTest {};

TEST_F(CollectionLayoutWalkTest, TotalsNamesAndTheWildCardCounterAreReadable) {
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    CollectionManager* manager = Manager();
    for (const char* card : {"Ladybug", "Snail", "Butterfly"}) manager->UnlockCard(Card(kGarden, card));
    manager->AddWildCard(1);
    ASSERT_NO_FATAL_FAILURE(OpenTheScreen());
    auto* screen = View<CollectionView>();
    Screenshot("collection_screen_totals.png");

    // Each total's number stands a space apart from its label.
    for (const char* total : {"Albums", "Cards"}) {
        Engine::Transform* row = screen->_unlockedCardText->transform()->parent();
        const Engine::DrawCommand label = CommandOf(row->Find(std::string(total) + "Label")->gameObject());
        const Engine::DrawCommand value = CommandOf(row->Find(total)->gameObject());
        ASSERT_FALSE(label.text.empty() || value.text.empty()) << total;
        const float gap = InkOf(value).first - InkOf(label).second;
        EXPECT_GE(gap, std::max(8.0f, 0.25f * label.fontPixels))
            << "\"" << label.text << "\" and \"" << value.text << "\" run together";
    }

    // The album's cards show their whole names, clear of the new-card markers.
    TapOn(screen->AlbumThumbViews()[0].get(), kDt);
    auto* album = View<AlbumView>();
    ASSERT_TRUE(StepUntil([&] { return Open(album); }, 3.0));
    Seconds(1.5);
    Screenshot("collection_album_names.png");
    int names = 0;
    for (const auto& slot : album->ActiveAlbumCards()) {
        for (Engine::LocalisedText* name : slot->GetComponentsInChildren<Engine::LocalisedText>(false)) {
            if (name->gameObject()->name() != "Name") continue;
            const Engine::DrawCommand drawn = CommandOf(name->gameObject());
            ASSERT_FALSE(drawn.text.empty()) << PathOf(name->gameObject());
            ++names;
            EXPECT_TRUE(TestDrawn::ShownWhole(drawn));
            if (!CollectionWalk::Shown(slot->_newTag.get())) continue;
            const Engine::DrawCommand tag = CommandOf(slot->_newTag.get());
            EXPECT_FALSE(TestDrawn::Overlap(drawn.rect, tag.rect))
                << "the marker covers the name \"" << drawn.text << "\"";
        }
    }
    EXPECT_EQ(names, 7);
    ASSERT_NO_FATAL_FAILURE(CloseTheAlbum());

    // "Choose Cards", reached through the wild-card counter: its counter stands clear of the
    // top bar's counters.
    auto* progress = screen->GetComponentInChildren<Orvyn::Collections::WildCardProgressUI>(false);
    ASSERT_NE(progress, nullptr);
    TapOn(progress->transform()->Find("Counter")->gameObject(), kDt);
    auto* use = View<Orvyn::Collections::WildCardUseView>();
    ASSERT_TRUE(StepUntil([&] { return Open(use); }, 3.0)) << "the wild-card counter opened nothing";
    Seconds(0.5);
    Click(ButtonUnder(use, "UseButton"), kDt);
    auto* chooser = View<Orvyn::Collections::WildCardView>();
    ASSERT_TRUE(StepUntil([&] { return Open(chooser); }, 3.0)) << "Choose Cards did not open";
    Seconds(1);
    Screenshot("collection_choose_cards.png");
    auto* counter = View<Orvyn::Collections::WildCardUI>();
    ASSERT_TRUE(CollectionWalk::Shown(counter));
    const Engine::DrawCommand icon = CommandOf(counter->transform()->Find("WildCardIcon")->gameObject());
    ASSERT_GT(icon.rect.width, 0.0f) << "the wild-card counter is not drawn";
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const auto bars = TestDrawn::All(frame, "TopBar", {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)});
    ASSERT_FALSE(bars.empty()) << "no top bar drawn over Choose Cards";
    EXPECT_FALSE(TestDrawn::Overlap(icon.rect, bars.front()->rect)) << "the wild-card counter is drawn over the top bar";
    Engine::GameObject* title = chooser->transform()->Find("Panel")->Find("Title")->Find("Text")->gameObject();
    EXPECT_GT(icon.rect.xMin(), InkOf(CommandOf(title)).second) << "the wild-card counter covers the title";
}

}  // namespace

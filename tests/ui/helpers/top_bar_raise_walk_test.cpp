#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "features/star_pass/star_pass_last_chance_view.h"
#include "gameflow/home/top_view.h"
#include "support/shipped_game/catalogue_walk.h"
#include "support/shipped_game/walk_lists.h"

using namespace CatalogueWalk;

namespace {

// The views of the shipped game that draw the top bar over themselves when they show.
const std::vector<std::string> kRaisingViews = {
    "Board/DiscoveryView",
    "features/DailyRewardPopup",
    "ad_pass/AdPassView",
    "economy/EnergyPurchaseView",
    "economy/MiniShop",
    "economy/ShopView",
    "StorageSystem/StorageScreen",
    "meta/TodoTaskPopup",
    "shell/CommunityPopup",
    "home/HomeScreen/NotEnoughLeafPopup",
    "star_pass/StarPassLastChanceView",
    "Levels/LevelCompleteView",
};

std::optional<ShippedGame::Meeting> MeetingOf(const std::string& address) {
    for (const ShippedGame::FolderWalks* walks : ShippedGame::Declared())
        for (const ShippedGame::CataloguedView& view : walks->catalogue)
            if (view.address == address) return view.meeting;
    return std::nullopt;
}

class TopBarRaiseWalk : public ViewCatalogueTest, public ::testing::WithParamInterface<std::string> {};

}  // namespace

// Put away at once (the board closing under it, a scene switch) as much as hidden by its
// close, a view that raised the top bar over itself gives it back to its own layer.
TEST_P(TopBarRaiseWalk, AViewPutAwayAtOnceGivesTheBarBack) {
    const ViewCatalogue::Entry* entry = ViewCatalogue::Find(GetParam());
    ASSERT_NE(entry, nullptr) << GetParam() << " is not catalogued";
    const std::optional<ShippedGame::Meeting> meeting = MeetingOf(GetParam());
    ASSERT_TRUE(meeting) << GetParam() << " is declared by no folder";
    if (meeting->level > 1) SaveLevel(meeting->level);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    if (meeting->onTheBoard) {
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        Seconds(1);
    }
    auto* top = game->FindOne<Orvyn::CoreGame::TopView>();
    ASSERT_TRUE(top && top->_canvas);
    const int own = top->defaultSortingOrder;
    ASSERT_EQ(top->_canvas->sortingOrder(), own);

    ViewCatalogue::Built built = BuildInPlace(*entry);
    ASSERT_NE(built.view, nullptr);
    const Engine::Ref<BaseView> view(built.view);
    Seconds(0.2);
    view->ShowView();
    Seconds(1.5);
    ASSERT_TRUE(view);
    // Over its own canvas, whose order may lie below the bar's own.
    EXPECT_NE(top->_canvas->sortingOrder(), own) << "shown, it does not take the bar";
    view->HideWithoutFx();
    EXPECT_EQ(top->_canvas->sortingOrder(), own) << "put away, it leaves the bar raised";
    for (Engine::GameObject* made : built.made) Engine::Destroy(made);
}

INSTANTIATE_TEST_SUITE_P(ShippedViews, TopBarRaiseWalk, ::testing::ValuesIn(kRaisingViews),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return ShippedGame::TestNameOf(info.param);
                         });

// The last chance sold: a moment after the purchase the bar is back on its own layer and takes
// taps again, though the view's hide has switched it off before the moment came.
TEST_F(ViewCatalogueTest, TheLastChanceSoldGivesTheBarBackAfterItsMoment) {
    const std::string address = "star_pass/StarPassLastChanceView";
    const ViewCatalogue::Entry* entry = ViewCatalogue::Find(address);
    ASSERT_NE(entry, nullptr);
    const std::optional<ShippedGame::Meeting> meeting = MeetingOf(address);
    ASSERT_TRUE(meeting);
    SaveLevel(meeting->level);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    auto* top = game->FindOne<Orvyn::CoreGame::TopView>();
    ASSERT_TRUE(top && top->_canvas);
    ViewCatalogue::Built built = BuildInPlace(*entry);
    auto* view = dynamic_cast<Orvyn::Feature::StarPass::StarPassLastChanceView*>(built.view);
    ASSERT_NE(view, nullptr);
    Seconds(0.2);
    view->ShowView();
    Seconds(1.5);
    ASSERT_NE(top->_canvas->sortingOrder(), top->defaultSortingOrder);
    view->OnSuccess();
    Seconds(3);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(top->_canvas->sortingOrder(), top->defaultSortingOrder) << "the bar stays over a closed view";
    for (Engine::GameObject* made : built.made) Engine::Destroy(made);
}

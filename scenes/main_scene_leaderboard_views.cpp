#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/leaderboard/i_leaderboard_views.h"
#include "features/leaderboard/views/leaderboard_event_popup.h"
#include "features/leaderboard/views/leaderboard_meta_icon.h"
#include "features/leaderboard/views/leaderboard_prefabs.h"
#include "features/leaderboard/views/leaderboard_rank_view.h"
#include "features/leaderboard/views/leaderboard_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/leaderboard_tutorial_builder.h"
#include "scenes/main_scene_content.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::NewLeaderBoard::LeaderBoardEventPopup;
using Feature::NewLeaderBoard::LeaderBoardMetaIcon;
using Feature::NewLeaderBoard::LeaderboardPrefabs;
using Feature::NewLeaderBoard::LeaderBoardRankView;
using Feature::NewLeaderBoard::LeaderBoardView;

constexpr const char* kLapseTitleTerm = "Leaderboard";

// The leaderboard's views, in a slot with the scene that makes them the first time one is
// looked up (see UI::LazyView): the manager reaches them through here, by their classes, and
// a walk of the scene's views makes them as it meets the slot.
class LeaderboardViews : public KestrunFramework::CustomBehaviour, public Feature::NewLeaderBoard::ILeaderBoardViews {
public:

    UI::BaseView* Screen() override { return FindOne<LeaderBoardView>(); }
    void ShowScreen() override {
        if (auto* screen = FindOne<LeaderBoardView>(); screen && !screen->IsActive()) screen->ShowView();
    }
    UI::BaseView* EndPopup() override { return Popup(LeaderBoardEventPopup::Kind::End); }
    UI::BaseView* JoinPopup() override { return Popup(LeaderBoardEventPopup::Kind::Join); }
    UI::BaseView* AnnouncementPopup() override { return Popup(LeaderBoardEventPopup::Kind::Announcement); }
    UI::BaseView* RankView() override { return FindOne<LeaderBoardRankView>(); }
    void ShowRankView(std::int32_t rank, const std::vector<Foundation::RewardData>& rewards,
                      std::function<void()> tapToClaim) override {
        auto* view = FindOne<LeaderBoardRankView>();
        if (!view) return;
        view->RegisterTapToClaimAction(std::move(tapToClaim));
        view->ShowView(rank, rewards);
    }
    UI::BaseView* RewardPopup() override { return FindOne<UI::RewardCollectionPopup>(); }
    void ShowRewardPopup(const std::vector<Foundation::RewardData>& rewards, std::function<void()> tapToClaim) override {
        auto* popup = FindOne<UI::RewardCollectionPopup>();
        if (!popup) return;
        popup->RegisterTapToClaimAction(std::move(tapToClaim));
        popup->ShowPopup(kLapseTitleTerm, rewards);
    }

private:
    UI::BaseView* Popup(LeaderBoardEventPopup::Kind kind) {
        for (const auto& popup : FindAll<LeaderBoardEventPopup>())
            if (popup && popup->kind == kind) return popup.get();
        return nullptr;
    }
};

}  // namespace

void AddLeaderboardViews(MainSceneParts& parts) {
    Service<LeaderboardViews>(parts.services, "LeaderboardViews");
    if (!parts.canvas) {
        Engine::Log::Error("GameScenes: no popup canvas; the leaderboard shows no views");
        return;
    }
    UI::LazyView::Add(parts.canvas, "LeaderboardUIRoot", LeaderboardPrefabs::UIRootViews(), &LeaderboardPrefabs::BuildUIRoot);
    if (HomeView* home = parts.homeView) LeaderboardPrefabs::BuildButton(home->transform(), false);
    // The board's button on the popup canvas, under every popup of it (its first child), where
    // the board's input does not cover it; the manager shows it only while the board is open.
    LeaderboardPrefabs::BuildButton(parts.canvas, true)->transform()->SetAsFirstSibling();
    Engine::GameObject* tutorials = Engine::GameObject::Create("LeaderboardTutorials");
    LeaderboardTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent

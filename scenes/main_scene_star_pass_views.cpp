#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/star_pass/star_pass_last_chance_view.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "features/star_pass/star_pass_prefabs.h"
#include "features/star_pass/star_pass_unclaimed_reward_view.h"
#include "features/star_pass/star_pass_view.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/star_pass_tutorial_builder.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::StarPass::StarPassPrefabs;

// The map's button heads the home overlay's left column, level with the settings button on the
// right, clear of the top bar above and of the right column's buttons.
constexpr Engine::Vector2 kMetaButtonAnchor{0, 1};
constexpr Engine::Vector2 kMetaButtonPosition{90, -280};
// The board's button goes with the merge-board bar, whose width the map, the shop and the to-do
// buttons, the energy multiplier, the rave reviews' button and the character's gift (between
// the map button and the multiplier) fill: it stands above the bar's right end, over the
// storage strip, in the margin right of the board.
constexpr Engine::Vector2 kCoreButtonPosition{460, 360};

}  // namespace

void AddStarPassViews(MainSceneParts& parts) {
    StarPassPrefabs::RegisterTemplates();
    Feature::StarPass::StarPassView* window = StarPassPrefabs::BuildStarPassView(parts.canvas);
    StarPassPrefabs::BuildPurchaseOfferPopUp(parts.canvas);
    // The pass's end popups, made when its end first looks them up (see UI::LazyView).
    UI::LazyView::Add<Feature::StarPass::StarPassLastChanceView>(
        parts.canvas, "StarPassLastChanceView",
        [](Engine::Transform* c) { return UI::LazyView::RootOf(StarPassPrefabs::BuildLastChanceView(c)); });
    UI::LazyView::Add<Feature::StarPass::StarPassUnclaimedRewardView>(
        parts.canvas, "StarPassUnclaimedRewardView",
        [](Engine::Transform* c) { return UI::LazyView::RootOf(StarPassPrefabs::BuildUnclaimedRewardView(c)); });
    auto* home = parts.homeView;
    auto* bar = parts.boardBar;
    if (!home || !bar) {
        Engine::Log::Error("GameScenes: no home screen; the star pass has no buttons");
        return;
    }
    Feature::StarPass::StarPassMetaButton* button =
        StarPassPrefabs::BuildMetaButton(home->transform(), kMetaButtonAnchor, kMetaButtonPosition);
    // The pass's tutorial opens the window from the map's button and points into it.
    Engine::GameObject* tutorials = Engine::GameObject::Create("StarPassTutorials");
    StarPassTutorialBuilder::Build(tutorials->transform(), button, window, TutorialChatHooks());
    StarPassPrefabs::BuildCoreButton(bar->transform(), {0.5f, 0.5f}, kCoreButtonPosition);
}

}  // namespace Orvyn::CoreGame::MainSceneContent

/*
 * Builds the level complete popup in code and registers that builder with the view catalogue.
 * Build creates the root with its canvas and view first, then the panel, the reward row and the
 * claim button, and stores each part in the view field that LevelCompleteView later reads. The
 * caller chooses the canvas order; the catalogue entry passes its own constant.
 */
#include "content/levels/level_complete_prefab.h"

#include <string>

#include "content/levels/level_complete_view.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

namespace {

using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// Where the catalogue builds the popup alone: the order of the scene's popup canvas.
constexpr int kCatalogueCanvasOrder = 41;

// A reward widget whose first child is its background, which fades with the amount while the
// reward flies to the gift stack.
UI::RewardItemView* RewardWidget(Engine::Transform* parent, int index) {
    constexpr float kSpacing = 170;
    // Centres the row on its parent. With four widgets the offsets are -1.5, -0.5, 0.5 and 1.5
    // spacings, so x is -255, -85, 85 and 255, which leaves 20 units between widgets 150 wide.
    const float x = (static_cast<float>(index) - (LevelCompletePrefab::kRewardWidgetCount - 1) / 2.0f) * kSpacing;
    Engine::GameObject* root = Node("Reward" + std::to_string(index), parent, {0.5f, 0.5f}, {x, 0}, {150, 150});
    auto* widget = root->AddComponent<UI::RewardItemView>();
    // Has to be the first child created: GetRewardBackgroundImage looks at child 0 before anything
    // else.
    Paint(Stretch("Background", root->transform()), UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    widget->_rewardImage = Paint(Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 12}, {100, 100}), Engine::Color::white());
    widget->_rewardImage->SetRaycastTarget(false);
    widget->_rewardText = UI::PopupParts::Label(Node("Amount", root->transform(), {0.5f, 0.5f}, {0, -55}, {150, 40}), "", 30);
    // Widgets start inactive and OnShow shows only as many as there are rewards. The collect
    // animation reads activeSelf to tell which rewards have a widget to fly.
    root->SetActive(false);
    return widget;
}

// The level's number: the parameters go on the object before the localiser reads them.
Engine::LocalisationParams* LevelNumber(Engine::GameObject* object) {
    UI::PopupParts::Label(object, "Level {[Count1]}", 44);
    auto* params = object->AddComponent<Engine::LocalisationParams>();
    object->AddComponent<Engine::LocalisedText>()->SetTerm("Level {[Count1]}");
    return params;
}

}  // namespace

LevelCompleteView* LevelCompletePrefab::Build(Engine::Transform* parent, int canvasOrder) {
    Engine::GameObject* root = Stretch("LevelCompleteView", parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // Without the override the canvas would sort with its parent and the order set next would have
    // no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(canvasOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    // Added before the button below, which needs the view as the target of OnClaimReward.
    auto* view = root->AddComponent<LevelCompleteView>();
    view->_canvas = canvas;
    Engine::GameObject* panel = UI::PopupParts::PopupFrame(root, {820, 720}, "Congratulations!");
    view->_levelCompeleteText = LevelNumber(Node("LevelNumber", panel->transform(), {0.5f, 0.5f}, {0, 190}, {700, 70}));

    Engine::GameObject* row = Node("Rewards", panel->transform(), {0.5f, 0.5f}, {0, 20}, {760, 170});
    auto* animation = row->AddComponent<LevelCompleteRewardCollectAnimation>();
    animation->_layoutTransform = static_cast<Engine::RectTransform*>(row->transform());
    // Created in index order, since widget i stands for reward i throughout the animation.
    for (int i = 0; i < kRewardWidgetCount; ++i) animation->items.emplace_back(RewardWidget(row->transform(), i));
    view->_levelCompleteRewardCollectAnimation = animation;

    Engine::GameObject* claim =
        UI::PopupParts::LabelledButton("ClaimButton", panel->transform(), {0, -230}, {380, 110}, "Claim", view,
                                       &LevelCompleteView::OnClaimReward, UI::Palette::kConfirmGreen);
    view->_claimButton = claim->GetComponent<Engine::Button>();
    // Switched off last, once the view's fields are filled.
    root->SetActive(false);
    return view;
}

namespace {

using UI::ViewCatalogue;

// Registration is a side effect of initialising this constant, which nothing reads, hence
// maybe_unused. The compiler checks the member pointers but not the strings beside them, so
// renaming a field means changing its string by hand.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add(
        LevelCompletePrefab::kAddress,
        [](Engine::Transform* parent) { return LevelCompletePrefab::Build(parent, kCatalogueCanvasOrder); },
        {{"_levelCompeleteText", &LevelCompleteView::_levelCompeleteText},
         {"_canvas", &LevelCompleteView::_canvas},
         {"_claimButton", &LevelCompleteView::_claimButton},
         {"_levelCompleteRewardCollectAnimation", &LevelCompleteView::_levelCompleteRewardCollectAnimation}},
        ViewCatalogue::BackKey::Ignored),
};

}  // namespace

}  // namespace Orvyn::CoreGame

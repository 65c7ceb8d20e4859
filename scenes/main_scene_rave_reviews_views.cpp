#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "features/rave_reviews/rave_reviews_handler.h"
#include "features/rave_reviews/views/rave_review_view.h"
#include "features/rave_reviews/views/rave_reviews_prefabs.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/happy_customer_tutorial_builder.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::RaveReviews::RaveReviewsPrefabs;

// The board's button sits on the merge-board bar in the gap between the energy multiplier and
// the shop button.
constexpr Engine::Vector2 kButtonPosition{80, 0};

}  // namespace

void AddRaveReviewViews(MainSceneParts& parts) {
    RaveReviewsPrefabs::RegisterTemplates();
    if (auto* handler = parts.services->GetComponentInChildren<Feature::RaveReviews::RaveReviewsHandler>(true))
        handler->feedbackParticle = Engine::Prefabs::Get(RaveReviewsPrefabs::kFeedbackParticle);
    // Made when first looked up (see UI::LazyView): by the board's button or the round's end.
    UI::LazyView::Add<Feature::RaveReviews::RaveReviewView>(parts.canvas, "RaveReviewView", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(RaveReviewsPrefabs::BuildPopup(c));
    });
    RaveReviewsPrefabs::BuildGradingView(parts.canvas);
    auto* bar = parts.boardBar;
    if (!bar) {
        Engine::Log::Error("GameScenes: no merge-board bar; the rave reviews have no button");
        return;
    }
    Feature::RaveReviews::RaveReviewButton* button =
        RaveReviewsPrefabs::BuildButton(bar->transform(), {0.5f, 0.5f}, kButtonPosition);
    Engine::GameObject* tutorials = Engine::GameObject::Create("HappyCustomerTutorials");
    HappyCustomerTutorialBuilder::Build(tutorials->transform(), button, TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent

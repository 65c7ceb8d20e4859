#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/rave_reviews/views/rave_reviews_prefabs.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/happy_customer_tutorial_builder.h"
#include "gameflow/tutorial_visuals/chat_description_controller.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::RaveReviews::RaveReviewsPrefabs;

// The board's button sits on the merge-board bar in the gap between the energy multiplier and
// the shop button.
constexpr Engine::Vector2 kButtonPosition{80, 0};

// The tutorial overlay's chat, which the first-time tutorial's builder set up.
FtueTutorialBuilder::ChatHooks ChatHooksOfTheScene(MainSceneParts& parts) {
    ChatDescriptionController* found = nullptr;
    for (Engine::GameObject* root : parts.scene->GetRootGameObjects())
        if (!found) found = root->GetComponentInChildren<ChatDescriptionController>(true);
    if (!found) return {};
    const Engine::Ref<ChatDescriptionController> controller(found);
    FtueTutorialBuilder::ChatHooks hooks;
    hooks.show = [controller](const std::string& term, Engine::Transform* target) {
        ChatDescriptionController* chat = controller.get();
        if (!chat) return;
        chat->description = term;
        chat->_dialogueLocation = target;
        chat->ActivateChatView();
    };
    hooks.hide = [controller] {
        if (ChatDescriptionController* chat = controller.get()) chat->DeactivateChatView();
    };
    return hooks;
}

}  // namespace

void AddRaveReviewViews(MainSceneParts& parts, Engine::GameObject* homeScreen) {
    RaveReviewsPrefabs::RegisterTemplates();
    RaveReviewsPrefabs::BuildPopup(parts.canvas);
    RaveReviewsPrefabs::BuildGradingView(parts.canvas);
    auto* bar = homeScreen ? homeScreen->GetComponentInChildren<GameplayView>(true) : nullptr;
    if (!bar) {
        Engine::Log::Error("GameScenes: no merge-board bar; the rave reviews have no button");
        return;
    }
    Feature::RaveReviews::RaveReviewButton* button =
        RaveReviewsPrefabs::BuildButton(bar->transform(), {0.5f, 0.5f}, kButtonPosition);
    Engine::GameObject* tutorials = Engine::GameObject::Create("HappyCustomerTutorials");
    HappyCustomerTutorialBuilder::Build(tutorials->transform(), button, ChatHooksOfTheScene(parts));
}

}  // namespace Orvyn::CoreGame::MainSceneContent

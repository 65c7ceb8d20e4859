#include "gameflow/tutorial/star_pass_tutorial_builder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "features/star_pass/star_pass_free_card_view.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "features/star_pass/star_pass_slot_view.h"
#include "features/star_pass/star_pass_view.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"

namespace Orvyn::CoreGame {

namespace {

using Feature::StarPass::StarPassBaseSlotView;
using Feature::StarPass::StarPassMetaButton;
using Feature::StarPass::StarPassSlotView;
using Feature::StarPass::StarPassView;

// The free reward of the level reached (the first level's before any is), and whether it can
// be claimed now.
StarPassBaseSlotView* RewardToShow(const StarPassView* window) {
    if (!window) return nullptr;
    StarPassSlotView* slot = window->GetStarPassCardByTutorialType();
    if (!slot && !window->_starPassSlotViews.empty()) slot = window->_starPassSlotViews.front().get();
    return slot ? slot->_freeCardView.get() : nullptr;
}

}  // namespace

void StarPassTutorialBuilder::Build(Engine::Transform* parent, StarPassMetaButton* button, StarPassView* window,
                                    FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    if (!button || !window) Engine::Log::Warning("StarPassTutorialBuilder: no star pass button or window to point at");
    Tutorial* tutorial = Parts::MakeTutorial(parent, "StarPass", Tutorials::TutorialType::StarPass);
    const Engine::Ref<StarPassMetaButton> buttonRef(button);
    TapTutotialStep* open = Parts::AddTapStep(tutorial,
                                              {.name = "StarPass_MapButton",
                                               .target = [buttonRef]() -> Engine::Transform* {
                                                   StarPassMetaButton* b = buttonRef.get();
                                                   Engine::GameObject* face = b ? b->_button.get() : nullptr;
                                                   return face ? face->transform() : nullptr;
                                               },
                                               .term = kButtonTerm,
                                               .chatRise = kButtonChatRise},
                                              chat);
    open->SetOnTapAction([buttonRef] {
        if (StarPassMetaButton* b = buttonRef.get()) b->OnStarPassViewClick();
    });

    const Engine::Ref<StarPassView> windowRef(window);
    // The reward's card: its claim button shows once the window's slot bars have filled, so a
    // tap on the card claims when it can; the claim button's own tap ends the step as well.
    auto shownCard = std::make_shared<Engine::Ref<StarPassBaseSlotView>>();
    auto heard = std::make_shared<std::vector<Engine::Ref<Engine::Button>>>();
    auto claimRef = std::make_shared<Engine::Ref<TapTutotialStep>>();
    const auto findCard = [windowRef, shownCard, heard, claimRef]() -> Engine::Transform* {
        StarPassBaseSlotView* card = RewardToShow(windowRef.get());
        *shownCard = card;
        if (!card) return nullptr;
        Engine::Button* button = card->_claimButton.get();
        TapTutotialStep* step = claimRef->get();
        if (button && step &&
            std::none_of(heard->begin(), heard->end(), [button](const auto& b) { return b.get() == button; })) {
            heard->emplace_back(button);
            button->onClick.AddListener(step, [step] {
                if (step->IsStepActive() && !step->IsWaitingToShow()) step->EndStep();
            });
        }
        return card->transform();
    };
    TapTutotialStep* claim = Parts::AddTapStep(
        tutorial,
        {.name = "StarPass_Reward", .target = findCard, .term = kRewardTerm, .chatRise = kChatRise, .lift = false},
        chat);
    *claimRef = claim;
    claim->SetOnTapAction([shownCard] {
        StarPassBaseSlotView* card = shownCard->get();
        if (card && card->IsClaimButtonShown()) card->OnClaimClick();
    });
}

}  // namespace Orvyn::CoreGame

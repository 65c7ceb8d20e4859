#include "gameflow/tutorial/long_order_tutorial_builder.h"

#include <string>

#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/long_order_view.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/tutorial/non_intrusive_tap_tutorial_step.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial/tutorial_build_parts.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

namespace {

Engine::Transform* ButtonOf(const UI::BaseView* view, const char* name) {
    Engine::Transform* found = view ? view->transform()->Find(std::string("Panel/") + name) : nullptr;
    if (!found && view) found = view->transform()->Find(name);
    return found;
}

// The first item the long order's card asks for, the card scrolled into sight.
Engine::Transform* LongOrderCardItem() {
    auto* strip = UI::FindSceneService<GameOrderView>();
    if (!strip) return nullptr;
    for (const auto& view : strip->GetOrderViews()) {
        if (!dynamic_cast<LongOrderView*>(view.get())) continue;
        strip->FocusOnOrder(view->transform());
        const auto& items = view->GetOrderItemsViews();
        return !items.empty() && items.front() ? items.front()->transform() : view->transform();
    }
    return nullptr;
}

// The invite step: the map stays usable, so the request opens by the icon's own tap, or, when
// the player touched elsewhere, as the step ends.
void AddInviteStep(Tutorial* tutorial, OrderRequestStartView* request, const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create("LongOrder_InviteIcon", tutorial->transform());
    auto* step = object->AddComponent<NonIntrusiveTapTutorialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    const Engine::Ref<NonIntrusiveTapTutorialStep> stepRef(step);
    step->_onStartStep.Add(step, [stepRef, show = chat.show] {
        NonIntrusiveTapTutorialStep* s = stepRef.get();
        Engine::Transform* icon = s ? s->_targetTransform.get() : nullptr;
        if (!icon) {
            Engine::Log::Warning("LongOrderTutorialBuilder: the invite step was given no icon");
            return;
        }
        if (!show) return;
        Engine::Transform* anchor = icon->Find(FtueTutorialBuilder::kChatLocationName);
        if (!anchor) {
            auto* made =
                Engine::GameObject::CreateWith<Engine::RectTransform>(FtueTutorialBuilder::kChatLocationName, icon);
            auto* rect = static_cast<Engine::RectTransform*>(made->transform());
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetAnchoredPosition({0.0f, LongOrderTutorialBuilder::kInviteChatRise});
            anchor = made->transform();
        }
        show(LongOrderTutorialBuilder::kInviteTerm, anchor);
    });
    const Engine::Ref<OrderRequestStartView> requestRef(request);
    step->_onEndStep.Add(step, [requestRef, hide = chat.hide] {
        if (hide) hide();
        OrderRequestStartView* popup = requestRef.get();
        if (popup && !popup->gameObject()->activeInHierarchy()) popup->ShowView();
    });
    tutorial->tutorialSteps.emplace_back(step);
}

}  // namespace

void LongOrderTutorialBuilder::Build(Engine::Transform* parent, OrderRequestStartView* request,
                                     OrderRequestAcceptedView* accepted, FtueTutorialBuilder::ChatHooks chat) {
    using Parts = TutorialBuildParts;
    if (!request || !accepted) Engine::Log::Warning("LongOrderTutorialBuilder: a long-order popup is missing");

    Tutorial* invite = Parts::MakeTutorial(parent, "LongOrder", Tutorials::TutorialType::LongOrder);
    AddInviteStep(invite, request, chat);
    TapTutotialStep* start = Parts::AddTapStep(invite,
                                               {.name = "LongOrder_StartButton",
                                                .target = Parts::Fixed(ButtonOf(request, "StartButton")),
                                                .term = kStartTerm,
                                                .chatRise = kPopupChatRise,
                                                .lift = false,
                                                .delay = kPopupStepDelay},
                                               chat);
    const Engine::Ref<OrderRequestStartView> requestRef(request);
    start->SetOnTapAction([requestRef] {
        if (OrderRequestStartView* popup = requestRef.get()) popup->OnStartClick();
    });

    Tutorial* letsGo = Parts::MakeTutorial(parent, "LongOrder1", Tutorials::TutorialType::LongOrder1);
    TapTutotialStep* go = Parts::AddTapStep(letsGo,
                                            {.name = "LongOrder1_LetsGoButton",
                                             .target = Parts::Fixed(ButtonOf(accepted, "LetsGoButton")),
                                             .term = kLetsGoTerm,
                                             .chatRise = kPopupChatRise,
                                             .lift = false,
                                             .delay = kPopupStepDelay},
                                            chat);
    const Engine::Ref<OrderRequestAcceptedView> acceptedRef(accepted);
    go->SetOnTapAction([acceptedRef] {
        if (OrderRequestAcceptedView* popup = acceptedRef.get()) popup->OnLetsGoClick();
    });

    // The card is the board's, seen through the cut-out rather than lifted over the dim.
    Tutorial* card = Parts::MakeTutorial(parent, "LongOrder2", Tutorials::TutorialType::LongOrder2);
    Parts::AddTapStep(card,
                      {.name = "LongOrder2_Card",
                       .target = &LongOrderCardItem,
                       .term = kCardTerm,
                       .chatRise = kCardChatRise,
                       .lift = false,
                       .delay = kCardStepDelay},
                      chat);
}

}  // namespace Orvyn::CoreGame

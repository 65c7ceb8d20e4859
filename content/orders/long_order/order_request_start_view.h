#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

class CustomerSkeletonAnimation;

// The request popup: the long order's customer and its request; its start button accepts the
// order and tells the start of its story, which ends in the accepted popup.
class OrderRequestStartView : public UI::BaseView {
public:
    Engine::Ref<Engine::Transform> charecterParentTransform;
    Engine::Ref<Engine::Text> orderRequestText;
    Engine::Ref<CustomerSkeletonAnimation> _customerSkeletonAnimation;

    void ShowView() override;
    using UI::BaseView::ShowView;
    void SetCharacter();
    void OnStartClick();
    void OnConversationEnd();
};

}  // namespace Orvyn::CoreGame

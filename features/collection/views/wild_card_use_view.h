#pragma once

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "ui/views/base_view.h"

namespace Orvyn::Collections {

class WildCardUI;
class WildCardView;

// The popup the wild-card counter opens: it offers the wild-card screen, or says why wild cards
// cannot be used (none owned, or every available album complete).
class WildCardUseView : public UI::BaseView {
public:
    static constexpr const char* kNoWildCardTerm = "You don't have a Wild Card!";
    static constexpr const char* kAllSetsCompleteTerm =
        "You completed all available sets! Unlock more to use a Wild Card.";

    // Editor-set: lies over the use button while wild cards cannot be used, and takes its tap.
    Engine::Ref<Engine::GameObject> _lockedButton;
    // Found in the library when unset.
    Engine::Ref<WildCardUI> wildCardUI;
    Engine::Ref<WildCardView> wildCardView;

    void ShowView() override;
    void HideView() override;
    void OnUseButtonClick();
    void OnLockedUseButtonClick();
    void OnCloseButtonClick() override { HideView(); }

private:
    WildCardUI* Counter();
};

}  // namespace Orvyn::Collections

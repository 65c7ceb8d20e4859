#pragma once

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "features/merge_mania/i_merge_mania_event_end_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame::MergeMania {

// The popup that closes a window: all claimed, or some missed. The back key leaves it open;
// its close button hides it and asks the handler to start over (which it does only once the
// window's end has passed).
class MergeManiaEventEndView : public UI::BaseView, public IMergeManiaEventEndView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr const char* kAllClaimedTerm =
        "Yay! You claimed all the rewards. Stay tuned for the next challenge!";
    static constexpr const char* kMissedTerm = "Oh! You missed some rewards Try harder in the next challenge!";

    // Editor-set.
    Engine::Ref<Engine::LocalisedText> descriptionText;

    UI::BaseView* AsBaseView() override { return this; }
    void ShowView() override;
    void OnBack() override {}
    void SetView();
    void OnCloseClick();
};

}  // namespace Orvyn::MetaGame::MergeMania

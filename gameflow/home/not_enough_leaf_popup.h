#pragma once

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// Shown when a spend of leaf fails for want of leaf (the shortage handler opens it): only the
// leaf counter shows, above the popup, until it hides and the bar shows all five again.
class NotEnoughLeafPopup : public UI::BaseView, public INotEnoughLeafPopup {
public:
    using BaseView::HideView;
    using BaseView::ShowView;

    Engine::Ref<Engine::Canvas> _canvas;

    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnCloseClicked();
    void OnPlayNowButtonClick();

private:
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::CoreGame

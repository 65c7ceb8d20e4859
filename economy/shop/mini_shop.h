#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::Economy {

// The small shop of gem packs that the hot plate event opens over its board: only the gem
// counter shows above it, and no plus button leads elsewhere.
class MiniShop : public UI::BaseView {
public:
    static constexpr int kTopBarOrderAbove = 10;

    std::string ShopOpenLocation;
    Engine::Ref<Engine::Canvas> _canvas;

    using BaseView::HideView;
    using BaseView::ShowView;
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void OnCloseButtonClick() override { HideView(); }
    // Records where the mini shop was opened from for the purchase flow; opens nothing.
    void TriggerShopOpenEvent(const std::string& location);

private:
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::CoreGame::Economy

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/shop/i_shop_view.h"
#include "economy/shop/open_feature.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/values/reward_records.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::DailyDeals {
class DailyDealView;
class FlashSaleView;
}  // namespace Orvyn::CoreGame::DailyDeals

namespace Orvyn::CoreGame::Economy {

class PackageView;

// The shop: one scrolling popup of sections (coin and gem packs, the package section, the daily
// deals, the flash sale) gated by the player's core level. It opens from the bars' shop buttons,
// from failed currency spends scrolled to the missing currency, and it records where it was
// opened from for the purchase flow.
class ShopView : public UI::BaseView, public IShopView {
public:
    static constexpr float kCloseButtonScrollValue = 0.965f;
    static constexpr float kScrollDuration = 1.0f;
    static constexpr int kTopBarOrderAbove = 10;

    std::string ShopOpenLocation;
    Engine::Ref<Engine::RectTransform> _coinSection;
    Engine::Ref<Engine::RectTransform> _gemSection;
    Engine::Ref<Engine::RectTransform> _dailyDealSection;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<UI::ScrollRectEnsureVisible> _scrollRectEnsureVisible;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _closeButton;
    std::vector<Engine::Ref<OpenFeature>> _openFeatures;
    // The gates of the sections that are initialised when the shop opens.
    Engine::Ref<OpenFeature> _packageFeature;
    Engine::Ref<OpenFeature> _dailyDealFeature;
    // The sections' own views, initialised at every opening.
    Engine::Ref<PackageView> _packageView;
    Engine::Ref<DailyDeals::DailyDealView> _dailyDealView;
    Engine::Ref<DailyDeals::FlashSaleView> _flashSaleView;

    using BaseView::HideView;
    using BaseView::ShowView;
    void ShowView() override;
    void HideView() override;
    void AfterHideFxComplete() override;
    void Update() override;
    void OnCloseClick();

    void OpenPopupOnContent(const std::string& itemId) override;
    void TriggerShopOpenEvent(const std::string& location) override;
    void SetScrollToDailyDealForTutorial() override;

    // The reward fly every shop and offer view plays after a purchase.
    void PlayRewardPurchasedAnimation(const Foundation::RewardData& reward, Engine::Vector3 from,
                                      std::function<void()> endAction);

private:
    void CheckForUnlockFeature();
    void InitSections();
    void SetScrollValue(const std::string& itemId);

    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::CoreGame::Economy

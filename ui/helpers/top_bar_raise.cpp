/*
 * Raises the top bar above a canvas and hands back a token that puts it back, either through
 * Restore or on destruction. The pending flag travels with the token, so one raise leads to at
 * most one restore.
 */
#include "ui/helpers/top_bar_raise.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The source loses its pending flag, so its destructor leaves the bar alone.
TopBarRestore::TopBarRestore(TopBarRestore&& other) noexcept
    : bar_(other.bar_), raise_(other.raise_), pending_(std::exchange(other.pending_, false)) {}

TopBarRestore& TopBarRestore::operator=(TopBarRestore&& other) noexcept {
    if (this == &other) return *this;
    bar_ = other.bar_;
    raise_ = other.raise_;
    pending_ = std::exchange(other.pending_, false);
    return *this;
}

TopBarRestore::~TopBarRestore() {
    // Without a library the scene is being torn down: the bar goes with it.
    if (pending_ && KestrunFramework::CustomBehaviour::ml()) Restore();
}

void TopBarRestore::Restore() {
    // Clears the flag before acting, so a second call does nothing.
    if (!std::exchange(pending_, false)) return;
    ITopView* bar = bar_.get();
    if (!bar) return;
    bar->ResetCanvasLayer();
    if (raise_.restoreCounters) bar->SetTopBarButtons(true, true, true, true, true);
    if (raise_.restorePlusButtons) bar->SetTopBarPlusButtons(true, true, true, true);
    if (raise_.showOnRestore) bar->ShowTopBar(nullptr);
}

TopBarRestore RaiseTopBar(ITopView* bar, const Engine::Canvas* over, const TopBarRaise& raise) {
    if (!bar) return {};
    // An explicit layer wins; otherwise a canvas at order 10 with above = 5 gives 15, and no
    // canvas counts as order 0.
    bar->SetCanvasLayer(raise.layer.value_or((over ? over->sortingOrder() : 0) + raise.above), raise.clickable);
    if (const auto& c = raise.counters) bar->SetTopBarButtons(c->xp, c->leaf, c->energy, c->coin, c->gem);
    if (const auto& p = raise.plusButtons) bar->SetTopBarPlusButtons(p->energy, p->coin, p->gem, p->xpClickable);
    if (raise.show) bar->ShowTopBar(nullptr);
    return TopBarRestore(Engine::Ref<ITopView>(bar), raise);
}

}  // namespace Orvyn::UI

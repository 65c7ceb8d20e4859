#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "ui/gift_box/i_top_view.h"

namespace Engine {
class Canvas;
}

namespace Orvyn::UI {

// The counters SetTopBarButtons shows.
struct TopBarCounters {
    bool xp = true;
    bool leaf = true;
    bool energy = true;
    bool coin = true;
    bool gem = true;
};

// The plus buttons SetTopBarPlusButtons turns on, and whether the experience counter takes taps.
struct TopBarPlusButtons {
    bool energy = false;
    bool coin = false;
    bool gem = false;
    bool xpClickable = false;
};

// How a view wants the top bar while it shows, and what its restore puts back. The layer is
// the view's canvas order plus `above`, or `layer` where one is given; the counters and plus
// buttons are set only where given.
struct TopBarRaise {
    int above = 1;
    std::optional<int> layer = std::nullopt;
    bool clickable = true;
    std::optional<TopBarCounters> counters = std::nullopt;
    std::optional<TopBarPlusButtons> plusButtons = TopBarPlusButtons{};
    bool show = true;

    // The restore always puts the layer back; these say what else it does.
    bool restoreCounters = true;
    bool restorePlusButtons = true;
    bool showOnRestore = true;
};

// What a raise hands back: the restore of that raise, run once at most. The first Restore
// gives the bar back; later ones, and one of a token that raised nothing (no bar in the scene,
// or a view that hides without having shown), do nothing, so a hide never takes the bar from
// the view that has it now. A token destroyed while pending (its view destroyed while it
// showed) restores then, unless the scene is being torn down. Assigning a new raise over a
// pending one replaces it without restoring: the view keeps the bar.
class TopBarRestore {
public:
    TopBarRestore() = default;
    TopBarRestore(Engine::Ref<ITopView> bar, const TopBarRaise& raise) : bar_(bar), raise_(raise), pending_(true) {}
    TopBarRestore(TopBarRestore&& other) noexcept;
    TopBarRestore& operator=(TopBarRestore&& other) noexcept;
    TopBarRestore(const TopBarRestore&) = delete;
    TopBarRestore& operator=(const TopBarRestore&) = delete;
    ~TopBarRestore();

    void Restore();
    bool IsPending() const { return pending_; }

private:
    Engine::Ref<ITopView> bar_;
    TopBarRaise raise_;
    bool pending_ = false;
};

// Draws the bar over the canvas (none: over order 0) as `raise` says and hands back its
// restore; with no bar the token is empty.
TopBarRestore RaiseTopBar(ITopView* bar, const Engine::Canvas* over, const TopBarRaise& raise);

}  // namespace Orvyn::UI

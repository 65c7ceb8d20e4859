#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/data/sdk_snapshot_sources.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/seams/popup_seams.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/popups/popup_data.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/views/base_view.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

// The single way a popup opens by itself. Features hand a view and the action that shows it
// to the queue; the queue opens one entry at a time, and only while no view at all is open,
// no tutorial runs and the game flow has switched it on. Plain actions (steps that need the
// screen to themselves) come before any popup, then the immediate entries in arrival order,
// then the priority entries whose open conditions hold, smaller priorityToShow first.
//
// A priority entry may be of a view not made yet (a popup of a slot made when first looked
// up): it says its name, priority and conditions, and the view is made when the entry's turn
// comes, so a start that queues popups behind the one it opens makes none of them.
//
// Every view reports its show, its completed hide and its destruction here, whether or not
// the queue opened it, so a view opened by a tap holds the queue as well. When the queue has
// run completely dry it tells the start-up purchase-view tracker.
//
// One per game scene, found by type through the scene library. Nothing is saved. Main
// thread only; the step is re-entered from the actions it runs.
class AutoPopupHandler : public KestrunFramework::CustomBehaviour,
                         public UI::IAutoPopupHandler,
                         public Persistence::IAutoPopupHandler,
                         public CoreGame::IAutoPopupHandler,
                         public UI::IAutoPopupImmediateQueue,
                         public IAutoPopupOpenCheck,
                         public Analytics::IPopupOpenState {
public:
    using Action = std::function<void()>;

    // Registers its fan-out rows.
    void Awake() override;

    // Queues the view by priority (no check for an entry of the same view), then runs the step.
    void AddInAutoPopupList(UI::BaseView* baseView, Action action);
    // The same for callers that hold the view as a plain behaviour; one that is not a view is
    // refused with a warning, since it could never report its closing.
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, Action action) override;
    // Queues a popup whose view may not be made yet, by the priority it says; its view is made
    // when its turn comes (or found when something else made it first). One with no stand-in
    // waiting is queued as its view.
    void AddLateInAutoPopupList(Persistence::LatePopupEntry popup, Action action) override;
    // Queues the view to come next whatever its priority and its open conditions.
    void AddImmediateNextInAutoPopupList(UI::BaseView* baseView, Action action) override;
    // Queues a step that must run on a free screen; it runs with the switch off, and its owner
    // switches the queue on again when done.
    void AddAction(Action action) override;
    // Turning the switch on starts the start-up tracker (once per run) and runs the step.
    void SetCanShowAutoOpenPopup(bool value) override;
    // Opens the next entry when the screen is free.
    void ShowAutoOpenPopup();

    // ---- Reports of every view (UI::IAutoPopupHandler) ----
    void AddInCurrentOpenPopupList(UI::BaseView* baseView) override;
    void OnPopupClose(UI::BaseView* baseView) override;
    void OnPopupDestroy(UI::BaseView* baseView) override;

    // Withdraw the view's first entry.
    void RemoveInAutoPopupList(UI::BaseView* baseView);
    void RemoveInImmediatePopupList(UI::BaseView* baseView);
    // Drops the queued entries whose view no longer exists.
    void RemoveMissingRef() override;

    bool IsAnyPopupOpen() const override { return !currentOpenPopupList.empty(); }
    bool IsThisPopupAlreadyOpen(const UI::BaseView* baseView) const override;
    bool CanShowAutoOpenPopup() const { return canShowAutoOpenPopup; }

    // The lists, for diagnostics and tests.
    const std::vector<PopupData>& AutoOpenViewList() const { return autoOpenViewList; }
    // The names of the queued entries, in their order (made or not).
    std::vector<std::string> AutoOpenViewNames();
    const std::vector<PopupData>& ImmediateOpenPopupList() const { return immediateOpenPopupList; }
    const std::vector<PopupData>& CurrentOpenPopupList() const { return currentOpenPopupList; }
    size_t PendingActionCount() const { return actions.size(); }

    static constexpr std::string_view LogPrefix = "AutoPopupHandler: ";

private:
    // The exchange sort of the priority list: ascending priority, and each sort reverses the
    // runs of equal priority, which is why equal priorities queued A, B, C open as C, A, B.
    void SortAutoOpenViewList();
    bool IsTutorialRunning() const;
    void NotifyQueueDry();
    static void RemoveFirst(std::vector<PopupData>& list, const UI::BaseView* view);
    static void Debug(std::string_view what, const UI::BaseView* view);
    static void Debug(std::string_view what, const std::string& name);
    // Counts the entry's view as open, then runs its opening action (taken out of its list first).
    void Open(PopupData entry);

    std::vector<PopupData> autoOpenViewList;
    std::vector<PopupData> immediateOpenPopupList;
    std::vector<PopupData> currentOpenPopupList;
    std::vector<Action> actions;
    bool canShowAutoOpenPopup = false;
};

}  // namespace Orvyn::CoreGame

/*
 * Fills the fan-out with fallback steps for the neighbour interfaces. The constructor only
 * registers them; when the fan-out runs a row, its step looks up who answers the interface at that
 * moment and passes the call on with the run's context. Components and placeholders are therefore
 * reached through the same virtual call.
 */
#include "contracts/neighbours/neighbour_placeholders.h"

namespace Orvyn::CoreGame {

using namespace FanOutOrder;

namespace {

// A row of one interface: its implementation in the scene, else its placeholder, is called.
template <class Interface, class Call>
void Answer(NeighbourPlaceholders& set, FanOut& steps, std::string_view row, Call call) {
    // The step keeps a reference to the set but its own copy of the call, so the set must outlive
    // any run of these rows. Answering sits inside the step, not beside it: resolving it here
    // would fix the answer at construction and miss a component that joins the scene later.
    steps.RegisterStandIn(row, &set,
                          [&set, call](const FanOutContext& context) { call(set.Answering<Interface>(), context); });
}

}  // namespace

// Each call takes its target as auto&, which deduces the interface type, so it can use only what
// the interface declares. The context parameter stays unnamed where a row needs nothing from it.
NeighbourPlaceholders::NeighbourPlaceholders(FanOut& steps) : Engine::Object("Neighbour Placeholders") {
    using C = const FanOutContext&;
    auto& s = *this;

    // Manager initialisation.

    // Load complete.
    Answer<ITopView>(s, steps, kTopViewInit, [](auto& v, C) { v.Init(); });
    Answer<IDailyPuzzleEventHandler>(s, steps, kDailyPuzzleEventHandlerInit, [](auto& e, C) { e.Init(); });
    Answer<IPopupLastOpenTracker>(s, steps, kPopupLastOpenTrackerLoadPlayerData,
                                  [](auto& p, C) { p.LoadPlayerData(); });
    Answer<IPopupLastOpenTracker>(s, steps, kPopupLastOpenTrackerRegisterAllPopups,
                                  [](auto& p, C) { p.RegisterAllPopups(); });
    Answer<IUtilityManager>(s, steps, kUtilityManagerOnLoadComplete, [](auto& u, C) { u.OnLoadComplete(); });

    // The map screen. The auto-open row runs in two phases: the first load and every load.
    Answer<IMiniGridEventManager>(s, steps, kMiniGridEventManagerInit, [](auto& e, C) { e.Init(); });
    Answer<IMSBEventManager>(s, steps, kMSBEventManagerInit, [](auto& e, C) { e.Init(); });
    Answer<IMineBoardEventManager>(s, steps, kMineBoardEventManagerInit, [](auto& e, C) { e.Init(); });
    // This row and the block row set the same flag to opposite values, so whichever ran last
    // decides whether popups may open by themselves.
    Answer<IAutoPopupHandler>(s, steps, kAutoPopupHandlerAllowAutoOpen,
                              [](auto& p, C) { p.SetCanShowAutoOpenPopup(true); });
    Answer<IAutoPopupHandler>(s, steps, kAutoPopupHandlerBlockAutoOpen,
                              [](auto& p, C) { p.SetCanShowAutoOpenPopup(false); });
    Answer<IAutoPopupHandler>(s, steps, kAutoPopupHandlerRemoveMissingRef, [](auto& p, C) { p.RemoveMissingRef(); });
    Answer<IHomeView>(s, steps, kHomeViewInit, [](auto& v, C) { v.Init(); });
    Answer<ITopView>(s, steps, kTopViewSetTopBarButtons,
                     [](auto& v, C) { v.SetTopBarButtons(true, true, true, true, true); });
    Answer<ITopView>(s, steps, kTopViewSetTopBarPlusButtons,
                     [](auto& v, C) { v.SetTopBarPlusButtons(true, true, true, true); });
    Answer<ITopView>(s, steps, kTopViewResetCanvasLayer, [](auto& v, C) { v.ResetCanvasLayer(); });

    // Level change.
    Answer<IMiniGridEventManager>(s, steps, kMiniGridEventManagerOnLevelChange,
                                  [](auto& e, C c) { e.OnLevelChange(c.level); });
    // The level is read from the context when the row runs, not at registration: a run carrying
    // level 12 calls OnCoreLevelChange(12).
    Answer<IMSBEventManager>(s, steps, kMSBEventManagerOnCoreLevelChange,
                             [](auto& e, C c) { e.OnCoreLevelChange(c.level); });
    Answer<IMineBoardEventManager>(s, steps, kMineBoardEventManagerOnCoreLevelChange,
                                   [](auto& e, C c) { e.OnCoreLevelChange(c.level); });

    // Board start.
    Answer<IMiniGridEventManager>(s, steps, kMiniGridEventManagerOnCoreGamePlayStart,
                                  [](auto& e, C) { e.OnCoreGamePlayStart(); });
    Answer<IMSBEventManager>(s, steps, kMSBEventManagerOnCoreGamePlayStart,
                             [](auto& e, C) { e.OnCoreGamePlayStart(); });
    Answer<IMineBoardEventManager>(s, steps, kMineBoardEventManagerOnCoreGamePlayStart,
                                   [](auto& e, C) { e.OnCoreGamePlayStart(); });

    // Board exit.
    Answer<IMiniGridEventManager>(s, steps, kMiniGridEventManagerOnCoreGamePlayExit,
                                  [](auto& e, C) { e.OnCoreGamePlayExit(); });
    // The answer is looked up afresh here, so a component that appeared after the board started
    // can receive the exit without having had the start.
    Answer<IMSBEventManager>(s, steps, kMSBEventManagerOnCoreGamePlayExit, [](auto& e, C) { e.OnCoreGamePlayExit(); });
    Answer<IMineBoardEventManager>(s, steps, kMineBoardEventManagerOnCoreGamePlayExit,
                                   [](auto& e, C) { e.OnCoreGamePlayExit(); });
}

}  // namespace Orvyn::CoreGame

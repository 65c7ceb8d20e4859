/*
 * Builds the map screen's event button when the scene starts and keeps a lazy slot for the event
 * screen and its popups, then turns the manager's requests into calls on those faces. Two look-ups
 * divide the work: Screen makes the slot's faces if needed, for calls that must show something,
 * while MadeScreen leaves an unbuilt slot alone, for calls that hide, query, refresh or animate an
 * open screen. An action handed in goes on to the face, or runs at once through Run when no face
 * can take it, so the caller's sequence goes on. Until Start has filled icon and screens, calls
 * take that missing-face path.
 */
#include "features/tile_breaker/views/tile_breaker_views.h"

#include <utility>

#include "engine/math/vector3.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "features/tile_breaker/views/cloche_add_view.h"
#include "features/tile_breaker/views/cloche_animation.h"
#include "features/tile_breaker/views/hammer_offer_button.h"
#include "features/tile_breaker/views/hammer_pack_offer_view.h"
#include "features/tile_breaker/views/hammer_pack_view.h"
#include "features/tile_breaker/views/tile_breaker_cloche_reward_view.h"
#include "features/tile_breaker/views/tile_breaker_core_icon.h"
#include "features/tile_breaker/views/tile_breaker_info_view.h"
#include "features/tile_breaker/views/tile_breaker_last_chance_confirm_view.h"
#include "features/tile_breaker/views/tile_breaker_prefabs.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Feature::TileBreaker {

namespace {

// An empty action is allowed: callers with nothing to do afterwards pass one, and calling it
// unchecked would throw or crash.
void Run(const ITileBreakerViews::Action& action) {
    if (action) action();
}

}  // namespace

// A second call returns at the first test because screens is already set, so the button is not
// built twice. Without either parent nothing is made, and the Show and Hide calls find no face.
void TileBreakerViews::Start() {
    if (screens || !homeParent || !popupParent) return;
    TileBreakerEventIcon* made = TileBreakerPrefabs::BuildIcon(homeParent.get(), buttonPosition);
    // The slot is told the face classes up front; BuildUIRoot is handed over as a function, to be
    // run when the faces are first needed. A new popup class under that root belongs in this list
    // too.
    UI::LazyView* slot =
        UI::LazyView::Add<TileBreakerGamePlayView, TileBreakerAnnouncementView, TileBreakerEventIntroView,
                          TileBreakerEventEndView, TileBreakerInfoView, TileBreakerLastChanceConfirmView,
                          HammerPackOfferView, ClocheAddView, ClocheAnimation, HammerOfferButton, HammerPackView,
                          TileBreakerClocheRewardView>(popupParent.get(), "TileBreakerUIRoot",
                                                       &TileBreakerPrefabs::BuildUIRoot);
    Foundation::BehaviourReferenceCache::CacheBehaviours(made->gameObject(), true);
    Foundation::BehaviourReferenceCache::CacheBehaviours(slot->gameObject(), true);
    icon = made;
    screens = slot;
    // The manager's Init may have run before the faces were made.
    if (auto* manager = FindOne<TileBreakerManager>();
        manager && (manager->IsEventRunningRightNow() || manager->CanAnnouncement()))
        ShowEventIcon();
}

// IsBuilt is asked before Get because Get would make the faces, and a mere question such as
// IsGamePlayViewOpen would then build the whole event screen.
TileBreakerGamePlayView* TileBreakerViews::MadeScreen() const {
    UI::LazyView* slot = screens.get();
    return slot && slot->IsBuilt() ? slot->Get<TileBreakerGamePlayView>() : nullptr;
}

void TileBreakerViews::ShowEventIcon() {
    if (TileBreakerEventIcon* shown = icon.get()) shown->ShowButton();
}

void TileBreakerViews::HideEventIcon() {
    if (TileBreakerEventIcon* shown = icon.get()) shown->HideButton();
}

// Start does not make this icon, so no reference is kept here and it is looked up on each call;
// with none in the scene nothing happens.
void TileBreakerViews::HideCoreIcon() {
    if (auto* core = FindOne<TileBreakerCoreIcon>()) core->HideIcon();
}

void TileBreakerViews::ShowAnnouncementView() {
    TileBreakerAnnouncementView* view = Screen<TileBreakerAnnouncementView>();
    auto* manager = FindOne<TileBreakerManager>();
    if (!view) return;
    if (view->_remainingTimerClock && manager && manager->tileBreakerEventDataSO) {
        // The countdown can outlast the view, so its callback holds a handle and asks it again
        // instead of keeping the raw pointer.
        Engine::Ref<TileBreakerAnnouncementView> handle(view);
        view->_remainingTimerClock->SetEndTime(manager->tileBreakerEventDataSO->eventStartDate, [handle] {
            if (TileBreakerAnnouncementView* shown = handle.get()) shown->HideView();
        });
        view->_remainingTimerClock->StartTimer();
    }
    // The clock is set to the event's start and running before the view appears. Without a clock,
    // manager or event data the view still shows, just without a countdown that closes it.
    view->ShowView();
}

void TileBreakerViews::ShowIntroView(Action afterHide) {
    TileBreakerEventIntroView* view = Screen<TileBreakerEventIntroView>();
    if (!view) return Run(afterHide);
    // Registered before ShowView, so the action is in place however soon the view hides again.
    if (afterHide) view->RegisterAfterHideFXAction(std::move(afterHide));
    view->ShowView();
}

void TileBreakerViews::ShowEndView(Action afterHide) {
    TileBreakerEventEndView* view = Screen<TileBreakerEventEndView>();
    if (!view) return Run(afterHide);
    if (afterHide) view->RegisterAfterHideFXAction(std::move(afterHide));
    view->ShowView();
}

void TileBreakerViews::ShowGamePlayView(Action afterHide) {
    TileBreakerGamePlayView* view = Screen<TileBreakerGamePlayView>();
    if (!view) return Run(afterHide);
    if (afterHide) view->RegisterAfterHideFXAction(std::move(afterHide));
    // When the screen is already open the action has still been registered above, and it waits for
    // the hide of the showing in progress.
    if (!view->IsActive()) view->ShowView();
}

void TileBreakerViews::HideGamePlayView() {
    if (TileBreakerGamePlayView* view = MadeScreen(); view && view->IsActive()) view->HideView();
}

bool TileBreakerViews::IsGamePlayViewOpen() const {
    const TileBreakerGamePlayView* view = MadeScreen();
    return view && view->IsActive();
}

void TileBreakerViews::ResetBoard() {
    if (TileBreakerGamePlayView* view = MadeScreen()) view->Refresh();
}

void TileBreakerViews::ShowNotEnoughHammers() {
    if (auto* toasts = FindOne<UI::ToastMessageManager>())
        toasts->PlayCommonToastMessageAnimation(Engine::Vector3{0, 0, 0}, "Not Enough Hammers");
}

// The animation needs an open screen. With the screen closed or unmade the item's action runs at
// once, so whatever waits for the landing is not held up.
void TileBreakerViews::PlayItemFound(TileBreakerItemId item, Action landed) {
    if (TileBreakerGamePlayView* view = MadeScreen(); view && view->IsActive())
        return view->PlayItemFound(item, std::move(landed));
    Run(landed);
}

void TileBreakerViews::PlayClocheReward(const TileBreakerGiftRewardData& gift, Action claimed) {
    if (TileBreakerGamePlayView* view = MadeScreen(); view && view->IsActive())
        return view->PlayClocheReward(gift, std::move(claimed));
    Run(claimed);
}

// Unlike the two animations above, this makes the screen if needed. With no screen at all the
// manager lays out the board itself, and does so before the action runs, so the action finds a
// board in place.
void TileBreakerViews::PlaceNewCloche(Action placed) {
    if (TileBreakerGamePlayView* view = Screen<TileBreakerGamePlayView>()) return view->PlaceNewCloche(std::move(placed));
    if (auto* manager = FindOne<TileBreakerManager>()) manager->EnsureBoardLaidOut();
    Run(placed);
}

void TileBreakerViews::FlyEarnedHammer(Engine::Transform* from, Action landed) {
    auto* factory = FindOne<UI::FxItemFactory>();
    auto* manager = FindOne<TileBreakerManager>();
    // The flight needs the factory, its animation, a starting point and the manager, whose
    // eventTokenId names the flying item. If one is missing, the action runs without a flight.
    if (!factory || !factory->tileBreakerRewardCollectionAnimation || !from || !manager) return Run(landed);
    factory->PlayTileBreakerRewardCollectionAnimation(KestrunFramework::ComponentId(manager->eventTokenId), from,
                                                      std::move(landed));
}

}  // namespace Orvyn::Feature::TileBreaker

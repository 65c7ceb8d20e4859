/*
 * Turns calls made on IHotPlateViews into calls on the home button or on the screens in the lazy
 * slot, and holds little more than the Refs to those two, which Start fills. Calls that need the
 * plates go through Plates(), which builds the screen on first use; hiding goes through
 * MadePlates(), which does not. A call that carries an action hands it to the view or, without
 * one, runs it here, so a caller that goes on from that action is not left waiting.
 */
#include "features/hot_plate/views/hot_plate_views.h"

#include <utility>

#include "features/hot_plate/hot_plate_manager.h"
#include "features/hot_plate/views/hot_plate.h"
#include "features/hot_plate/views/hot_plate_confirm_close_view.h"
#include "features/hot_plate/views/hot_plate_exit_and_claim_view.h"
#include "features/hot_plate/views/hot_plate_prefabs.h"
#include "features/hot_plate/views/hot_plate_start_view.h"
#include "features/hot_plate/views/reward_animation_view.h"
#include "features/hot_plate/views/rewards_holder.h"
#include "features/hot_plate/views/rounds_number_holder.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::Feature::HotPlate {

namespace {

// Calling an empty std::function throws std::bad_function_call, so the test lets a caller pass no
// action at all.
void Run(const IHotPlateViews::Action& done) {
    if (done) done();
}

}  // namespace

void HotPlateViews::Start() {
    // A set screens Ref marks the work as done, so a second Start builds no second button or slot.
    // With either parent missing nothing is made, and the look-ups below then give null.
    if (screens || !homeParent || !popupParent) return;
    HotPlateButton* made = HotPlatePrefabs::BuildButton(homeParent.get(), buttonPosition);
    UI::LazyView* slot = PlaceScreens(popupParent.get());
    Foundation::BehaviourReferenceCache::CacheBehaviours(made->gameObject(), true);
    Foundation::BehaviourReferenceCache::CacheBehaviours(slot->gameObject(), true);
    button = made;
    screens = slot;
}

UI::LazyView* HotPlateViews::PlaceScreens(Engine::Transform* parent) {
    // The recipe is handed over as a function and not called here, which is what lets the build
    // wait for the first look-up. The class list has to follow the recipe: a class added to
    // BuildUIRoot is added here too.
    return UI::LazyView::Add<HotPlateView, HotPlateStartView, HotPlateExitAndClaimView, HotPlateGameOverView,
                             HotPlateConfirmCloseView, HotPlate, RewardAnimationView, RewardsHolder, RoundNumberHolder,
                             RoundsNumberHolder>(parent, "HotPlateUIRoot", &HotPlatePrefabs::BuildUIRoot);
}

HotPlateView* HotPlateViews::Plates() {
    UI::LazyView* slot = screens.get();
    // Get builds the screen if needed, so even a call that only sets something, such as
    // SetAllPlateInteractable, brings it into being. The result is null while no slot has been
    // placed, and the forwarding methods test for that.
    return slot ? slot->Get<HotPlateView>() : nullptr;
}

Persistence::LatePopupEntry HotPlateViews::PlatesPopup() {
    return Persistence::LatePopupEntry::Of<HotPlateView>(*this, "HotPlateView");
}

HotPlateView* HotPlateViews::MadePlates() {
    UI::LazyView* slot = screens.get();
    // IsBuilt is asked before Get, because Get on its own would make the screen.
    return slot && slot->IsBuilt() ? slot->Get<HotPlateView>() : nullptr;
}

void HotPlateViews::ShowButton() {
    if (HotPlateButton* shown = button.get()) shown->ShowButton();
}

void HotPlateViews::HideButton() {
    if (HotPlateButton* shown = button.get()) shown->HideButton();
}

void HotPlateViews::RefreshButton() {
    if (HotPlateButton* shown = button.get()) shown->Init();
}

void HotPlateViews::ShowPlatesView() {
    if (HotPlateView* view = Plates()) view->ShowView();
}

void HotPlateViews::HidePlatesView() {
    if (HotPlateView* view = MadePlates()) view->HideView();
}

void HotPlateViews::ShowGameOverView() {
    // The popup is looked up by its own class but in the same slot, so this call too can be the
    // one that builds the screen.
    UI::LazyView* slot = screens.get();
    if (HotPlateGameOverView* view = slot ? slot->Get<HotPlateGameOverView>() : nullptr) view->ShowView();
}

void HotPlateViews::ShowRewardPopup(const std::vector<Foundation::RewardData>& pot) {
    // This popup does not come from the slot: it is searched for on each call, and if none is
    // found the pot is not shown and the caller is not told.
    if (auto* popup = FindOne<UI::RewardCollectionPopup>()) popup->ShowPopup(HotPlateManager::kRewardPopupTitle, pot);
}

void HotPlateViews::OnStartHotPlate() {
    if (HotPlateView* view = Plates()) view->OnStartHotPlate();
}

void HotPlateViews::OnStartRound(std::int32_t round) {
    if (HotPlateView* view = Plates()) view->OnStartRound(round);
}

void HotPlateViews::SetAllPlateInteractable(bool interactable) {
    if (HotPlateView* view = Plates()) view->SetAllPlateInteractable(interactable);
}

void HotPlateViews::RemoveHotplate(std::int32_t plateId) {
    if (HotPlateView* view = Plates()) view->RemoveHotplate(plateId);
}

void HotPlateViews::SetRewardAndFish(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                                     bool fishGiven, const Foundation::RewardData* liftedReward) {
    // liftedReward is passed on as it comes, null included. SetJackPotRound takes a reference
    // instead, so there a lifted reward must exist.
    if (HotPlateView* view = Plates()) view->SetRewardAndFish(liftedPlateId, others, fishGiven, liftedReward);
}

void HotPlateViews::SetJackPotRound(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                                    const Foundation::RewardData& liftedReward) {
    if (HotPlateView* view = Plates()) view->SetJackPotRound(liftedPlateId, others, liftedReward);
}

void HotPlateViews::OnPlateClick(std::int32_t plateId, Action done) {
    // done is moved only in the branch that has a view, so the else branch still holds the whole
    // action. It then runs inside this call, before OnPlateClick returns, and a caller must be
    // ready for that; the methods below that take a done work the same way.
    if (HotPlateView* view = Plates())
        view->OnPlateClick(plateId, std::move(done));
    else
        Run(done);
}

void HotPlateViews::RevealOtherPlates(std::int32_t liftedPlateId, Action done) {
    if (HotPlateView* view = Plates())
        view->RevealOtherPlates(liftedPlateId, std::move(done));
    else
        Run(done);
}

void HotPlateViews::CloseAllPlates(Action done) {
    if (HotPlateView* view = Plates())
        view->CloseAllPlates(std::move(done));
    else
        Run(done);
}

void HotPlateViews::PlatesInOutAnimation(Action done) {
    if (HotPlateView* view = Plates())
        view->PlatesInOutAnimation(std::move(done));
    else
        Run(done);
}

void HotPlateViews::AddNewReward(std::int32_t plateId, std::int32_t position, const Foundation::RewardData& reward,
                                 Action done) {
    if (HotPlateView* view = Plates())
        view->AddNewReward(plateId, position, reward, std::move(done));
    else
        Run(done);
}

void HotPlateViews::AddExistingReward(std::int32_t plateId, std::int32_t index, const Foundation::RewardData& entry,
                                      Action done) {
    if (HotPlateView* view = Plates())
        view->AddExistingReward(plateId, index, entry, std::move(done));
    else
        Run(done);
}

}  // namespace Orvyn::Feature::HotPlate

#include "features/hot_plate/views/hot_plate_views.h"

#include <utility>

#include "features/hot_plate/hot_plate_manager.h"
#include "features/hot_plate/views/hot_plate_prefabs.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::Feature::HotPlate {

namespace {

void Run(const IHotPlateViews::Action& done) {
    if (done) done();
}

}  // namespace

void HotPlateViews::Start() {
    if (platesView || !homeParent || !popupParent) return;
    HotPlateButton* made = HotPlatePrefabs::BuildButton(homeParent.get(), buttonPosition);
    Engine::GameObject* root = HotPlatePrefabs::BuildUIRoot(popupParent.get());
    Foundation::BehaviourReferenceCache::CacheBehaviours(made->gameObject(), true);
    Foundation::BehaviourReferenceCache::CacheBehaviours(root, true);
    button = made;
    platesView = root->GetComponentInChildren<HotPlateView>(true);
    gameOverView = root->GetComponentInChildren<HotPlateGameOverView>(true);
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
    if (HotPlateView* view = platesView.get()) view->ShowView();
}

void HotPlateViews::HidePlatesView() {
    if (HotPlateView* view = platesView.get()) view->HideView();
}

void HotPlateViews::ShowGameOverView() {
    if (HotPlateGameOverView* view = gameOverView.get()) view->ShowView();
}

void HotPlateViews::ShowRewardPopup(const std::vector<Foundation::RewardData>& pot) {
    if (auto* popup = FindOne<UI::RewardCollectionPopup>()) popup->ShowPopup(HotPlateManager::kRewardPopupTitle, pot);
}

void HotPlateViews::OnStartHotPlate() {
    if (HotPlateView* view = platesView.get()) view->OnStartHotPlate();
}

void HotPlateViews::OnStartRound(std::int32_t round) {
    if (HotPlateView* view = platesView.get()) view->OnStartRound(round);
}

void HotPlateViews::SetAllPlateInteractable(bool interactable) {
    if (HotPlateView* view = platesView.get()) view->SetAllPlateInteractable(interactable);
}

void HotPlateViews::RemoveHotplate(std::int32_t plateId) {
    if (HotPlateView* view = platesView.get()) view->RemoveHotplate(plateId);
}

void HotPlateViews::SetRewardAndFish(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                                     bool fishGiven, const Foundation::RewardData* liftedReward) {
    if (HotPlateView* view = platesView.get()) view->SetRewardAndFish(liftedPlateId, others, fishGiven, liftedReward);
}

void HotPlateViews::SetJackPotRound(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                                    const Foundation::RewardData& liftedReward) {
    if (HotPlateView* view = platesView.get()) view->SetJackPotRound(liftedPlateId, others, liftedReward);
}

void HotPlateViews::OnPlateClick(std::int32_t plateId, Action done) {
    if (HotPlateView* view = platesView.get())
        view->OnPlateClick(plateId, std::move(done));
    else
        Run(done);
}

void HotPlateViews::RevealOtherPlates(std::int32_t liftedPlateId, Action done) {
    if (HotPlateView* view = platesView.get())
        view->RevealOtherPlates(liftedPlateId, std::move(done));
    else
        Run(done);
}

void HotPlateViews::CloseAllPlates(Action done) {
    if (HotPlateView* view = platesView.get())
        view->CloseAllPlates(std::move(done));
    else
        Run(done);
}

void HotPlateViews::PlatesInOutAnimation(Action done) {
    if (HotPlateView* view = platesView.get())
        view->PlatesInOutAnimation(std::move(done));
    else
        Run(done);
}

void HotPlateViews::AddNewReward(std::int32_t plateId, std::int32_t position, const Foundation::RewardData& reward,
                                 Action done) {
    if (HotPlateView* view = platesView.get())
        view->AddNewReward(plateId, position, reward, std::move(done));
    else
        Run(done);
}

void HotPlateViews::AddExistingReward(std::int32_t plateId, std::int32_t index, const Foundation::RewardData& entry,
                                      Action done) {
    if (HotPlateView* view = platesView.get())
        view->AddExistingReward(plateId, index, entry, std::move(done));
    else
        Run(done);
}

}  // namespace Orvyn::Feature::HotPlate

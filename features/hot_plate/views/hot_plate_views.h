#pragma once

#include "engine/core/ref.h"
#include "features/hot_plate/i_hot_plate_views.h"
#include "features/hot_plate/views/hot_plate_button.h"
#include "features/hot_plate/views/hot_plate_game_over_view.h"
#include "features/hot_plate/views/hot_plate_view.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::Feature::HotPlate {

// The manager's way to the plates screen, its game-over popup and the home button, which the
// scene builds; a missing one is skipped and its animation's action runs at once. The button is
// made when the scene starts; the plates screen with its popups, which a start does not draw, is
// a slot made the first time it is looked up (see UI::LazyView): the day's automatic opening,
// the button's tap or a look-up of one of its classes.
class HotPlateViews : public KestrunFramework::CustomBehaviour, public IHotPlateViews {
public:
    // Where the scene's builder asks for the faces; they are made when the scene starts.
    Engine::Ref<Engine::Transform> homeParent;
    Engine::Ref<Engine::Transform> popupParent;
    Engine::Vector2 buttonPosition{90, -1215};
    Engine::Ref<UI::LazyView> screens;
    Engine::Ref<HotPlateButton> button;

    void Start() override;
    // The screen's slot on the parent, with every class its recipe makes.
    static UI::LazyView* PlaceScreens(Engine::Transform* parent);
    Engine::Behaviour* PlatesViewBehaviour() override { return Plates(); }
    Persistence::LatePopupEntry PlatesPopup() override;
    void ShowButton() override;
    void HideButton() override;
    void RefreshButton() override;
    void ShowPlatesView() override;
    void HidePlatesView() override;
    void ShowGameOverView() override;
    void ShowRewardPopup(const std::vector<Foundation::RewardData>& pot) override;
    void OnStartHotPlate() override;
    void OnStartRound(std::int32_t round) override;
    void SetAllPlateInteractable(bool interactable) override;
    void RemoveHotplate(std::int32_t plateId) override;
    void SetRewardAndFish(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                          bool fishGiven, const Foundation::RewardData* liftedReward) override;
    void SetJackPotRound(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                         const Foundation::RewardData& liftedReward) override;
    void OnPlateClick(std::int32_t plateId, Action done) override;
    void RevealOtherPlates(std::int32_t liftedPlateId, Action done) override;
    void CloseAllPlates(Action done) override;
    void PlatesInOutAnimation(Action done) override;
    void AddNewReward(std::int32_t plateId, std::int32_t position, const Foundation::RewardData& reward,
                      Action done) override;
    void AddExistingReward(std::int32_t plateId, std::int32_t index, const Foundation::RewardData& entry,
                           Action done) override;

private:
    // The screen, made now if it is not yet; the same, only once made (what hides or closes it
    // has nothing to do before then).
    HotPlateView* Plates();
    HotPlateView* MadePlates();
};

}  // namespace Orvyn::Feature::HotPlate

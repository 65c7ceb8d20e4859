/*
 * Adds a title, merged rewards and boost widgets to the shared popup. ShowPopup first undoes what
 * an earlier show left behind, then hands the merged list to ShowRewards, which calls
 * SetRewardViewData for each widget. A boost widget is moved inside the pooled widget it replaces,
 * whose own icon and amount are switched off meanwhile.
 */
#include "ui/reward_popup/reward_collection_popup.h"

#include "engine/math/quaternion.h"
#include "persistence/rewards/reward_data.h"
#include "ui/reward_popup/i_play_mode_source.h"

namespace Orvyn::UI {

void RewardCollectionPopup::ShowPopup(const std::string& locationText,
                                      const std::vector<Foundation::RewardData>& rewardDatas) {
    if (Engine::LocalisedText* title = _titleText.get()) title->SetTerm(locationText);
    HideSpecialRewardViews();
    // The merged list is what the base class keeps, so the claim and its event work on merged
    // entries and not on the caller's list.
    ShowRewards(GetDisplayRewardDatas(rewardDatas),
                [this](std::size_t index, const Foundation::RewardData& data) { SetRewardViewData(index, data); });
}

std::vector<Foundation::RewardData> RewardCollectionPopup::GetDisplayRewardDatas(
    const std::vector<Foundation::RewardData>& rewardDatas) {
    return Persistence::RewardDataUtility::MergeSameRewardDatas(rewardDatas);
}

void RewardCollectionPopup::AfterHideFxComplete() {
    // Waits for the hide effect to end, so a boost does not vanish while the popup is still
    // closing, and comes before the base step so that step finds the widgets restored.
    HideSpecialRewardViews();
    BaseRewardPopup::AfterHideFxComplete();
}

void RewardCollectionPopup::SetRewardViewData(std::size_t index, const Foundation::RewardData& rewardData) {
    RewardItemView* view = index < _rewardViews.size() ? _rewardViews[index].get() : nullptr;
    if (!view) return;
    // The same pooled widget may have been blanked for a boost before, so its content is switched
    // on before the choice is made.
    SetRewardItemContentActive(*view, true);
    if (TryShowSpecialRewardView(rewardData, *view)) return;
    view->Init(rewardData);
}

bool RewardCollectionPopup::TryShowSpecialRewardView(const Foundation::RewardData& rewardData,
                                                     RewardItemView& rewardItemView) {
    RewardCollectionSpecialRewardView* specials[] = {_puzzleMasterPoint2xRewardView.get(), _energyCapBoostRewardView.get()};
    for (RewardCollectionSpecialRewardView* special : specials) {
        if (!special || !special->CanShow(rewardData)) continue;
        SetRewardItemContentActive(rewardItemView, false);
        special->Show(rewardData, rewardItemView.transform());
        return true;
    }
    return false;
}

// Switches the components and not the game object, because a boost widget sits under this one and
// would disappear with it.
void RewardCollectionPopup::SetRewardItemContentActive(RewardItemView& rewardItemView, bool active) {
    if (Engine::Image* image = rewardItemView.RewardImage()) {
        image->SetEnabled(active);
        image->transform()->SetLocalRotation(Engine::Quaternion::identity());
    }
    if (Engine::Text* text = rewardItemView.RewardText()) text->SetEnabled(active);
}

void RewardCollectionPopup::HideSpecialRewardViews() {
    if (auto* special = _puzzleMasterPoint2xRewardView.get()) special->Hide();
    if (auto* special = _energyCapBoostRewardView.get()) special->Hide();
    for (const auto& entry : _rewardViews)
        if (RewardItemView* view = entry.get()) SetRewardItemContentActive(*view, true);
}

bool RewardCollectionPopup::CharacterRewardFliesToPlayButton() const {
    const IPlayModeSource* game = GetGameManager();
    // Without a game manager the answer is false, which means the gift stack.
    return game && (game->IsInMeta() || game->IsInMineBoardGameplay());
}

}  // namespace Orvyn::UI

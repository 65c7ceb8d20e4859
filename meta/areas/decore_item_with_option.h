#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "meta/areas/base_decore_item.h"
#include "meta/areas/decore_icon.h"
#include "meta/areas/decore_option_data_so.h"
#include "meta/areas/decore_option_object.h"

namespace Orvyn::MetaGame {

// A decor item with variants (options), element i of the option objects being option i.
// Placing it shows option 0 at once and opens the option selection view, which the player
// cannot close before choosing; later the icon over the item opens the view again, and
// closing it after browsing shows the stored option again. Option 0 is never stored, so an
// item whose first option was chosen stores only its done task.
class DecoreItemWithOption : public BaseDecoreItem {
public:
    Engine::Ref<DecoreIcon> _decoreIcon;
    Engine::Ref<DecoreOptionDataSO> _decoreOptionDataSO;
    // At least one.
    std::vector<Engine::Ref<DecoreOptionObject>> _decoreOptionObjects;

    void LoadData(const std::shared_ptr<AreaPlayerData>& areaPlayerData, SaveAction saveDataAction) override;
    void LoadItem() override;
    void StartDecore() override;
    void PlayRevealAnimation() override;
    void PlayCompleteParticle() override;
    float GetAnimationTime() const override;
    float GetParticleTime() const override;
    void HideItem() override;
    bool IsItemDecore() const override { return _isUnlocked; }

    // 0 without option objects, else the index clamped to the first and the last.
    std::int32_t GetValidOptionIndex(std::int32_t optionIndex) const;

    // The option flow, as the option selection view calls it back.
    // The player has chosen the option of a new placing.
    void TaskComplete(std::int32_t index);
    // The player has chosen another option through the icon.
    void SaveOptionSelection(std::int32_t index);
    // Stores the clamped index in the area record.
    void SaveData(std::int32_t index);
    // Shows the option while the player browses.
    void ChangeOption(std::int32_t index);
    // Shows the stored option again.
    void RevertDecore();
    // The icon's click action.
    void ShowOptionSelectionView();

    std::int32_t SelectedOptionIndex() const { return _selectedOptionIndex; }
    DecoreOptionObject* CurrentOption() const { return _currentSelectedOption.get(); }

private:
    Animation::BaseAnimatorPlayBehaviour* CurrentBehaviour() const;
    DecoreOptionObject* OptionAt(std::int32_t index) const;
    const std::vector<OptionData>& OptionDatas() const;
    void RegisterIcon();

    Engine::Ref<DecoreOptionObject> _currentSelectedOption;
    bool _isUnlocked = false;
    std::int32_t _selectedOptionIndex = 0;
    SaveAction _saveDataAction;
};

}  // namespace Orvyn::MetaGame

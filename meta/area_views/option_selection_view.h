#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "meta/area_views/decore_option_view.h"
#include "meta/areas/area_seams.h"
#include "meta/areas/decore_option_data_so.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame {

// The strip of option thumbnails a decor item with options opens: the placing of the item
// (which the player cannot close before saving a choice) and its icon in edit mode. A tap on
// a thumbnail shows that option on the map (the on-change action); saving hands the chosen
// index to the item, closing hands the item back its stored option. The chooser is either
// inactive with nothing registered, or active with a selection and its three actions; while
// it is open the back key does nothing. It shows and hides by its object alone, without the
// popup effects.
class OptionSelectionView : public UI::BaseView, public IOptionSelectionView {
public:
    // ---- Set by the builder ----
    Engine::Ref<Engine::Transform> _holderTransform;
    Engine::Ref<Engine::GameObject> _closeButtonGO;
    // A thumbnail (a DecoreOptionView at its root); without one no thumbnail is made.
    Engine::Prefab _decoreOptionViewPrefab;

    void RegisterActions(IndexAction onSuccess, CoreGame::NeighbourAction onClose, IndexAction onOptionChange) override;
    void SetView(const std::vector<OptionData>& optionDatas, std::int32_t selectedIndex, bool canClose) override;
    void OnSaveButtonClick();
    void OnCloseButtonClick() override;
    void OnBack() override {}
    // A thumbnail reports its index.
    void OnOptionChange(std::int32_t index);

    DecoreOptionView* SelectedOptionView() const { return _selectedOptionView.get(); }
    const std::vector<Engine::Ref<DecoreOptionView>>& OptionViews() const { return _baseOptionViews; }
    bool HasActions() const { return _onSuccessAction || _onCloseAction || _onOptionChangeAction; }

private:
    void DestroyOptionViews();
    void ResetView();

    Engine::Ref<DecoreOptionView> _selectedOptionView;
    IndexAction _onSuccessAction;
    IndexAction _onOptionChangeAction;
    CoreGame::NeighbourAction _onCloseAction;
    std::vector<OptionData> _optionDatas;
    std::vector<Engine::Ref<DecoreOptionView>> _baseOptionViews;
};

}  // namespace Orvyn::MetaGame

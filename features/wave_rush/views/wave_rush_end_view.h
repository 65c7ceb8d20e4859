#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::WaveRush {

// The window is over for the player: one picture per race decided in it, a gold one for a win
// and a silver one for a loss, in the order they were decided. Its continue evaluates the event
// again. The back key leaves it open.
class WaveRushEndView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::LocalisationParams> _headingParams;
    Engine::Ref<Engine::LocalisedText> _headerText;
    std::string rankOneSprite;
    std::string rankTwoSprite;
    // Makes one rank picture (its image on its object) under the parent.
    std::function<Engine::GameObject*(Engine::Transform* parent)> rankImagePref;
    Engine::Ref<Engine::Transform> rankParent;

    void ShowView() override;
    void OnBack() override {}
    void ClearPref();
    void OnContinueRaceButtonClicked();

    const std::vector<Engine::Ref<Engine::GameObject>>& RankImages() const { return rankImages; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> rankImages;
};

}  // namespace Orvyn::Feature::WaveRush

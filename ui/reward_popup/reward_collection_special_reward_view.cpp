/*
 * Lends one boost widget to a pooled reward widget and takes it back. Show remembers the original
 * place, moves the widget and fills it through the subclass's SetRewardData; Hide reverses the
 * move.
 */
#include "ui/reward_popup/reward_collection_special_reward_view.h"

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "ui/reward_popup/reward_duration_text.h"

namespace Orvyn::UI {

void RewardCollectionSpecialRewardView::Show(const Foundation::RewardData& rewardData, Engine::Transform* parent) {
    Engine::Transform* own = transform();
    // Recorded once, so a second Show without a Hide between does not take the pooled widget for
    // the home.
    if (!_defaultParent) {
        _defaultParent = own->parent();
        _defaultSiblingIndex = own->GetSiblingIndex();
    }
    own->SetParent(parent, false);
    own->SetAsLastSibling();
    own->SetLocalPosition(Engine::Vector3(0, 0, 0));
    own->SetLocalRotation(Engine::Quaternion::identity());
    own->SetLocalScale(Engine::Vector3(1, 1, 1));
    SetRewardData(rewardData);
    gameObject()->SetActive(true);
}

void RewardCollectionSpecialRewardView::Hide() {
    gameObject()->SetActive(false);
    // Before the first Show there is no recorded home, and the widget is just deactivated where it
    // is.
    if (Engine::Transform* home = _defaultParent.get()) {
        transform()->SetParent(home, false);
        // Set after the parent, since a sibling index counts within the current parent.
        transform()->SetSiblingIndex(_defaultSiblingIndex);
    }
}

std::string RewardCollectionSpecialRewardView::GetDurationText(std::int32_t duration) {
    return RewardDurationText::GetDurationText(duration);
}

void RewardCollectionSpecialRewardView::Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* widget = text.get()) widget->SetText(value);
}

}  // namespace Orvyn::UI

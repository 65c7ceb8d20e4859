#pragma once

#include <string_view>

namespace Engine {
class Transform;
}

namespace Orvyn::Foundation {
class AnalyticsManager;
}

namespace Orvyn::Persistence {
class IFxItemFactory;
class RewardDataManager;
}

namespace Orvyn::UI {
class RewardCollectionPopup;
}

namespace Orvyn::CoreGame {

// Whom a mail's rewards go through: the reward store grants them, analytics hears of the
// currencies, and the player sees them in the common reward popup, or, in a scene without
// that popup, as flights from the claim button through the fly factory. Any of them may be
// missing; the grant happens whenever the store is there.
struct MailRewardServices {
    Persistence::RewardDataManager* rewards = nullptr;
    Foundation::AnalyticsManager* analytics = nullptr;
    UI::RewardCollectionPopup* popup = nullptr;
    Persistence::IFxItemFactory* flights = nullptr;
    Engine::Transform* flightOrigin = nullptr;

    static constexpr std::string_view kPopupTitle = "Mail Rewards";
    static constexpr std::string_view kAnalyticsItemType = "Feature";
    static constexpr std::string_view kAnalyticsItemId = "Inbox";
    static constexpr int kFlightIconCount = 5;
};

}  // namespace Orvyn::CoreGame

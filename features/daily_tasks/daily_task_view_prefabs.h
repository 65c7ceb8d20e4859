#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "features/daily_tasks/daily_task_chef_pass_offer.h"
#include "features/daily_tasks/daily_task_icon.h"
#include "features/daily_tasks/daily_task_popup.h"
#include "ui/helpers/palette.h"

namespace Orvyn::Feature::DailyTask {

// The daily task popup and its premium offer as an editor would have laid them out. The popup:
// its title and the day's countdown, the set's progress bar ("1/3") with the gift box and its
// tooltip of grand rewards, the star pass button with its dot, the tab with the tasks' dot, the
// scrolling list of task rows and the recurring task's row below it, a close button. A row: the
// task's icon and title ("Merge 10 items"), its rewards with their icons and "x" counts (the
// star points in "ChefPassPoint"), and the face of its state: the progress "3/10", a Claim
// button, or Claimed; a premium row also its lock and the Unlock prompt. The offer: what the
// pass brings, the reference price struck through beside the store price, a close button.
struct DailyTaskViewPrefabs {
    static constexpr const char* kDailyTaskPopup = "features/DailyTaskPopup";
    static constexpr const char* kDailyTaskChefPassOffer = "features/DailyTaskChefPassOffer";
    static constexpr const char* kNormalTaskRow = "features/DailyTaskNormalRow";
    static constexpr const char* kPremiumTaskRow = "features/DailyTaskPremiumRow";
    static constexpr const char* kRewardPanel = "features/DailyTaskRewardPanel";
    static constexpr const char* kOfferFlight = "features/DailyTaskOfferFlight";

    static constexpr const char* kStarPointIcon = "items/ChefPassPoint";
    static constexpr const char* kPremiumStarPointIcon = "daily_tasks/star_point_premium";
    static constexpr const char* kLockIcon = "daily_tasks/lock";
    static constexpr const char* kClosedGiftBox = "daily_tasks/giftbox_closed";
    static constexpr const char* kOpenGiftBox = "daily_tasks/giftbox_open";
    static constexpr const char* kTickIcon = "daily_tasks/tick";
    static constexpr const char* kStarPassIcon = "daily_tasks/star_pass";
    static constexpr const char* kTabIcon = "daily_tasks/tab";
    static constexpr const char* kPremiumIcon = "daily_tasks/premium";

    static constexpr const char* kClaimText = "Claim";
    static constexpr const char* kClaimedText = "Claimed";
    static constexpr const char* kUnlockText = "Unlock";
    static constexpr const char* kEndsInText = "Ends in";

    static constexpr Engine::Color kRowColour = UI::Palette::kCardWhite;
    static constexpr Engine::Color kPremiumRowColour = UI::Palette::kTitleGold;
    static constexpr Engine::Color kClaimColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kUnlockColour = UI::Palette::kOfferPurple;
    static constexpr Engine::Color kBarBackColour = UI::Palette::kTrackNavy;
    static constexpr Engine::Color kBarFillColour = UI::Palette::kFillGreen;
    static constexpr Engine::Color kDotColour = UI::Palette::kRed;
    static constexpr Engine::Color kBuyColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kIconColour = UI::Palette::kTitleBlue;
    static constexpr const char* kIconText = "Daily Tasks";

    static constexpr float kRowWidth = 900;
    static constexpr float kRowHeight = 190;
    static constexpr float kRowSpacing = 16;

    // Registers every template (again, replacing earlier ones).
    static void Register();
    // The views under the parent (a canvas), switched off until shown.
    static DailyTaskPopup* BuildDailyTaskPopup(Engine::Transform* parent);
    static DailyTaskChefPassOffer* BuildChefPassOffer(Engine::Transform* parent);
    // The map's entry icon at the anchor point of the parent, offset by the position; its face
    // hidden until the tasks run.
    static DailyTaskIcon* BuildIcon(Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position);
    // A row (premium or not), switched off until its popup fills it.
    static Engine::GameObject* BuildTaskRow(bool premium);
    static Engine::GameObject* BuildRewardPanel();
    static Engine::GameObject* BuildOfferFlight();
};

}  // namespace Orvyn::Feature::DailyTask

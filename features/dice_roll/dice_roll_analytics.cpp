/*
 * Reports the dice roll event's start, completed stages and gem spending to analytics. Without an
 * analytics manager the report is dropped silently.
 */
#include "features/dice_roll/dice_roll_analytics.h"

#include <string>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

// Looks the manager up at each call and keeps nothing, so callers must test for nullptr.
Foundation::AnalyticsManager* Analytics() {
    if (!KestrunFramework::CustomBehaviour::ml()) return nullptr;
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<Foundation::AnalyticsManager>();
}

// Sends the same number in two forms: stage 3 gives the pair "Milestone No." = "3" and the node
// event "Dice_Roll_Stage_Complete:3".
void Send(const std::string& name, const char* key, std::int32_t value) {
    Foundation::AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    const std::string text = std::to_string(value);
    analytics->KeyPairValueEvent(name, Foundation::KeyValuePairs{{key, text}});
    analytics->NodeBaseEvent(name + ":" + text);
}

}  // namespace

void DiceRollAnalytics::DiceRollStart() {
    if (Foundation::AnalyticsManager* analytics = Analytics()) analytics->NodeBaseEvent("Dice_Roll_Start");
}

void DiceRollAnalytics::DiceRollStageComplete(std::int32_t stage) {
    Send("Dice_Roll_Stage_Complete", "Milestone No.", stage);
}

void DiceRollAnalytics::DiceGemSpend(std::int32_t gems) { Send("Dice_Gem_Spend", "Gem Value", gems); }

}  // namespace Orvyn::Feature::DiceRollEvent

/*
 * Dresses one reward slot from a reward record and runs its idle pulse. SetRewardData first puts
 * the slot back to neutral, then hands over to one of three setters by reward id, and each setter
 * picks the sprite, the texts and the info term. OnInfoButtonClick later reads that stored term,
 * so the slot must have its data before the button has anything to explain. The pulse is separate
 * state: Play and Stop switch a flag that Update checks on each frame.
 */
#include "features/puzzle_master/views/puzzle_master_reward_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/sprites.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/time.h"
#include "engine/math/quaternion.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::PuzzleMaster {

namespace {
// The months' short names, terms of their own (the English text is the name).
constexpr const char* kMonths[] = {"PM_Jan", "PM_Feb", "PM_Mar", "PM_Apr", "PM_May", "PM_Jun",
                                   "PM_Jul", "PM_Aug", "PM_Sep", "PM_Oct", "PM_Nov", "PM_Dec"};
// "Till {[DATE]}", the date being the month's short name and the day.
constexpr const char* kTillTerm = "PM_Till";
}  // namespace

// An unset text reference is skipped, so a layout may leave out texts it has no use for.
void PuzzleMasterRewardView::Show(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (Engine::Text* t = text.get()) t->gameObject()->SetActive(shown);
}

// Zero or more is a length in seconds; a negative value is a calendar date counted from today.
std::string PuzzleMasterRewardView::DurationText(std::int32_t duration) {
    if (duration >= 0) return CoreGame::Utility::GetFormatTimeSpanForRewardData(Engine::TimeSpan::FromSeconds(duration));
    // A duration of -1 adds 0 days and names today; -3 adds 2 days, so on Jan 03 it gives "Jan
    // 05". The cast comes before the negation, which keeps even the lowest 32-bit value from
    // overflowing.
    const Engine::DateTime day = Foundation::CustomeTimer::GetCurrentTime().Date().AddDays(-static_cast<double>(duration) - 1);
    const int month = std::clamp(day.Month(), 1, 12);
    const int dayOfMonth = day.Day();
    Engine::Localisation& terms = Engine::Localisation::Main();
    const std::string date = terms.GetTranslation(kMonths[month - 1]) + " " + (dayOfMonth < 10 ? "0" : "") + std::to_string(dayOfMonth);
    return terms.Localise(kTillTerm, {{.name = "DATE", .value = date}});
}

// Without a sprite handler the picture comes from the sprite catalogue under the same id.
void PuzzleMasterRewardView::SetSprite(const std::string& rewardId) {
    Engine::Image* image = _rewardImage.get();
    if (!image) return;
    UI::ISpriteHandler* sprites = ml() ? FindOne<UI::ISpriteHandler>() : nullptr;
    image->SetSprite(sprites ? sprites->GetItemSprite(rewardId) : Engine::Sprites::Get(rewardId).get());
}

// A slot may be filled again with another kind of reward, so what only one kind uses (the turn,
// the multiplier, the plus text, an open info panel) is cleared before the setter runs.
void PuzzleMasterRewardView::SetRewardData(const Foundation::RewardData& reward) {
    if (Engine::Image* image = _rewardImage.get()) image->transform()->SetLocalEulerAngles({0, 0, 0});
    Show(_rewardMultiplierText, false);
    Show(_energyCapPlusText, false);
    if (Engine::GameObject* panel = _rewardInfoPanel.get()) panel->SetActive(false);
    const std::string& id = reward.rewardId.stringId;
    if (id == "PuzzleMaster2x") SetRewardDataforPuzzleMasterPoint2x(reward);
    else if (id == "EnergyCapBoost") SetRewardDataforEnergyCap(reward);
    else SetRewardDataforNormalReward(reward);
    gameObject()->SetActive(true);
}

void PuzzleMasterRewardView::SetRewardDataforNormalReward(const Foundation::RewardData& reward) {
    SetSprite(reward.rewardId.stringId);
    if (Engine::Text* text = _rewardText.get()) text->SetText("x" + std::to_string(reward.quantity));
    SetRewardTextActive(true);
    if (Engine::GameObject* info = _infoButton.get()) info->SetActive(false);
    // The empty term makes OnInfoButtonClick do nothing for plain rewards.
    infoTerm_.clear();
}

void PuzzleMasterRewardView::SetRewardDataforPuzzleMasterPoint2x(const Foundation::RewardData& reward) {
    if (Engine::Image* image = _rewardImage.get()) image->transform()->SetLocalEulerAngles({0, 0, kBoosterTurnDegrees});
    SetSprite(reward.rewardId.stringId);
    SetRewardTextActive(false);
    if (Engine::Text* text = _rewardDurationText.get()) text->SetText(DurationText(reward.duration));
    if (Engine::Text* text = _rewardMultiplierText.get()) {
        text->SetText("x" + std::to_string(reward.quantity));
        // SetRewardTextActive switches only the amount and duration texts, so the multiplier has
        // to be shown here by itself.
        text->gameObject()->SetActive(true);
    }
    if (Engine::GameObject* info = _infoButton.get()) info->SetActive(true);
    infoTerm_ = kBoosterInfoTerm;
}

void PuzzleMasterRewardView::SetRewardDataforEnergyCap(const Foundation::RewardData& reward) {
    // The picture is looked up under the energy item's id, not under the reward's own.
    SetSprite("Energy");
    SetRewardTextActive(false);
    if (Engine::Text* text = _rewardDurationText.get()) text->SetText(DurationText(reward.duration));
    if (Engine::Text* text = _energyCapPlusText.get()) {
        // The quantity is a factor on the cap and the text shows only the gain: 2 gives 2 * 100 -
        // 100, so "+100%".
        text->SetText("+" + std::to_string(reward.quantity * 100 - 100) + "%");
        text->gameObject()->SetActive(true);
    }
    if (Engine::GameObject* info = _infoButton.get()) info->SetActive(true);
    infoTerm_ = kEnergyCapInfoTerm;
}

void PuzzleMasterRewardView::SetRewardTextActive(bool normal) {
    Show(_rewardText, normal);
    Show(_rewardDurationText, !normal);
}

// Each click flips the panel. The text is localised again on every click, so it follows the
// current term.
void PuzzleMasterRewardView::OnInfoButtonClick() {
    Engine::GameObject* panel = _rewardInfoPanel.get();
    if (!panel || infoTerm_.empty()) return;
    if (Engine::Text* text = _rewardInfoText.get()) text->SetText(Engine::Localisation::Main().Localise(infoTerm_));
    panel->SetActive(!panel->activeSelf());
}

void PuzzleMasterRewardView::PlayCollectableRewardAnimation() {
    shining_ = true;
    // Starting at phase 0 gives a scale of exactly 1, so the picture does not jump when the pulse
    // begins.
    shineT_ = 0.0f;
    if (Engine::GameObject* ps = _claimablePS.get(); ps && !ps->activeSelf()) ps->SetActive(true);
}

void PuzzleMasterRewardView::StopCollectableRewardAnimation() {
    shining_ = false;
    if (Engine::GameObject* ps = _claimablePS.get()) ps->SetActive(false);
    // Update stops writing the scale once the flag is off; without this reset the picture would
    // stay at whatever size the pulse had reached.
    if (Engine::Image* image = _rewardImage.get()) image->transform()->SetLocalScale({1, 1, 1});
}

void PuzzleMasterRewardView::Update() {
    if (!shining_) return;
    // A soft pulse of the picture while the goal waits for its claim.
    shineT_ += Engine::Time::deltaTime() / std::max(animationTime, 0.01f);
    // The phase runs from 0 to 1 over animationTime seconds, and the floor of 0.01 keeps a zero
    // setting from dividing by zero. Taking off a whole turn leaves the sine unchanged.
    if (shineT_ >= 1.0f) shineT_ -= 1.0f;
    // One full sine turn per phase: 0.25 gives 1.08, 0.5 gives 1, 0.75 gives 0.92.
    const float scale = 1.0f + 0.08f * std::sin(shineT_ * 6.2831853f);
    if (Engine::Image* image = _rewardImage.get()) image->transform()->SetLocalScale({scale, scale, 1});
}

// Hides all four amount texts and leaves the picture and info button alone; the next SetRewardData
// brings back those its reward needs.
void PuzzleMasterRewardView::DisableRewardText() {
    Show(_rewardText, false);
    Show(_rewardDurationText, false);
    Show(_rewardMultiplierText, false);
    Show(_energyCapPlusText, false);
}

void PuzzleMasterRewardView::SetRewardImageAlpha(float alpha) {
    Engine::Image* image = _rewardImage.get();
    if (!image) return;
    // The colour is read back first so that only the alpha changes and any tint stays.
    Engine::Color colour = image->color();
    colour.a = alpha;
    image->SetColor(colour);
}

}  // namespace Orvyn::Feature::PuzzleMaster

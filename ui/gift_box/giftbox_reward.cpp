/*
 * Fills one reward slot from a reward record and plays its effects. The reward id selects one of
 * three layouts, which differ in the sprite, the text of the count and the extra label shown. A
 * slot can be filled again with another kind of reward, since each layout sets both labels'
 * visibility and the icon's turn is written every time.
 */
#include "ui/gift_box/giftbox_reward.h"

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/assets/sprites.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/reward_popup/reward_duration_text.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::UI {

namespace {

// These ids are compared with the reward's stringId, and two of them also serve as sprite ids, so
// a changed spelling would send a boost to the plain layout.
constexpr const char* kPuzzleMaster2x = "PuzzleMaster2x";
constexpr const char* kEnergyCapBoost = "EnergyCapBoost";
constexpr const char* kEnergy = "Energy";

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* widget = text.get()) widget->SetText(value);
}

void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (Engine::Text* widget = text.get()) widget->gameObject()->SetActive(shown);
}

}  // namespace

void GiftboxReward::SetRewardData(const Foundation::RewardData& rewardData) {
    const std::string& id = rewardData.rewardId.stringId;
    const std::string quantity = std::to_string(rewardData.quantity);
    float turn = 0.0f;
    if (id == kPuzzleMaster2x) {
        SetSprite(id);
        turn = PuzzleMasterTurnDegrees;
        // For a boost the count text holds the duration, and the quantity moves to the extra
        // label: quantity 2 reads "2x" here and "+2" for the energy cap.
        Write(rewardCount, RewardDurationText::GetDurationText(rewardData.duration));
        Write(puzzleMasterMultiplierText, quantity + "x");
        Show(puzzleMasterMultiplierText, true);
        Show(energyCapPlusText, false);
    } else if (id == kEnergyCapBoost) {
        // This boost shows the energy icon, so the sprite id differs from the reward id.
        SetSprite(kEnergy);
        Write(rewardCount, RewardDurationText::GetDurationText(rewardData.duration));
        Write(energyCapPlusText, "+" + quantity);
        Show(energyCapPlusText, true);
        Show(puzzleMasterMultiplierText, false);
    } else {
        SetSprite(id);
        Write(rewardCount, "x" + quantity);
        Show(puzzleMasterMultiplierText, false);
        Show(energyCapPlusText, false);
    }
    // Written for all three layouts, so a slot that last held the tilted icon goes back to 0
    // degrees for the next reward.
    if (Engine::Image* image = rewardImage.get())
        image->transform()->SetLocalEulerAngles(Engine::Vector3(0, 0, turn));
}

void GiftboxReward::SetSprite(const std::string& spriteId) {
    Engine::Image* image = rewardImage.get();
    if (!image) return;
    // Without the board's sprite table, the sprite registry's sprite of the same id.
    ISpriteHandler* sprites = FindSceneService<ISpriteHandler>();
    image->SetSprite(sprites ? sprites->GetItemSprite(spriteId) : Engine::Sprites::Get(spriteId).get());
}

void GiftboxReward::ShowView() { gameObject()->SetActive(true); }

void GiftboxReward::HideView() { gameObject()->SetActive(false); }

void GiftboxReward::PlayRewardIdleAnimation() {
    if (Engine::Animator* animator = rewardMovement.get()) animator->Play(idleAnimation);
}

void GiftboxReward::PlayParticle() {
    for (const auto& entry : ps) {
        Engine::ParticleSystem* effect = entry.get();
        if (!effect) continue;
        // The effect's object is activated before Play, so effects kept inactive until now can be
        // shown.
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

}  // namespace Orvyn::UI

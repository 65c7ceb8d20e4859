/*
 * Draws one board tile from the event manager's data for its id. Init picks the face and the
 * reward, SetLayout pops the reward in, and SetRewardObject shrinks or regrows it as the token
 * comes and goes. Tweens drive the holder's scale while Update drives its position, so the bob and
 * the pop do not fight over one value. The layout and upgrade routines share one coroutine handle,
 * so starting either stops the one before it. Awake has to store the holder's rest position before
 * StopIdle can restore it.
 */
#include "features/dice_roll/views/dice_roll_tile_slot.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

// Asked before a coroutine is started here; a null object counts as not live.
bool Live(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

// Null when there is no image or it has no parent, so callers test the result.
Engine::Transform* DiceRollTileSlot::Holder() const {
    Engine::Image* image = rewardImage.get();
    return image ? image->transform()->parent() : nullptr;
}

void DiceRollTileSlot::Awake() {
    if (Engine::Transform* holder = Holder()) holderStart_ = holder->localPosition();
}

// The bob does not resume by itself on enabling: idle_ stays false until StartIdle runs again.
void DiceRollTileSlot::OnDisable() { StopIdle(); }

std::optional<DiceRollTileType> DiceRollTileSlot::TileType() const {
    if (!tileData_ || !tileData_->behaviour) return std::nullopt;
    return tileData_->TileType();
}

Engine::Vector3 DiceRollTileSlot::CenterPos() const {
    return centerPos ? centerPos->position() : transform()->position();
}

bool DiceRollTileSlot::ShowsReward() const {
    const Engine::Transform* holder = Holder();
    // Past half size counts as drawn, so the answer changes partway through a pop or a shrink.
    return hasReward_ && holder && holder->gameObject()->activeSelf() && holder->localScale().x > 0.5f;
}

void DiceRollTileSlot::Init() {
    // Every face goes off first, since Init also runs again on an upgrade and the old face may
    // still be on.
    for (Engine::GameObject* face : {normalGO.get(), miniGameGO.get(), mysteryGO.get(), vaultGO.get()})
        if (face) face->SetActive(false);
    Engine::Transform* holder = Holder();
    if (holder) holder->gameObject()->SetActive(false);
    hasReward_ = false;
    StopIdle();
    const auto* manager = FindOne<DiceRollEventManager>();
    const DiceRollTileData* data = manager ? manager->GetTileData(tileId) : nullptr;
    // Data without a behaviour is treated as no tile at all, because the tile's type is asked of
    // the data below.
    if (data && data->behaviour)
        tileData_ = *data;
    else
        tileData_.reset();
    if (Engine::Transform* door = vaultDoor.get()) door->SetLocalPosition(vaultDoorClosePos);
    doorOpen_ = false;
    if (!tileData_) return;
    switch (tileData_->TileType()) {
        case DiceRollTileType::Currency:
            if (normalGO) normalGO->SetActive(true);
            break;
        case DiceRollTileType::Mini_Game:
            if (miniGameGO) miniGameGO->SetActive(true);
            break;
        case DiceRollTileType::Mystery_Card:
            if (mysteryGO) mysteryGO->SetActive(true);
            break;
        case DiceRollTileType::Vault:
            if (vaultGO) vaultGO->SetActive(true);
            break;
    }
    if (tileData_->TileType() != DiceRollTileType::Currency || !holder) return;
    // The ring's rewards are drawn with the game's own item pictures.
    const std::optional<std::string> sprite =
        tileData_->GetRewardSprite([](const std::string& rewardId) -> std::optional<std::string> {
            // An id of "coin" gives "items/coin". Without a sprite the holder stays hidden and
            // hasReward_ stays false, which turns off the later pops.
            return rewardId.empty() ? std::nullopt : std::optional<std::string>("items/" + rewardId);
        });
    if (!sprite) return;
    hasReward_ = true;
    holder->gameObject()->SetActive(true);
    if (rewardImage) rewardImage->SetSprite(Engine::Sprites::Get(*sprite).get());
    if (rewardCountText) rewardCountText->SetText("x" + std::to_string(tileData_->GetRewardCount()));
}

void DiceRollTileSlot::SetLayout() {
    // Done before the live test, so an inactive tile also has its reward at zero size.
    if (Engine::Transform* holder = Holder()) holder->SetLocalScale({0, 0, 0});
    if (!Live(gameObject())) return;
    StopCoroutine(layout_);
    layout_ = StartCoroutine(LayoutRoutine());
}

Engine::Routine DiceRollTileSlot::LayoutRoutine() {
    co_await Engine::WaitForSecondsRealtime(0.15);
    const auto* data = FindOne<DiceRollEventDataManager>();
    // Asked after the wait, so it is the token's place at that moment that counts. The reward
    // under the token stays at zero until SetRewardObject(true).
    if (data && data->PlayerTile() == tileId) co_return;
    Engine::Transform* holder = Holder();
    if (!hasReward_ || !holder) co_return;
    auto grow = Engine::Tweens::Sequence();
    grow.Append(Engine::Tweens::Scale(holder, 1.2f, 0.3f).SetEase(Engine::Ease::OutBack));
    grow.Append(Engine::Tweens::Scale(holder, 1.0f, 0.2f).SetEase(Engine::Ease::OutBack));
    // The two growth steps take 0.3 + 0.2 seconds; the bob starts only once they are over.
    co_await Engine::WaitForSeconds(0.5);
    StartIdle();
}

void DiceRollTileSlot::SetRewardObject(bool shown) {
    Engine::Transform* holder = Holder();
    if (!hasReward_ || !holder) return;
    // Ends any earlier scale tween, which would otherwise keep pulling the holder towards its own
    // target.
    Engine::Tweens::Kill(holder);
    if (shown) {
        holder->SetLocalScale({0, 0, 0});
        // The slot may be gone when the growth ends, so the callback holds a ref and checks it.
        Engine::Ref<DiceRollTileSlot> self(this);
        auto grow = Engine::Tweens::Scale(holder, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
        grow.OnComplete([self] {
            if (DiceRollTileSlot* slot = self.get()) slot->StartIdle();
        });
    } else {
        // The holder returns to its rest position first, so it shrinks in place and Update leaves
        // it alone.
        StopIdle();
        holder->SetLocalScale({1, 1, 1});
        Engine::Tweens::Scale(holder, 0.0f, 0.2f).SetEase(Engine::Ease::OutBack);
    }
}

void DiceRollTileSlot::StartIdle() {
    idle_ = true;
    idleTime_ = 0;
    // Each tile bobs from its own start, so the ring never moves in step.
    idleDelay_ = Engine::Random::Source().Range(0.0f, 1.0f);
}

void DiceRollTileSlot::StopIdle() {
    idle_ = false;
    if (Engine::Transform* holder = Holder()) holder->SetLocalPosition(holderStart_);
}

void DiceRollTileSlot::Update() {
    if (!idle_) return;
    Engine::Transform* holder = Holder();
    if (!holder) return;
    if (idleDelay_ > 0) {
        idleDelay_ -= Engine::Time::unscaledDeltaTime();
        return;
    }
    idleTime_ += Engine::Time::deltaTime();
    float phase = idleTime_ / kIdleSeconds;
    // Keeps the fraction of the period only: 4.5 seconds over 2 is 2.25, so the phase is 0.25, the
    // shape 0.5 and the holder hangs 5 units below rest.
    phase -= static_cast<float>(static_cast<int>(phase));
    // Down and back up within each period.
    const float shape = phase < 0.5f ? phase * 2.0f : (1.0f - phase) * 2.0f;
    holder->SetLocalPosition({holderStart_.x, holderStart_.y - kIdleDrop * shape, holderStart_.z});
}

void DiceRollTileSlot::TilePunchAnimation() {
    Engine::Transform* body = tileParent.get();
    if (!body) return;
    Engine::Tweens::Kill(body);
    // The rest height is 0 and not the current height, so a punch that interrupts another does not
    // leave the tile sunk.
    const Engine::Vector3 rest{body->localPosition().x, 0, body->localPosition().z};
    body->SetLocalPosition(rest);
    // A dip and return within the punch time.
    auto dip = Engine::Tweens::Sequence();
    dip.Append(Engine::Tweens::LocalMoveY(body, kPunchDepth, kPunchSeconds / 2).SetEase(Engine::Ease::OutQuad));
    dip.Append(Engine::Tweens::LocalMoveY(body, 0, kPunchSeconds / 2).SetEase(Engine::Ease::InQuad));
}

// Besides giving the two points, each falling back to the tile's centre, this starts the door when
// there is one and the tile is live. A repeated call restarts the door's routine.
std::pair<Engine::Vector3, Engine::Vector3> DiceRollTileSlot::GetPositionForSpreadAnimation() {
    const Engine::Vector3 start = startSpreadPos ? startSpreadPos->position() : CenterPos();
    const Engine::Vector3 spread = spreadPos ? spreadPos->position() : CenterPos();
    if (vaultDoor && Live(gameObject())) {
        StopCoroutine(door_);
        door_ = StartCoroutine(DoorRoutine());
    }
    return {start, spread};
}

Engine::Routine DiceRollTileSlot::DoorRoutine() {
    Engine::Transform* door = vaultDoor.get();
    if (!door) co_return;
    doorOpen_ = true;
    Engine::Tweens::LocalMove(door, vaultDoorOpenPos, 0.3f).SetEase(Engine::Ease::OutBack);
    // The opening takes 0.3 seconds and the door then stands open for 1.5. With the 0.2 second
    // closing, DoorOpen stays true for about 2 seconds.
    co_await Engine::WaitForSeconds(0.3 + 1.5);
    if (!vaultDoor) co_return;
    Engine::Tweens::LocalMove(vaultDoor.get(), vaultDoorClosePos, 0.2f).SetEase(Engine::Ease::OutBack);
    co_await Engine::WaitForSeconds(0.2);
    doorOpen_ = false;
}

// The old reward shrinks away before the new data is read. A tile that is not live cannot run the
// wait, so it takes the new data at once.
void DiceRollTileSlot::UpgradeTile() {
    SetRewardObject(false);
    if (!Live(gameObject())) {
        Init();
        return;
    }
    StopCoroutine(layout_);
    layout_ = StartCoroutine(UpgradeRoutine());
}

Engine::Routine DiceRollTileSlot::UpgradeRoutine() {
    // Longer than the 0.2 second shrink in SetRewardObject, as Init switches the holder off and
    // would cut it short.
    co_await Engine::WaitForSecondsRealtime(0.31);
    Init();
    SetLayout();
}

}  // namespace Orvyn::Feature::DiceRollEvent

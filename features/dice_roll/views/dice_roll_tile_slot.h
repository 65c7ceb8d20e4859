#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/dice_roll/dice_roll_tile_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// One tile of the ring on the board screen: the face of its kind, the reward a currency tile
// pays (hidden while the token stands on it, bobbing otherwise), the dip when the token lands
// and a vault's door that opens while its notes burst out.
class DiceRollTileSlot : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kIdleDrop = 10.0f;
    static constexpr float kIdleSeconds = 2.0f;
    static constexpr float kPunchDepth = -20.0f;
    static constexpr float kPunchSeconds = 0.3f;

    std::int32_t tileId = 0;
    Engine::Ref<Engine::GameObject> normalGO;
    Engine::Ref<Engine::GameObject> miniGameGO;
    Engine::Ref<Engine::GameObject> mysteryGO;
    Engine::Ref<Engine::GameObject> vaultGO;
    // The image's parent is the reward holder.
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> rewardCountText;
    Engine::Ref<Engine::Transform> centerPos;
    Engine::Ref<Engine::Transform> tileParent;
    Engine::Ref<Engine::Transform> startSpreadPos;
    Engine::Ref<Engine::Transform> spreadPos;
    Engine::Ref<Engine::Transform> vaultDoor;
    Engine::Vector3 vaultDoorClosePos;
    Engine::Vector3 vaultDoorOpenPos;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void SetLayout();
    // true: the token leaves (the reward comes back); false: the token arrives (it goes).
    void SetRewardObject(bool shown);
    void TilePunchAnimation();
    // The burst's start and spread points; the door opens and closes again.
    std::pair<Engine::Vector3, Engine::Vector3> GetPositionForSpreadAnimation();
    void UpgradeTile();

    std::int32_t TileId() const { return tileId; }
    std::optional<DiceRollTileType> TileType() const;
    Engine::Vector3 CenterPos() const;
    const std::optional<DiceRollTileData>& TileData() const { return tileData_; }
    // The reward is drawn (a currency tile not under the token, popped in).
    bool ShowsReward() const;
    bool DoorOpen() const { return doorOpen_; }

private:
    Engine::Transform* Holder() const;
    Engine::Routine LayoutRoutine();
    Engine::Routine DoorRoutine();
    Engine::Routine UpgradeRoutine();
    void StartIdle();
    void StopIdle();

    std::optional<DiceRollTileData> tileData_;
    bool hasReward_ = false;
    bool idle_ = false;
    float idleDelay_ = 0;
    float idleTime_ = 0;
    bool doorOpen_ = false;
    Engine::Vector3 holderStart_;
    Engine::Coroutine layout_;
    Engine::Coroutine door_;
};

}  // namespace Orvyn::Feature::DiceRollEvent

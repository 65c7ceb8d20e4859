#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

class DiceRollVaultMatchView;

// One vault of the grid: closed behind its door until pressed, then its group's picture.
class DiceRollVaultMatchSlot : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kDoorSeconds = 0.6f;

    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::GameObject> vaultDoor;
    Engine::Ref<Engine::GameObject> particleGO;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Canvas> canvas;
    int canvasOrderForAnimation = 23;
    Engine::Ref<DiceRollVaultMatchView> owner;

    // Dealt to a group for a new game: closed.
    void Deal(int group, int vault, const std::string& sprite);
    void OnClick();
    void SetInteractable(bool on);
    void SetSparkle(bool on);

    bool IsRevealed() const { return isRevealed; }
    int GroupId() const { return groupId; }
    int VaultId() const { return vaultId; }

private:
    bool isRevealed = false;
    int groupId = -1;
    int vaultId = -1;
    int defaultSortingOrder = 0;
};

}  // namespace Orvyn::Feature::DiceRollEvent

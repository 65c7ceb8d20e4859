#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The map screen's icon of a long order waiting to be accepted: the character who brings it;
// a tap opens the request popup.
class OrderInviteIcon : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Transform> charecterParentTransform;
    Engine::Ref<Engine::Image> portrait;

    void ShowIcon();
    void HideIcon();
    void SetView(std::int32_t characterId, std::int32_t expression);
    void ClearCharacter();
    void OnClick();
};

}  // namespace Orvyn::CoreGame

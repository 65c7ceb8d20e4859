#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "features/pool_party/views/i_pool_party_view_source.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::PoolParty {

// One round avatar on the race screen: the player's (no id) or a bot's.
class ParticipantView : public KestrunFramework::CustomBehaviour {
public:
    std::string id;
    // Editor-set; the frame is optional.
    Engine::Ref<Engine::Image> _participantImage;
    Engine::Ref<Engine::Image> _participantFrameImage;

    void SetParticipant(Engine::Sprite* sprite) {
        if (Engine::Image* image = _participantImage.get()) image->SetSprite(sprite);
    }
    void SetFrame(Engine::Sprite* sprite) {
        if (Engine::Image* image = _participantFrameImage.get()) image->SetSprite(sprite);
    }
    void BindBot(const PoolPartyBotState& bot) { id = bot.botId; }
};

}  // namespace Orvyn::Feature::PoolParty

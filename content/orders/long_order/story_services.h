#pragma once

#include <cstdint>
#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The parts of the story around a long order that live above the orders: the dialogue system's
// conversation player and character roster (meta/dialogue/) and the story pictures
// (meta/area_views/). Each is found in the scene library on use; without one, its step completes
// at once and the story goes on.

// Shows a conversation line by line and runs the action once the player has continued past it.
class IDialogsView {
public:
    virtual ~IDialogsView() = default;
    virtual void StartConversation(const std::string& conversationId, NeighbourAction onEnd) = 0;
};

// Shows a story picture under the parent; the action runs after the player has tapped it away.
class IPictureViews {
public:
    virtual ~IPictureViews() = default;
    virtual void ShowPictureView(const std::string& pictureId, Engine::Transform* parent, NeighbourAction afterHide) = 0;
};

// The character roster: the sprite of a character's portrait in an expression.
class ICharacterRoster {
public:
    virtual ~ICharacterRoster() = default;
    virtual std::string GetPortraitSprite(std::int32_t characterId, std::int32_t expression) const = 0;
};

// Plays the conversation through the scene's conversation player. A scene without one (logged
// once for the caller) runs the end action at once.
void PlayConversation(const char* caller, const std::string& conversationId, NeighbourAction onEnd);
// The sprite of the character's portrait from the scene's roster; a scene without one draws
// every character as the same portrait.
std::string PortraitSprite(const char* caller, std::int32_t characterId, std::int32_t expression);

}  // namespace Orvyn::CoreGame

#pragma once

#include <cstdint>
#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The dialogue system's parts the long-order story uses, until that system lands. Each is found
// in the scene library on use; without one, its step completes at once and the story goes on.

// Shows a conversation line by line and runs the action when it ends or is skipped.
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

class PlaceholderDialogsView final : public IDialogsView {
public:
    void StartConversation(const std::string&, NeighbourAction onEnd) override { CompleteAtOnce(onEnd); }
};

class PlaceholderPictureViews final : public IPictureViews {
public:
    void ShowPictureView(const std::string&, Engine::Transform*, NeighbourAction afterHide) override {
        CompleteAtOnce(afterHide);
    }
};

// Every character shows as the same placeholder portrait.
class PlaceholderCharacterRoster final : public ICharacterRoster {
public:
    std::string GetPortraitSprite(std::int32_t, std::int32_t) const override { return "orders/long_order_portrait"; }
};

MZ_PLACEHOLDER_OF(IDialogsView, PlaceholderDialogsView);
MZ_PLACEHOLDER_OF(IPictureViews, PlaceholderPictureViews);
MZ_PLACEHOLDER_OF(ICharacterRoster, PlaceholderCharacterRoster);

// The registered part, else its placeholder.
template <class Interface>
Interface& StoryService(Interface* found) {
    static typename PlaceholderOf<Interface>::type placeholder;
    return found ? *found : placeholder;
}

}  // namespace Orvyn::CoreGame

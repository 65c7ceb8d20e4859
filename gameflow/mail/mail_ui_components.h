#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/mail/mail_records.h"

namespace Engine {
class Sprite;
}

namespace Orvyn::CoreGame {

// One reward line of a mail: its icon and its count.
class ItemTextUiSet : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> countText;

    // The icon only when both the sprite and the image are there; the count always.
    void SetView(const std::string& countText, Engine::Sprite* sprite);
};

// A part of the mail's detail pane, made from the template of its slot's type.
class BaseMailUIComponent : public KestrunFramework::CustomBehaviour {
public:
    // Shows the component; the kinds fill it from the slot's data (of their own kind; any
    // other leaves them empty).
    virtual void Init(const MailComponentData* data);
    virtual void PlayAnimation() {}
};

class MailCurrencyRewardUiComponent : public BaseMailUIComponent {
public:
    Engine::Ref<Engine::Transform> itemParent;
    Engine::Prefab itemTextUiSet;
    std::optional<RewardItemMailComponentData> currencyMail;

    void Init(const MailComponentData* data) override;
    const std::vector<Engine::Ref<ItemTextUiSet>>& Lines() const { return _lines; }

    // "x" and the quantity.
    static std::string CountText(const Foundation::RewardData& reward);

private:
    std::vector<Engine::Ref<ItemTextUiSet>> _lines;
};

class MailUpdateMessageUiComponent : public BaseMailUIComponent {
public:
    Engine::Ref<Engine::Text> updateMessageText;
    Engine::Ref<MailCurrencyRewardUiComponent> mailCurrencyRewardUiComponent;
    std::optional<UpdateMailComponentData> updateMailComponentData;
    std::optional<RewardItemMailComponentData> currencyMailComponentData;

    void Init(const MailComponentData* data) override;
};

class MailOnlyTextUiComponent : public BaseMailUIComponent {
public:
    Engine::Ref<Engine::Text> descriptionText;
    std::optional<TextMailComponentData> onlyTextMailComponentData;

    void Init(const MailComponentData* data) override;
};

class MailItemRewardUiComponent : public BaseMailUIComponent {
public:
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> descriptionText;
};

}  // namespace Orvyn::CoreGame

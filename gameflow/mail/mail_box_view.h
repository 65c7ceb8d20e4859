#pragma once

#include <optional>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "gameflow/mail/mail_info_ui_button.h"
#include "gameflow/mail/mail_records.h"
#include "gameflow/mail/mail_ui_components.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

class MailBoxManager;

// The template of the detail component of one slot type.
struct MailSloatUIComponentData {
    MailSlotType mailSlotType = MailSlotType::RewardItem;
    Engine::Prefab baseMailUiComponent;
};

// The mail box: the list of mails on the left, the shown mail's slots on the right, and the
// button that fits the mail: claim for a mail that pays, update for a mail with a link, OK
// for any other. Each of them claims the mail (which is what removes it).
class MailBoxView : public UI::BaseView, public IMailBoxView {
public:
    // Set in the editor.
    Engine::Prefab mailInfoUiButton;
    std::vector<MailSloatUIComponentData> slots;
    Engine::Ref<Engine::Transform> mailComponentParent;
    Engine::Ref<Engine::Transform> mailButtonParent;
    Engine::Ref<Engine::GameObject> leftNoMailText;
    Engine::Ref<Engine::GameObject> rightNoMailText;
    Engine::Ref<Engine::GameObject> claimButton;
    Engine::Ref<Engine::GameObject> updateButton;
    Engine::Ref<Engine::GameObject> ohkButton;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::GameObject> titleHolder;

    // At run time.
    std::vector<Engine::Ref<BaseMailUIComponent>> mailUiComponents;
    std::vector<Engine::Ref<MailInfoUiButton>> buttonList;
    std::optional<MailConfig> currentMail;

    using BaseView::HideView;
    using BaseView::ShowView;
    void ShowView() override;
    void HideView() override;

    void SetLayout();
    void SetDetail(const MailConfig& mail);

    void OnClaimButtonClick();
    void OnUpdateButtonClick() { OnClaimButtonClick(); }
    void OnOhkButtonClick() { OnClaimButtonClick(); }

    void HideAllButton();
    void ClearButton();
    void ClearMailComponent();
    // The template for a slot type (the first that matches), or none.
    const Engine::Prefab* GetSlotByMailType(MailSlotType type) const;
    static const MailComponentData* GetMailComponentData(const MailSlotConfig& slot) {
        return slot.GetMailComponentData();
    }

private:
    MailBoxManager* Manager() const;
    static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);
};

}  // namespace Orvyn::CoreGame

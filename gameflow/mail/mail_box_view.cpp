/*
 * Fills the mail box from the manager's list and passes claims back to it. SetLayout rebuilds the
 * entries and shows the first mail through SetDetail, which a click on an entry also calls. The
 * view's state is currentMail plus the entries and slot components it has made, and these are
 * destroyed before new ones are built. currentMail also guards against rebuilding the same detail,
 * so it has to be reset whenever the detail must be drawn afresh.
 */
#include "gameflow/mail/mail_box_view.h"

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "gameflow/mail/mail_box_manager.h"

namespace Orvyn::CoreGame {

void MailBoxView::ShowView() {
    BaseView::ShowView();
    SetLayout();
}

// Without the reset, SetDetail would take the same mail for already shown when the box opens again
// and keep the old components.
void MailBoxView::HideView() {
    currentMail.reset();
    BaseView::HideView();
}

MailBoxManager* MailBoxView::Manager() const { return FindOne<MailBoxManager>(); }

// References that are unset or whose object is gone are skipped, so a box without some of its
// parts still works.
void MailBoxView::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

void MailBoxView::SetLayout() {
    ClearButton();
    MailBoxManager* manager = Manager();
    // A copy, so the loop below does not depend on the manager's list staying unchanged. Without a
    // manager the box is laid out as empty.
    const std::vector<MailConfig> mails = manager ? manager->Mails().MailConfigs : std::vector<MailConfig>{};
    if (mails.empty()) {
        SetActive(leftNoMailText, true);
        SetActive(rightNoMailText, true);
        SetActive(titleHolder, false);
        SetActive(claimButton, false);
        SetActive(updateButton, false);
        SetActive(ohkButton, false);
        ClearMailComponent();
        currentMail.reset();
        return;
    }
    SetActive(leftNoMailText, false);
    SetActive(rightNoMailText, false);
    SetDetail(mails.front());
    Engine::Transform* parent = mailButtonParent.get() ? mailButtonParent.get() : transform();
    for (const MailConfig& mail : mails) {
        auto* entry = Engine::Instantiate<MailInfoUiButton>(mailInfoUiButton, parent);
        if (!entry) {
            Engine::Log::Error("MailBoxView: the list entry template makes no MailInfoUiButton");
            // Every mail uses the same template, so the rest would fail in the same way.
            break;
        }
        entry->mailBoxView = Engine::Ref<MailBoxView>(this);
        entry->SetLayout(mail);
        buttonList.emplace_back(entry);
    }
    // SetDetail has shown the first mail, so its entry gets the marks.
    HideAllButton();
    if (!buttonList.empty())
        if (MailInfoUiButton* first = buttonList.front().get()) first->ShowAllSelctedGO(true);
}

void MailBoxView::SetDetail(const MailConfig& mail) {
    // Compared by id only: a mail with changed content under the same id is not redrawn until
    // currentMail is reset.
    if (currentMail && currentMail->Id == mail.Id) return;
    ClearMailComponent();
    currentMail = mail;
    if (Engine::Text* title = titleText.get()) title->SetText(mail.Title);
    SetActive(titleHolder, true);
    const bool rewarded = mail.IsRewardedMail();
    const bool update = mail.IsUpdateMail();
    SetActive(claimButton, rewarded);
    SetActive(updateButton, update);
    // Every mail gets a button that claims it: a mail of two text slots would otherwise stay
    // in the box for ever.
    SetActive(ohkButton, !rewarded && !update);
    Engine::Transform* parent = mailComponentParent.get() ? mailComponentParent.get() : transform();
    for (const MailSlotConfig& slot : mail.mailSlotConfigList) {
        const Engine::Prefab* component = GetSlotByMailType(slot.mailSlotType);
        if (!component) {
            Engine::Log::Warning("MailBoxView: no template for slot type " +
                                 std::to_string(static_cast<int>(slot.mailSlotType)));
            continue;
        }
        auto* made = Engine::Instantiate<BaseMailUIComponent>(*component, parent);
        if (!made) continue;
        made->Init(GetMailComponentData(slot));
        mailUiComponents.emplace_back(made);
    }
}

void MailBoxView::OnClaimButtonClick() {
    if (!currentMail) return;
    // A copy, because currentMail may be reset while the reference is still in use.
    const MailConfig mail = *currentMail;
    if (MailBoxManager* manager = Manager()) {
        // The reward flights start at the claim button, or at the view if there is no button.
        Engine::GameObject* origin = claimButton.get();
        manager->ClaimMail(mail, origin ? origin->transform() : transform());
    } else {
        Engine::Log::Error("MailBoxView: no MailBoxManager; the mail cannot be claimed");
    }
    for (const auto& component : mailUiComponents)
        if (BaseMailUIComponent* c = component.get()) c->PlayAnimation();
    // HideView clears currentMail first, so SetLayout then builds the detail anew from what is
    // left in the list.
    HideView();
    SetLayout();
}

void MailBoxView::HideAllButton() {
    for (const auto& entry : buttonList)
        if (MailInfoUiButton* button = entry.get()) button->ShowAllSelctedGO(false);
}

void MailBoxView::ClearButton() {
    for (const auto& entry : buttonList)
        if (MailInfoUiButton* button = entry.get()) Engine::Destroy(button->gameObject());
    buttonList.clear();
}

void MailBoxView::ClearMailComponent() {
    for (const auto& component : mailUiComponents)
        if (BaseMailUIComponent* c = component.get()) Engine::Destroy(c->gameObject());
    mailUiComponents.clear();
}

const Engine::Prefab* MailBoxView::GetSlotByMailType(MailSlotType type) const {
    // The result points into slots, so it holds only until that list is changed.
    for (const MailSloatUIComponentData& slot : slots)
        if (slot.mailSlotType == type) return &slot.baseMailUiComponent;
    return nullptr;
}

}  // namespace Orvyn::CoreGame

#include "gameflow/mail/mail_box_prefabs.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/button.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

const Engine::Color kTextColour{0.20f, 0.13f, 0.08f, 1.0f};
const Engine::Color kLightText{1.0f, 1.0f, 1.0f, 1.0f};

// A rectangle centred on its parent's centre, offset from it.
RectTransform* Box(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::Image* Paint(RectTransform* rect, Engine::Color colour, bool raycast = true) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(raycast);
    return image;
}

// A text; with a term it is localised, otherwise the code fills it.
Engine::Text* Label(RectTransform* rect, int size, Engine::TextAnchor anchor, Engine::Color colour,
                    const char* term = nullptr) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(anchor);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    text->SetRaycastTarget(false);
    if (term) rect->gameObject()->AddComponent<Engine::LocalisedText>()->SetTerm(term);
    return text;
}

template <class T>
void OnClick(RectTransform* rect, T* target, void (T::*handler)()) {
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    Engine::Ref<T> handle(target);
    button->onClick.AddListener(target->gameObject(), [handle, handler] {
        if (T* t = handle.get()) (t->*handler)();
    });
}

// A coloured button with a localised label.
RectTransform* TermButton(const std::string& name, Engine::Transform* parent, Vector2 position, Engine::Color colour,
                          const char* term) {
    RectTransform* rect = Box(name, parent, position, {300, 110});
    Paint(rect, colour);
    Label(Box("Label", rect, {0, 0}, {300, 110}), 44, Engine::TextAnchor::MiddleCenter, kLightText, term);
    return rect;
}

template <class Group>
Group* Stack(RectTransform* rect, float spacing, Engine::RectOffset padding, Engine::TextAnchor alignment) {
    auto* group = rect->gameObject()->AddComponent<Group>();
    group->SetSpacing(spacing);
    group->SetPadding(padding);
    group->SetChildAlignment(alignment);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return group;
}

// The reward lines' row inside a component of the given width.
MailCurrencyRewardUiComponent* AddRewardLines(RectTransform* root, float width) {
    auto* component = root->gameObject()->AddComponent<MailCurrencyRewardUiComponent>();
    RectTransform* row = Box("Items", root, {0, 0}, {width - 20, 170});
    Stack<Engine::HorizontalLayoutGroup>(row, 24, {10, 10, 5, 5}, Engine::TextAnchor::MiddleCenter);
    component->itemParent = Engine::Ref<Engine::Transform>(row);
    component->itemTextUiSet = Engine::Prefabs::Get(MailBoxPrefabs::kItemTextUiSet);
    return component;
}

}  // namespace

void MailBoxPrefabs::Register() {
    Engine::Prefabs::Register(kItemTextUiSet, [] { return BuildItemTextUiSet(); });
    Engine::Prefabs::Register(kRewardComponent, [] { return BuildRewardComponent(); });
    Engine::Prefabs::Register(kUpdateComponent, [] { return BuildUpdateComponent(); });
    Engine::Prefabs::Register(kTextComponent, [] { return BuildTextComponent(); });
    Engine::Prefabs::Register(kMailInfoUiButton, [] { return BuildMailInfoUiButton(); });
    Engine::Prefabs::Register(kMailBoxView, [] { return BuildMailBoxView(nullptr)->gameObject(); });
}

GameObject* MailBoxPrefabs::BuildItemTextUiSet() {
    RectTransform* root = Box("ItemTextUiSet", nullptr, {0, 0}, {130, 160});
    auto* line = root->gameObject()->AddComponent<ItemTextUiSet>();
    line->iconImage = Paint(Box("Icon", root, {0, 22}, {104, 104}), Engine::Color::white(), false);
    line->countText = Label(Box("Count", root, {0, -60}, {130, 44}), 36, Engine::TextAnchor::MiddleCenter, kTextColour);
    return root->gameObject();
}

GameObject* MailBoxPrefabs::BuildRewardComponent() {
    RectTransform* root = Box("MailCurrencyRewardUiComponent", nullptr, {0, 0}, {580, 190});
    Paint(root, kRewardSlotColour, false);
    AddRewardLines(root, 580);
    return root->gameObject();
}

GameObject* MailBoxPrefabs::BuildUpdateComponent() {
    RectTransform* root = Box("MailUpdateMessageUiComponent", nullptr, {0, 0}, {580, 330});
    Paint(root, kRewardSlotColour, false);
    auto* component = root->gameObject()->AddComponent<MailUpdateMessageUiComponent>();
    component->updateMessageText =
        Label(Box("Message", root, {0, 100}, {540, 120}), 34, Engine::TextAnchor::MiddleCenter, kTextColour);
    RectTransform* rewards = Box("Rewards", root, {0, -70}, {580, 180});
    component->mailCurrencyRewardUiComponent = AddRewardLines(rewards, 580);
    return root->gameObject();
}

GameObject* MailBoxPrefabs::BuildTextComponent() {
    RectTransform* root = Box("MailOnlyTextUiComponent", nullptr, {0, 0}, {580, 260});
    Paint(root, kTextSlotColour, false);
    auto* component = root->gameObject()->AddComponent<MailOnlyTextUiComponent>();
    component->descriptionText =
        Label(Box("Description", root, {0, 0}, {540, 230}), 34, Engine::TextAnchor::UpperLeft, kTextColour);
    return root->gameObject();
}

GameObject* MailBoxPrefabs::BuildMailInfoUiButton() {
    RectTransform* root = Box("MailInfoUiButton", nullptr, {0, 0}, {300, 140});
    Paint(root, kEntryColour);
    auto* entry = root->gameObject()->AddComponent<MailInfoUiButton>();
    OnClick(root, entry, &MailInfoUiButton::OnButtonClick);
    RectTransform* selected = Box("Selected", root, {-141, 0}, {18, 140});
    Paint(selected, kSelectedColour, false);
    entry->selectedGO = selected->gameObject();
    RectTransform* check = Box("Check", root, {128, -48}, {28, 28});
    Paint(check, kSelectedColour, false);
    entry->cheakGO = check->gameObject();
    entry->text = Label(Box("Text", root, {-30, 26}, {210, 70}), 32, Engine::TextAnchor::MiddleLeft, kTextColour);
    entry->timeText = Label(Box("Time", root, {-30, -40}, {210, 40}), 24, Engine::TextAnchor::MiddleLeft, kTextColour);
    RectTransform* gift = Box("GiftBox", root, {112, 26}, {56, 56});
    Paint(gift, kGiftColour, false)->SetSprite(Engine::Sprites::Get("mail/gift").get());
    entry->giftBoxButton = gift->gameObject();
    return root->gameObject();
}

MailBoxView* MailBoxPrefabs::BuildMailBoxView(Engine::Transform* parent) {
    Register();
    GameObject* object = GameObject::CreateWith<RectTransform>("MailBoxView", parent);
    auto* root = static_cast<RectTransform*>(object->transform());
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetSizeDelta({0, 0});
    Paint(root, Engine::Color(0, 0, 0, 0.6f));
    auto* view = object->AddComponent<MailBoxView>();

    RectTransform* panel = Box("Panel", root, {0, 0}, {1000, 1300});
    Paint(panel, kPanelColour);
    RectTransform* header = Box("Header", panel, {0, 580}, {1000, 140});
    Paint(header, kHeaderColour);
    Label(Box("Title", header, {0, 0}, {700, 120}), 64, Engine::TextAnchor::MiddleCenter, kLightText, "Mail Box");
    RectTransform* close = Box("Close", header, {430, 0}, {100, 100});
    Paint(close, Engine::Color(0.80f, 0.25f, 0.20f, 1.0f));
    Label(Box("X", close, {0, 0}, {100, 100}), 56, Engine::TextAnchor::MiddleCenter, kLightText)->SetText("X");
    OnClick<UI::BaseView>(close, view, &UI::BaseView::OnCloseButtonClick);

    RectTransform* list = Box("MailList", panel, {-320, -60}, {320, 1100});
    Paint(list, kListColour, false);
    Stack<Engine::VerticalLayoutGroup>(list, 16, {10, 10, 16, 16}, Engine::TextAnchor::UpperCenter);
    view->mailButtonParent = Engine::Ref<Engine::Transform>(list);
    RectTransform* leftEmpty = Box("NoMailText", panel, {-320, -60}, {300, 200});
    Label(leftEmpty, 38, Engine::TextAnchor::MiddleCenter, kTextColour, "No mails");
    view->leftNoMailText = leftEmpty->gameObject();

    RectTransform* detail = Box("Detail", panel, {170, -60}, {620, 1100});
    Paint(detail, kDetailColour, false);
    RectTransform* titleHolder = Box("TitleHolder", detail, {0, 480}, {580, 100});
    Paint(titleHolder, kTitleColour, false);
    view->titleHolder = titleHolder->gameObject();
    view->titleText = Label(Box("MailTitle", titleHolder, {0, 0}, {560, 90}), 44, Engine::TextAnchor::MiddleCenter, kTextColour);
    RectTransform* components = Box("Slots", detail, {0, 20}, {580, 780});
    Stack<Engine::VerticalLayoutGroup>(components, 20, {0, 0, 0, 0}, Engine::TextAnchor::UpperCenter);
    view->mailComponentParent = Engine::Ref<Engine::Transform>(components);
    RectTransform* rightEmpty = Box("NoMailDetailText", detail, {0, 0}, {560, 300});
    Label(rightEmpty, 40, Engine::TextAnchor::MiddleCenter, kTextColour, "Your mail box is empty. New mails will appear here.");
    view->rightNoMailText = rightEmpty->gameObject();

    RectTransform* claim = TermButton("ClaimButton", detail, {0, -460}, kClaimColour, "Claim");
    OnClick(claim, view, &MailBoxView::OnClaimButtonClick);
    view->claimButton = claim->gameObject();
    RectTransform* update = TermButton("UpdateButton", detail, {0, -460}, kUpdateColour, "Update");
    OnClick(update, view, &MailBoxView::OnUpdateButtonClick);
    view->updateButton = update->gameObject();
    RectTransform* ok = TermButton("OkButton", detail, {0, -460}, kOkColour, "OK");
    OnClick(ok, view, &MailBoxView::OnOhkButtonClick);
    view->ohkButton = ok->gameObject();

    view->mailInfoUiButton = Engine::Prefabs::Get(kMailInfoUiButton);
    view->slots = {{MailSlotType::RewardItem, Engine::Prefabs::Get(kRewardComponent)},
                   {MailSlotType::Text, Engine::Prefabs::Get(kTextComponent)},
                   {MailSlotType::UpdateMail, Engine::Prefabs::Get(kUpdateComponent)}};
    object->SetActive(false);
    return view;
}

}  // namespace Orvyn::CoreGame

/*
 * Builds the mail box's objects in code and wires their components' fields and click handlers.
 * Register stores one builder for each template key, and BuildMailBoxView calls it first because
 * the box, the list entry and the reward lines are linked through templates fetched by key. The
 * small builders make unparented roots for later instantiation, while the box builder hangs the
 * whole tree under the parent it is given. Sizes and offsets are fixed numbers that depend on one
 * another, so moving one part usually means checking its neighbours.
 */
#include "gameflow/mail/mail_box_prefabs.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// Looks shared by the labels below. kDarkLeft is for the list entry, where the text and the time
// below it must start at the same x whatever their length.
const LabelLook kDark{.colour = UI::Palette::kMailText};
const LabelLook kLight{.colour = UI::Palette::kWhite};
const LabelLook kDarkLeft{.colour = UI::Palette::kMailText, .alignment = Engine::TextAnchor::MiddleLeft};

// A coloured button with a localised label.
GameObject* TermButton(const std::string& name, Engine::Transform* parent, Vector2 position, Engine::Color colour,
                       const char* term) {
    // The label is given the button's full size, 300 by 110, so a change of one size needs the
    // same change in the other.
    GameObject* button = Node(name, parent, {0.5f, 0.5f}, position, {300, 110});
    Paint(button, colour);
    // The text argument stays empty because the term supplies the words. Labels below with neither
    // a text nor a term are filled at run time through the field they are stored in.
    Label(Node("Label", button->transform(), {0.5f, 0.5f}, {0, 0}, {300, 110}), {}, 44, term, kLight);
    return button;
}

template <class Group>
Group* Stack(GameObject* object, float spacing, Engine::RectOffset padding, Engine::TextAnchor alignment) {
    // Works for any layout group type that has these setters.
    auto* group = object->AddComponent<Group>();
    group->SetSpacing(spacing);
    group->SetPadding(padding);
    group->SetChildAlignment(alignment);
    // With child control and forced expansion off, the group only positions its children and they
    // keep the sizes their builders gave them.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return group;
}

// The reward lines' row inside a component of the given width.
MailCurrencyRewardUiComponent* AddRewardLines(GameObject* root, float width) {
    // The component goes on the given root and the lines go into a child row, so the same code
    // serves the plain reward slot and the reward part of the update slot.
    auto* component = root->AddComponent<MailCurrencyRewardUiComponent>();
    GameObject* row = Node("Items", root->transform(), {0.5f, 0.5f}, {0, 0}, {width - 20, 170});
    // The row is 560 wide for a 580 root. Three lines of 130 with 24 between them and 10 at each
    // end take 458; a fourth would bring that to 612 and run past the row.
    Stack<Engine::HorizontalLayoutGroup>(row, 24, {10, 10, 5, 5}, Engine::TextAnchor::MiddleCenter);
    component->itemParent = Engine::Ref<Engine::Transform>(row->transform());
    // Fetched by key, so kItemTextUiSet has to be registered before a reward component is built.
    component->itemTextUiSet = Engine::Prefabs::Get(MailBoxPrefabs::kItemTextUiSet);
    return component;
}

// Initialised for the effect of the Add call; the bool itself is not read. The strings pair names
// with the view's fields, so a renamed field needs its entry here changed too. The slots list is
// not in the table; BuildMailBoxView fills it.
[[maybe_unused]] const bool kCatalogued = UI::ViewCatalogue::Add(
    MailBoxPrefabs::kMailBoxView, &MailBoxPrefabs::BuildMailBoxView,
    {{"mailInfoUiButton", &MailBoxView::mailInfoUiButton},
     {"mailButtonParent", &MailBoxView::mailButtonParent},
     {"mailComponentParent", &MailBoxView::mailComponentParent},
     {"leftNoMailText", &MailBoxView::leftNoMailText},
     {"rightNoMailText", &MailBoxView::rightNoMailText},
     {"titleHolder", &MailBoxView::titleHolder},
     {"titleText", &MailBoxView::titleText},
     {"claimButton", &MailBoxView::claimButton},
     {"updateButton", &MailBoxView::updateButton},
     {"ohkButton", &MailBoxView::ohkButton}});

}  // namespace

// Only lambdas are stored here. BuildMailBoxView calls Register itself, so building a template
// during its registration would recurse without end.
void MailBoxPrefabs::Register() {
    Engine::Prefabs::Register(kItemTextUiSet, [] { return BuildItemTextUiSet(); });
    Engine::Prefabs::Register(kRewardComponent, [] { return BuildRewardComponent(); });
    Engine::Prefabs::Register(kUpdateComponent, [] { return BuildUpdateComponent(); });
    Engine::Prefabs::Register(kTextComponent, [] { return BuildTextComponent(); });
    Engine::Prefabs::Register(kMailInfoUiButton, [] { return BuildMailInfoUiButton(); });
    // The builder returns the view component, while a template needs the object that carries it.
    Engine::Prefabs::Register(kMailBoxView, [] { return BuildMailBoxView(nullptr)->gameObject(); });
}

// One reward line: an icon above its count. The icon and the count text are left for the reward
// component to fill, and the root's 130 width is what the row's spacing is reckoned with.
GameObject* MailBoxPrefabs::BuildItemTextUiSet() {
    GameObject* root = Node("ItemTextUiSet", nullptr, {0.5f, 0.5f}, {0, 0}, {130, 160});
    auto* line = root->AddComponent<ItemTextUiSet>();
    Engine::Image* icon =
        Paint(Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 22}, {104, 104}), Engine::Color::white());
    // Decorative images are taken out of pointer hits so that they do not cover something
    // clickable.
    icon->SetRaycastTarget(false);
    line->iconImage = icon;
    line->countText = Label(Node("Count", root->transform(), {0.5f, 0.5f}, {0, -60}, {130, 44}), {}, 36, {}, kDark);
    return root;
}

// The background and the row are both derived from the 580 width, which is also the width of the
// slot column in the box.
GameObject* MailBoxPrefabs::BuildRewardComponent() {
    GameObject* root = Node("MailCurrencyRewardUiComponent", nullptr, {0.5f, 0.5f}, {0, 0}, {580, 190});
    Paint(root, kRewardSlotColour)->SetRaycastTarget(false);
    AddRewardLines(root, 580);
    return root;
}

// Two parts share the 330 height: the message spans 40 to 160 above the centre and the rewards 20
// above to 160 below it, which leaves a gap of 20.
GameObject* MailBoxPrefabs::BuildUpdateComponent() {
    GameObject* root = Node("MailUpdateMessageUiComponent", nullptr, {0.5f, 0.5f}, {0, 0}, {580, 330});
    Paint(root, kRewardSlotColour)->SetRaycastTarget(false);
    auto* component = root->AddComponent<MailUpdateMessageUiComponent>();
    component->updateMessageText =
        Label(Node("Message", root->transform(), {0.5f, 0.5f}, {0, 100}, {540, 120}), {}, 34, {}, kDark);
    GameObject* rewards = Node("Rewards", root->transform(), {0.5f, 0.5f}, {0, -70}, {580, 180});
    // The rewards get a component of their own on the child object, and the update component
    // reaches it through this field.
    component->mailCurrencyRewardUiComponent = AddRewardLines(rewards, 580);
    return root;
}

// The description starts at the upper left, so a short text sits at the top of the slot and a
// longer one grows downwards.
GameObject* MailBoxPrefabs::BuildTextComponent() {
    GameObject* root = Node("MailOnlyTextUiComponent", nullptr, {0.5f, 0.5f}, {0, 0}, {580, 260});
    Paint(root, kTextSlotColour)->SetRaycastTarget(false);
    auto* component = root->AddComponent<MailOnlyTextUiComponent>();
    component->descriptionText =
        Label(Node("Description", root->transform(), {0.5f, 0.5f}, {0, 0}, {540, 230}), {}, 34, {},
              {.colour = UI::Palette::kMailText, .alignment = Engine::TextAnchor::UpperLeft});
    return root;
}

// The root image stays a pointer target and carries the click; the marks and the gift on top of it
// do not take hits.
GameObject* MailBoxPrefabs::BuildMailInfoUiButton() {
    GameObject* root = Node("MailInfoUiButton", nullptr, {0.5f, 0.5f}, {0, 0}, {300, 140});
    Paint(root, kEntryColour);
    auto* entry = root->AddComponent<MailInfoUiButton>();
    Clickable(root, entry, &MailInfoUiButton::OnButtonClick);
    GameObject* selected = Node("Selected", root->transform(), {0.5f, 0.5f}, {-141, 0}, {18, 140});
    Paint(selected, kSelectedColour)->SetRaycastTarget(false);
    // This mark and the check below are switched together by ShowAllSelctedGO, which is how the
    // view shows the selected entry.
    entry->selectedGO = selected;
    GameObject* check = Node("Check", root->transform(), {0.5f, 0.5f}, {128, -48}, {28, 28});
    Paint(check, kSelectedColour)->SetRaycastTarget(false);
    entry->cheakGO = check;
    entry->text = Label(Node("Text", root->transform(), {0.5f, 0.5f}, {-30, 26}, {210, 70}), {}, 32, {}, kDarkLeft);
    entry->timeText =
        Label(Node("Time", root->transform(), {0.5f, 0.5f}, {-30, -40}, {210, 40}), {}, 24, {}, kDarkLeft);
    // The gift spans x 84 to 140 and the texts end at 75, so a wider text would run under it.
    GameObject* gift = Node("GiftBox", root->transform(), {0.5f, 0.5f}, {112, 26}, {56, 56});
    Paint(gift, Engine::Color::white(), "mail/gift")->SetRaycastTarget(false);
    entry->giftBoxButton = gift;
    return root;
}

MailBoxView* MailBoxPrefabs::BuildMailBoxView(Engine::Transform* parent) {
    // Must come before the Get calls further down, which look the templates up by key.
    Register();
    GameObject* object = Stretch("MailBoxView", parent);
    Paint(object, Engine::Color(0, 0, 0, 0.6f));
    auto* view = object->AddComponent<MailBoxView>();

    // The columns share the panel's 1000 width: the list spans -480 to -160 and the detail pane
    // -140 to 480, leaving 20 between them and at each side.
    GameObject* panel = Node("Panel", object->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 1300});
    Paint(panel, kPanelColour);
    GameObject* header = Node("Header", panel->transform(), {0.5f, 0.5f}, {0, 580}, {1000, 140});
    Paint(header, kHeaderColour);
    Label(Node("Title", header->transform(), {0.5f, 0.5f}, {0, 0}, {700, 120}), {}, 64, "Mail Box", kLight);
    GameObject* close = Node("Close", header->transform(), {0.5f, 0.5f}, {430, 0}, {100, 100});
    Paint(close, Engine::Color(0.80f, 0.25f, 0.20f, 1.0f));
    Label(Node("X", close->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}), "X", 56, {}, kLight);
    // The handler belongs to BaseView while view is a MailBoxView, so the base type is named to
    // make the two agree.
    Clickable<UI::BaseView>(close, view, &UI::BaseView::OnCloseButtonClick);

    GameObject* list = Node("MailList", panel->transform(), {0.5f, 0.5f}, {-320, -60}, {320, 1100});
    Paint(list, kListColour)->SetRaycastTarget(false);
    // Entries are 300 wide, the column's 320 less its side padding. Six of them take 6 * 140 + 5 *
    // 16 + 32 = 952 of the 1100 height.
    Stack<Engine::VerticalLayoutGroup>(list, 16, {10, 10, 16, 16}, Engine::TextAnchor::UpperCenter);
    view->mailButtonParent = Engine::Ref<Engine::Transform>(list->transform());
    // A child of the panel and not of the list, since the layout group would otherwise place it as
    // if it were an entry.
    GameObject* leftEmpty = Node("NoMailText", panel->transform(), {0.5f, 0.5f}, {-320, -60}, {300, 200});
    Label(leftEmpty, {}, 38, "No mails", kDark);
    view->leftNoMailText = leftEmpty;

    GameObject* detail = Node("Detail", panel->transform(), {0.5f, 0.5f}, {170, -60}, {620, 1100});
    Paint(detail, kDetailColour)->SetRaycastTarget(false);
    GameObject* titleHolder = Node("TitleHolder", detail->transform(), {0.5f, 0.5f}, {0, 480}, {580, 100});
    Paint(titleHolder, kTitleColour)->SetRaycastTarget(false);
    view->titleHolder = titleHolder;
    view->titleText =
        Label(Node("MailTitle", titleHolder->transform(), {0.5f, 0.5f}, {0, 0}, {560, 90}), {}, 44, {}, kDark);
    GameObject* components = Node("Slots", detail->transform(), {0.5f, 0.5f}, {0, 20}, {580, 780});
    // A reward slot and a text slot take 190 + 20 + 260 = 470 of the 780 height.
    Stack<Engine::VerticalLayoutGroup>(components, 20, {0, 0, 0, 0}, Engine::TextAnchor::UpperCenter);
    view->mailComponentParent = Engine::Ref<Engine::Transform>(components->transform());
    GameObject* rightEmpty = Node("NoMailDetailText", detail->transform(), {0.5f, 0.5f}, {0, 0}, {560, 300});
    Label(rightEmpty, {}, 40, "Your mail box is empty. New mails will appear here.", kDark);
    view->rightNoMailText = rightEmpty;

    // The three buttons lie on the same spot, and MailBoxView::SetDetail switches them according
    // to the mail. All three handlers end in the same claim.
    GameObject* claim = TermButton("ClaimButton", detail->transform(), {0, -460}, kClaimColour, "Claim");
    Clickable(claim, view, &MailBoxView::OnClaimButtonClick);
    view->claimButton = claim;
    GameObject* update = TermButton("UpdateButton", detail->transform(), {0, -460}, kUpdateColour, "Update");
    Clickable(update, view, &MailBoxView::OnUpdateButtonClick);
    view->updateButton = update;
    GameObject* ok = TermButton("OkButton", detail->transform(), {0, -460}, kOkColour, "OK");
    Clickable(ok, view, &MailBoxView::OnOhkButtonClick);
    view->ohkButton = ok;
    view->mailInfoUiButton = Engine::Prefabs::Get(kMailInfoUiButton);
    // GetSlotByMailType searches this list, and a slot whose type has no entry here is skipped
    // with a warning.
    view->slots = {{MailSlotType::RewardItem, Engine::Prefabs::Get(kRewardComponent)},
                   {MailSlotType::Text, Engine::Prefabs::Get(kTextComponent)},
                   {MailSlotType::UpdateMail, Engine::Prefabs::Get(kUpdateComponent)}};
    object->SetActive(false);
    return view;
}

}  // namespace Orvyn::CoreGame

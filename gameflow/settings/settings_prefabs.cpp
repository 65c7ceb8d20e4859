/*
 * Builds the settings screens in code: each builder makes a panel, adds the screen's component,
 * hands it the widgets it works with and ties the buttons to its methods. AddProfile and
 * AddScreens are the two halves; Build puts both under one root, while BuildProfile and
 * BuildScreens make them separately. The text and numbers that vary come from a content asset,
 * which may be missing. Each screen ends up inactive, and the catalogue entries give its wired
 * fields by name.
 */
#include "gameflow/settings/settings_prefabs.h"

#include <string>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/scrollbar.h"
#include "gameflow/settings/credits_popup.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/settings/profile_data_so.h"
#include "gameflow/settings/profile_edit_view.h"
#include "gameflow/settings/profile_item_ui.h"
#include "gameflow/settings/quit_game_popup.h"
#include "gameflow/settings/setting_popup.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

using namespace UI::PopupParts;

namespace {

using UI::RectOf;

// A labelled on/off switch: a track showing "On" or "Off".
constexpr Engine::Color kSwitchOffColour = SettingsPrefabs::kSwitchOffColour;

// The label and the track share the height y, measured from the panel's centre. The label is 420
// wide around -160 and so ends at 50; the track is 200 wide around 250 and starts at 150, which
// leaves 100 between them.
UIToggleSmooth* Switch(const std::string& name, Engine::Transform* panel, float y, const std::string& term,
                       SettingPopup* popup, void (SettingPopup::*onClick)()) {
    Label(Node(name + "Label", panel, {0.5f, 0.5f}, {-160, y}, {420, 90}), term, 40, term)
        ->SetAlignment(Engine::TextAnchor::MiddleLeft);
    Engine::GameObject* track = Node(name, panel, {0.5f, 0.5f}, {250, y}, {200, 90});
    // Fully transparent: the track is there to take the tap, and the On and Off faces above it
    // give the colour. Both faces have their raycast target off, so that a tap on them reaches the
    // track and its click handler.
    Paint(track, Engine::Color(0, 0, 0, 0));
    Clickable(track, popup, onClick);
    auto* toggle = track->AddComponent<UIToggleSmooth>();
    Engine::GameObject* on = Stretch("On", track->transform());
    Paint(on, SettingsPrefabs::kSwitchOnColour)->SetRaycastTarget(false);
    Label(Stretch("Text", on->transform()), "On", 34, "On")->SetColor(Engine::Color::white());
    Engine::GameObject* off = Stretch("Off", track->transform());
    Paint(off, SettingsPrefabs::kSwitchOffColour)->SetRaycastTarget(false);
    Label(Stretch("Text", off->transform()), "Off", 34, "Off")->SetColor(Engine::Color::white());
    toggle->toggleOnGO = on;
    toggle->toggleOffGO = off;
    // Both faces are assigned before Init sets the starting state. On is only a placeholder here,
    // since SettingPopup::ShowView calls Init again with the real state.
    toggle->Init(true);
    return toggle;
}

SettingPopup* BuildSettingPopup(Engine::Transform* parent, const SettingsContentSO* content) {
    Engine::GameObject* root = Stretch("SettingPopup", parent);
    Engine::GameObject* panel = PopupFrame(root, {900, 1500}, "Settings");
    auto* popup = root->AddComponent<SettingPopup>();
    // Without content the mailbox stays empty, and the help button then shows its toast instead of
    // opening a mail.
    if (content) popup->supportMailAddress = content->supportMailAddress;
    Engine::Transform* p = panel->transform();

    // Positions count from the centre of the 900 by 1500 panel, so the usable range is -450 to 450
    // across and -750 to 750 up. This button, 90 high around 690, reaches up to 735.
    LabelledButton("CloseButton", p, {390, 690}, {90, 90}, "X", popup, &SettingPopup::OnCloseButtonClick);

    // The profile: picture, name, id.
    Engine::GameObject* picture = Node("ProfileImage", p, {0.5f, 0.5f}, {-300, 500}, {180, 180});
    popup->_profileImage = Paint(picture, Engine::Color::white());
    Clickable(picture, popup, &SettingPopup::OnProfileClick);
    Engine::GameObject* nameField = Node("UserName", p, {0.5f, 0.5f}, {110, 545}, {520, 80});
    Paint(nameField, UI::Palette::kWhite);
    auto* field = nameField->AddComponent<Engine::InputField>();
    // The limit is enforced by the input field alone; OnUserNameChange does not check the length.
    field->SetCharacterLimit(20);
    field->SetTextComponent(Label(Stretch("Text", nameField->transform()), "", 36));
    Engine::Text* hint = Label(Stretch("Placeholder", nameField->transform()), "Your name", 36, "Your name");
    hint->SetColor(kSwitchOffColour);
    field->SetPlaceholder(hint);
    // The name is passed on when editing ends, not at each key, so the handler does not receive
    // half-typed names.
    field->onEndEdit.AddListener(popup, [popup](const std::string& text) { popup->OnUserNameChange(text); });
    popup->_userNameText = field;
    // Left empty like the name field, because ShowView fills both from the profile.
    popup->_userIdText = Label(Node("UserId", p, {0.5f, 0.5f}, {30, 455}, {360, 60}), "", 26);
    LabelledButton("CopyIdButton", p, {290, 455}, {150, 60}, "Copy", popup, &SettingPopup::OnUsedIdCopyButtonClick);

    popup->_musicSlider = Switch("Music", p, 320, "Music", popup, &SettingPopup::OnMusicSlider);
    popup->_sfxSlider = Switch("Sound", p, 210, "Sound", popup, &SettingPopup::OnSFXSlider);
    popup->_notificationSlider =
        Switch("Notifications", p, 100, "Notifications", popup, &SettingPopup::OnNotificationSlider);

    // The button's object is kept because ShowView hides it when cloud sync is off.
    popup->_connectGO = LabelledButton("SaveProgressButton", p, {0, -30}, {760, 110}, "Save Progress", popup,
                                       &SettingPopup::OnSaveProgressButtonClick, kTitleColour);
    LabelledButton("HelpButton", p, {-200, -170}, {360, 100}, "Help", popup, &SettingPopup::OnHelpButtonClick);
    LabelledButton("CreditsButton", p, {200, -170}, {360, 100}, "Credits", popup, &SettingPopup::OnCreditsButtonClick);
    LabelledButton("RateUsButton", p, {-200, -300}, {360, 100}, "Rate Us", popup, &SettingPopup::OnRateUsButtonClick);
    LabelledButton("LanguageButton", p, {200, -300}, {360, 100}, "Language", popup,
                   &SettingPopup::OnLanguageButtonClick);
    popup->_communityGO = LabelledButton("CommunityButton", p, {-200, -430}, {360, 100}, "Community", popup,
                                         &SettingPopup::OnCommunityButtonClick);
    // Anchored to the button's top right corner and moved 12 units inwards on both axes. It takes
    // no raycasts, so a tap on the dot still presses the button.
    Engine::GameObject* dot = Node("Dot", popup->_communityGO->transform(), {1, 1}, {-12, -12}, {36, 36});
    Paint(dot, UI::Palette::kDotRed)->SetRaycastTarget(false);
    // Hidden until ShowView finds a community reward to claim.
    dot->SetActive(false);
    popup->communityNotificationDot = dot;
    LabelledButton("PrivacyButton", p, {200, -430}, {360, 100}, "Privacy Policy", popup,
                   &SettingPopup::OnPrivacyPolicyButtonClick);
    popup->_appVersionText = Label(Node("Version", p, {0.5f, 0.5f}, {0, -640}, {600, 60}), "", 28);
    root->SetActive(false);
    return popup;
}

void BuildProfileEditView(Engine::Transform* parent) {
    Engine::GameObject* root = Stretch("ProfileEditView", parent);
    Engine::GameObject* panel = PopupFrame(root, {860, 1000}, "Choose a picture");
    auto* view = root->AddComponent<ProfileEditView>();
    Engine::GameObject* list = Node("List", panel->transform(), {0.5f, 0.5f}, {0, 40}, {760, 620});
    auto* grid = list->AddComponent<Engine::GridLayoutGroup>();
    // Four columns take 4 * 170 + 3 * 20 = 740 of the list's 760 width, and three rows take 3 *
    // 170 + 2 * 20 = 550 of its 620 height. A change to the cell size has to be matched in
    // BuildProfileItem, which uses the same 170.
    grid->SetCellSize({170, 170});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    view->_profileItemListParent = list->transform();
    // A template that is already registered is reused, so the one from Register() is not replaced.
    // Registering it here when it is absent lets Build work without an earlier call to Register().
    view->_profileItemTemplate = Engine::Prefabs::Contains(SettingsPrefabs::kProfileItemAddress)
                                     ? Engine::Prefabs::Get(SettingsPrefabs::kProfileItemAddress)
                                     : Engine::Prefabs::Register(SettingsPrefabs::kProfileItemAddress,
                                                                 [] { return SettingsPrefabs::BuildProfileItem(); });
    // Behind the picture it marks: the frame shows as a border.
    Engine::GameObject* frame = Node("SelectFrame", panel->transform(), {0.5f, 0.5f}, {0, 0}, {190, 190});
    // At 190 the frame stands out 20 units on each side of the 150 picture and 10 beyond the 170
    // cell, which is half the gap to the next item. It takes no raycasts, so it does not catch
    // taps meant for a picture.
    Paint(frame, SettingsPrefabs::kSelectFrameColour)->SetRaycastTarget(false);
    // The panel is only its first parent: SelectProfileItem moves it under the chosen item. It is
    // not made a child of the list, where the grid would lay it out as one more picture.
    view->_profileSelectFrame = frame->transform();
    LabelledButton("SaveButton", panel->transform(), {-170, -400}, {300, 100}, "Save", view,
                   &ProfileEditView::OnSaveButtonClicked);
    LabelledButton("CloseButton", panel->transform(), {170, -400}, {300, 100}, "Close", view,
                   &ProfileEditView::OnCloseClick);
    root->SetActive(false);
}

void BuildCreditsPopup(Engine::Transform* parent, const SettingsContentSO* content) {
    Engine::GameObject* root = Stretch("CreditsPopup", parent);
    Engine::GameObject* panel = PopupFrame(root, {860, 1200}, "Credits");
    auto* popup = root->AddComponent<CreditsPopup>();
    // Without content the popup keeps its own default scroll time.
    if (content) popup->_timeForFullScroll = content->timeForFullScroll;
    Engine::GameObject* viewport = Node("Viewport", panel->transform(), {0.5f, 0.5f}, {0, -20}, {760, 880});
    Paint(viewport, UI::Palette::kWhite);
    // Cuts the credits to the viewport, as the body below is usually taller than it.
    viewport->AddComponent<Engine::Mask>();
    std::string text;
    if (content)
        for (const std::string& line : content->creditsLines) text += line + "\n";
    // Each line gets 60 units, and one viewport height of 880 is added so that the text can scroll
    // out at the top. With 20 lines the body is 2080 high and scrolls by 2080 - 880 = 1200, which
    // is the room of all 20 lines. Without content it is 880, the same as the viewport, and there
    // is nothing to scroll.
    const float height = 60.0f * static_cast<float>(content ? content->creditsLines.size() : 0) + 880.0f;
    // Anchored at the viewport's top edge and lowered by half its own height, so that the body's
    // top meets that edge: a height of 2080 gives -1040. The credits therefore start at their
    // first line.
    Engine::GameObject* body = Node("Content", viewport->transform(), {0.5f, 1}, {0, -height / 2}, {720, height});
    Label(body, text, 34)->SetAlignment(Engine::TextAnchor::UpperCenter);
    Engine::GameObject* bar = Node("Scrollbar", panel->transform(), {0.5f, 0.5f}, {405, -20}, {20, 880});
    auto* scrollbar = bar->AddComponent<Engine::Scrollbar>();
    // The bar's low end is the bottom, so its value falls as the credits move on towards their
    // end.
    scrollbar->SetDirection(Engine::Scrollbar::Direction::BottomToTop);
    Engine::GameObject* handle = Stretch("Handle", bar->transform());
    Paint(handle, kButtonColour);
    scrollbar->SetHandleRect(RectOf(handle));
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(RectOf(body));
    scroll->SetViewport(RectOf(viewport));
    scroll->SetHorizontal(false);
    // The scroll rect and the popup share this one bar, so moving it from either side moves the
    // same text.
    scroll->SetVerticalScrollbar(scrollbar);
    popup->_scrollBar = scrollbar;
    LabelledButton("CloseButton", panel->transform(), {0, -540}, {300, 90}, "Close", popup, &CreditsPopup::OnClose);
    root->SetActive(false);
}

// Takes no content, and the popup has no widgets to be given, so its catalogue entry has an empty
// field list.
void BuildQuitGamePopup(Engine::Transform* parent) {
    Engine::GameObject* root = Stretch("QuitGamePopup", parent);
    Engine::GameObject* panel = PopupFrame(root, {760, 520}, "Quit");
    auto* popup = root->AddComponent<QuitGamePopup>();
    Label(Node("Message", panel->transform(), {0.5f, 0.5f}, {0, 30}, {680, 140}), "Do you want to quit the game?", 38,
          "Do you want to quit the game?");
    LabelledButton("YesButton", panel->transform(), {-150, -160}, {260, 100}, "Yes", popup, &QuitGamePopup::OnYesClick);
    LabelledButton("NoButton", panel->transform(), {150, -160}, {260, 100}, "No", popup, &QuitGamePopup::OnNoClick);
    root->SetActive(false);
}

using UI::ViewCatalogue;

// Each screen is built with the others, under the root that holds the player's profile.
template <class TView>
constexpr auto kScreen = &ViewCatalogue::InGroup<TView, &SettingsPrefabs::Build>;

// The array exists for the calls that fill it: each Add runs when the statics of this file are
// initialised, and the results are not read. In every pair the compiler checks the member but not
// the text beside it, so a renamed field needs its text changed by hand.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add("settings/SettingsScreens/SettingPopup", kScreen<SettingPopup>,
                       {{"_profileImage", &SettingPopup::_profileImage},
                        {"_userNameText", &SettingPopup::_userNameText},
                        {"_userIdText", &SettingPopup::_userIdText},
                        {"_musicSlider", &SettingPopup::_musicSlider},
                        {"_sfxSlider", &SettingPopup::_sfxSlider},
                        {"_notificationSlider", &SettingPopup::_notificationSlider},
                        {"_connectGO", &SettingPopup::_connectGO},
                        {"_communityGO", &SettingPopup::_communityGO},
                        {"communityNotificationDot", &SettingPopup::communityNotificationDot},
                        {"_appVersionText", &SettingPopup::_appVersionText}}),
    ViewCatalogue::Add("settings/SettingsScreens/ProfileEditView", kScreen<ProfileEditView>,
                       {{"_profileItemListParent", &ProfileEditView::_profileItemListParent},
                        {"_profileItemTemplate", &ProfileEditView::_profileItemTemplate},
                        {"_profileSelectFrame", &ProfileEditView::_profileSelectFrame}}),
    ViewCatalogue::Add("settings/SettingsScreens/CreditsPopup", kScreen<CreditsPopup>,
                       {{"_scrollBar", &CreditsPopup::_scrollBar}}),
    ViewCatalogue::Add("settings/SettingsScreens/QuitGamePopup", kScreen<QuitGamePopup>, {}),
};

}  // namespace

Engine::Prefab SettingsPrefabs::Register() {
    // The item goes first, so that a build of the screens finds it registered and does not add its
    // own.
    Engine::Prefabs::Register(kProfileItemAddress, [] { return BuildProfileItem(); });
    return Engine::Prefabs::Register(kAddress, [] { return Build(nullptr); });
}

// Makes a bare item: its owner and profile data are filled in for each copy by
// ProfileEditView::PopulateProfileList. The component sits on the root, where that method's
// instantiation expects it.
Engine::GameObject* SettingsPrefabs::BuildProfileItem() {
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("ProfileItem");
    RectOf(root)->SetSizeDelta({170, 170});
    auto* item = root->AddComponent<ProfileItemUI>();
    // A picture of 150 in a root of 170 leaves a margin of 10 on each side, where the select frame
    // shows through. The picture takes the tap, not the root.
    Engine::GameObject* picture = Node("Picture", root->transform(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    item->_profileImage = Paint(picture, Engine::Color::white());
    Clickable(picture, item, &ProfileItemUI::OnProfileSelected);
    return root;
}

namespace {

void AddProfile(Engine::GameObject* on) {
    // The type is registered ahead of the load that asks for an asset of that type.
    ProfileDataSO::RegisterType();
    auto* profile = on->AddComponent<PlayerProfileHandler>();
    profile->_profileDataSO = Engine::DataAssets::Load<ProfileDataSO>(ProfileDataSO::kAddress);
}

void AddScreens(Engine::Transform* root) {
    SettingsContentSO::RegisterType();
    // Held only while the screens are built. The builders copy the mailbox, the scroll time and
    // the credit lines, so no screen refers to the asset afterwards. Both builders that receive it
    // accept null.
    const Engine::Ref<SettingsContentSO> content = Engine::DataAssets::Load<SettingsContentSO>(SettingsContentSO::kAddress);
    BuildSettingPopup(root, content.get());
    BuildProfileEditView(root);
    BuildCreditsPopup(root, content.get());
    BuildQuitGamePopup(root);
}

}  // namespace

// The profile component sits on the root, which is not deactivated here, while each screen below
// it is. The profile is therefore not switched off along with the screens.
Engine::GameObject* SettingsPrefabs::Build(Engine::Transform* parent) {
    Engine::GameObject* root = Stretch("SettingsScreens", parent);
    AddProfile(root);
    AddScreens(root->transform());
    return root;
}

// The object is a plain one and not stretched, as it carries only the profile component and draws
// nothing.
Engine::GameObject* SettingsPrefabs::BuildProfile(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("PlayerProfile", parent);
    AddProfile(root);
    return root;
}

// Adds no profile component; the screens look for the handler when they need it. BuildProfile has
// to come before the editor first wakes, because ProfileEditView fills its list only in Awake and
// would otherwise stay without pictures.
Engine::GameObject* SettingsPrefabs::BuildScreens(Engine::Transform* parent) {
    Engine::GameObject* root = Stretch("SettingsScreens", parent);
    AddScreens(root->transform());
    return root;
}

// Has to name the same classes that AddScreens builds, so a screen added there needs an entry here
// too.
std::vector<const std::type_info*> SettingsPrefabs::ScreensViews() {
    return {&typeid(SettingPopup), &typeid(ProfileEditView), &typeid(CreditsPopup), &typeid(QuitGamePopup)};
}

}  // namespace Orvyn::CoreGame

/*
 * Builds the shell popups in code: backdrop, panel, labels and buttons, with the taps wired to the
 * popup's own component. Each builder starts from Frame, puts the component on the root and the
 * visible parts under the panel, and returns the component with its root switched off. The same
 * builders are reached two ways: the view catalogue gets them while the program's globals are
 * initialised, and Register hands them to the prefab registry as factories that build without a
 * parent. Language buttons are the one part whose number depends on data, so that panel's height
 * is computed from the language list.
 */
#include "gameflow/shell/shell_prefabs.h"

#include <string>

#include "engine/localisation/localisation.h"
#include "engine/localisation/set_language.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "gameflow/shell/community_data_so.h"
#include "gameflow/shell/language_button.h"
#include "gameflow/shell/privacy_policy_so.h"
#include "gameflow/shell/version_level_reward_so.h"
#include "gameflow/shell/welcome_back_reward_so.h"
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

// Dark text goes on the cream panel, light text on the coloured buttons. Size and term are passed
// to Label for each use, so these two looks carry the colour alone.
const LabelLook kDark{.colour = UI::Palette::kShellText};
const LabelLook kLight{.colour = UI::Palette::kWhite};

// Makes the coloured box and a label of the same size, but no tap handling: the caller wraps the
// result in Clickable, or keeps the object first when a view needs a reference to it. Position is
// measured from the parent's centre, so in a panel 860 wide x runs from -430 to 430. The label
// gets a term and an empty literal text, which leaves the wording to the localisation.
GameObject* TermButton(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size,
                       Engine::Color colour, const char* term) {
    GameObject* button = Node(name, parent, {0.5f, 0.5f}, position, size);
    Paint(button, colour);
    Label(Node("Label", button->transform(), {0.5f, 0.5f}, {0, 0}, size), {}, 42, term, kLight);
    return button;
}

// The full-screen backdrop and the panel of a popup.
GameObject* Frame(const char* name, Engine::Transform* parent, Vector2 panelSize, Engine::Transform*& panel) {
    // The root stretches over the parent and carries the backdrop, so hiding the root hides the
    // whole popup. The panel comes back through the reference parameter because callers need both:
    // the root for the component and SetActive, the panel as parent of the visible parts.
    GameObject* root = Stretch(name, parent);
    Paint(root, UI::Palette::kDeepBackdrop);
    GameObject* panelObject = Node("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, panelSize);
    Paint(panelObject, UI::Palette::kShellPanelCream);
    panel = panelObject->transform();
    return root;
}

using UI::ViewCatalogue;

// Nobody reads the array. It exists so that its initialisers run the Add calls during static
// initialisation, before any function here is called. The pairs tie a field's name to its member
// pointer, so renaming a popup field means changing its entry here too. Views with an empty list
// expose no fields.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add(ShellPrefabs::kRateUsPopup, &ShellPrefabs::BuildRateUsPopup, {}),
    // Its canvas is the one it is placed under.
    ViewCatalogue::Add(ShellPrefabs::kCommunityPopup, &ShellPrefabs::BuildCommunityPopup,
                       {{"communityDataSO", &CommunityPopup::communityDataSO},
                        {"socialLikeButton", &CommunityPopup::socialLikeButton},
                        {"socialNotificationDot", &CommunityPopup::socialNotificationDot},
                        {"socialRewardImage", &CommunityPopup::socialRewardImage},
                        {"socialRewardAmount", &CommunityPopup::socialRewardAmount},
                        {"photoLikeButton", &CommunityPopup::photoLikeButton},
                        {"photoNotificationDot", &CommunityPopup::photoNotificationDot},
                        {"photoRewardImage", &CommunityPopup::photoRewardImage},
                        {"photoRewardAmount", &CommunityPopup::photoRewardAmount},
                        {"videoLikeButton", &CommunityPopup::videoLikeButton},
                        {"videoNotificationDot", &CommunityPopup::videoNotificationDot},
                        {"videoRewardImage", &CommunityPopup::videoRewardImage},
                        {"videoRewardAmount", &CommunityPopup::videoRewardAmount}}),
    // Only agreeing closes the consent.
    ViewCatalogue::Add(ShellPrefabs::kTermsPopup, &ShellPrefabs::BuildTermsPopup, {}, ViewCatalogue::BackKey::Ignored),
    ViewCatalogue::Add(ShellPrefabs::kLanguageSelectionView, &ShellPrefabs::BuildLanguageSelectionView,
                       {{"languageButtons", &LanguageSelectionView::languageButtons},
                        {"_closeButton", &LanguageSelectionView::_closeButton}}),
};

}  // namespace

// Separate from Register so that the asset types can be made known without registering the
// templates.
void ShellPrefabs::RegisterDataAssetTypes() {
    CommunityDataSO::RegisterType();
    PrivacyPolicySO::RegisterType();
    WelcomeBackRewardSO::RegisterType();
    VersionLevelRewardSO::RegisterType();
}

// The asset types come first, so they are known before any factory can run. The factories capture
// nothing and build with a null parent, so the caller that instantiates a template has to place it
// in a canvas. They return the game object, not the component, and can dereference the result
// because the builders return the component they have just added.
void ShellPrefabs::Register() {
    RegisterDataAssetTypes();
    Engine::Prefabs::Register(kRateUsPopup, [] { return BuildRateUsPopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kCommunityPopup, [] { return BuildCommunityPopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kTermsPopup, [] { return BuildTermsPopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kLanguageSelectionView, [] { return BuildLanguageSelectionView(nullptr)->gameObject(); });
}

RateUsPopup* ShellPrefabs::BuildRateUsPopup(Engine::Transform* parent) {
    Engine::Transform* panel = nullptr;
    GameObject* root = Frame("RateUsPopup", parent, {860, 820}, panel);
    auto* popup = root->AddComponent<RateUsPopup>();
    Label(Node("Title", panel, {0.5f, 0.5f}, {0, 300}, {780, 110}), {}, 60, "Enjoying Merge Zelkin?", kDark);
    Label(Node("Message", panel, {0.5f, 0.5f}, {0, 150}, {760, 160}), {}, 40, "Tap five stars to rate us on the store!",
          kDark);
    // Five pictures 96 wide at a step of 120, centred on the panel: x is -240, -120, 0, 120 and
    // 240. That leaves gaps of 24, and the row spans -288 to 288 inside its 600 wide node. The
    // stars are only pictures; the tap belongs to the button below them.
    GameObject* stars = Node("Stars", panel, {0.5f, 0.5f}, {0, 10}, {600, 110});
    for (int i = 0; i < 5; ++i)
        UI::PopupParts::Picture(Node("Star", stars->transform(), {0.5f, 0.5f}, {-240.0f + 120.0f * i, 0}, {96, 96}),
                                ShellPrefabs::kStarSprite);
    Clickable(TermButton("FiveStar", panel, {0, -140}, {460, 120}, UI::Palette::kClaimGreen, "Rate 5 Stars"), popup,
              &RateUsPopup::OnFiveStarButtonClick);
    Clickable(TermButton("Complain", panel, {0, -290}, {460, 110}, UI::Palette::kGrey, "Tell Us Why"), popup,
              &RateUsPopup::OnComplainbuttonClick);
    // The centre is 50 in from the panel's right and top edges (430 - 380 and 410 - 360), so a 90
    // wide button keeps a margin of 5. A change of the panel size has to move it as well.
    Clickable(TermButton("Close", panel, {380, 360}, {90, 90}, UI::Palette::kCloseRed, "X"), popup,
              &RateUsPopup::OnCloseButtonClick);
    // Switched off last, once all the taps are wired. The language view does this before adding
    // its component instead.
    root->SetActive(false);
    return popup;
}

CommunityPopup* ShellPrefabs::BuildCommunityPopup(Engine::Transform* parent) {
    Engine::Transform* panel = nullptr;
    GameObject* root = Frame("CommunityPopup", parent, {900, 1000}, panel);
    auto* popup = root->AddComponent<CommunityPopup>();
    // The catalogue can call this builder without Register having run, so the type is registered
    // here before the load that needs it.
    CommunityDataSO::RegisterType();
    popup->communityDataSO = Engine::DataAssets::Load<CommunityDataSO>(CommunityDataSO::kAddress);
    Label(Node("Title", panel, {0.5f, 0.5f}, {0, 410}, {800, 110}), {}, 60, "Community", kDark);
    Label(Node("Message", panel, {0.5f, 0.5f}, {0, 300}, {780, 100}), {}, 38, "Follow us and get a gift!", kDark);
    // One row describes one channel. The member pointers say which popup fields the row fills and
    // which method its tap calls, so a single loop can lay out all the rows. A new channel needs
    // its fields in CommunityPopup, a row here and its entries in the catalogue list above.
    struct Row {
        const char* name;
        const char* term;
        void (CommunityPopup::*tap)();
        Engine::Ref<Engine::Button> CommunityPopup::*button;
        Engine::Ref<Engine::GameObject> CommunityPopup::*dot;
        Engine::Ref<Engine::Image> CommunityPopup::*image;
        Engine::Ref<Engine::Text> CommunityPopup::*amount;
    };
    const Row rows[] = {
        {"Social", "Like Us", &CommunityPopup::OnSocialLikeClick, &CommunityPopup::socialLikeButton,
         &CommunityPopup::socialNotificationDot, &CommunityPopup::socialRewardImage, &CommunityPopup::socialRewardAmount},
        {"Photo", "Follow Us", &CommunityPopup::OnPhotoLikeClick, &CommunityPopup::photoLikeButton,
         &CommunityPopup::photoNotificationDot, &CommunityPopup::photoRewardImage, &CommunityPopup::photoRewardAmount},
        {"Video", "Subscribe", &CommunityPopup::OnVideoLikeClick, &CommunityPopup::videoLikeButton,
         &CommunityPopup::videoNotificationDot, &CommunityPopup::videoRewardImage, &CommunityPopup::videoRewardAmount},
    };
    // Rows are centred at y 140, -50 and -240. Buttons 140 high at a step of 190 leave gaps of 50,
    // and the last one ends at -310, inside the panel's lower edge at -500.
    float y = 140;
    for (const Row& row : rows) {
        // The button spans x -350 to 110, the reward image 145 to 235 and the amount 240 to 430,
        // so the three sit side by side within the panel's half width of 450.
        GameObject* button =
            TermButton(std::string(row.name) + "Button", panel, {-120, y}, {460, 140}, UI::Palette::kBlue, row.term);
        popup->*row.button = Clickable(button, popup, row.tap);
        // A child of the button, so it moves and hides with it. At (215, 55) and 40 wide it
        // reaches 5 past the button's right and top edges (235 against 230, 75 against 70). It is
        // no raycast target, so a tap on the dot still reaches the button.
        GameObject* dot = Node("NotificationDot", button->transform(), {0.5f, 0.5f}, {215, 55}, {40, 40});
        Paint(dot, UI::Palette::kCloseRed)->SetRaycastTarget(false);
        popup->*row.dot = dot;
        // Parented to the panel, not to the button, and no raycast target either: tapping the
        // reward does not open the channel. It starts as a plain white box and the amount starts
        // with no text; the popup gets references to both.
        Engine::Image* image =
            Paint(Node("RewardImage", panel, {0.5f, 0.5f}, {190, y + 15}, {90, 90}), UI::Palette::kWhite);
        image->SetRaycastTarget(false);
        popup->*row.image = image;
        // Wide enough for "Claimed" once the reward is taken, not only for the amount.
        popup->*row.amount =
            Label(Node("RewardAmount", panel, {0.5f, 0.5f}, {335, y}, {190, 60}), {}, 40, {}, kDark);
        y -= 190;
    }
    Clickable(TermButton("Close", panel, {400, 450}, {90, 90}, UI::Palette::kCloseRed, "X"), popup,
              &CommunityPopup::OnCloseButtonClick);
    root->SetActive(false);
    return popup;
}

TermsAndConditionPopup* ShellPrefabs::BuildTermsPopup(Engine::Transform* parent) {
    Engine::Transform* panel = nullptr;
    GameObject* root = Frame("TermsAndConditionPopup", parent, {860, 760}, panel);
    auto* popup = root->AddComponent<TermsAndConditionPopup>();
    Label(Node("Title", panel, {0.5f, 0.5f}, {0, 280}, {780, 110}), {}, 56, "Terms and Privacy", kDark);
    Label(Node("Message", panel, {0.5f, 0.5f}, {0, 120}, {760, 200}), {}, 38,
          "Please read and accept our Terms of Service and Privacy Policy to play.", kDark);
    // The two links share a row, centred at x -200 and 200. At 340 wide they leave a gap of 60
    // between them. There is no close button here, in keeping with the back key being ignored.
    Clickable(TermButton("Terms", panel, {-200, -60}, {340, 100}, UI::Palette::kGrey, "Terms of Service"), popup,
              &TermsAndConditionPopup::OnTermsClick);
    Clickable(TermButton("Privacy", panel, {200, -60}, {340, 100}, UI::Palette::kGrey, "Privacy Policy"), popup,
              &TermsAndConditionPopup::OnPrivacyButtonClick);
    Clickable(TermButton("Agree", panel, {0, -240}, {460, 120}, UI::Palette::kClaimGreen, "Accept"), popup,
              &TermsAndConditionPopup::OnAgreeButtonClick);
    root->SetActive(false);
    return popup;
}

LanguageSelectionView* ShellPrefabs::BuildLanguageSelectionView(Engine::Transform* parent) {
    // Read once, at build time: a language enabled later gets no button until the view is built
    // again.
    const std::vector<std::string> languages = Engine::Localisation::Main().GetAllLanguages();
    Engine::Transform* panel = nullptr;
    // 420 holds the title, the Apply button and the margins, and each language adds 130. Three
    // languages give 810: title at y 325, buttons at 205, 75 and -55, Apply at -315. The distance
    // from the last button to Apply stays 260 for any number of languages; with none, the title,
    // Apply and close remain.
    const float height = 420.0f + 130.0f * static_cast<float>(languages.size());
    GameObject* root = Frame("LanguageSelectionView", parent, {800, height}, panel);
    // The view wakes inactive: its buttons must be wired before it first becomes active.
    root->SetActive(false);
    auto* view = root->AddComponent<LanguageSelectionView>();
    Label(Node("Title", panel, {0.5f, 0.5f}, {0, height / 2 - 80}, {700, 100}), {}, 56, "Language", kDark);
    float y = height / 2 - 200;
    for (const std::string& language : languages) {
        GameObject* rect = Node(language + "Button", panel, {0.5f, 0.5f}, {0, y}, {520, 110});
        auto* button = rect->AddComponent<LanguageButton>();
        button->buttonImage = Paint(rect, UI::Palette::kBlue);
        // The language name is passed as literal text with an empty term, the reverse of
        // TermButton, so it is not looked up as a term.
        Label(Node("Label", rect->transform(), {0.5f, 0.5f}, {0, 0}, {520, 110}), language, 42, {}, kLight);
        GameObject* check = Node("Check", rect->transform(), {0.5f, 0.5f}, {220, 0}, {60, 60});
        auto* toggle = rect->AddComponent<Engine::Toggle>();
        // The tick is the toggle's graphic, so the toggle shows and hides it. It must not take
        // raycasts, or it would catch taps meant for the button under it.
        Engine::Image* tick = Paint(check, UI::Palette::kClaimGreen);
        tick->SetRaycastTarget(false);
        toggle->SetGraphic(tick);
        // Starts unticked without raising onValueChanged; nothing here decides which language is
        // the current one.
        toggle->SetIsOnWithoutNotify(false);
        // The listener holds a reference that it checks on each call instead of a raw pointer, so
        // a change arriving after the button is gone does nothing. The new value is ignored:
        // switching on and switching off both go to OnToggleClick.
        Engine::Ref<LanguageButton> handle(button);
        toggle->onValueChanged.AddListener(rect, [handle](bool) {
            if (LanguageButton* b = handle.get()) b->OnToggleClick();
        });
        button->toggle = toggle;
        auto* setter = rect->AddComponent<Engine::SetLanguage>();
        setter->language = language;
        button->setLanguage = setter;
        // The link runs both ways: the button knows its view, and the view lists its buttons in
        // the order of the languages.
        button->view = view;
        view->languageButtons.emplace_back(button);
        y -= 130;
    }
    Clickable(TermButton("Apply", panel, {0, -height / 2 + 90}, {420, 110}, UI::Palette::kClaimGreen, "Apply"), view,
              &LanguageSelectionView::OnApplyClick);
    // Built in two steps because the view also keeps the button object itself in _closeButton.
    GameObject* close = TermButton("Close", panel, {350, height / 2 - 50}, {80, 80}, UI::Palette::kCloseRed, "X");
    Clickable(close, view, &LanguageSelectionView::OnCloseClick);
    view->_closeButton = close;
    return view;
}

}  // namespace Orvyn::CoreGame

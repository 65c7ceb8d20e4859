/*
 * Builds the sign-in screens in code and makes them known to the prefab registry and the view
 * catalogue. Build creates one root with the connecting indicator and three popups under it, each
 * popup being a stretched object with a framed panel and its view component on the outer object.
 * Register offers the whole group under one address, while the catalogue lists each popup
 * separately but builds it through the same Build.
 */
#include "gameflow/login/login_prefabs.h"

#include "gameflow/login/login_fail_popup.h"
#include "gameflow/login/login_popup.h"
#include "gameflow/login/login_success_popup.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

using namespace UI::PopupParts;

namespace {

// The indicator is passed in because it belongs to the group's root, not to this popup. It must
// exist before this runs, since the popup only keeps a reference to it.
LoginPopup* BuildLoginPopup(Engine::Transform* parent, Engine::GameObject* connecting) {
    Engine::GameObject* root = Stretch("LoginPopup", parent);
    Engine::GameObject* panel = PopupFrame(root, {860, 900}, "Save Progress");
    auto* popup = root->AddComponent<LoginPopup>();
    // These ids are what the popup hands to the sign-in manager and the cloud as the login client,
    // so they have to match the ids known there.
    popup->gameServicesId.stringId = LoginPrefabs::kGameServicesId;
    popup->socialId.stringId = LoginPrefabs::kSocialId;
    popup->appleId.stringId = LoginPrefabs::kAppleId;
    popup->connecting = connecting;
    Label(Node("Message", panel->transform(), {0.5f, 0.5f}, {0, 220}, {760, 160}),
          "Link an account to keep your progress on every device.", 34,
          "Link an account to keep your progress on every device.");
    // Shares its position and size with the sign-out button below; SetButton shows one of the two
    // at a time, so they never overlap on screen.
    popup->gameServicesLoginButton =
        LabelledButton("GameServicesLoginButton", panel->transform(), {0, 40}, {620, 120}, "Sign in with Game Services",
                       popup, &LoginPopup::OnGameServicesLoginButtonClicked, LoginPrefabs::kGameServicesColour);
    popup->gameServicesLogOutButton =
        LabelledButton("GameServicesLogOutButton", panel->transform(), {0, 40}, {620, 120}, "Sign out", popup,
                       &LoginPopup::OnGameServicesLogOutButtonClicked, LoginPrefabs::kSignOutColour);
    // Starts in the logged-out state; ShowView calls SetButton, which sets both buttons from the
    // real login state.
    popup->gameServicesLogOutButton->SetActive(false);
    LabelledButton("SocialLoginButton", panel->transform(), {0, -120}, {620, 120}, "Sign in with Social", popup,
                   &LoginPopup::OnSocialLoginButtonClicked);
    LabelledButton("CloseButton", panel->transform(), {0, -340}, {300, 100}, "Close", popup,
                   &LoginPopup::OnCloseButtonClicked);
    root->SetActive(false);
    return popup;
}

// Nothing is returned: the sign-in popup finds this one at run time through ILoginFailPopUp. The
// two buttons are centred 300 apart and 260 wide, which leaves a gap of 40 between them.
void BuildFailPopup(Engine::Transform* parent) {
    Engine::GameObject* root = Stretch("LoginFailPopUp", parent);
    Engine::GameObject* panel = PopupFrame(root, {760, 560}, "Sign-in failed");
    auto* popup = root->AddComponent<LoginFailPopUp>();
    Label(Node("Message", panel->transform(), {0.5f, 0.5f}, {0, 40}, {680, 160}),
          "We could not link your account. Please try again.", 34, "We could not link your account. Please try again.");
    LabelledButton("RetryButton", panel->transform(), {-150, -180}, {260, 100}, "Retry", popup,
                   &LoginFailPopUp::OnRetryClick);
    LabelledButton("CloseButton", panel->transform(), {150, -180}, {260, 100}, "Close", popup,
                   &LoginFailPopUp::OnCloseButtonClick);
    root->SetActive(false);
}

// Found at run time through ILoginSuccessPopUp, like the failure popup; its one button just hides
// it.
void BuildSuccessPopup(Engine::Transform* parent) {
    Engine::GameObject* root = Stretch("LoginSuccessPopUp", parent);
    Engine::GameObject* panel = PopupFrame(root, {760, 560}, "Progress saved");
    auto* popup = root->AddComponent<LoginSuccessPopUp>();
    Label(Node("Message", panel->transform(), {0.5f, 0.5f}, {0, 40}, {680, 160}),
          "Your progress is now linked to your account.", 34, "Your progress is now linked to your account.");
    LabelledButton("ContinueButton", panel->transform(), {0, -180}, {300, 100}, "Continue", popup,
                   &LoginSuccessPopUp::OnContinueClick);
    root->SetActive(false);
}

using UI::ViewCatalogue;

// Each popup is built with the others and the connecting indicator they share.
template <class TView>
constexpr auto kPopup = &ViewCatalogue::InGroup<TView, &LoginPrefabs::Build>;

// The array exists for the effect of its initialisers: Add runs for each popup while the program
// sets up its globals, with no call from Register or Build. Each path is the text of kAddress
// followed by the name of that popup's root object. The member pointers tie a part's name to the
// field that holds it.
[[maybe_unused]] const bool kCatalogued[] = {
    // The back key leaves the sign-in open.
    ViewCatalogue::Add("login/LoginScreens/LoginPopup", kPopup<LoginPopup>,
                       {{"connecting", &LoginPopup::connecting},
                        {"gameServicesLoginButton", &LoginPopup::gameServicesLoginButton},
                        {"gameServicesLogOutButton", &LoginPopup::gameServicesLogOutButton}},
                       ViewCatalogue::BackKey::Ignored),
    ViewCatalogue::Add("login/LoginScreens/LoginFailPopUp", kPopup<LoginFailPopUp>, {}),
    ViewCatalogue::Add("login/LoginScreens/LoginSuccessPopUp", kPopup<LoginSuccessPopUp>, {}),
};

}  // namespace

// Registers a builder, not a finished object; with no parent given, the root it builds stands at
// the top of the scene.
Engine::Prefab LoginPrefabs::Register() {
    return Engine::Prefabs::Register(kAddress, [] { return Build(nullptr); });
}

// The indicator is created first because the sign-in popup needs its pointer, and is moved to its
// place only after the popups exist.
Engine::GameObject* LoginPrefabs::Build(Engine::Transform* parent) {
    Engine::GameObject* root = Stretch("LoginScreens", parent);
    // Above the popups: it stays while the sign-in popup hides during the link.
    Engine::GameObject* connecting = Stretch("Connecting", root->transform());
    Paint(connecting, kShadeColour);
    Label(Node("Text", connecting->transform(), {0.5f, 0.5f}, {0, 0}, {600, 120}), "Connecting...", 48,
          "Connecting...")
        ->SetColor(Engine::Color::white());
    connecting->SetActive(false);
    BuildLoginPopup(root->transform(), connecting);
    BuildFailPopup(root->transform());
    BuildSuccessPopup(root->transform());
    // Later siblings are drawn over earlier ones. Having been created first, the indicator would
    // otherwise lie under all three popups.
    connecting->transform()->SetAsLastSibling();
    return root;
}

}  // namespace Orvyn::CoreGame

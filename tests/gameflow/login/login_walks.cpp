/*
 * Hands ShippedGame::Declare the login folder's three popups, the matching scene views and a tap
 * minimum while a namespace-scope constant initialises, so no test body appears.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "gameflow/login",
    .catalogue =
        {
            {"login/LoginScreens/LoginFailPopUp"},
            {"login/LoginScreens/LoginPopup"},
            {"login/LoginScreens/LoginSuccessPopUp"},
        },
    .mainSceneViews =
        {
            "LoginPopup",
            "LoginFailPopUp",
            "LoginSuccessPopUp",
        },
    .fewestTaps = 6,
});

}  // namespace

/*
 * Hands the mail folder's walk settings to ShippedGame::Declare through the initialiser of a
 * namespace-scope constant.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "gameflow/mail",
    .catalogue =
        {
            {"mail/MailBoxView"},
        },
    .mainSceneViews =
        {
            "MailBoxView",
        },
    .fewestTaps = 5,
});

}  // namespace

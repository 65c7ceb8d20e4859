/*
 * Declares the storage walks as a side effect of initialising one constant, before any test body
 * can run.
 */
#include "support/shipped_game/walk_lists.h"

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "economy/storage",
    .catalogue =
        {
            {"StorageSystem/StorageBar", {.onTheBoard = true}},
            {"StorageSystem/StoragePackPopup"},
            {"StorageSystem/StorageScreen"},
        },
});

}  // namespace

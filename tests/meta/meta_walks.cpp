#include "meta/downloads/area_download_prefabs.h"
#include "support/shipped_game/walk_lists.h"

namespace MetaWalks {

// No scene holds the area downloads' popups yet, so nothing else in a program would bring in
// their builder: naming it here puts their catalogue entries into every program that walks.
extern void (*const kAreaDownloadBuilders)();
void (*const kAreaDownloadBuilders)() = &Orvyn::AssetManagement::AreaDownloadPrefabs::Register;

}  // namespace MetaWalks

namespace {

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "meta",
    .catalogue =
        {
            {"meta/AssetUpdateAvailablePopup"},
            {"meta/AssetDownloadFailedPopup"},
        },
});

}  // namespace

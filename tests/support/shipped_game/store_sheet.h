#pragma once

// The store's own confirmation sheet of a desktop session, as a player meets it: a store
// button's tap brings it up over the game, and the player buys or cancels on it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/engine.h"
#include "engine/ui/widgets/button.h"
#include "platform/services.h"
#include "platform/store/embedded_store_service.h"
#include "platform/store/store_confirmation_sheet.h"
#include "support/shipped_game/scene_taps.h"

namespace StoreSheet {

// The running store stand-in asks on its sheet from now on; none (a failure) when the process's
// store is another.
inline std::shared_ptr<Platform::EmbeddedStoreService> AskOnTheStoresSheet() {
    auto store = std::dynamic_pointer_cast<Platform::EmbeddedStoreService>(Platform::Services::Store());
    EXPECT_TRUE(store) << "the store is not the stand-in";
    if (!store) return nullptr;
    Platform::EmbeddedStoreOptions options = store->Options();
    options.windowed = true;
    store->SetOptions(options);
    return store;
}

// Taps the store button's drawn face; the sheet once it shows, none within two seconds.
inline Platform::StoreConfirmationSheet* TapThePrice(Platform::EmbeddedStoreService& store, Engine::Button* price,
                                                     double dt) {
    SceneTaps::TapOn(price, dt);
    for (double t = 0; t < 2.0 && !store.Sheet(); t += dt) Engine::Step(dt);
    return store.Sheet();
}

}  // namespace StoreSheet

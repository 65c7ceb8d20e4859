#pragma once

#include "engine/world/layer_mask.h"

namespace Orvyn::CoreGame::StorageSystem {

// The object layers of the storage bar: the bar's drop area, which the board's mover sees at
// a release, and its slots, which the movers look for under the finger.
struct StorageLayers {
    static constexpr int kStorageBar = 11;
    static constexpr int kStorageSlot = 12;
    static constexpr const char* kStorageBarName = "StorageBar";
    static constexpr const char* kStorageSlotName = "StorageSlot";

    static constexpr Engine::LayerMask BarMask() { return Engine::LayerMask(1 << kStorageBar); }
    static constexpr Engine::LayerMask SlotMask() { return Engine::LayerMask(1 << kStorageSlot); }

    static void Register() {
        Engine::LayerMask::SetLayerName(kStorageBar, kStorageBarName);
        Engine::LayerMask::SetLayerName(kStorageSlot, kStorageSlotName);
    }
};

}  // namespace Orvyn::CoreGame::StorageSystem

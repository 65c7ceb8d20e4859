#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::UI {

// The four board messages that have a prepared sprite.
enum class MessageType : int32_t {
    None = 0,
    GridFull = 1,
    StorageFull = 2,
    Recharging = 3,
    BubbleNotStoreInStorage = 4,
};

// "GridFull"; the number for a value without a name.
inline std::string MessageTypeName(MessageType type) {
    switch (type) {
        case MessageType::None: return "None";
        case MessageType::GridFull: return "GridFull";
        case MessageType::StorageFull: return "StorageFull";
        case MessageType::Recharging: return "Recharging";
        case MessageType::BubbleNotStoreInStorage: return "BubbleNotStoreInStorage";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Orvyn::UI

#pragma once

#include <memory>

#include "engine/json/json_full_profile.h"
#include "features/collection/base_album_unlock_condition.h"
#include "features/collection/base_fix_card.h"

// The polymorphic fields of the collection's data in JSON: an object naming its kind,
// {"$type": "AreaAlbumUnlockCondition", "areaId": "A2"} or
// {"$type": "StarFixCard", "_starCount": 3, "_cardSprite": "..."}. Null is none; an unknown kind
// or a field that does not read fails the read of the asset.
template <>
struct Engine::FullJsonAdapter<std::shared_ptr<Orvyn::Collections::BaseAlbumUnlockCondition>> {
    static Engine::JsonDetail::Json Write(const std::shared_ptr<Orvyn::Collections::BaseAlbumUnlockCondition>& value);
    static bool Read(const Engine::JsonDetail::Json& json,
                     std::shared_ptr<Orvyn::Collections::BaseAlbumUnlockCondition>& value);
};

template <>
struct Engine::FullJsonAdapter<std::shared_ptr<Orvyn::Collections::BaseFixCard>> {
    static Engine::JsonDetail::Json Write(const std::shared_ptr<Orvyn::Collections::BaseFixCard>& value);
    static bool Read(const Engine::JsonDetail::Json& json, std::shared_ptr<Orvyn::Collections::BaseFixCard>& value);
};

/*
 * Stores an album's unlock condition and a pack's fixed card, both held by base class pointer, as
 * JSON objects whose $type names the concrete class. Write picks the class by dynamic_cast and
 * Read by the tag, so a new kind needs a branch in both. Read sets value only after its checks
 * pass; when it returns false, value is untouched.
 */
#include "features/collection/collection_json_adapters.h"

#include <string>

#include "features/collection/area_album_unlock_condition.h"
#include "features/collection/star_fix_card.h"

namespace {

constexpr const char* kTypeKey = "$type";

// Null for anything but an object with a string tag. The pointer refers into json, so it is valid
// only while json lives unchanged.
const std::string* TypeOf(const Engine::JsonDetail::Json& json) {
    if (!json.is_object()) return nullptr;
    const auto tag = json.find(kTypeKey);
    return tag != json.end() && tag->is_string() ? &tag->get_ref<const std::string&>() : nullptr;
}

}  // namespace

using Orvyn::Collections::AreaAlbumUnlockCondition;
using Orvyn::Collections::BaseAlbumUnlockCondition;
using Orvyn::Collections::BaseFixCard;
using Orvyn::Collections::StarFixCard;

Engine::JsonDetail::Json Engine::FullJsonAdapter<std::shared_ptr<BaseAlbumUnlockCondition>>::Write(
    const std::shared_ptr<BaseAlbumUnlockCondition>& value) {
    const auto* area = dynamic_cast<const AreaAlbumUnlockCondition*>(value.get());
    // An empty pointer and a condition of another class both end here and are written as JSON
    // null.
    if (!area) return nullptr;
    return Engine::JsonDetail::Json{{kTypeKey, AreaAlbumUnlockCondition::kTypeTag}, {"areaId", area->areaId}};
}

bool Engine::FullJsonAdapter<std::shared_ptr<BaseAlbumUnlockCondition>>::Read(
    const Engine::JsonDetail::Json& json, std::shared_ptr<BaseAlbumUnlockCondition>& value) {
    // Null is accepted as no condition; such an album then reads as locked.
    if (json.is_null()) {
        value.reset();
        return true;
    }
    const std::string* tag = TypeOf(json);
    if (!tag || *tag != AreaAlbumUnlockCondition::kTypeTag) return false;
    const auto area = json.find("areaId");
    if (area == json.end() || !area->is_string()) return false;
    value = std::make_shared<AreaAlbumUnlockCondition>(area->get<std::string>());
    return true;
}

Engine::JsonDetail::Json Engine::FullJsonAdapter<std::shared_ptr<BaseFixCard>>::Write(
    const std::shared_ptr<BaseFixCard>& value) {
    const auto* star = dynamic_cast<const StarFixCard*>(value.get());
    if (!star) return nullptr;
    return Engine::JsonDetail::Json{
        {kTypeKey, StarFixCard::kTypeTag}, {"_starCount", star->_starCount}, {"_cardSprite", star->_cardSprite}};
}

bool Engine::FullJsonAdapter<std::shared_ptr<BaseFixCard>>::Read(const Engine::JsonDetail::Json& json,
                                                                 std::shared_ptr<BaseFixCard>& value) {
    if (json.is_null()) {
        value.reset();
        return true;
    }
    const std::string* tag = TypeOf(json);
    if (!tag || *tag != StarFixCard::kTypeTag) return false;
    const auto stars = json.find("_starCount");
    // An integer is required: 3 passes, while 3.0 and "3" fail the read.
    if (stars == json.end() || !stars->is_number_integer()) return false;
    std::string sprite;
    // The sprite may be missing and is then empty, but one that is present must be a string.
    if (const auto found = json.find("_cardSprite"); found != json.end()) {
        if (!found->is_string()) return false;
        sprite = found->get<std::string>();
    }
    value = std::make_shared<StarFixCard>(stars->get<std::int32_t>(), std::move(sprite));
    return true;
}

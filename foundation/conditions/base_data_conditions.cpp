/*
 * Keeps a process-wide table from tag to creator and uses it to turn a condition into JSON and
 * back. Writing stores just the condition's tag; reading looks that tag up and calls its creator
 * for a new object. A tag must therefore be registered before JSON naming it is read, and must
 * equal what the condition's TypeTag returns, or a written condition will not read back as the
 * same kind.
 */
#include "foundation/conditions/base_data_conditions.h"

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/i_collection_manager.h"

namespace Orvyn::Foundation {

namespace {

using Creators = std::map<std::string, DataConditionsFactory::Creator, std::less<>>;

// Built on the first call, so a Register run during another file's static initialisation still
// finds the table ready.
Creators& Registry() {
    static Creators creators{
        {"CollectionDataConditions", [] { return std::make_shared<CollectionDataConditions>(); }},
        {"TrueDataConditions", [] { return std::make_shared<TrueDataConditions>(); }},
    };
    return creators;
}

}  // namespace

bool CollectionDataConditions::IsConditionPassed() const {
    // Without the collections manager the entry is not used.
    const auto* manager =
        KestrunFramework::CustomBehaviour::RequireInLibrary<ICollectionManager>("CollectionDataConditions");
    return manager && manager->IsSystemActive();
}

bool DataConditionsFactory::Register(std::string tag, Creator creator) {
    if (!creator) return false;
    // When the tag is taken, try_emplace leaves the stored creator alone and `it` points at the
    // existing entry, whose key the warning prints.
    auto [it, added] = Registry().try_emplace(std::move(tag), std::move(creator));
    if (!added) Engine::Log::Warning("DataConditionsFactory: the kind '" + it->first + "' is already registered");
    return added;
}

// The map's transparent comparison lets the view be searched for without building a string.
std::shared_ptr<BaseDataConditions> DataConditionsFactory::Create(std::string_view tag) {
    const Creators& creators = Registry();
    auto it = creators.find(tag);
    return it == creators.end() ? nullptr : it->second();
}

}  // namespace Orvyn::Foundation

Engine::JsonDetail::Json Engine::FullJsonAdapter<std::shared_ptr<Orvyn::Foundation::BaseDataConditions>>::Write(
    const std::shared_ptr<Orvyn::Foundation::BaseDataConditions>& condition) {
    if (!condition) return nullptr;
    return Engine::JsonDetail::Json{
        {Orvyn::Foundation::DataConditionsFactory::kTypeKey, std::string(condition->TypeTag())}};
}

// `condition` is assigned only once a creator has returned an object, so each false return leaves
// the caller's value untouched.
bool Engine::FullJsonAdapter<std::shared_ptr<Orvyn::Foundation::BaseDataConditions>>::Read(
    const Engine::JsonDetail::Json& json, std::shared_ptr<Orvyn::Foundation::BaseDataConditions>& condition) {
    if (!json.is_object()) return false;
    auto tag = json.find(Orvyn::Foundation::DataConditionsFactory::kTypeKey);
    if (tag == json.end() || !tag->is_string()) return false;
    std::shared_ptr<Orvyn::Foundation::BaseDataConditions> made =
        Orvyn::Foundation::DataConditionsFactory::Create(tag->get_ref<const std::string&>());
    if (!made) return false;
    condition = std::move(made);
    return true;
}

/*
 * Turns a JSON document with a "products" list into products that can be looked up by id. Load
 * reads the file and hands its text to FromText, which has ReadProduct check the entries one by
 * one. Damage stays as local as it can: an unusable document gives an empty catalogue, an entry
 * without an id or with a repeated one is left out, and a bad field keeps its default.
 */
#include "platform/store/store_catalogue.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"

namespace Platform {

namespace {

using Json = Engine::JsonDetail::Json;

// Holds the entry by reference, so it must not outlive the parsed document.
class EntryReader {
public:
    EntryReader(const Json& entry, std::string source, std::string id)
        : entry_(entry), source_(std::move(source)), id_(std::move(id)) {}

    // Null means the key is absent. A key present with a JSON null is returned and then fails the
    // caller's kind check, so it earns a warning.
    const Json* Find(const char* key) const {
        auto it = entry_.find(key);
        return it == entry_.end() ? nullptr : &*it;
    }

    // Leaves out untouched when the key is absent, silently, or holds another kind, with a
    // warning; the caller's default survives both.
    void Text(const char* key, std::string& out) const {
        if (const Json* v = Find(key)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                Warn(key, "a text");
        }
    }

    void Warn(const char* key, const char* expected) const {
        Engine::Log::Warning("Store catalogue: " + source_ + ": \"" + id_ + "\"." + key + " must be " + expected +
                             "; the default stays");
    }

private:
    const Json& entry_;
    std::string source_;
    std::string id_;
};

// The index serves only the warning, since an entry without an id has no other name; it counts
// from 0.
std::optional<Product> ReadProduct(const Json& entry, const std::string& source, size_t index) {
    auto idField = entry.is_object() ? entry.find("id") : entry.end();
    if (!entry.is_object() || idField == entry.end() || !idField->is_string() ||
        idField->get_ref<const std::string&>().empty()) {
        Engine::Log::Warning("Store catalogue: " + source + ": entry " + std::to_string(index) +
                             " has no product id; it is left out");
        return std::nullopt;
    }
    Product product;
    product.definition.id = idField->get<std::string>();
    const EntryReader read(entry, source, product.definition.id);
    if (const Json* type = read.Find("type")) {
        std::optional<ProductType> parsed =
            type->is_string() ? ParseProductType(type->get<std::string>()) : std::nullopt;
        if (parsed)
            product.definition.type = *parsed;
        else
            read.Warn("type", "consumable, nonConsumable or subscription");
    }
    if (const Json* available = read.Find("available")) {
        if (available->is_boolean())
            product.availableToPurchase = available->get<bool>();
        else
            read.Warn("available", "true or false");
    }
    read.Text("title", product.metadata.localizedTitle);
    read.Text("description", product.metadata.localizedDescription);
    read.Text("price", product.metadata.localizedPriceString);
    read.Text("currency", product.metadata.isoCurrencyCode);
    if (const Json* price = read.Find("decimalPrice")) {
        // Zero is accepted and whole numbers count: 5 is read as 5.0, while -1 is refused. The
        // price text is read separately and is not checked against this number.
        if (price->is_number() && price->get<double>() >= 0)
            product.metadata.localizedPrice = price->get<double>();
        else
            read.Warn("decimalPrice", "a number of at least 0");
    }
    return product;
}

}  // namespace

// Takes the list as it is, without the duplicate check of FromText; with repeated ids, Find
// returns the first.
StoreCatalogue::StoreCatalogue(std::vector<Product> products) : products_(std::move(products)) {}

StoreCatalogue StoreCatalogue::Load(const std::filesystem::path& file) {
    std::optional<std::string> text = Engine::Files::ReadAllText(file);
    if (!text) {
        Engine::Log::Error("Store catalogue: " + file.string() + " could not be read; the store sells nothing");
        return {};
    }
    // Only the file name goes on into later messages, while the error above prints the path.
    return FromText(*text, file.filename().string());
}

StoreCatalogue StoreCatalogue::FromText(std::string_view text, std::string_view source) {
    const std::string name(source);
    std::string error;
    std::optional<Json> document = Engine::JsonDetail::TryParse(text, false, error);
    if (!document) {
        Engine::Log::Error("Store catalogue: " + name + " is not valid JSON (" + error + "); the store sells nothing");
        return {};
    }
    auto list = document->is_object() ? document->find("products") : document->end();
    if (!document->is_object() || list == document->end() || !list->is_array()) {
        Engine::Log::Error("Store catalogue: " + name + " has no \"products\" list; the store sells nothing");
        return {};
    }
    StoreCatalogue catalogue;
    std::set<std::string> seen;
    size_t index = 0;
    for (const Json& entry : *list) {
        // The index advances for skipped entries too, so a warning's number matches the position
        // in the list.
        std::optional<Product> product = ReadProduct(entry, name, index++);
        if (!product) continue;
        // Only entries that passed ReadProduct claim an id. If two carry "mz.gems.small", the
        // earlier one stays with all its fields and nothing is merged.
        if (!seen.insert(product->definition.id).second) {
            Engine::Log::Warning("Store catalogue: " + name + ": \"" + product->definition.id +
                                 "\" is listed twice; the first entry stays");
            continue;
        }
        catalogue.products_.push_back(std::move(*product));
    }
    return catalogue;
}

// Compares ids exactly, case included. The pointer leads into the catalogue's own list and is
// valid only as long as that list is neither replaced nor destroyed.
const Product* StoreCatalogue::Find(std::string_view productId) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const Product& p) { return p.definition.id == productId; });
    return it == products_.end() ? nullptr : &*it;
}

}  // namespace Platform

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_types.h"

namespace Platform {

// The products the store stand-in sells, read from a JSON file ("store/catalogue.json" of
// the assets by default):
//
//   {"products": [{"id": "mz.gems.small", "type": "consumable", "available": true,
//                  "title": "Handful of Gems", "description": "50 gems",
//                  "price": "$0.99", "currency": "USD", "decimalPrice": 0.99}, ...]}
//
// An entry without an id, or with an id already listed, is left out; a field of the wrong
// kind takes its default (consumable, available, empty texts, price 0). Each is one warning.
class StoreCatalogue {
public:
    static constexpr const char* kDefaultFile = "store/catalogue.json";

    StoreCatalogue() = default;
    explicit StoreCatalogue(std::vector<Product> products);

    // A file that is missing or does not read gives an empty catalogue and an error line.
    static StoreCatalogue Load(const std::filesystem::path& file);
    static StoreCatalogue FromText(std::string_view text, std::string_view source);

    const std::vector<Product>& Products() const { return products_; }
    // Nullptr for an id the store does not sell.
    const Product* Find(std::string_view productId) const;

private:
    std::vector<Product> products_;
};

}  // namespace Platform

/*
 * Keeps the store's pending orders and owned products in one JSON file and reads them back entry
 * by entry. Load parses the file, hands each list to ReadList with a reader for its entries, and
 * keeps the good entries even when others fail. Save and SaveInBackground both write the whole
 * record through Text, so the keys written there and the keys looked up by the readers must stay
 * in step. The record itself is plain data owned by the caller; the ledger holds only its folder.
 */
#include "platform/store/store_ledger.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"

namespace Platform {

namespace {

using Json = Engine::JsonDetail::Json;
constexpr int kFormatVersion = 1;

// A missing key, a value that is no string and an empty string all give false and leave `out`
// untouched. Callers rely on that: for an optional field they ignore the result and keep the
// default.
bool ReadText(const Json& json, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return false;
    out = it->get<std::string>();
    return true;
}

// A missing time, or one that is not an integer (a quoted number or 1.5), becomes 0 and does not
// cost the entry.
int64_t ReadTime(const Json& json) {
    auto it = json.find("purchaseTime");
    return it != json.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Product id, transaction id, receipt and type are required, and an entry lacking one is refused.
// Order id, purchase token, time and the confirmed flag fall back to defaults, so damage there
// does not lose a paid order.
std::optional<LedgerPendingOrder> ReadPending(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    LedgerPendingOrder order;
    std::string type;
    if (!ReadText(json, "productId", order.productId) || !ReadText(json, "transactionId", order.ids.transactionId) ||
        !ReadText(json, "receipt", order.receipt) || !ReadText(json, "type", type))
        return std::nullopt;
    // An unknown type refuses the entry; guessing one could turn a product owned for good into one
    // that is used up.
    std::optional<ProductType> parsed = ParseProductType(type);
    if (!parsed) return std::nullopt;
    order.type = *parsed;
    ReadText(json, "orderId", order.ids.orderId);
    ReadText(json, "purchaseToken", order.ids.purchaseToken);
    order.purchaseTimeMilliseconds = ReadTime(json);
    // Books written before orders were finished apart hold unconfirmed orders only.
    auto confirmed = json.find("confirmed");
    order.confirmed = confirmed != json.end() && confirmed->is_boolean() && confirmed->get<bool>();
    return order;
}

// Only the product id is required, since ownership is decided by it alone (see Owns).
std::optional<LedgerOwnedProduct> ReadOwned(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    LedgerOwnedProduct owned;
    if (!ReadText(json, "productId", owned.productId)) return std::nullopt;
    ReadText(json, "transactionId", owned.transactionId);
    owned.purchaseTimeMilliseconds = ReadTime(json);
    return owned;
}

// Returns whether the list was read without loss, while `out` gets what could be read. A missing
// key counts as whole and empty, a value that is no array does not. With three entries of which
// the second is bad, `out` gains the first and third and the result is false.
template <class Entry, class Reader>
bool ReadList(const Json& document, const char* key, std::vector<Entry>& out, Reader read) {
    auto it = document.find(key);
    if (it == document.end()) return true;
    if (!it->is_array()) return false;
    bool whole = true;
    for (const Json& entry : *it) {
        if (std::optional<Entry> value = read(entry))
            out.push_back(std::move(*value));
        else
            whole = false;
    }
    return whole;
}

}  // namespace

// The pointer leads into `pending`, so it is good only until that vector changes. Null when no
// order has the id.
const LedgerPendingOrder* LedgerRecord::FindPending(std::string_view transactionId) const {
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const LedgerPendingOrder& o) { return o.ids.transactionId == transactionId; });
    return it == pending.end() ? nullptr : &*it;
}

// Counts confirmed orders too: an order stays pending here for as long as it is in the list.
bool LedgerRecord::HasPendingFor(std::string_view productId) const {
    return std::any_of(pending.begin(), pending.end(),
                       [&](const LedgerPendingOrder& o) { return o.productId == productId; });
}

bool LedgerRecord::Owns(std::string_view productId) const {
    return std::any_of(owned.begin(), owned.end(),
                       [&](const LedgerOwnedProduct& o) { return o.productId == productId; });
}

StoreLedger::StoreLedger(std::filesystem::path folder) : folder_(std::move(folder)) {}

LedgerRecord StoreLedger::Load() const {
    LedgerRecord record;
    // The books are read once a start, before the store writes them: a temporary there is
    // what a write cut off by a kill left, which nothing else would ever remove (the folder
    // lives beside the data folder, not in it). Books still on their way are written first: their
    // temporaries are not a kill's.
    Engine::BackgroundWrites::Drain();
    Engine::Files::RemoveStaleTemporaries(folder_);
    const std::filesystem::path file = File();
    std::optional<std::string> text = Engine::Files::ReadAllText(file);
    // A file that cannot be read as text gives the empty record, with no warning and no copy.
    if (!text) return record;
    std::string error;
    std::optional<Json> document = Engine::JsonDetail::TryParse(*text, false, error);
    bool whole = document && document->is_object();
    if (whole) {
        // Each list is read in its own statement before the results are joined. Joined directly
        // with &&, a damaged pending list would skip reading the owned products.
        const bool pendingWhole = ReadList(*document, "pending", record.pending, ReadPending);
        const bool ownedWhole = ReadList(*document, "owned", record.owned, ReadOwned);
        whole = pendingWhole && ownedWhole;
    }
    if (!whole) {
        Engine::Log::Warning("Store ledger: " + file.filename().string() +
                             " could not be read whole; a copy is kept beside it and what was read stays");
        // The copy matters because the next save replaces the file with only the entries that were
        // read, and the refused ones would be gone.
        Engine::Files::CopyAside(file, ".corrupt");
    }
    return record;
}

bool StoreLedger::Save(const LedgerRecord& record) const {
    if (!Engine::Files::CreateDirectories(folder_)) return false;
    if (Engine::Files::WriteAllText(File(), Text(record))) return true;
    Engine::Log::Error("Store ledger: " + File().filename().string() + " could not be written");
    return false;
}

// The text is built here, on the calling thread, so the caller may change the record as soon as
// this returns. An empty result means that nothing was queued.
std::optional<Engine::BackgroundWrites::Ticket> StoreLedger::SaveInBackground(const LedgerRecord& record) const {
    if (!Engine::Files::CreateDirectories(folder_)) return std::nullopt;
    return Engine::BackgroundWrites::Write(File(), Text(record));
}

std::string StoreLedger::Text(const LedgerRecord& record) {
    Json pending = Json::array();
    for (const LedgerPendingOrder& order : record.pending) {
        Json entry = Json::object();
        entry["productId"] = order.productId;
        entry["type"] = ProductTypeName(order.type);
        entry["transactionId"] = order.ids.transactionId;
        // An empty order id or token is written as "" and reads back as empty. The product id,
        // transaction id and receipt must not be empty, or ReadPending refuses the entry on the
        // next load.
        entry["orderId"] = order.ids.orderId;
        entry["purchaseToken"] = order.ids.purchaseToken;
        entry["receipt"] = order.receipt;
        entry["purchaseTime"] = order.purchaseTimeMilliseconds;
        // Written only when true, as a missing flag reads back as false.
        if (order.confirmed) entry["confirmed"] = true;
        pending.push_back(std::move(entry));
    }
    Json owned = Json::array();
    for (const LedgerOwnedProduct& product : record.owned) {
        Json entry = Json::object();
        entry["productId"] = product.productId;
        entry["transactionId"] = product.transactionId;
        entry["purchaseTime"] = product.purchaseTimeMilliseconds;
        owned.push_back(std::move(entry));
    }
    Json document = Json::object();
    document["format"] = kFormatVersion;
    document["pending"] = std::move(pending);
    document["owned"] = std::move(owned);
    return Engine::JsonDetail::Dump(document, 2);
}

}  // namespace Platform

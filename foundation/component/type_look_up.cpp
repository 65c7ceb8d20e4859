#include "foundation/component/type_look_up.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_error.h"

namespace Orvyn::KestrunFramework {

namespace {
using TypeKey = TypeLookUp::TypeKey;

struct PairHash {
    size_t operator()(const std::pair<TypeKey, TypeKey>& p) const {
        const size_t a = std::hash<TypeKey>{}(p.first), b = std::hash<TypeKey>{}(p.second);
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};

// (concrete class, key) → filed. Shared by every table: the answer depends on classes only.
std::unordered_map<std::pair<TypeKey, TypeKey>, bool, PairHash>& Filings() {
    static std::unordered_map<std::pair<TypeKey, TypeKey>, bool, PairHash> filings;
    return filings;
}

struct KnownKey {
    TypeKey key;
    bool (*test)(CustomBehaviour*);
};
std::vector<KnownKey>& KnownKeys() {
    static std::vector<KnownKey> keys;
    return keys;
}
// How many of the known keys each concrete class has been tested against.
std::unordered_map<TypeKey, size_t>& TestedUpTo() {
    static std::unordered_map<TypeKey, size_t> tested;
    return tested;
}
}  // namespace

void TypeLookUp::KnowKey(TypeKey key, KeyTest test) {
    for (const auto& k : KnownKeys())
        if (k.key == key) return;
    KnownKeys().push_back({key, test});
}

void TypeLookUp::LearnFilings(CustomBehaviour* behaviour, TypeKey concrete) {
    size_t& done = TestedUpTo()[concrete];
    const auto& keys = KnownKeys();
    for (; done < keys.size(); ++done) RememberFiling(concrete, keys[done].key, keys[done].test(behaviour));
}

bool TypeLookUp::FiledUnder(TypeKey concrete, TypeKey key) {
    auto it = Filings().find({concrete, key});
    return it != Filings().end() && it->second;
}

void TypeLookUp::RememberFiling(TypeKey concrete, TypeKey key, bool filed) {
    Filings().insert_or_assign({concrete, key}, filed);
}

void TypeLookUp::AddBehaviour(CustomBehaviour* behaviour) {
    if (!behaviour || !behaviour->IsAlive()) return;
    if (!members_.insert(behaviour->GetInstanceID()).second) return;  // filed once
    Entry entry{Engine::Ref<CustomBehaviour>(behaviour), &typeid(*behaviour)};
    RememberFiling(entry.concrete, entry.concrete, true);
    LearnFilings(behaviour, entry.concrete);
    registered_.push_back(entry);
    for (const auto& key : order_) lists_.at(key)->TryAdd(entry);
}

void TypeLookUp::CleanReferencesExplicitlyOf(CustomBehaviour* behaviour) {
    if (!behaviour) return;
    auto names = [&](const Entry& e) { return e.behaviour.Names(behaviour); };
    if (std::find_if(registered_.begin(), registered_.end(), names) == registered_.end()) return;
    std::erase_if(registered_, names);
    members_.erase(behaviour->GetInstanceID());
    for (auto& [key, list] : lists_) list->Remove(behaviour);
}

void TypeLookUp::CleanAllNullReferencesOnSceneChange() {
    std::erase_if(registered_, [&](const Entry& e) {
        if (e.behaviour) return false;
        return true;
    });
    members_.clear();
    for (const auto& e : registered_) members_.insert(e.behaviour->GetInstanceID());
    for (auto& [key, list] : lists_) list->Purge();
}

void TypeLookUp::GenerateLookUp(const std::vector<CustomBehaviour*>& behaviours) {
    for (CustomBehaviour* b : behaviours)
        if (!b || !b->IsAlive()) throw FrameworkError("Null object detected,Make sure to Scan library after making all scene edits");
    for (CustomBehaviour* b : behaviours) b->RefreshIds();
    for (CustomBehaviour* b : behaviours) AddBehaviour(b);
}

void TypeLookUp::AppendLookUp(const TypeLookUp& other) {
    for (const auto& e : other.registered_)
        if (CustomBehaviour* b = e.behaviour.get()) AddBehaviour(b);
}

std::vector<Engine::Ref<CustomBehaviour>> TypeLookUp::Registered() const {
    std::vector<Engine::Ref<CustomBehaviour>> out;
    out.reserve(registered_.size());
    for (const auto& e : registered_) out.push_back(e.behaviour);
    return out;
}

bool TypeLookUp::Contains(const CustomBehaviour* behaviour) const {
    return std::any_of(registered_.begin(), registered_.end(), [&](const Entry& e) { return e.behaviour.Names(behaviour); });
}

std::vector<TypeLookUp::KeyDump> TypeLookUp::Dump() const {
    std::vector<KeyDump> out;
    for (const auto& key : order_) out.push_back(lists_.at(key)->Describe());
    return out;
}

}  // namespace Orvyn::KestrunFramework

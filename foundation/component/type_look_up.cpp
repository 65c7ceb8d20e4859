#include "foundation/component/type_look_up.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_error.h"

namespace Orvyn::KestrunFramework {

namespace {
using TypeKey = TypeLookUp::TypeKey;

struct KnownKey {
    TypeKey key;
    bool (*test)(CustomBehaviour*);
};
// Every key any table has been asked for, in the order they became known, by index. Shared
// by every table: whether a class is filed under a key depends on the classes only.
struct KnownKeys {
    std::vector<KnownKey> keys;
    std::unordered_map<TypeKey, size_t> index;
};
KnownKeys& Known() {
    static KnownKeys known;
    return known;
}

constexpr signed char kUnknown = -1;
}  // namespace

// What a concrete class is filed under: the answer for each known key, by the key's index
// (kUnknown until tested), and the keys it is filed under.
struct TypeLookUp::ClassFilings {
    std::vector<signed char> answers;
    // Every key below this index has its answer.
    size_t testedUpTo = 0;
    std::vector<TypeKey> filed;

    void Set(size_t index, TypeKey key, bool isFiled) {
        if (answers.size() <= index) answers.resize(index + 1, kUnknown);
        if (answers[index] != kUnknown) return;
        answers[index] = isFiled ? 1 : 0;
        if (isFiled) filed.push_back(key);
    }

    // The keys the class is filed under, once it has been tested against every known key
    // (each key once per class, for the whole process).
    const std::vector<TypeKey>& FiledKeys(CustomBehaviour* behaviour) {
        const std::vector<KnownKey>& keys = Known().keys;
        for (size_t& i = testedUpTo; i < keys.size(); ++i)
            if (i >= answers.size() || answers[i] == kUnknown) Set(i, keys[i].key, keys[i].test(behaviour));
        return filed;
    }
};

TypeLookUp::ClassFilings* TypeLookUp::FilingsOf(TypeKey concrete) {
    // Node-based, and never emptied: an entry keeps a pointer to its class's filings.
    static std::unordered_map<TypeKey, ClassFilings> classes;
    return &classes[concrete];
}

signed char TypeLookUp::Answer(const ClassFilings* filings, size_t index) {
    return index < filings->answers.size() ? filings->answers[index] : kUnknown;
}

void TypeLookUp::Remember(ClassFilings* filings, size_t index, TypeKey key, bool filed) {
    // A class's answer is kept the first time it is seen.
    filings->Set(index, key, filed);
}

size_t TypeLookUp::KnowKey(TypeKey key, KeyTest test) {
    KnownKeys& known = Known();
    const auto [place, added] = known.index.emplace(key, known.keys.size());
    if (added) known.keys.push_back({key, test});
    return place->second;
}

void TypeLookUp::AddBehaviour(CustomBehaviour* behaviour) {
    if (!behaviour || !behaviour->IsAlive()) return;
    if (!members_.insert(behaviour->GetInstanceID()).second) return;  // filed once
    const TypeKey concrete = &typeid(*behaviour);
    const Entry entry{Engine::Ref<CustomBehaviour>(behaviour), concrete, FilingsOf(concrete)};
    registered_.push_back(entry);
    // Only the lists of the keys the class is filed under: a table knows hundreds of keys, a
    // class is filed under a handful, and which ones was learnt with its first instance.
    for (TypeKey key : entry.filings->FiledKeys(behaviour))
        if (auto it = lists_.find(key); it != lists_.end()) it->second->TryAdd(entry);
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

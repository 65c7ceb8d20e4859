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

// What a concrete class is filed under: the answer for each known key, by the key's index
// (kUnknown until tested), and the keys it is filed under.
constexpr signed char kUnknown = -1;
struct ClassFilings {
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
};
std::unordered_map<TypeKey, ClassFilings>& Classes() {
    static std::unordered_map<TypeKey, ClassFilings> classes;
    return classes;
}

// The keys the class is filed under, once it has been tested against every known key (each
// key once per class, for the whole process).
const std::vector<TypeKey>& FiledKeys(CustomBehaviour* behaviour, TypeKey concrete) {
    ClassFilings& filings = Classes()[concrete];
    const std::vector<KnownKey>& keys = Known().keys;
    for (size_t& i = filings.testedUpTo; i < keys.size(); ++i)
        if (i >= filings.answers.size() || filings.answers[i] == kUnknown)
            filings.Set(i, keys[i].key, keys[i].test(behaviour));
    return filings.filed;
}
}  // namespace

void TypeLookUp::KnowKey(TypeKey key, KeyTest test) {
    KnownKeys& known = Known();
    if (known.index.emplace(key, known.keys.size()).second) known.keys.push_back({key, test});
}

void TypeLookUp::LearnFilings(CustomBehaviour* behaviour, TypeKey concrete) { FiledKeys(behaviour, concrete); }

bool TypeLookUp::FiledUnder(TypeKey concrete, TypeKey key) {
    // Every registered class is filed under itself, even when that key became known only after
    // its last instance was destroyed.
    if (concrete == key) return true;
    const auto filings = Classes().find(concrete);
    if (filings == Classes().end()) return false;
    const auto index = Known().index.find(key);
    if (index == Known().index.end()) return false;
    const std::vector<signed char>& answers = filings->second.answers;
    return index->second < answers.size() && answers[index->second] == 1;
}

void TypeLookUp::RememberFiling(TypeKey concrete, TypeKey key, bool filed) {
    // Called with each cast a list makes when its key is first asked for; a class's answer is
    // kept the first time it is seen.
    if (const auto index = Known().index.find(key); index != Known().index.end())
        Classes()[concrete].Set(index->second, key, filed);
}

void TypeLookUp::AddBehaviour(CustomBehaviour* behaviour) {
    if (!behaviour || !behaviour->IsAlive()) return;
    if (!members_.insert(behaviour->GetInstanceID()).second) return;  // filed once
    const Entry entry{Engine::Ref<CustomBehaviour>(behaviour), &typeid(*behaviour)};
    registered_.push_back(entry);
    // Only the lists of the keys the class is filed under: a table knows hundreds of keys, a
    // class is filed under a handful, and which ones was learnt with its first instance.
    for (TypeKey key : FiledKeys(behaviour, entry.concrete))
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

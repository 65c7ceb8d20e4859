#include "foundation/component/type_look_up.h"

#include <cxxabi.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_error.h"
#include "foundation/component/lazy_components.h"

namespace Orvyn::KestrunFramework {

namespace {
using TypeKey = TypeLookUp::TypeKey;

struct KnownKey {
    TypeKey key;
    bool (*test)(CustomBehaviour*);
    size_t nameHash;
};
// Every key any table has been asked for, in the order they became known, by index. Shared
// by every table: whether a class is filed under a key depends on the classes only.
struct KnownKeys {
    std::vector<KnownKey> keys;
    std::unordered_map<TypeKey, size_t> index;
    // The keys by the hash of their name: a class can only be filed under the keys that are
    // classes of its own hierarchy, so these are the only ones it is tested against.
    std::unordered_multimap<size_t, size_t> byName;
};
KnownKeys& Known() {
    // Never destroyed, as components are still filed and released from exit handlers.
    static auto& known = *new KnownKeys();
    return known;
}

constexpr signed char kUnknown = -1;

// Hashed by the mangled name, as the run time compares classes: two copies of one class's
// type_info carry the same name. A leading '*' only marks a name to be compared by address.
size_t NameHash(const std::type_info& type) {
    std::string_view name = type.name();
    if (name.starts_with('*')) name.remove_prefix(1);
    return std::hash<std::string_view>{}(name);
}

uint64_t BitOf(size_t nameHash) { return uint64_t{1} << (nameHash & 63); }

// The class and every class it derives from, by any path, as name hashes (sorted, once each).
// A class holds a few keys of the hundreds a table learns, and a dynamic_cast that fails walks
// the whole hierarchy comparing names: ruling a key out by its hash first leaves the cast to
// the few keys that may answer yes, and the cast still decides those (a private or ambiguous
// base is no filing).
std::vector<size_t> HierarchyHashes(const std::type_info& concrete) {
    std::vector<size_t> hashes;
    std::vector<const std::type_info*> pending{&concrete};
    while (!pending.empty()) {
        const std::type_info* type = pending.back();
        pending.pop_back();
        hashes.push_back(NameHash(*type));
        if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(type)) {
            pending.push_back(single->__base_type);
        } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(type)) {
            for (unsigned i = 0; i < multiple->__base_count; ++i)
                pending.push_back(multiple->__base_info[i].__base_type);
        }
    }
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}
}  // namespace

// What a concrete class is filed under: the answer for each known key, by the key's index
// (kUnknown until tested), and the keys it is filed under.
struct TypeLookUp::ClassFilings {
    explicit ClassFilings(const std::type_info& concrete) : hierarchy(HierarchyHashes(concrete)) {
        for (size_t hash : hierarchy) hierarchyBits |= BitOf(hash);
    }

    // Mutable: a "not filed" read off the hierarchy is an answer as well, kept as it is read.
    mutable std::vector<signed char> answers;
    // Every key below this index has its answer.
    size_t testedUpTo = 0;
    std::vector<TypeKey> filed;
    const std::vector<size_t> hierarchy;
    uint64_t hierarchyBits = 0;
    // Whether the class stands in for components not made yet: 1, 0, or kUnknown until tested.
    signed char lazy = kUnknown;

    void Set(size_t index, TypeKey key, bool isFiled) {
        if (answers.size() <= index) answers.resize(index + 1, kUnknown);
        if (answers[index] != kUnknown) return;
        answers[index] = isFiled ? 1 : 0;
        if (isFiled) filed.push_back(key);
    }

    // The answer without an instance: "not filed" when the key is no class of the hierarchy
    // (read off the hierarchy each time: a table that learns a key asks every entry it holds,
    // and keeping each "no" would grow every class's answers with every key), else unknown
    // until an instance is cast.
    signed char Read(size_t index) const {
        if (index < answers.size() && answers[index] != kUnknown) return answers[index];
        if (std::binary_search(hierarchy.begin(), hierarchy.end(), Known().keys[index].nameHash)) return kUnknown;
        return 0;
    }

    // The keys the class is filed under, once it has been tested against every key known so
    // far that is a class of its hierarchy (each such key once per class, for the whole
    // process): the class's few bases are looked up among the keys, not the hundreds of keys
    // tested against the class.
    const std::vector<TypeKey>& FiledKeys(CustomBehaviour* behaviour) {
        const KnownKeys& known = Known();
        if (testedUpTo == known.keys.size()) return filed;
        for (size_t hash : hierarchy) {
            const auto [first, last] = known.byName.equal_range(hash);
            for (auto it = first; it != last; ++it) {
                const size_t i = it->second;
                if (i >= testedUpTo && Read(i) == kUnknown) Set(i, known.keys[i].key, known.keys[i].test(behaviour));
            }
        }
        testedUpTo = known.keys.size();
        return filed;
    }
};

namespace {

// The stand-ins filed in any table whose components are not made yet, each with the name hashes
// of every class those will be (but the shared ones). A table learns a key by making its list
// the first time it is asked for it (KnowKey), and the stand-ins of that key are made first, so
// the list the table then fills holds what they made. Tables live on the main thread.
struct LazyEntry {
    Engine::Ref<CustomBehaviour> standIn;
    std::vector<size_t> classes;
};
std::vector<LazyEntry>& Waiting() {
    static auto& waiting = *new std::vector<LazyEntry>();
    return waiting;
}

void FileLazy(CustomBehaviour* standIn) {
    std::vector<LazyEntry>& waiting = Waiting();
    // A stand-in is filed in its scene's table, its object's and its identifier's: once here.
    for (const LazyEntry& e : waiting)
        if (e.standIn.Names(standIn)) return;
    std::vector<const std::type_info*> made;
    std::vector<const std::type_info*> shared;
    dynamic_cast<ILazyComponents&>(*standIn).LazyClasses(made, shared);
    if (made.empty()) return;
    std::vector<size_t> sharedHashes;
    for (const std::type_info* type : shared) {
        const std::vector<size_t> hierarchy = HierarchyHashes(*type);
        sharedHashes.insert(sharedHashes.end(), hierarchy.begin(), hierarchy.end());
    }
    LazyEntry entry{Engine::Ref<CustomBehaviour>(standIn), {}};
    for (const std::type_info* type : made)
        for (size_t hash : HierarchyHashes(*type))
            if (std::find(sharedHashes.begin(), sharedHashes.end(), hash) == sharedHashes.end())
                entry.classes.push_back(hash);
    std::sort(entry.classes.begin(), entry.classes.end());
    entry.classes.erase(std::unique(entry.classes.begin(), entry.classes.end()), entry.classes.end());
    waiting.push_back(std::move(entry));
}

// Makes what the stand-ins hold back of the class (one hash search a stand-in waiting).
void MakeLazyOf(size_t nameHash) {
    std::vector<LazyEntry>& waiting = Waiting();
    if (waiting.empty()) return;
    // Taken out before they are made: making one files components and looks others up, which
    // comes back here.
    std::vector<Engine::Ref<CustomBehaviour>> due;
    std::erase_if(waiting, [&](const LazyEntry& e) {
        if (!e.standIn) return true;
        if (!std::binary_search(e.classes.begin(), e.classes.end(), nameHash)) return false;
        due.push_back(e.standIn);
        return true;
    });
    for (const auto& standIn : due)
        if (CustomBehaviour* b = standIn.get()) dynamic_cast<ILazyComponents&>(*b).MakeForLookUp();
}

// Whether the stand-in, still waiting, holds back a class of one of the keys: a table that had
// made its list of such a key before the stand-in came (one placed after its scene was built,
// by a maker's Start) would never ask for that key again, so the stand-in could not be found.
bool WaitsForAnyOf(const CustomBehaviour* standIn, const std::vector<size_t>& keyHashes, size_t* match) {
    for (const LazyEntry& e : Waiting()) {
        if (!e.standIn.Names(standIn)) continue;
        for (size_t hash : keyHashes)
            if (std::binary_search(e.classes.begin(), e.classes.end(), hash)) {
                *match = hash;
                return true;
            }
        return false;
    }
    return false;
}

}  // namespace

CustomBehaviour* StandInWaitingFor(const std::type_info& type) {
    const size_t hash = NameHash(type);
    for (const LazyEntry& e : Waiting())
        if (CustomBehaviour* standIn = e.standIn.get(); standIn && std::binary_search(e.classes.begin(), e.classes.end(), hash))
            return standIn;
    return nullptr;
}

bool IsStandInWaiting(const CustomBehaviour* standIn) {
    if (!standIn) return false;
    for (const LazyEntry& e : Waiting())
        if (e.standIn.Names(standIn)) return e.standIn.get() != nullptr;
    return false;
}

TypeLookUp::ClassFilings* TypeLookUp::FilingsOf(TypeKey concrete) {
    // Node-based, and never emptied: an entry keeps a pointer to its class's filings. Never
    // destroyed either, as components are still filed and released from exit handlers.
    static auto& classes = *new std::unordered_map<TypeKey, ClassFilings>();
    return &classes.try_emplace(concrete, *concrete).first->second;
}

uint64_t TypeLookUp::KeyBit(size_t index) { return BitOf(Known().keys[index].nameHash); }

signed char TypeLookUp::Answer(const ClassFilings* filings, size_t index) { return filings->Read(index); }

void TypeLookUp::Remember(ClassFilings* filings, size_t index, TypeKey key, bool filed) {
    // A class's answer is kept the first time it is seen.
    filings->Set(index, key, filed);
}

size_t TypeLookUp::KnowKey(TypeKey key, KeyTest test) {
    KnownKeys& known = Known();
    const auto [place, added] = known.index.emplace(key, known.keys.size());
    if (added) {
        known.keys.push_back({key, test, NameHash(*key)});
        known.byName.emplace(known.keys.back().nameHash, place->second);
    }
    const size_t index = place->second;
    // A table making its list of the key: what a stand-in holds back of it is made and filed
    // first, so the list is filled with it.
    MakeLazyOf(known.keys[index].nameHash);
    return index;
}

void TypeLookUp::AddBehaviour(CustomBehaviour* behaviour) {
    if (!behaviour || !behaviour->IsAlive()) return;
    if (!members_.insert(behaviour->GetInstanceID()).second) return;  // filed once
    const TypeKey concrete = &typeid(*behaviour);
    ClassFilings* filings = FilingsOf(concrete);
    const Entry entry{Engine::Ref<CustomBehaviour>(behaviour), concrete, filings, filings->hierarchyBits, false};
    registered_.push_back(entry);
    if (filings->lazy == kUnknown) filings->lazy = dynamic_cast<ILazyComponents*>(behaviour) ? 1 : 0;
    if (filings->lazy == 1) FileLazy(behaviour);
    // Only the lists of the keys the class is filed under: a table knows hundreds of keys, a
    // class is filed under a handful, and which ones was learnt with its first instance.
    for (TypeKey key : entry.filings->FiledKeys(behaviour))
        if (auto it = lists_.find(key); it != lists_.end()) it->second->TryAdd(entry);
    // A stand-in filed after this table listed one of its classes is made at once, so that list
    // holds its components as it would have had the stand-in come before it.
    if (filings->lazy == 1 && !lists_.empty()) {
        std::vector<size_t> listed;
        listed.reserve(lists_.size());
        const KnownKeys& known = Known();
        for (const auto& [key, list] : lists_)
            if (auto it = known.index.find(key); it != known.index.end()) listed.push_back(known.keys[it->second].nameHash);
        if (size_t hash = 0; WaitsForAnyOf(behaviour, listed, &hash)) MakeLazyOf(hash);
    }
}

void TypeLookUp::CleanReferencesExplicitlyOf(CustomBehaviour* behaviour) {
    if (!behaviour || !members_.contains(behaviour->GetInstanceID())) return;
    // From the back: what goes is most often what was filed last (a board's items, a view's
    // cards), and a table of a whole scene holds thousands.
    auto names = [&](const Entry& e) { return !e.removed && e.behaviour.Names(behaviour); };
    const auto found = std::find_if(registered_.rbegin(), registered_.rend(), names);
    if (found == registered_.rend()) return;
    const Entry entry = *found;
    // Its place is given back later, many at once: a board going takes hundreds of entries out
    // of a table of thousands, and each erase moved the whole tail.
    found->removed = true;
    if (++removed_ > 64 && removed_ * 4 > registered_.size()) Compact();
    members_.erase(behaviour->GetInstanceID());
    // Only the lists it can be in: those of the keys its class was found filed under, and its
    // own class's (an entry destroyed before that key was first asked for is kept there).
    const auto removeFrom = [&](TypeKey key) {
        if (auto it = lists_.find(key); it != lists_.end()) it->second->Remove(behaviour);
    };
    for (TypeKey key : entry.filings->filed) removeFrom(key);
    if (std::find(entry.filings->filed.begin(), entry.filings->filed.end(), entry.concrete) == entry.filings->filed.end())
        removeFrom(entry.concrete);
}

void TypeLookUp::Compact() {
    std::erase_if(registered_, [](const Entry& e) { return e.removed; });
    removed_ = 0;
}

void TypeLookUp::CleanAllNullReferencesOnSceneChange() {
    std::erase_if(registered_, [&](const Entry& e) { return e.removed || !e.behaviour; });
    removed_ = 0;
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
        if (CustomBehaviour* b = e.removed ? nullptr : e.behaviour.get()) AddBehaviour(b);
}

std::vector<Engine::Ref<CustomBehaviour>> TypeLookUp::Registered() const {
    std::vector<Engine::Ref<CustomBehaviour>> out;
    out.reserve(registered_.size() - removed_);
    for (const auto& e : registered_)
        if (!e.removed) out.push_back(e.behaviour);
    return out;
}

bool TypeLookUp::Contains(const CustomBehaviour* behaviour) const {
    // An instance id names one object for the whole run.
    return behaviour && members_.contains(behaviour->GetInstanceID());
}

std::vector<TypeLookUp::KeyDump> TypeLookUp::Dump() const {
    std::vector<KeyDump> out;
    for (const auto& key : order_) out.push_back(lists_.at(key)->Describe());
    return out;
}

}  // namespace Orvyn::KestrunFramework

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace Orvyn::KestrunFramework {

class CustomBehaviour;

// A component counts under its class, every interface it implements and every base class
// strictly between it and CustomBehaviour; never under CustomBehaviour or an engine base.
template <class T>
inline constexpr bool kIsLookupKey = !std::is_base_of_v<T, CustomBehaviour> && std::is_polymorphic_v<T>;

// The type-keyed table of a library: from a type to the registered components filed under it,
// each at most once, in registration order.
//
// C++ has no run-time list of a class's interfaces and bases, so the keys are learnt: the
// first time a type is asked for, its list is built from the registered components with
// dynamic_cast (in registration order), and from then on every registration is tested
// against each known key. A look-up is one hash-table access; the lists hold handles, so an
// entry whose component was destroyed but not yet purged reads as none instead of dangling.
class TypeLookUp {
public:
    template <class T>
    using List = std::vector<Engine::Ref<T>>;

    TypeLookUp() = default;
    TypeLookUp(const TypeLookUp&) = delete;
    TypeLookUp& operator=(const TypeLookUp&) = delete;

    // Files the component under each of its keys (once).
    void AddBehaviour(CustomBehaviour* behaviour);
    // Removes the component from every list; emptied lists stay.
    void CleanReferencesExplicitlyOf(CustomBehaviour* behaviour);
    // Drops entries of destroyed components from every list.
    void CleanAllNullReferencesOnSceneChange();
    // Tests the whole array first (a missing entry fails), refreshes every identifier, then
    // files each entry.
    void GenerateLookUp(const std::vector<CustomBehaviour*>& behaviours);
    // Adds the other table's components after this one's.
    void AppendLookUp(const TypeLookUp& other);

    // The first entry filed under T (nullptr when none, or when it was destroyed).
    template <class T>
    T* GetBehaviour() const {
        const List<T>* list = GetBehavioursFromContainer<T>();
        return list ? list->front().get() : nullptr;
    }

    // The live list filed under T (later registrations show in it); nullptr when empty.
    template <class T>
    const List<T>* GetBehavioursFromContainer() const {
        if constexpr (!kIsLookupKey<T>) {
            return nullptr;
        } else {
            const auto& list = Lookup<T>().items;
            return list.empty() ? nullptr : &list;
        }
    }

    template <class T>
    bool NoObjectsPresentOfType() const {
        return GetBehavioursFromContainer<T>() == nullptr;
    }

    // Every registered component, in registration order (destroyed ones read as none).
    std::vector<Engine::Ref<CustomBehaviour>> Registered() const;
    bool Contains(const CustomBehaviour* behaviour) const;
    // The keys learnt so far, for debug dumps: a readable type name and the entries.
    struct KeyDump {
        std::string type;
        std::vector<const CustomBehaviour*> entries;
        size_t count = 0;
    };
    std::vector<KeyDump> Dump() const;

    // A class's identity: its type_info, by address. Each class asked about is from the static libraries of the one
    // executable, where the linker folds the copies headers emit into one (loaded libraries define none of them); a
    // type_index compares the mangled names as strings, which made learning the keys a large share of the start.
    using TypeKey = const std::type_info*;

private:
    // What a concrete class is filed under, kept for the whole process (defined in the source).
    struct ClassFilings;
    struct Entry {
        Engine::Ref<CustomBehaviour> behaviour;
        TypeKey concrete;
        // The class's filings; they live as long as the process.
        ClassFilings* filings;
        // One bit for each class of the concrete class's hierarchy (by its name's hash): a key
        // whose bit is clear is no class of it, so the entry is not filed under that key.
        uint64_t hierarchyBits;
        // Cleaned out, its place not given back yet (see CleanReferencesExplicitlyOf).
        bool removed = false;
    };

    struct ListBase {
        virtual ~ListBase() = default;
        virtual void TryAdd(const Entry& entry) = 0;
        virtual void Remove(const CustomBehaviour* behaviour) = 0;
        virtual void Purge() = 0;
        virtual KeyDump Describe() const = 0;
    };

    template <class T>
    struct TypedList final : ListBase {
        explicit TypedList(size_t index) : keyIndex(index), keyBit(KeyBit(index)) {}
        // The key's place among the known keys.
        size_t keyIndex;
        uint64_t keyBit;
        List<T> items;
        void TryAdd(const Entry& entry) override {
            // A table that learns a key asks every entry it holds, thousands, of which a few are
            // filed: most are ruled out by their hierarchy's bits without a call.
            if ((entry.hierarchyBits & keyBit) == 0) return;
            // A class already tested against this key (by any table, or an earlier instance)
            // is not cast again: most classes are filed under few of the keys a table knows.
            const signed char known = Answer(entry.filings, keyIndex);
            if (known == 0) return;
            if (CustomBehaviour* b = entry.behaviour.get()) {
                T* t = dynamic_cast<T*>(b);
                if (known < 0) Remember(entry.filings, keyIndex, &typeid(T), t != nullptr);
                if (t) items.emplace_back(t);
            } else if (known == 1 || entry.concrete == &typeid(T)) {
                // Destroyed before this key was first asked for: keep its place, as a handle
                // that reads as none, so the list looks as if it had been kept all along.
                items.push_back(Engine::Ref<T>::Dead(entry.behaviour.slot(), entry.behaviour.generation()));
            }
        }
        void Remove(const CustomBehaviour* behaviour) override {
            std::erase_if(items, [&](const Engine::Ref<T>& r) { return r.Names(behaviour); });
        }
        void Purge() override {
            std::erase_if(items, [](const Engine::Ref<T>& r) { return !r; });
        }
        KeyDump Describe() const override;
    };

    // Whether objects of a concrete class are filed under a key. Learnt from live instances:
    // when a component registers, against every key any table has been asked for so far; when
    // a key is first asked for, from the live components. A key first asked for after every
    // instance of a class was destroyed cannot be learnt for that class: its dead entries
    // then read as already purged.
    // The class's answer for the key at `index`: 1 filed, 0 not, -1 not tested yet.
    static signed char Answer(const ClassFilings* filings, size_t index);
    static void Remember(ClassFilings* filings, size_t index, TypeKey key, bool filed);
    static ClassFilings* FilingsOf(TypeKey concrete);
    // The bit of the key at `index` among a hierarchy's bits.
    static uint64_t KeyBit(size_t index);
    using KeyTest = bool (*)(CustomBehaviour*);
    // The key's place among the known keys (added at the end the first time).
    static size_t KnowKey(TypeKey key, KeyTest test);
    template <class T>
    static bool IsA(CustomBehaviour* behaviour);

    template <class T>
    TypedList<T>& Lookup() const {
        const TypeKey key = &typeid(T);
        auto it = lists_.find(key);
        if (it != lists_.end()) return static_cast<TypedList<T>&>(*it->second);
        const size_t index = KnowKey(key, &IsA<T>);
        // Learning the key makes what a stand-in held back of it, and whatever that runs may ask
        // for the key itself: that look-up made the list, with the made components in it.
        if (auto made = lists_.find(key); made != lists_.end()) return static_cast<TypedList<T>&>(*made->second);
        auto list = std::make_unique<TypedList<T>>(index);
        TypedList<T>& ref = *list;
        for (const auto& entry : registered_)
            if (!entry.removed) ref.TryAdd(entry);
        order_.push_back(key);
        lists_.emplace(key, std::move(list));
        return ref;
    }

    // Drops the places of removed entries, keeping the others' order.
    void Compact();

    std::vector<Entry> registered_;
    // How many of registered_ are removed.
    size_t removed_ = 0;
    std::unordered_set<int32_t> members_;
    mutable std::unordered_map<TypeKey, std::unique_ptr<ListBase>> lists_;
    mutable std::vector<TypeKey> order_;
};

template <class T>
bool TypeLookUp::IsA(CustomBehaviour* behaviour) {
    return dynamic_cast<T*>(behaviour) != nullptr;
}

template <class T>
TypeLookUp::KeyDump TypeLookUp::TypedList<T>::Describe() const {
    KeyDump dump;
    dump.type = Engine::DemangledName(typeid(T));
    dump.count = items.size();
    for (const auto& r : items) {
        T* t = r.get();
        dump.entries.push_back(t ? dynamic_cast<const CustomBehaviour*>(t) : nullptr);
    }
    return dump;
}

}  // namespace Orvyn::KestrunFramework

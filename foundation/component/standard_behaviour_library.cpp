/*
 * Files a scene's components in three kinds of table: one by type, one per scene object instance
 * id and one per custom identifier. Awake registers the library with the root, starts listening
 * for destroyed components, purges the kept libraries and then files the scanned list;
 * AddBehaviour and SyncLibrary file more later. Components leave through ReleaseDestroyed when the
 * engine destroys them, or through CleanReferencesExplicitlyOf. An identifier whose last component
 * is destroyed moves to emptiedIds_, so a look-up of it finds nothing instead of failing.
 */
#include "foundation/component/standard_behaviour_library.h"

#include "engine/core/log.h"
#include "engine/scene/destroy_notice.h"
#include "engine/scene/execution_order.h"
#include "engine/scene/scene.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/custom_behaviours_in.h"
#include "foundation/component/framework_error.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"

namespace Orvyn::KestrunFramework {

namespace {
// The root library wakes first, then a kept-library handle, then the library beside it.
const bool kExecutionOrders = [] {
    // The order matters: a library waking before the root throws in Awake. A later copy of a kept
    // library would try to register a scene id the kept one still holds, which AddSceneLibrary
    // refuses, had its handle not destroyed the object first.
    Engine::ExecutionOrder::Set<RootLibrary>(-1000);
    Engine::ExecutionOrder::Set<LibraryDDOLHandle>(-900);
    Engine::ExecutionOrder::Set<StandardBehaviourLibrary>(-800);
    return true;
}();

// The libraries awake, told of each component the engine destroys. A handle reads as none
// once its library is destroyed, or the engine was reset under it. Never destroyed: a reset
// from an exit handler registered before the first library woke still destroys libraries,
// after the statics made since are gone.
std::vector<Engine::Ref<StandardBehaviourLibrary>>& AwakeLibraries() {
    static auto* libraries = new std::vector<Engine::Ref<StandardBehaviourLibrary>>();
    return *libraries;
}

void ReleaseFromLibraries(Engine::Behaviour& destroyed, bool objectGoes) {
    auto& libraries = AwakeLibraries();
    std::erase_if(libraries, [](const Engine::Ref<StandardBehaviourLibrary>& l) { return !l; });
    if (libraries.empty()) return;
    // A library is told of every behaviour that goes, the engine's widgets too; only
    // components are filed.
    CustomBehaviour* component = AsCustomBehaviour(&destroyed);
    if (!component) return;
    for (const auto& library : libraries)
        if (StandardBehaviourLibrary* l = library.get()) l->ReleaseDestroyed(component, objectGoes);
}

// Keeping a nullptr for each missing entry lets GenerateLookups notice a stale scan and throw;
// dropping them here would hide it.
std::vector<CustomBehaviour*> Live(const std::vector<Engine::Ref<CustomBehaviour>>& refs) {
    std::vector<CustomBehaviour*> out;
    out.reserve(refs.size());
    for (const auto& r : refs) out.push_back(r.get());  // missing entries stay, as nullptr
    return out;
}
}  // namespace

void StandardBehaviourLibrary::ScanScene() {
    (void)kExecutionOrders;
    behaviours.clear();
    Engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        for (CustomBehaviour* b : CustomBehavioursIn(*root, true)) behaviours.emplace_back(b);
}

void StandardBehaviourLibrary::Awake() {
    RootLibrary* root = RootLibrary::Instance();
    rootLibrary_ = root;
    if (!root)
        throw FrameworkError(
            "RootLibrary instance not found, either create one or check script execution order for Root Library to execute "
            "before scene library");
    root->AddSceneLibrary(this);
    // Set only once AddSceneLibrary has returned: when that throws on a duplicate scene id,
    // OnDestroy must leave the other library's entry in the root alone.
    registeredInRoot_ = true;
    Engine::detail::SetDestroyListener(&ReleaseFromLibraries);
    AwakeLibraries().emplace_back(this);
    LibraryDDOLHandle::PurgeLibraries();
    GenerateLookups(Live(behaviours));
}

void StandardBehaviourLibrary::OnDestroy() {
    // A library going with its scene lets go of its tables whole, not one component at a time.
    std::erase_if(AwakeLibraries(), [this](const Engine::Ref<StandardBehaviourLibrary>& l) { return !l || l.Names(this); });
    if (registeredInRoot_)
        if (RootLibrary* root = rootLibrary_.get()) root->RemoveFromLibrary(_sceneId);
    registeredInRoot_ = false;
}

void StandardBehaviourLibrary::MakeCurrent() { FrameworkState::Get().currentLibrary = Engine::Ref<ILibrary>(this); }

// Adds to the object and identifier tables already there: SyncLibrary relies on this to merge,
// while SetBehaviours clears them first. For example, two components on object 7, one with the
// custom id Gem and one without, share goLookup_[7], and only the first also goes into
// idLookup_["Gem"].
void StandardBehaviourLibrary::GenerateLookups(const std::vector<CustomBehaviour*>& entries) {
    // The whole list is checked before anything is filed, so a bad entry throws with the tables
    // untouched.
    for (CustomBehaviour* b : entries)
        if (!b || !b->IsAlive()) throw FrameworkError("Null object detected,Make sure to Scan library after making all scene edits");
    for (CustomBehaviour* b : entries) {
        MakeCurrent();
        b->RefreshIds();
    }
    typeLookUp_->GenerateLookUp(entries);
    for (CustomBehaviour* b : entries) {
        b->RefreshIds();
        // Indexing creates a null pointer for a new key and the next line fills it, so the
        // look-ups can dereference whatever table they find.
        auto& table = goLookup_[b->id._goInsId];
        if (!table) table = std::make_unique<TypeLookUp>();
        table->AddBehaviour(b);
        if (!ComponentId::IsNotACustomId(b->id)) {
            auto& idTable = idLookup_[b->id.stringId];
            if (!idTable) idTable = std::make_unique<TypeLookUp>();
            idTable->AddBehaviour(b);
        }
    }
}

void StandardBehaviourLibrary::CheckAndAddToIdLookup(CustomBehaviour* behaviour) {
    behaviour->RefreshIds();
    if (ComponentId::IsNotACustomId(behaviour->id)) return;
    auto& idTable = idLookup_[behaviour->id.stringId];
    if (!idTable) idTable = std::make_unique<TypeLookUp>();
    idTable->AddBehaviour(behaviour);
}

const TypeLookUp& StandardBehaviourLibrary::ObjectLookup(int32_t sceneObjectInstanceId) const {
    auto it = goLookup_.find(sceneObjectInstanceId);
    if (it == goLookup_.end()) throw FrameworkError(KeyNotFoundMessage(std::to_string(sceneObjectInstanceId)));
    return *it->second;
}

const TypeLookUp* StandardBehaviourLibrary::ObjectLookupSafe(int32_t sceneObjectInstanceId) const {
    auto it = goLookup_.find(sceneObjectInstanceId);
    return it == goLookup_.end() ? nullptr : it->second.get();
}

// Three outcomes: the table of a known id, a shared empty table for an id whose last component was
// destroyed, and an exception for an id not on record. idLookup_ is tried first, so an id used
// again after being emptied gets its new table although emptiedIds_ still lists it.
const TypeLookUp& StandardBehaviourLibrary::IdLookup(const std::string& behaviourId) const {
    auto it = idLookup_.find(behaviourId);
    if (it == idLookup_.end() && emptiedIds_.contains(behaviourId)) {
        static const TypeLookUp kNone;
        return kNone;
    }
    if (it == idLookup_.end())
        throw FrameworkError("No component of id " + behaviourId +
                             " present in lookup, Make sure to scan library once or instantiate via CustomBehaviour");
    return *it->second;
}

ILibrary& StandardBehaviourLibrary::OtherSceneLibrary(const std::string& sceneId) const {
    RootLibrary* root = rootLibrary_.get();
    if (!root) throw FrameworkError(KeyNotFoundMessage(sceneId));
    return root->GetSceneLibraryById(sceneId);
}

void StandardBehaviourLibrary::AddBehaviour(CustomBehaviour* newBehaviour) {
    if (!newBehaviour || !newBehaviour->IsAlive()) return;
    MakeCurrent();
    newBehaviour->RefreshIds();
    typeLookUp_->AddBehaviour(newBehaviour);
    auto& table = goLookup_[newBehaviour->id._goInsId];
    if (!table) table = std::make_unique<TypeLookUp>();
    table->AddBehaviour(newBehaviour);
    CheckAndAddToIdLookup(newBehaviour);
}

// Stricter than ReleaseDestroyed: a component whose object or custom id has no table here throws,
// except for an id listed in emptiedIds_. Tables that become empty stay in place.
void StandardBehaviourLibrary::CleanReferencesExplicitlyOf(CustomBehaviour* behaviour) {
    if (!behaviour) return;
    typeLookUp_->CleanReferencesExplicitlyOf(behaviour);
    auto go = goLookup_.find(behaviour->id._goInsId);
    if (go == goLookup_.end()) throw FrameworkError(KeyNotFoundMessage(std::to_string(behaviour->id._goInsId)));
    go->second->CleanReferencesExplicitlyOf(behaviour);
    if (!ComponentId::IsNotACustomId(behaviour->id)) {
        auto id = idLookup_.find(behaviour->id.stringId);
        if (id == idLookup_.end() && emptiedIds_.contains(behaviour->id.stringId)) return;
        if (id == idLookup_.end()) throw FrameworkError(KeyNotFoundMessage(behaviour->id.stringId));
        id->second->CleanReferencesExplicitlyOf(behaviour);
    }
}

// Each awake library is told of the component, whether or not it was filed there, so absent tables
// are passed over without an error.
void StandardBehaviourLibrary::ReleaseDestroyed(CustomBehaviour* behaviour, bool objectGoes) {
    typeLookUp_->CleanReferencesExplicitlyOf(behaviour);
    // The identifiers it was filed under: the ones it carries now (RefreshIds keeps the object's).
    if (auto go = goLookup_.find(behaviour->id._goInsId); go != goLookup_.end()) {
        // The object's table goes with the object: every component it holds went with it, and
        // no live object has that instance id any more.
        if (objectGoes)
            goLookup_.erase(go);
        else
            go->second->CleanReferencesExplicitlyOf(behaviour);
    }
    if (ComponentId::IsNotACustomId(behaviour->id)) return;
    if (auto id = idLookup_.find(behaviour->id.stringId); id != idLookup_.end()) {
        id->second->CleanReferencesExplicitlyOf(behaviour);
        if (id->second->Registered().empty()) {
            // The id is copied before the erase because id->first lives in the entry being erased.
            // When the last component under Gem goes, idLookup_ loses Gem, emptiedIds_ gains it,
            // and IdLookup then answers with the empty table.
            emptiedIds_.insert(id->first);
            idLookup_.erase(id);
        }
    }
}

// ILibrary's GetPooled goes through this call, so with this library it throws whatever type is
// asked for.
CustomBehaviour* StandardBehaviourLibrary::GetPooledBehaviour() {
    throw FrameworkError("No components are pooled natively in Standard Library");
}

void StandardBehaviourLibrary::Pool(CustomBehaviour*) {
    throw FrameworkError("Pooling components natively in Standard Library is Not Allowed");
}

void StandardBehaviourLibrary::SetBehaviours(const std::vector<CustomBehaviour*>& newBehaviours) {
    behaviours.assign(newBehaviours.begin(), newBehaviours.end());
    // The record of emptied ids starts over with the tables, so an id emptied earlier fails in
    // IdLookup again unless newBehaviours brings it back.
    typeLookUp_ = std::make_unique<TypeLookUp>();
    idLookup_.clear();
    emptiedIds_.clear();
    goLookup_.clear();
    GenerateLookups(newBehaviours);
}

void StandardBehaviourLibrary::SetComponentId(CustomBehaviour* behaviour, const ComponentId& newId) {
    if (!behaviour) return;
    // The old table must let go before id is overwritten, since its key is read from there. If it
    // becomes empty it stays, so looking up the old id finds nothing rather than throwing.
    if (!ComponentId::IsNotACustomId(behaviour->id)) {
        auto it = idLookup_.find(behaviour->id.stringId);
        if (it != idLookup_.end()) it->second->CleanReferencesExplicitlyOf(behaviour);
    }
    behaviour->id = newId;
    CheckAndAddToIdLookup(behaviour);
}

void StandardBehaviourLibrary::SyncLibrary(const std::vector<CustomBehaviour*>& newBehaviours) { GenerateLookups(newBehaviours); }

std::vector<CustomBehaviour*> StandardBehaviourLibrary::GetBehaviourSyncData() const { return Live(behaviours); }

void StandardBehaviourLibrary::PurgeLibrary() {
    // A component sits in the type table, its object's table and perhaps an identifier's, so each
    // of them has to be purged.
    typeLookUp_->CleanAllNullReferencesOnSceneChange();
    for (auto& [id, table] : goLookup_) table->CleanAllNullReferencesOnSceneChange();
    for (auto& [id, table] : idLookup_) table->CleanAllNullReferencesOnSceneChange();
}

std::string StandardBehaviourLibrary::DescribeLookup(const TypeLookUp& lookup, const std::string& name) {
    std::string text = "Showinggg => " + name + " <=  ";
    for (const auto& key : lookup.Dump()) {
        std::string entries;
        for (const CustomBehaviour* b : key.entries) {
            // TotalInstances comes from key.count and not from the entries listed here, so
            // skipping one does not lower it.
            if (!b) {
                Engine::Log::Error("UNCLEAN REF");
                continue;
            }
            entries += " " + b->gameObject()->name() + " -- " + b->id.stringId + ". \n";
        }
        text += "Type " + key.type + ", TotalInstances " + std::to_string(key.count) + " GOS =>[ " + entries + " ] \n\n\n";
    }
    return text;
}

void StandardBehaviourLibrary::LogLookup() const { Engine::Log::Info(DescribeLookup(*typeLookUp_, "Behv Lookup")); }

void StandardBehaviourLibrary::LogIdLookup() const {
    // An id whose table ReleaseDestroyed erased prints nothing, while one whose table is merely
    // empty still prints its heading.
    for (const auto& [id, table] : idLookup_) Engine::Log::Info(DescribeLookup(*table, "Id Lookup " + id));
}

void StandardBehaviourLibrary::LogGOLookup() const {
    for (const auto& [id, table] : goLookup_) Engine::Log::Info(DescribeLookup(*table, "GO Lookup " + std::to_string(id)));
}

}  // namespace Orvyn::KestrunFramework

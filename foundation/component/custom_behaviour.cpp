/*
 * Connects components to the current library and carries out registering, unregistering,
 * destruction and the reporting of missing collaborators. The library and the record of what was
 * reported sit in one FrameworkState shared by all components. Methods that change registrations
 * first go through CheckedLibrary, which throws FrameworkError when no library is set, so
 * SetLibrary has to come before them.
 */
#include "foundation/component/custom_behaviour.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "foundation/component/custom_behaviours_in.h"
#include "foundation/component/framework_state.h"

namespace Orvyn::KestrunFramework {

FrameworkState& FrameworkState::Get() {
    static FrameworkState state;
    return state;
}

// Assigns over the existing object, so references handed out by Get() earlier stay valid and see
// the new state.
void FrameworkState::Reset() { Get() = FrameworkState{}; }

std::string CustomBehaviour::InstanceGuardMessage(const std::string& objectName) {
    return "Scene library not assigned at (" + objectName +
           ") Make sure to scan behaviours from scene library in editor or isntantiate from CustomBehaviour";
}

const char* CustomBehaviour::StaticGuardMessage() {
    return "Scene library instance not found, Make sure to scan behaviours from scene library in editor or isntantiate from "
           "CustomBehaviour";
}

ILibrary* CustomBehaviour::ml() { return FrameworkState::Get().currentLibrary.get(); }

ILibrary& CustomBehaviour::CheckedLibrary() const {
    ILibrary* library = ml();
    // A component without an object is named by its own name, so building the message does not
    // dereference null.
    if (!library) throw FrameworkError(InstanceGuardMessage(gameObject() ? gameObject()->name() : name()));
    return *library;
}

ILibrary& CustomBehaviour::StaticLibrary() {
    ILibrary* library = ml();
    if (!library) throw FrameworkError(StaticGuardMessage());
    return *library;
}

namespace {

// True the first time a caller reports a missing type.
bool FirstReport(std::string caller, const std::type_info& missing) {
    // The second value is true only when emplace added the entry, so testing and recording happen
    // in one step.
    return FrameworkState::Get().reportedMissing.emplace(std::move(caller), &missing).second;
}

std::string MissingMessage(const std::string& caller, const std::type_info& missing, const LookupScope& scope) {
    return caller + " requires " + Engine::DemangledName(missing) + scope.Describe() +
           ", and the component library holds none (reported once)";
}

// Unregisters the registered components of the object's hierarchy, inactive ones included. A
// component added below a registered hierarchy without registering it (a board's order cards,
// made by the engine's clone after the board was filed) has no entries to forget.
void ForgetHierarchy(ILibrary& library, Engine::GameObject& root) {
    const TypeLookUp& filed = library.TypeLookup();
    for (CustomBehaviour* b : CustomBehavioursIn(root, true))
        if (filed.Contains(b)) library.CleanReferencesExplicitlyOf(b);
}

}  // namespace

// typeid on *this yields the most derived class, so the log names the concrete component rather
// than this base.
void CustomBehaviour::ReportMissing(const std::type_info& missing, const LookupScope& scope) const {
    // Keyed by the class, not the object: fifty tiles missing one manager are one fault.
    const std::type_info& caller = typeid(*this);
    // The key is the raw type name, whereas the static form uses the caller's text, so one class
    // may be logged once through each form.
    if (!FirstReport(caller.name(), missing)) return;
    const std::string objectName = gameObject() ? gameObject()->name() : name();
    Engine::Log::Error(
        MissingMessage(Engine::DemangledName(caller) + " (object \"" + objectName + "\")", missing, scope));
}

void CustomBehaviour::ReportMissing(std::string_view caller, const std::type_info& missing, const LookupScope& scope) {
    if (!FirstReport(std::string(caller), missing)) return;
    Engine::Log::Error(MissingMessage(std::string(caller), missing, scope));
}

void CustomBehaviour::OnPooled() { gameObject()->SetActive(false); }

// The library guard runs before the null test: a null newObject throws when no library is set and
// is ignored otherwise.
void CustomBehaviour::CacheReference(CustomBehaviour* newObject, bool cacheEntireHierarchy) {
    ILibrary& library = CheckedLibrary();
    if (!newObject) return;
    if (!cacheEntireHierarchy) {
        library.AddBehaviour(newObject);
        return;
    }
    // The walk starts at the component's object, so other components on that same object are
    // registered too.
    for (CustomBehaviour* b : CustomBehavioursIn(*newObject->gameObject(), true)) library.AddBehaviour(b);
}

void CustomBehaviour::DeCacheReference(CustomBehaviour* targetObject, bool deCacheEntireHierarchy) {
    ILibrary& library = CheckedLibrary();
    if (!targetObject) return;
    if (!deCacheEntireHierarchy) {
        // Unlike the hierarchy path, this one does not ask first whether the component is filed.
        library.CleanReferencesExplicitlyOf(targetObject);
        return;
    }
    ForgetHierarchy(library, *targetObject->gameObject());
}

void CustomBehaviour::Destroy(CustomBehaviour* component, bool destorySceneObject) {
    // This test and the library guard both precede any change, so a throw from either leaves the
    // object and its registrations as they were.
    if (!component || !component->IsAlive()) throw FrameworkError("Object you want to destory is null");
    ILibrary& library = CheckedLibrary();
    if (destorySceneObject) {
        // Unregistering comes first because ForgetHierarchy walks the object to find which
        // components to forget.
        ForgetHierarchy(library, *component->gameObject());
        Engine::Destroy(component->gameObject());
        return;
    }
    Engine::Destroy(component);
    library.CleanReferencesExplicitlyOf(component);
}

// The change is handed to the library instead of being written to id here. Instantiate can assign
// id directly because it does so before the clone is registered.
void CustomBehaviour::SetId(const ComponentId& newId) { CheckedLibrary().SetComponentId(this, newId); }

void CustomBehaviour::Pool(CustomBehaviour* behaviour) { CheckedLibrary().Pool(behaviour); }

// An id of 0 marks a component that has no object.
void CustomBehaviour::RefreshIds() { id._goInsId = gameObject() ? gameObject()->GetInstanceID() : 0; }

// Although called on one component, this replaces the library for all of them. Lists and pointers
// obtained earlier came from the previous library; later look-ups use the new one.
void CustomBehaviour::SetLibrary(ILibrary* library) { FrameworkState::Get().currentLibrary = Engine::Ref<ILibrary>(library); }

void FrameworkLogger::Log(const std::string& logData) { Engine::Log::Info("<FWork> " + logData); }

}  // namespace Orvyn::KestrunFramework

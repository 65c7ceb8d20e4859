/*
 * Describes a look-up first and resolves it against a library later. The factories only record a
 * table kind and its key; nothing is looked up until TableIn, which settles first which library is
 * asked and then which of its tables. Describe turns the same fields into text.
 */
#include "foundation/component/lookup_scope.h"

#include <utility>

#include "foundation/component/i_library.h"

namespace Orvyn::KestrunFramework {

LookupScope LookupScope::Id(const ComponentId& behaviourId) {
    LookupScope scope;
    scope.table_ = Table::Id;
    scope.behaviourId_ = behaviourId.stringId;
    return scope;
}

LookupScope LookupScope::Scene(std::string sceneId) {
    LookupScope scope;
    scope.otherScene_ = true;
    scope.sceneId_ = std::move(sceneId);
    return scope;
}

LookupScope LookupScope::Scene(std::string sceneId, const ComponentId& behaviourId) {
    // Starting from Id keeps the identifier's table selected, so scene and identifier both apply:
    // TableIn goes to the other scene's library and asks its identifier table.
    LookupScope scope = Id(behaviourId);
    scope.otherScene_ = true;
    scope.sceneId_ = std::move(sceneId);
    return scope;
}

LookupScope LookupScope::Object(int32_t sceneObjectInstanceId) {
    LookupScope scope;
    scope.table_ = Table::Object;
    scope.sceneObjectInstanceId_ = sceneObjectInstanceId;
    return scope;
}

LookupScope LookupScope::ObjectIfRegistered(int32_t sceneObjectInstanceId) {
    LookupScope scope = Object(sceneObjectInstanceId);
    scope.table_ = Table::ObjectIfRegistered;
    return scope;
}

const TypeLookUp* LookupScope::TableIn(const ILibrary& library) const {
    const ILibrary& asked = otherScene_ ? library.OtherSceneLibrary(sceneId_) : library;
    switch (table_) {
        case Table::Type: return &asked.TypeLookup();
        case Table::Id: return &asked.IdLookup(behaviourId_);
        case Table::Object: return &asked.ObjectLookup(sceneObjectInstanceId_);
        // The one case that can answer nullptr for an absent key; the others take the address of a
        // reference, so there a failed look-up has to leave by exception.
        case Table::ObjectIfRegistered: return asked.ObjectLookupSafe(sceneObjectInstanceId_);
    }
    return nullptr;
}

std::string LookupScope::Describe() const {
    std::string where;
    if (table_ == Table::Id) where += " under id \"" + behaviourId_ + "\"";
    if (table_ == Table::Object || table_ == Table::ObjectIfRegistered)
        where += " on scene object " + std::to_string(sceneObjectInstanceId_);
    if (otherScene_) where += " in scene \"" + sceneId_ + "\"";
    return where;
}

}  // namespace Orvyn::KestrunFramework

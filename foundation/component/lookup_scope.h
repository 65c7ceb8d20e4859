#pragma once

#include <cstdint>
#include <string>

#include "foundation/component/component_id.h"

namespace Orvyn::KestrunFramework {

class ILibrary;
class TypeLookUp;

// Which table of which library a look-up asks: by default the type table of the library it
// is made in; or the components of one identifier, of one scene object, or those of another
// scene's library. The strict tables fail as the library's strict look-ups do (an identifier
// no component ever carried, an unregistered object, a scene without a library).
//
// The texts are held by value: a scope kept past the call that made it stays sound, and the
// identifiers are short enough to stay within the string's own buffer.
class LookupScope {
public:
    LookupScope() = default;

    static LookupScope Id(const ComponentId& behaviourId);
    static LookupScope Scene(std::string sceneId);
    static LookupScope Scene(std::string sceneId, const ComponentId& behaviourId);
    // The components registered for one scene object; an unregistered object fails.
    static LookupScope Object(int32_t sceneObjectInstanceId);
    // The same, but an unregistered object holds none.
    static LookupScope ObjectIfRegistered(int32_t sceneObjectInstanceId);

    // The table to ask (nullptr when the scope holds none).
    const TypeLookUp* TableIn(const ILibrary& library) const;
    // " under id \"Gem\" in scene \"Main\"" and the like, for log lines; empty by default.
    std::string Describe() const;

private:
    enum class Table { Type, Id, Object, ObjectIfRegistered };

    Table table_ = Table::Type;
    bool otherScene_ = false;
    std::string sceneId_;
    std::string behaviourId_;
    int32_t sceneObjectInstanceId_ = 0;
};

}  // namespace Orvyn::KestrunFramework

#pragma once

#include <typeinfo>
#include <vector>

namespace Orvyn::KestrunFramework {

// A component that stands in a library for components not made yet (a screen few players open
// in a session, see UI::LazyView). The first time a table of the library is asked for a class
// they will be, it has them made, so whoever asks finds them as if the scene had made them with
// the rest.
class ILazyComponents {
public:
    virtual ~ILazyComponents() = default;
    // The classes the components will be (each with its whole hierarchy), and the classes whose
    // look-ups do not make them: bases every screen shares, which a walk over all of them asks
    // for, and which passes an unmade screen by as it would pass a hidden one.
    virtual void LazyClasses(std::vector<const std::type_info*>& made,
                             std::vector<const std::type_info*>& shared) const = 0;
    // Makes them and files them in the library; once.
    virtual void MakeForLookUp() = 0;
};

class CustomBehaviour;

// The stand-in, filed and still waiting, whose components will hold one of that class (or of a
// class deriving from it), found without making anything: what a holder of a view that is not
// made yet keeps until its turn (the automatic popup queue). nullptr when none waits for it.
CustomBehaviour* StandInWaitingFor(const std::type_info& type);
// The stand-in is filed and has not made its components yet (nor tried to).
bool IsStandInWaiting(const CustomBehaviour* standIn);

}  // namespace Orvyn::KestrunFramework

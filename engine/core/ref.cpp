/*
 * Turns a failed Ref dereference into a DeadReferenceError whose text carries the readable type
 * name.
 */
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace detail {
void ThrowDeadReference(const std::type_info& type, bool wasNull) {
    std::string name = DemangledName(type);
    // Ref::Checked passes slot_ == 0, so a Ref built from an already destroyed object also reports
    // null: Bind left its slot at 0.
    if (wasNull) throw DeadReferenceError("Dereferenced a null Ref<" + name + ">");
    throw DeadReferenceError("Dereferenced a Ref<" + name + "> whose object has been destroyed");
}
}  // namespace detail

}  // namespace Engine

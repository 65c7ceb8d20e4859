#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The readable C++ name of a type, for log lines and error messages.
std::string DemangledName(const std::type_info& type);

}  // namespace Engine

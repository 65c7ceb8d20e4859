#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

// dynamic_cast for the loops that ask it of every component or item they pass (each parent's
// canvas groups, the layout groups above a rectangle, the items an order may take): a
// dynamic_cast that fails compares the class's bases by name, and one across to an interface
// walks them. What it gives is kept per class (classes are of the one executable, so a
// type_info's address names one): whether the class converts, and where in its objects the
// part cast to lies. The answers are never destroyed, as objects are still destroyed from exit
// handlers. Main thread only, as the scene is. The object must be one whose From part is
// unambiguous, as a component's or an item's is, so that the part lies at the same place in
// every object of the class.
template <class To, class From>
To* ClassCast(From* object) {
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    using Whole = std::conditional_t<std::is_const_v<From>, const void, void>;
    struct Answer {
        bool converts = false;
        std::ptrdiff_t offset = 0;
    };
    if (!object) return nullptr;
    static auto& answers = *new std::unordered_map<const std::type_info*, Answer>();
    const auto [known, added] = answers.try_emplace(&typeid(*object));
    auto* whole = static_cast<Byte*>(dynamic_cast<Whole*>(object));
    if (added) {
        if (To* cast = dynamic_cast<To*>(object))
            known->second = {true, reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(whole)};
    }
    return known->second.converts ? reinterpret_cast<To*>(whole + known->second.offset) : nullptr;
}

}  // namespace Engine

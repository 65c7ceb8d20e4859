#pragma once

#include <typeindex>
#include <typeinfo>

namespace Engine {

// The order in which behaviour classes are created and updated: lower first, 0 by default;
// within one order, creation order. Set it before the objects are made.
struct ExecutionOrder {
    static void Set(const std::type_info& type, int order);
    template <class T>
    static void Set(int order) {
        Set(typeid(T), order);
    }
    static int Of(const std::type_info& type);
    static void Clear();
};

}  // namespace Engine

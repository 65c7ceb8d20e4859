#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace Orvyn::KestrunFramework {

// A way of turning values into JSON text and back, chosen by the caller (a persistent
// variable takes one per variable):
//   template <class T> std::string Serialize(const T& value) const;
//   template <class T> std::optional<T> Deserialize(std::string_view text) const;
// Deserialize gives nullopt for text it cannot read (the reader has logged why); the caller
// decides what that means.
//
// Generic members cannot be virtual, so the contract is a concept and users of a service are
// templates over it: only the JSON profile of the service actually chosen is compiled for a
// type, which matters because the two profiles accept different field types.
template <class S>
concept ISerializationService = std::copy_constructible<S> && requires(const S& service, std::string_view text) {
    { service.template Serialize<int>(0) } -> std::same_as<std::string>;
    { service.template Deserialize<int>(text) } -> std::same_as<std::optional<int>>;
};

}  // namespace Orvyn::KestrunFramework

#pragma once

// The JSON value types' member functions, iterators, printer and text reader are compiled once,
// in json_instantiations.cpp, instead of in each of the eight hundred files that use them: those
// copies were about a fifth of a file's compile (instantiating them, generating their code,
// then the linker throwing all but one away). A file that sees these declarations calls the
// shared copies; one that does not still compiles its own, so no file needs this one to build.
// An optimising build may still inline the small members.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/json_object_map.h"
#include "engine/json/plain_json_instantiations.h"

namespace Engine::JsonInstantiations {

using OrderedJson = nlohmann::basic_json<JsonObjectMap>;

}  // namespace Engine::JsonInstantiations

extern template class nlohmann::basic_json<Engine::JsonObjectMap>;
extern template class nlohmann::detail::iter_impl<const Engine::JsonInstantiations::OrderedJson>;
extern template class nlohmann::detail::serializer<Engine::JsonInstantiations::OrderedJson>;
extern template class nlohmann::detail::lexer<Engine::JsonInstantiations::OrderedJson,
                                              Engine::JsonInstantiations::StringInput>;
extern template class nlohmann::detail::parser<Engine::JsonInstantiations::OrderedJson,
                                               Engine::JsonInstantiations::StringInput>;
extern template class Engine::JsonObjectMap<std::string, Engine::JsonInstantiations::OrderedJson>;

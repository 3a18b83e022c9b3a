#pragma once

#include <optional>
#include <string>

#include "engine/link/ParameterDictionary.h"
#include "game/records/ProtocolTable.h"

namespace kestrom::server {

// Checks a request against the protocol table before any operation sees it: every parameter of
// the operation's sends column present in its kind (an int of 32 bits or fewer, a 32-bit float,
// a text, JSON text that parses), none it does not take, and the ranges the server relies on
// (a user name of 1 to 7 code points). The problem names the operation and the parameter,
// never a value.
std::optional<std::string> CheckRequest(const OperationSpec& operation,
                                        const engine::link::ParameterDictionary& parameters);

}  // namespace kestrom::server

// The derived functions of the command (derivatives, spherical and Riccati–Bessel functions):
// they are not function codes of the plug-in module, so the command evaluates them through the
// C++ API (include/quorvane/spherical.hpp) in process, with the module's rules for the shapes
// of NU and Z and the same output.
#pragma once

#include <string_view>
#include <vector>

#include "host.hpp"

namespace quorvane::cli {

struct DerivedFunction;

// The derived function named `name` (jp yp ip kp h1p h2p, sj sy si sk sh1 sh2, sjp syp sip skp
// sh1p sh2p, psi xi psip xip; any case), or null.
const DerivedFunction* derived_function(std::string_view name);

// The names, for messages and --help.
const char* derived_function_names();

// Evaluates `function` with the command's inputs (inputs[0] the function, unused; then NU, Z
// and optionally SCALE) by the module's rules: fewer than 3 or more than 4 inputs, a complex NU
// or a table (NU a row and Z a column, or the reverse, or Z a scalar) whose orders are not
// consecutive fail with the module's messages; a table has a row per element of Z and a column
// per order (one sequence call per argument); otherwise element k takes the one order or order
// k (elements without an order are NaN with flag 1); SCALE is truncated after adding 1, as
// the module reads it (0 plain, 1 scaled, anything else flag 1). outputs[0] the values,
// outputs[1] the flags.
quorvane::host::CallOutcome call_derived(const DerivedFunction& function,
                                         const std::vector<vq_handle>& inputs);

}  // namespace quorvane::cli

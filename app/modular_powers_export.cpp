// SPDX-License-Identifier: GPL-3.0-or-later
// The decryption's modular powers alone, for the page's script: the
// benchmark's floor of the decryption step raises the received blocks with
// the same WebAssembly that the step runs.
#include "arith/mod_power_each.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <vector>

namespace {

emscripten::val ModPowerEachOf(const emscripten::val& values, std::int32_t exponent, std::int32_t modulus)
{
    const std::vector<std::int32_t> bases = emscripten::convertJSArrayToNumberVector<std::int32_t>(values);
    std::vector<std::int32_t> results(bases.size());
    ModPowerEach(bases, exponent, modulus, results);
    // Copied out in one call, as an Int32Array.
    return emscripten::val::global("Int32Array").new_(emscripten::typed_memory_view(results.size(), results.data()));
}

} // namespace

EMSCRIPTEN_BINDINGS(modular_powers)
{
    emscripten::function("modPowerEach", &ModPowerEachOf);
}

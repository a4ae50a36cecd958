// SPDX-License-Identifier: GPL-3.0-or-later
// The modular power under the heaviest load a walk-through can give it: the
// decryption of 400 blocks with D = 9999 and the largest modulus, 37 * 41.
#include "arith/mod_power_each.h"
#include "arith/number_theory.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::int32_t LargestModulus = 1517;
constexpr std::int32_t LargestExponent = 9999;
constexpr std::size_t MessageBlocks = 400;

// Distinct cipher values spread over the whole range below the modulus.
std::array<std::int32_t, MessageBlocks> SpreadCipherValues()
{
    std::array<std::int32_t, MessageBlocks> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::int32_t>((i * 379 + 11) % LargestModulus);
    return values;
}

void CountMultiplications(benchmark::State& state)
{
    state.counters["multiplications"] = benchmark::Counter(
        static_cast<double>(MessageBlocks) * LargestExponent,
        benchmark::Counter::kIsIterationInvariantRate);
}

// One value after the other, as every caller but the decryption step does.
void DecryptLargestMessage(benchmark::State& state)
{
    const auto cipherValues = SpreadCipherValues();
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::int32_t value : cipherValues)
            benchmark::DoNotOptimize(ModPower(value, LargestExponent, LargestModulus));
    }
    CountMultiplications(state);
}

// All 400 at once, as the decryption step raises its distinct values.
void DecryptLargestMessageEach(benchmark::State& state)
{
    const auto cipherValues = SpreadCipherValues();
    std::array<std::int32_t, MessageBlocks> plainValues{};
    for ([[maybe_unused]] auto iteration : state) {
        ModPowerEach(cipherValues, LargestExponent, LargestModulus, plainValues);
        benchmark::DoNotOptimize(plainValues);
    }
    CountMultiplications(state);
}

} // namespace

BENCHMARK(DecryptLargestMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(DecryptLargestMessageEach)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

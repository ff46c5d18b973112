// In-process timings of the elliptic curve method, the cost that decides the
// hardest inputs. Stage 1 and stage 2 run modulo the largest prime below 2^64,
// where no stage can catch anything, so every run does the whole work; they are
// reported per curve. ecm_factor runs on random products of two primes between
// 3 * 2^30 and 2^32, one number an iteration.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#define main repdigit_main
#include "../main.cpp"
#undef main

namespace {

const u64 prime_modulus = 18446744073709551557u;

// Curves_at_once arbitrary curves modulo m, with their points after stage 1.
struct Curves {
    u64 x[curves_at_once], a24[curves_at_once];
    XZ q[curves_at_once];
};
Curves some_curves(const Montgomery& m) {
    Curves curves = {};
    for (int c = 0; c < curves_at_once; ++c) {
        curves.x[c] = to_mont(m, 12345 + 1000 * c);
        curves.a24[c] = to_mont(m, 1111 + 77 * c);
    }
    stage_one(m, curves.x, curves.a24, curves.q);
    return curves;
}

void StageOnePerCurve(benchmark::State& state) {
    const Montgomery m = montgomery(prime_modulus);
    Curves curves = some_curves(m);
    for (auto _ : state) {
        stage_one(m, curves.x, curves.a24, curves.q);
        benchmark::DoNotOptimize(curves.q);
    }
    state.SetItemsProcessed(state.iterations() * curves_at_once);
}
BENCHMARK(StageOnePerCurve);

void StageTwoPerCurve(benchmark::State& state) {
    const Montgomery m = montgomery(prime_modulus);
    const Curves curves = some_curves(m);
    u64 product[curves_at_once];
    for (auto _ : state) {
        stage_two(m, curves.q, curves.a24, product);
        benchmark::DoNotOptimize(product);
    }
    state.SetItemsProcessed(state.iterations() * curves_at_once);
}
BENCHMARK(StageTwoPerCurve);

void EcmOnBalancedSemiprimes(benchmark::State& state) {
    std::mt19937_64 random(1);
    std::vector<u64> numbers;
    while (numbers.size() < 1000) {
        const u64 p = (random() >> 32) | (u64{3} << 30) | 1, q = (random() >> 32) | (u64{3} << 30) | 1;
        if (p != q && is_prime(p) && is_prime(q)) numbers.push_back(p * q);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ecm_factor(numbers[i]));
        i = (i + 1) % numbers.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EcmOnBalancedSemiprimes)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();

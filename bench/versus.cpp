// Times the factorisation of a seeded set of balanced semiprimes in one process:
// factorize over the whole set, and ecm_factor alone, each pass timed and
// the fastest of PASSES reported in microseconds a number. It is compiled
// against the main.cpp named by REPDIGIT_MAIN, so that bench/versus can build it
// from two revisions and run the two in turn on the same numbers.
//   versus COUNT PASSES
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#define main repdigit_main
#include REPDIGIT_MAIN
#undef main
#include "semiprime_set.h"

namespace {

// The fastest of `passes` timed passes of f over the numbers, in microseconds a
// number. Never inlined, so that bench/versus can count the instructions of
// both passes by this function's name.
template <typename F>
__attribute__((noinline)) double fastest_pass(const std::vector<u64>& numbers, int passes, F f) {
  double best = 1e300;
  u64 sink = 0;
  for (int i = 0; i < passes; ++i) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t j = 0; j < numbers.size(); ++j) sink += f(numbers[j], j);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / static_cast<double>(numbers.size()));
  }
  if (sink == 1) std::puts("");  // keeps the work from being optimised away
  return best;
}

// factorize and ecm_factor of either revision: where the factoring draws on one
// budget a run (bench/versus defines REPDIGIT_RUN_BUDGET), a fresh budget for
// each number, as each run has; with the seed argument where they take one (then
// the i-th number of a pass gets seed i, the same in every pass), without it in
// revisions that draw no curves from a seed.
#ifdef REPDIGIT_RUN_BUDGET
u64 factor_once(u64 n, u64 seed, int) {
  FactoringBudget budget = run_budget;
  return factorize(n, seed, budget).power[0].p;
}
u64 ecm_once(u64 n, u64 seed, int) {
  FactoringBudget budget = run_budget;
  return ecm_factor(n, seed, budget);
}
#else
// factorize and ecm_factor of either revision: with the seed argument where
// they take one (then the i-th number of a pass gets seed i, the same in every
// pass), without it in revisions that draw no curves from a seed.
template <typename N>
auto factor_once(N n, N seed, int) -> decltype(factorize(n, seed).power[0].p) {
  return factorize(n, seed).power[0].p;
}
template <typename N>
auto factor_once(N n, N, long) -> decltype(factorize(n).power[0].p) {
  return factorize(n).power[0].p;
}
template <typename N>
auto ecm_once(N n, N seed, int) -> decltype(ecm_factor(n, seed)) {
  return ecm_factor(n, seed);
}
template <typename N>
auto ecm_once(N n, N, long) -> decltype(ecm_factor(n)) {
  return ecm_factor(n);
}

#endif

}  // namespace

int main(int argc, char** argv) {
  const std::size_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 3000;
  const int passes = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::vector<u64> numbers = balanced_semiprimes(count, 2026);
  const double whole = fastest_pass(numbers, passes, [](u64 n, u64 i) { return factor_once(n, i, 0); });
  const double ecm = fastest_pass(numbers, passes, [](u64 n, u64 i) { return ecm_once(n, i, 0); });
  std::printf("%.2f %.2f\n", whole, ecm);
}

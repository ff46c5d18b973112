// Times the factorisation of a seeded set of balanced semiprimes in one process:
// factorize(n) over the whole set, and ecm_factor(n) alone, each pass timed and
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
        for (const u64 n : numbers) sink += f(n);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / static_cast<double>(numbers.size()));
    }
    if (sink == 1) std::puts("");  // keeps the work from being optimised away
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 3000;
    const int passes = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::vector<u64> numbers = balanced_semiprimes(count, 2026);
    const double whole = fastest_pass(numbers, passes, [](u64 n) { return factorize(n).power[0].p; });
    const double ecm = fastest_pass(numbers, passes, [](u64 n) { return ecm_factor(n); });
    std::printf("%.2f %.2f\n", whole, ecm);
}

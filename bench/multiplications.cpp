// Ten rounds of ECM's curves modulo the largest prime below 2^64, where nothing
// is caught, so every round does the whole work. bench/ecm builds it inlining
// nothing and counts, under callgrind, the calls of mont_mul: the modular
// multiplications a curve, a figure that does not drift with the machine's load.
// Prints the number of curves it ran.
#include <cstdio>

#define main repdigit_main
#include "../main.cpp"
#undef main

int main() {
    const Montgomery m = montgomery(18446744073709551557u);
    const auto nothing_caught = [](u64) -> u64 { return 0; };
    constexpr int rounds = 10;
    for (int round = 0; round < rounds; ++round) ecm_round(m, ecm_sigma(m.n, round), nothing_caught);
    std::printf("%d\n", rounds * curves_at_once);
}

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
  constexpr int rounds = 10;
  Jacobian parameter = ecm_first_parameter(m, curve_key(m.n, 0));
  for (int round = 0; round < rounds; ++round) z12_round(m, parameter);
  std::printf("%d\n", rounds * curves_at_once);
}

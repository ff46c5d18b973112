// The instructions that the hardest cases cost, counted by callgrind in the
// one function `measured` (bench/cost runs each case in a process of its own):
//   cost structured SEEDS N...   factorize each N under seeds 0 .. SEEDS-1
//   cost semiprimes COUNT        factorize the fixed balanced semiprimes, the i-th with seed i
//   cost lehman N                Lehman's method alone on N
//   cost rho N                   rho on the prime N, which it cannot split: its whole step bound
//   cost ecm-rounds z12|suyama [ROUNDS]
//                                ECM's whole round bound (or ROUNDS) on either family of curves,
//                                modulo the largest prime below 2^64, where no curve catches anything
//   cost ecm-setup N             what a call of ECM on N does before its rounds, at its costliest
//   cost gcd A B                 one gcd
//   cost inverse A N             one inverse_mod
//   cost power N                 N's Montgomery context, then x^(2^64 - 1): 128 multiplications
//   cost factorize N             factorize N with a whole run's budget
//   cost is-prime N              is_prime(N)
//   cost run N [forced]          the number theory of a whole run on N (repdigit_by_order), with the budget
//                                spent from the start when forced: every split to Lehman's method
// Each prints the number of factorisations or calls it made, for the script's means.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#define main repdigit_main
#include "../main.cpp"
#undef main
#include "semiprime_set.h"

namespace {

// Runs the case; never inlined, so that callgrind counts it by name.
template <typename F>
__attribute__((noinline)) u64 measured(F f) {
  return f();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* what = argv[1];
  u64 sink = 0;
  long calls = 0;
  if (std::strcmp(what, "structured") == 0 && argc > 3) {
    const u64 seeds = std::strtoull(argv[2], nullptr, 10);
    std::vector<u64> numbers;
    for (int i = 3; i < argc; ++i) numbers.push_back(std::strtoull(argv[i], nullptr, 10));
    sink = measured([&] {
      u64 s = 0;
      for (const u64 n : numbers) {
        for (u64 seed = 0; seed < seeds; ++seed) {
          FactoringBudget budget = run_budget;
          s += factorize(n, seed, budget).power[0].p;
        }
      }
      return s;
    });
    calls = static_cast<long>(numbers.size() * seeds);
  } else if (std::strcmp(what, "semiprimes") == 0 && argc > 2) {
    const std::vector<u64> numbers = balanced_semiprimes(std::strtoull(argv[2], nullptr, 10), 2026);
    sink = measured([&] {
      u64 s = 0;
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        FactoringBudget budget = run_budget;
        s += factorize(numbers[i], i, budget).power[0].p;
      }
      return s;
    });
    calls = static_cast<long>(numbers.size());
  } else if (std::strcmp(what, "lehman") == 0 && argc > 2) {
    const u64 n = std::strtoull(argv[2], nullptr, 10);
    sink = measured([n] { return lehman_factor(n); });
    calls = 1;
  } else if (std::strcmp(what, "rho") == 0 && argc > 2) {
    const u64 n = std::strtoull(argv[2], nullptr, 10);
    sink = measured([n] {
      u64 steps = run_budget.rho_steps;
      return rho_factor(n, steps);
    });
    calls = 1;
  } else if (std::strcmp(what, "ecm-rounds") == 0 && argc > 2) {
    const bool suyama = std::strcmp(argv[2], "suyama") == 0;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : run_budget.ecm_rounds;
    const Montgomery m = montgomery(18446744073709551557u);
    sink = measured([&m, suyama, rounds] {
      Jacobian parameter = ecm_first_parameter(m, curve_key(m.n, 0));
      u64 sigma = 6, s = 0;
      for (int round = 0; round < rounds; ++round) {
        s += suyama ? suyama_round(m, sigma) : z12_round(m, parameter);
      }
      return s;
    });
    calls = 1;
  } else if (std::strcmp(what, "ecm-setup") == 0 && argc > 2) {
    const u64 n = std::strtoull(argv[2], nullptr, 10);
    sink = measured([n] {
      const Montgomery m = montgomery(n);
      return ecm_first_parameter(m, u64{0xfffffffd} << 32).z;  // h = 2^32 - 1: its most steps
    });
    calls = 1;
  } else if (std::strcmp(what, "gcd") == 0 && argc > 3) {
    const u64 a = std::strtoull(argv[2], nullptr, 10), b = std::strtoull(argv[3], nullptr, 10);
    sink = measured([a, b] { return gcd(a, b); });
    calls = 1;
  } else if (std::strcmp(what, "inverse") == 0 && argc > 3) {
    const u64 a = std::strtoull(argv[2], nullptr, 10), n = std::strtoull(argv[3], nullptr, 10);
    sink = measured([a, n] { return inverse_mod(a, n); });
    calls = 1;
  } else if (std::strcmp(what, "power") == 0 && argc > 2) {
    const u64 n = std::strtoull(argv[2], nullptr, 10);
    sink = measured([n] {
      const Montgomery m = montgomery(n);
      return mont_pow(m, m.r2, UINT64_MAX);
    });
    calls = 1;
  } else if (std::strcmp(what, "factorize") == 0 && argc > 2) {
    const u64 n = std::strtoull(argv[2], nullptr, 10);
    sink = measured([n] {
      FactoringBudget budget = run_budget;
      return factorize(n, 0, budget).power[0].p;
    });
    calls = 1;
  } else if (std::strcmp(what, "is-prime") == 0 && argc > 2) {
    const u64 n = std::strtoull(argv[2], nullptr, 10);
    sink = measured([n] { return static_cast<u64>(is_prime(n)); });
    calls = 1;
  } else if (std::strcmp(what, "run") == 0 && argc > 2) {
    const u64 n = std::strtoull(argv[2], nullptr, 10);
    const FactoringBudget budget = argc > 3 ? FactoringBudget{0, 0} : run_budget;
    sink = measured([n, budget] { return repdigit_by_order(n, 0, budget).length; });
    calls = 1;
  } else {
    return 2;
  }
  std::printf("%ld %llu\n", calls, static_cast<unsigned long long>(sink % 2));
  return 0;
}

// The benchmarks' random primes near 2^32 and their fixed, seeded sets of
// balanced semiprimes: products of two distinct primes in [2^31, 2^32) with
// n >= 2^63, the inputs whose cost ECM decides. Include after main.cpp, whose
// is_prime it uses.
#pragma once
#include <random>
#include <vector>

// A random prime in [2^31, 2^32).
inline u64 random_prime(std::mt19937_64& random) {
  for (;;) {
    const u64 p = (random() >> 33) | (u64{1} << 31) | 1;
    if (is_prime(p)) return p;
  }
}

inline std::vector<u64> balanced_semiprimes(std::size_t count, u64 seed) {
  std::mt19937_64 random(seed);
  std::vector<u64> numbers;
  while (numbers.size() < count) {
    const u64 p = random_prime(random), q = random_prime(random);
    if (p != q && p * q >= (u64{1} << 63)) numbers.push_back(p * q);
  }
  return numbers;
}

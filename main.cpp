// repdigit: reads N (1 to 2^64 - 1) from input.txt and writes to output.txt the smallest repdigit N divides, as digit
// and length ("4 3" for N = 12), or "Impossible". Exit status 0, or 1 for unusable input, 2 for an answer that could
// not be written. "(method 2)" cites docs/method.md, section 2; "Test X": tests/unit_tests.cpp.
//
// Lengths 1 to 19 are tried directly. Past them, digit d works at length k exactly when m = N / gcd(N, d) divides
// R_k = (10^k - 1) / 9, which the orders of 10 modulo m's prime powers decide (method 2), so N and each p - 1 are
// factored. Costs are in method 7's units: M (a Montgomery reduction), GCD, INV (an inverse), DIV (a division by a
// variable). Layers, each using only earlier ones: 1 wide arithmetic; 2 modular arithmetic, primality; 3 rho, Lehman;
// 4 the elliptic curve method, ECM (4a curves, 4b stage 1, 4c stage 2, 4d rounds); 5 factoring; 6 the order of 10
// modulo prime powers; 7 the search; 8 main.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <utility>

// Extensions only with a standard fallback; REPDIGIT_STANDARD_CPP forces it.
#if defined(__GNUC__) && !defined(REPDIGIT_STANDARD_CPP)
#define REPDIGIT_ALWAYS_INLINE inline __attribute__((always_inline))
#define REPDIGIT_UNROLL _Pragma("GCC unroll 4")
#else
#define REPDIGIT_ALWAYS_INLINE inline
#define REPDIGIT_UNROLL
#endif

// Work counts for test WorkCounts (tests/work_counts.cpp).
#ifndef REPDIGIT_COUNT
#define REPDIGIT_COUNT(unit)
#endif

namespace {

using u64 = std::uint64_t;

// ===== 1. Wide arithmetic =====

// Products only: nothing divides a 128-bit number (method 6).
#if defined(__SIZEOF_INT128__) && !defined(REPDIGIT_STANDARD_CPP)
#define REPDIGIT_INT128
__extension__ typedef unsigned __int128 u128;
#endif

// A 128-bit number hi * 2^64 + lo.
struct Wide {
  u64 hi, lo;
};

// a * b for every 64-bit a, b (method 6). Test MulWide.
constexpr Wide mul_wide(u64 a, u64 b) {
#ifdef REPDIGIT_INT128
  const u128 product = static_cast<u128>(a) * b;
  return {static_cast<u64>(product >> 64), static_cast<u64>(product)};
#else
  constexpr u64 half = 0xffffffff;
  const u64 a0 = a & half, a1 = a >> 32, b0 = b & half, b1 = b >> 32;
  const u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const u64 middle = (p00 >> 32) + (p01 & half) + p10;
  return {p11 + (p01 >> 32) + (middle >> 32), (middle << 32) | (p00 & half)};
#endif
}

// The trailing zero bits of x != 0. Test TrailingZeros.
#if defined(__GNUC__) && !defined(REPDIGIT_STANDARD_CPP)
constexpr int trailing_zeros(u64 x) { return __builtin_ctzll(x); }
#else
constexpr int trailing_zeros(u64 x) {
  int count = 0;
  for (; (x & 1) == 0; x >>= 1) ++count;
  return count;
}
#endif

// gcd(a, b) for every 64-bit a, b, by Stein's binary algorithm: at most 63 steps (method 7.2). Test Gcd.
constexpr u64 gcd(u64 a, u64 b) {
  REPDIGIT_COUNT(gcds);
  if (a == 0 || b == 0) return a | b;
  const int twos = trailing_zeros(a | b);
  a >>= trailing_zeros(a);
  b >>= trailing_zeros(b);
  while (a != b) {
    if (a > b) {
      const u64 t = a;
      a = b;
      b = t;
    }
    b -= a;
    b >>= trailing_zeros(b);
  }
  return a << twos;
}

// ===== 2. Modular arithmetic, primality =====

// a + b and a - b mod n for a, b in [0, n), with no overflow for n near 2^64.
u64 add_mod(u64 a, u64 b, u64 n) { return a >= n - b ? a - (n - b) : a + b; }
u64 sub_mod(u64 a, u64 b, u64 n) { return a >= b ? a - b : a - b + n; }

// k a mod n for a in [0, n), 1 <= k < 32 (inlined: bench/choices).
REPDIGIT_ALWAYS_INLINE u64 small_multiple(u64 a, unsigned k, u64 n) {
  u64 result = a;
  int top = 4;
  while ((k >> top & 1) == 0) --top;
  for (int bit = top - 1; bit >= 0; --bit) {
    result = add_mod(result, result, n);
    if (k >> bit & 1) result = add_mod(result, a, n);
  }
  return result;
}

// Arithmetic modulo an odd n < 2^64 in Montgomery form, a R mod n for a, R = 2^64. Test Montgomery.
struct Montgomery {
  u64 n;
  u64 n_inv;  // n^-1 mod 2^64
  u64 r2;     // R^2 mod n
  u64 one;    // R mod n, the form of 1
};

// n^-1 mod 2^64 for odd n, by Newton's iteration (method 6).
constexpr u64 inverse_mod_word(u64 n) {
  u64 inverse = n;
  for (int i = 0; i < 5; ++i) inverse *= 2 - n * inverse;
  return inverse;
}

// t R^-1 mod n, for t < n 2^64, with no 128-bit sum (method 6): one M.
u64 redc(const Montgomery& m, Wide t) {
  REPDIGIT_COUNT(reductions);
  const u64 q = t.lo * m.n_inv;
  const u64 qn_hi = mul_wide(q, m.n).hi;
  return t.hi >= qn_hi ? t.hi - qn_hi : t.hi - qn_hi + m.n;
}

// a b R^-1 mod n for a, b in [0, n): one M.
u64 mont_mul(const Montgomery& m, u64 a, u64 b) { return redc(m, mul_wide(a, b)); }

// The context of an odd n < 2^64: a DIV and 6 M (method 6).
Montgomery montgomery(u64 n) {
  const u64 r1 = (0 - n) % n;  // 2^64 mod n
  Montgomery m = {n, inverse_mod_word(n), add_mod(r1, r1, n), r1};
  for (int i = 0; i < 6; ++i) m.r2 = mont_mul(m, m.r2, m.r2);
  return m;
}

// The number whose form is a, for a in [0, n): one M.
u64 from_mont(const Montgomery& m, u64 a) { return redc(m, {0, a}); }

// The form of any 64-bit a: a DIV and one M.
u64 to_mont(const Montgomery& m, u64 a) { return mont_mul(m, a % m.n, m.r2); }

// x^e in Montgomery form, any 64-bit e: at most 128 M.
u64 mont_pow(const Montgomery& m, u64 x, u64 e) {
  u64 result = m.one;
  for (; e != 0; e >>= 1) {
    if (e & 1) result = mont_mul(m, result, x);
    x = mont_mul(m, x, x);
  }
  return result;
}

// a^-1 mod n for 0 <= a < n, n >= 2, or 0 if gcd(a, n) != 1: at most 90 divisions (method 7.2). Test InverseMod.
u64 inverse_mod(u64 a, u64 n) {
  REPDIGIT_COUNT(inverses);
  u64 r0 = n, r1 = a, s0 = 0, s1 = 1;
  bool s1_positive = true;
  while (r1 > 1) {
    const u64 q = r0 / r1;
    r0 -= q * r1;
    s0 += q * s1;
    std::swap(r0, r1);
    std::swap(s0, s1);
    s1_positive = !s1_positive;
  }
  if (r1 == 0) return 0;
  return s1_positive ? s1 : n - s1;
}

// The root of n if n is a square, else 0, every n < 2^64 (method 6). Test ExactSqrt.
u64 exact_sqrt(u64 n) {
  u64 r = static_cast<u64>(std::sqrt(static_cast<double>(n)));
  constexpr u64 largest_root = 0xffffffff;  // its square fits
  while (r > largest_root || r * r > n) --r;
  while (r < largest_root && (r + 1) * (r + 1) <= n) ++r;
  return r * r == n ? r : 0;
}

// Whether n < 2^64 is prime: Miller-Rabin to bases with no strong pseudoprime in range (method 3), at most 895 M
// (method 7.6). Test IsPrime.
bool is_prime(u64 n) {
  if (n < 2 || n % 2 == 0) return n == 2;
  static constexpr u64 bases[] = {2, 7, 61, 2, 325, 9375, 28178, 450775, 9780504, 1795265022};
  const Montgomery m = montgomery(n);
  const u64 minus_one = n - m.one;
  const int s = trailing_zeros(n - 1);  // n - 1 = 2^s d with d odd
  const u64 d = (n - 1) >> s;
  const auto is_witness = [&](u64 a) {
    if (a % n == 0) return false;  // only when n is the prime 7 or 61
    u64 x = mont_pow(m, to_mont(m, a), d);
    if (x == m.one || x == minus_one) return false;
    for (int i = 1; i < s; ++i) {
      x = mont_mul(m, x, x);
      if (x == minus_one) return false;
    }
    return true;
  };
  const bool below_2_32 = n >> 32 == 0;
  return std::none_of(bases + (below_2_32 ? 0 : 3), bases + (below_2_32 ? 3 : 10), is_witness);
}

// ===== 3. Rho, Lehman's method =====

// What rho and ECM may still do in a run, shared by its splits (method 3); past it, Lehman's method.
struct FactoringBudget {
  u64 rho_steps;
  int ecm_rounds;
};
constexpr FactoringBudget run_budget = {u64{1} << 18, 100};

// A proper factor of a composite n < 2^64 with no prime below 100, or 0 once 8 constants c fail or steps_left is spent:
// Brent's rho on x^2 + c, 1.5 M a step, a GCD a batch of 128 (method 3, 7.3). Test FindFactor.
u64 rho_factor(u64 n, u64& steps_left) {
  constexpr u64 batch = 128, constants = 8;
  const Montgomery m = montgomery(n);
  for (u64 c = 1; c <= constants && steps_left >= 2; ++c) {
    const u64 c_mont = to_mont(m, c);
    const auto step = [&](u64 x) { return add_mod(mont_mul(m, x, x), c_mont, n); };
    u64 x = 0, y = m.one, saved = y, product = m.one, g = 1;
    for (u64 r = 1; g == 1 && 2 * r <= steps_left; steps_left -= 2 * r, r *= 2) {
      x = y;
      for (u64 i = 0; i < r; ++i) y = step(y);
      for (u64 done = 0; done < r && g == 1; done += batch) {
        saved = y;
        for (u64 i = 0; i < std::min(batch, r - done); ++i) {
          y = step(y);
          product = mont_mul(m, product, sub_mod(x, y, n));
        }
        g = gcd(product, n);
      }
    }
    if (g == n) {  // all primes met in this batch: replay it
      do {
        saved = step(saved);
        g = gcd(sub_mod(x, saved, n), n);
      } while (g == 1);
    }
    if (g != 1 && g != n) return g;
  }
  return 0;
}

// An integer at most 1/2 + 2^-9 from sqrt(x), 0 <= x < 2^88, on every build: the low bits of sqrt(x) + 2^52, no
// x87 rounding-mode switch (method 3.1). Test NearestRoot.
u64 nearest_root(double x) {
  const double shifted = std::sqrt(x) + 4503599627370496.0;
  u64 bits = 0;
  std::memcpy(&bits, &shifted, sizeof bits);
  return bits & 0xfffffffffffff;
}

// A proper factor of every odd composite n < 2^64 (0 for a prime), by Lehman's method with r = floor(n^(1/3)): at most
// r / 3 DIV, r + 1 multipliers i, 1.5 r + 7 values of a and a GCD (method 3.1). Test Lehman.
u64 lehman_factor(u64 n) {
  constexpr u64 largest_cube_root = 2642245;  // of any 64-bit number
  u64 r = static_cast<u64>(std::cbrt(static_cast<double>(n)));
  while (r > largest_cube_root || r * r * r > n) --r;
  while (r < largest_cube_root && (r + 1) * (r + 1) * (r + 1) <= n) ++r;
  if (r >= 3 && n % 3 == 0) return 3;
  for (u64 d = 5, gap = 2; d <= r; d += gap, gap = 6 - gap) {  // the d prime to 6
    if (n % d == 0) return d;
  }
  const u64 largest_difference = (r + 2) * (r + 2);
  const double four_n = 4 * static_cast<double>(n);
  u64 four_in = 0;  // 4 i n mod 2^64
  for (u64 i = 1; i <= r + 1; ++i) {
    four_in += 4 * n;
    // ceil(sqrt(4in)) or one less: a^2 - 4in is small, exact modulo 2^64
    const u64 a = nearest_root(four_n * static_cast<double>(i));
    u64 difference = a * a - four_in;
    const u64 below = difference >> 63;  // 1 when a is one less
    u64 step = 2 * a + 1;
    difference += below * step;
    step += 2 * below;  // now a = ceil(sqrt(4in)) = step / 2
    for (; difference <= largest_difference; difference += step, step += 2) {
      REPDIGIT_COUNT(lehman_values);
      const u64 b = static_cast<std::uint32_t>(nearest_root(static_cast<double>(difference)));
      if (b * b != difference) continue;
      const u64 g = gcd(step / 2 + b, n);
      return g != 1 && g != n ? g : 0;
    }
  }
  return 0;  // n is prime
}

// ===== 4. The elliptic curve method, ECM =====
// A curve modulo n is one modulo each prime of n, and a gcd shows the prime (method 4). Tests Ecm, WorkCounts.

// ----- 4a. Curves -----

// A point x = X / Z of a Montgomery curve B y^2 = x^3 + A x^2 + x modulo odd n.
struct XZ {
  u64 x, z;
};

// 2P, with a24 = (A + 2) / 4 a fraction (method 4.3): 7 M.
XZ x_double(const Montgomery& m, XZ p, XZ a24) {
  const u64 s = add_mod(p.x, p.z, m.n), d = sub_mod(p.x, p.z, m.n);
  const u64 s2 = mont_mul(m, s, s), d2 = mont_mul(m, d, d);
  const u64 t = sub_mod(s2, d2, m.n);
  return {mont_mul(m, a24.z, mont_mul(m, s2, d2)),
          mont_mul(m, t, add_mod(mont_mul(m, a24.z, d2), mont_mul(m, a24.x, t), m.n))};
}

// P + Q from P - Q: 6 M (inlined: bench/choices).
REPDIGIT_ALWAYS_INLINE XZ x_add(const Montgomery& m, XZ p, XZ q, XZ difference) {
  const u64 u = mont_mul(m, sub_mod(p.x, p.z, m.n), add_mod(q.x, q.z, m.n));
  const u64 v = mont_mul(m, add_mod(p.x, p.z, m.n), sub_mod(q.x, q.z, m.n));
  const u64 plus = add_mod(u, v, m.n), minus = sub_mod(u, v, m.n);
  return {mont_mul(m, difference.z, mont_mul(m, plus, plus)), mont_mul(m, difference.x, mont_mul(m, minus, minus))};
}

// A point (X / Z, Y / Z) of a Montgomery curve's Edwards form, T = X Y / Z (method 4.2).
struct Extended {
  u64 x, y, z, t;
};

// 2P: 7 M, one more for T.
REPDIGIT_ALWAYS_INLINE Extended edwards_double(const Montgomery& m, const Extended& p, bool with_t) {
  const u64 n = m.n;
  const u64 a = mont_mul(m, p.x, p.x), b = mont_mul(m, p.y, p.y), zz = mont_mul(m, p.z, p.z);
  const u64 x_plus_y = add_mod(p.x, p.y, n), g = add_mod(a, b, n), h = sub_mod(a, b, n);
  const u64 e = sub_mod(mont_mul(m, x_plus_y, x_plus_y), g, n), f = sub_mod(g, add_mod(zz, zz, n), n);  // e = 2XY
  return {mont_mul(m, e, f), mont_mul(m, g, h), mont_mul(m, f, g), with_t ? mont_mul(m, e, h) : 0};
}

// P + Q by the dedicated formula: 8 M, one more for T; its failures give no false factor (method 4.2).
REPDIGIT_ALWAYS_INLINE Extended edwards_add(const Montgomery& m, const Extended& p, const Extended& q, bool with_t) {
  const u64 n = m.n;
  const u64 a = mont_mul(m, p.x, q.x), b = mont_mul(m, p.y, q.y);
  const u64 c = mont_mul(m, p.z, q.t), d = mont_mul(m, p.t, q.z);
  const u64 e = add_mod(d, c, n), h = sub_mod(d, c, n), g = add_mod(b, a, n);
  const u64 f = add_mod(sub_mod(mont_mul(m, sub_mod(p.x, p.y, n), add_mod(q.x, q.y, n)), a, n), b, n);
  return {mont_mul(m, e, f), mont_mul(m, g, h), mont_mul(m, f, g), with_t ? mont_mul(m, e, h) : 0};
}

// -P = (-x, y).
Extended edwards_negate(const Montgomery& m, const Extended& p) {
  return {sub_mod(0, p.x, m.n), p.y, p.z, sub_mod(0, p.t, m.n)};
}

// A point of y^2 = x^3 - 12x in Jacobian coordinates: each h G, h >= 2, G = (-2, 4), is the parameter of a curve of
// torsion Z/12 (method 4.1). Test EcmParameter.
struct Jacobian {
  u64 x, y, z;
};

// 2P (Bernstein and Lange's doubling): 9 M.
Jacobian parameter_double(const Montgomery& m, Jacobian p) {
  const u64 n = m.n;
  const u64 xx = mont_mul(m, p.x, p.x), yy = mont_mul(m, p.y, p.y), zz = mont_mul(m, p.z, p.z);
  const u64 yyyy = mont_mul(m, yy, yy), x_plus_yy = add_mod(p.x, yy, n);
  const u64 s = small_multiple(sub_mod(mont_mul(m, x_plus_yy, x_plus_yy), add_mod(xx, yyyy, n), n), 2, n);
  const u64 slope = sub_mod(small_multiple(xx, 3, n), small_multiple(mont_mul(m, zz, zz), 12, n), n);
  const u64 x3 = sub_mod(mont_mul(m, slope, slope), small_multiple(s, 2, n), n);
  const u64 y_plus_z = add_mod(p.y, p.z, n);
  return {x3, sub_mod(mont_mul(m, slope, sub_mod(s, x3, n)), small_multiple(yyyy, 8, n), n),
          sub_mod(mont_mul(m, y_plus_z, y_plus_z), add_mod(yy, zz, n), n)};
}

// P + G (Bernstein and Lange's mixed addition): 9 M.
Jacobian parameter_add_generator(const Montgomery& m, Jacobian p) {
  const u64 n = m.n;
  const u64 zz = mont_mul(m, p.z, p.z);
  const u64 h = sub_mod(sub_mod(0, small_multiple(zz, 2, n), n), p.x, n), hh = mont_mul(m, h, h);  // -2 Z^2 - X
  const u64 i = small_multiple(hh, 4, n), j = mont_mul(m, h, i), v = mont_mul(m, p.x, i);
  const u64 r = small_multiple(sub_mod(small_multiple(mont_mul(m, p.z, zz), 4, n), p.y, n), 2, n);  // 2 (4 Z^3 - Y)
  const u64 x3 = sub_mod(mont_mul(m, r, r), add_mod(j, small_multiple(v, 2, n), n), n);
  const u64 z_plus_h = add_mod(p.z, h, n);
  return {x3, sub_mod(mont_mul(m, r, sub_mod(v, x3, n)), small_multiple(mont_mul(m, p.y, j), 2, n), n),
          sub_mod(mont_mul(m, z_plus_h, z_plus_h), add_mod(zz, hh, n), n)};
}

// SplitMix64's finaliser, a bijection.
constexpr u64 mix(u64 x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
  x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
  return x ^ (x >> 31);
}

// The key of n's curves in a run: a fixed seed repeats them (method 4.1).
constexpr u64 curve_key(u64 n, u64 seed) { return mix(n ^ mix(seed)); }

// h G for the first curve, h = 2 + (key >> 32): at most 558 M (method 4.1, 7.4).
Jacobian ecm_first_parameter(const Montgomery& m, u64 key) {
  const u64 h = 2 + (key >> 32);
  Jacobian p = {sub_mod(0, small_multiple(m.one, 2, m.n), m.n), small_multiple(m.one, 4, m.n), m.one};  // G
  int top = 63;
  while ((h >> top & 1) == 0) --top;
  for (int bit = top - 1; bit >= 0; --bit) {
    p = parameter_double(m, p);
    if (h >> bit & 1) p = parameter_add_generator(m, p);
  }
  return p;
}

// The Z/12 curve of parameter h G: its Edwards point and a24 as fractions, 22 M (method 4.2).
struct EcmCurve {
  Extended start;
  XZ a24;
};
EcmCurve ecm_curve(const Montgomery& m, const Jacobian& parameter) {
  const u64 n = m.n;
  const u64 xz = mont_mul(m, parameter.x, parameter.z), den = small_multiple(xz, 2, n);
  const u64 big_m = mont_mul(m, parameter.y, parameter.y), big_d = mont_mul(m, den, den);
  const u64 m_minus_d = sub_mod(big_m, big_d, n), m_plus_d = add_mod(big_m, big_d, n);
  const u64 m_plus_3d = add_mod(m_plus_d, small_multiple(big_d, 2, n), n);
  const u64 dd = mont_mul(m, big_d, big_d);
  const XZ a24 = {small_multiple(mont_mul(m, mont_mul(m, big_m, big_d), dd), 16, n),
                  mont_mul(m, mont_mul(m, m_plus_3d, m_minus_d), mont_mul(m, m_minus_d, m_minus_d))};
  const u64 zz = mont_mul(m, parameter.z, parameter.z), xx = mont_mul(m, parameter.x, parameter.x);
  const u64 w = add_mod(xx, small_multiple(mont_mul(m, zz, zz), 12, n), n);  // X^2 + 12 Z^4
  const u64 x_num = small_multiple(mont_mul(m, mont_mul(m, parameter.y, xz), mont_mul(m, parameter.x, w)), 8, n);
  const u64 x_den = mont_mul(m, m_plus_d, m_plus_3d);
  const u64 y_num = mont_mul(m, sub_mod(small_multiple(big_d, 3, n), big_m, n), big_d);
  const u64 y_den = mont_mul(m, big_m, m_plus_d);
  const Extended start = {mont_mul(m, x_num, y_den), mont_mul(m, y_num, x_den), mont_mul(m, x_den, y_den),
                          mont_mul(m, x_num, y_num)};
  return {start, a24};
}

// Suyama's curve of sigma: its point and a24 as fractions, 10 M and a DIV (method 7.4).
struct SuyamaCurve {
  XZ start;
  XZ a24;
};
SuyamaCurve suyama_curve(const Montgomery& m, u64 sigma) {
  const u64 n = m.n, s = to_mont(m, sigma);
  const u64 u = sub_mod(mont_mul(m, s, s), small_multiple(m.one, 5, n), n), v = small_multiple(s, 4, n);
  const u64 uuu = mont_mul(m, mont_mul(m, u, u), u), vv = mont_mul(m, v, v), w = sub_mod(v, u, n);
  const u64 www = mont_mul(m, mont_mul(m, w, w), w);
  return {{uuu, mont_mul(m, vv, v)},
          {mont_mul(m, www, add_mod(small_multiple(u, 3, n), v, n)), small_multiple(mont_mul(m, uuu, v), 16, n)}};
}

// ----- 4b. Stage 1 -----

// ECM's bounds B1 and B2 (method 4, 5).
constexpr u64 ecm_b1 = 250;
constexpr u64 ecm_b2 = 40 * ecm_b1;

// The primes to sieve_limit at compile time, within MSVC's 100,000 steps (clang's judge build checks).
constexpr u64 giant_step = 210;
constexpr u64 trial_limit = 10000;  // trial division's bound (method 3, 5)
constexpr u64 sieve_limit = std::max(ecm_b2 + giant_step, trial_limit);
struct Sieve {
  bool composite[sieve_limit + 1];
};
constexpr Sieve sieve() {
  Sieve s = {};
  s.composite[0] = s.composite[1] = true;
  for (u64 p = 2; p * p <= sieve_limit; ++p) {
    if (s.composite[p]) continue;
    for (u64 multiple = p * p; multiple <= sieve_limit; multiple += p) s.composite[multiple] = true;
  }
  return s;
}
constexpr Sieve small_sieve = sieve();

// Whether p <= sieve_limit is prime.
constexpr bool is_small_prime(u64 p) { return !small_sieve.composite[p]; }

// The stage-1 multiplier s: the product of the largest power at most B1 of each prime up to B1.
struct StageOneMultiplier {
  u64 word[ecm_b1 / 40 + 2];
  int words;
  int bits;
};
constexpr StageOneMultiplier stage_one_multiplier() {
  StageOneMultiplier k = {{1}, 1, 0};
  for (u64 p = 2; p <= ecm_b1; ++p) {
    if (!is_small_prime(p)) continue;
    u64 power = p;
    while (power * p <= ecm_b1) power *= p;
    u64 carry = 0;
    for (int i = 0; i < k.words; ++i) {
      const Wide product = mul_wide(k.word[i], power);  // hi < power <= B1: hi + 1 fits
      k.word[i] = product.lo + carry;
      carry = product.hi + (k.word[i] < carry);
    }
    if (carry != 0) k.word[k.words++] = carry;
  }
  k.bits = 64 * (k.words - 1);
  for (u64 top = k.word[k.words - 1]; top != 0; top >>= 1) ++k.bits;
  return k;
}

// Bit i of the multiplier, 0 past its top.
constexpr int multiplier_bit(const StageOneMultiplier& k, int i) {
  return i < k.bits ? static_cast<int>(k.word[i / 64] >> (i % 64) & 1) : 0;
}

// The multiplier in signed digits of width 6 (wNAF, method 4.2).
constexpr int chain_width = 6;
constexpr int chain_odd_multiples = 1 << (chain_width - 2);  // P, 3P, ..., 31P
struct StageOneChain {
  signed char digit[64 * (ecm_b1 / 40 + 2) + 1];
  int length;
};
constexpr StageOneChain stage_one_chain() {
  constexpr StageOneMultiplier k = stage_one_multiplier();
  StageOneChain chain = {{}, 0};
  for (int i = 0, carry = 0; i < k.bits || carry != 0;) {
    if ((multiplier_bit(k, i) + carry) % 2 == 0) {  // a digit 0; 1 + 1 carries on
      carry = multiplier_bit(k, i++);
      continue;
    }
    int d = carry;  // bits i to i + 5 and the carry, odd; over 31, d - 64 and a carry
    for (int j = 0; j < chain_width; ++j) d += multiplier_bit(k, i + j) << j;
    if (d >= 1 << (chain_width - 1)) d -= 1 << chain_width;
    carry = d < 0;
    chain.digit[i] = static_cast<signed char>(d);
    chain.length = i + 1;
    i += chain_width;
  }
  return chain;
}

// Curves a round (method 4.4).
constexpr int curves_at_once = 2;

// s start[c] by the signed digits on the Edwards form, as Montgomery points: 3050 M a curve (method 4.2).
void stage_one(const Montgomery& m, const Extended* start, XZ* result) {
  constexpr StageOneChain chain = stage_one_chain();
  Extended odd[curves_at_once][chain_odd_multiples], q[curves_at_once];
  for (int c = 0; c < curves_at_once; ++c) {
    odd[c][0] = start[c];
    const Extended twice = edwards_double(m, start[c], true);
    for (int j = 1; j < chain_odd_multiples; ++j) odd[c][j] = edwards_add(m, odd[c][j - 1], twice, true);
    q[c] = odd[c][chain.digit[chain.length - 1] / 2];
  }
  for (int i = chain.length - 2; i >= 0; --i) {
    const int d = chain.digit[i];
    REPDIGIT_UNROLL  // the curves' steps interleave
    for (int c = 0; c < curves_at_once; ++c) {
      q[c] = edwards_double(m, q[c], d != 0);
      if (d != 0) q[c] = edwards_add(m, q[c], d > 0 ? odd[c][d / 2] : edwards_negate(m, odd[c][-d / 2]), false);
    }
  }
  for (int c = 0; c < curves_at_once; ++c) result[c] = {add_mod(q[c].z, q[c].y, m.n), sub_mod(q[c].z, q[c].y, m.n)};
}

// s p by the Montgomery ladder, for Suyama's curves: 4596 M.
XZ ladder_stage_one(const Montgomery& m, XZ p, XZ a24) {
  constexpr StageOneMultiplier multiplier = stage_one_multiplier();
  XZ low = p, high = x_double(m, p, a24);
  for (int i = multiplier.bits - 2; i >= 0; --i) {
    const XZ sum = x_add(m, high, low, p);
    if (multiplier_bit(multiplier, i) != 0) {
      low = sum;
      high = x_double(m, high, a24);
    } else {
      high = sum;
      low = x_double(m, low, a24);
    }
  }
  return low;
}

// ----- 4c. Stage 2 -----

// Whether stage 2 must cover q.
constexpr bool is_stage_two_prime(u64 q) { return q > ecm_b1 && q <= ecm_b2 && is_small_prime(q); }

// The stage-2 plan (method 4.3): the 24 babies j < 105 prime to 210, and the 862 pairs (g, j) with 210 g +- j a prime
// to cover; giant g = 1 ... 48 at index g - 1.
constexpr int baby_count = 24;
constexpr u64 giant_count = (ecm_b2 + giant_step / 2) / giant_step;
static_assert(giant_count <= 256, "giant indexes are bytes");
struct StageTwoPlan {
  u64 baby[baby_count];
  unsigned char pair_giant[giant_count * baby_count], pair_baby[giant_count * baby_count];
  int pair_count;
};
constexpr StageTwoPlan stage_two_plan() {
  StageTwoPlan plan = {{}, {}, {}, 0};
  int b = 0;
  for (u64 j = 1; j < giant_step / 2; j += 2) {
    if (gcd(j, giant_step) == 1) plan.baby[b++] = j;
  }
  for (u64 g = 1; g <= giant_count; ++g) {
    for (int i = 0; i < baby_count; ++i) {
      const u64 below = g * giant_step - plan.baby[i], above = g * giant_step + plan.baby[i];
      if (is_stage_two_prime(below) || is_stage_two_prime(above)) {
        plan.pair_giant[plan.pair_count] = static_cast<unsigned char>(g - 1);
        plan.pair_baby[plan.pair_count++] = static_cast<unsigned char>(i);
      }
    }
  }
  return plan;
}

// Rewrites x as x / z for count <= 144 points by one INV and returns 1, or returns the z's product if not prime to n:
// 4 M a point and 14, a DIV (method 4.3). Test Normalize.
u64 normalize(const Montgomery& m, XZ* points, int count) {
  constexpr int lanes = 4;
  u64 prefix[curves_at_once * (baby_count + giant_count)];
  u64 running[lanes];
  for (u64& r : running) r = m.one;
  for (int i = 0; i < count; ++i) {
    prefix[i] = running[i % lanes];
    running[i % lanes] = mont_mul(m, running[i % lanes], points[i].z);
  }
  u64 inverse[lanes], all = m.one;
  for (int l = 0; l < lanes; ++l) {
    inverse[l] = all;
    all = mont_mul(m, all, running[l]);
  }
  const u64 product = from_mont(m, all), product_inverse = inverse_mod(product, m.n);
  if (product_inverse == 0) return product;
  u64 all_inverse = to_mont(m, product_inverse);
  for (int l = lanes - 1; l >= 0; --l) {
    inverse[l] = mont_mul(m, all_inverse, inverse[l]);
    all_inverse = mont_mul(m, all_inverse, running[l]);
  }
  for (int i = count - 1; i >= 0; --i) {  // inverse[l]: of the lane's z up to i
    u64& lane_inverse = inverse[i % lanes];
    const u64 z_inverse = mont_mul(m, lane_inverse, prefix[i]);
    lane_inverse = mont_mul(m, lane_inverse, points[i].z);
    points[i].x = mont_mul(m, points[i].x, z_inverse);
  }
  return 1;
}

// Stage 2 from q[c]: product[2c] and [2c + 1] over alternate planned pairs, or curve c's own normalize result and 1:
// 1683 M a curve, one INV, 3 if it fails (method 7.4).
void stage_two(const Montgomery& m, const XZ* q, const XZ* a24, u64* product) {
  constexpr StageTwoPlan plan = stage_two_plan();
  static_assert(plan.pair_count % 2 == 0, "the pairs are taken two at a time");
  constexpr int per_curve = baby_count + giant_count;
  XZ points[curves_at_once * per_curve];  // curve c's from c * per_curve on
  XZ four[curves_at_once], six[curves_at_once], chain[curves_at_once][2], behind[curves_at_once][2];
  for (int c = 0; c < curves_at_once; ++c) {
    const XZ q2 = x_double(m, q[c], a24[c]), q3 = x_add(m, q2, q[c], q[c]);
    four[c] = x_double(m, q2, a24[c]);
    six[c] = x_double(m, q3, a24[c]);
    chain[c][0] = q[c];
    behind[c][0] = x_add(m, q3, q2, q[c]);  // 5q, the x of (1 - 6)q
    chain[c][1] = behind[c][0];
    behind[c][1] = q[c];  // the x of (5 - 6)q
  }
  for (u64 j = 1, b = 0;; j += 6) {  // babies 1, 7, 13, ... and 5, 11, 17, ...
    for (int k = 0; k < 2; ++k) {
      if (b < baby_count && plan.baby[b] == j + 4 * k) {
        for (int c = 0; c < curves_at_once; ++c) points[c * per_curve + b] = chain[c][k];
        ++b;
      }
    }
    if (j + 6 > giant_step / 2) break;
    for (int c = 0; c < curves_at_once; ++c) {
      for (int k = 0; k < 2; ++k) {
        const XZ next = x_add(m, chain[c][k], six[c], behind[c][k]);
        behind[c][k] = chain[c][k];
        chain[c][k] = next;
      }
    }
  }
  for (int c = 0; c < curves_at_once; ++c) {
    XZ* giants = points + c * per_curve + baby_count;
    giants[0] = x_add(m, chain[c][0], chain[c][1], four[c]);  // 103q + 107q
    if (giant_count > 1) giants[1] = x_double(m, giants[0], a24[c]);
  }
  for (u64 g = 2; g < giant_count; ++g) {
    for (int c = 0; c < curves_at_once; ++c) {
      XZ* giants = points + c * per_curve + baby_count;
      giants[g] = x_add(m, giants[g - 1], giants[0], giants[g - 2]);
    }
  }
  // Each curve's own product: a gcd of n means one curve caught all.
  if (normalize(m, points, curves_at_once * per_curve) != 1) {
    for (int c = 0; c < curves_at_once; ++c) {
      product[2 * c] = normalize(m, points + c * per_curve, per_curve);
      product[2 * c + 1] = 1;
    }
    return;
  }
  u64 running[2 * curves_at_once];  // two a curve, not waiting on each other
  for (u64& r : running) r = m.one;
  const auto term = [&](int c, int i) {
    const XZ* own = points + c * per_curve;
    return sub_mod(own[baby_count + plan.pair_giant[i]].x, own[plan.pair_baby[i]].x, m.n);
  };
  for (int i = 0; i < plan.pair_count; i += 2) {
    REPDIGIT_UNROLL  // as in stage 1
    for (int c = 0; c < curves_at_once; ++c) {
      running[2 * c] = mont_mul(m, running[2 * c], term(c, i));
      running[2 * c + 1] = mont_mul(m, running[2 * c + 1], term(c, i + 1));
    }
  }
  std::copy(running, running + 2 * curves_at_once, product);  // forms suffice: R is a unit
}

// ----- 4d. Rounds -----

// gcd(n, x[0] ... x[count - 1]), each x in [0, n); if that is n, the first proper gcd(x[i], n), else n: count - 1 M,
// at most count + 1 GCD.
u64 common_factor(const Montgomery& m, const u64* x, int count) {
  u64 product = x[0];
  for (int i = 1; i < count; ++i) product = mont_mul(m, product, x[i]);
  const u64 g = gcd(product, m.n);
  if (g != m.n || count == 1) return g;
  for (int i = 0; i < count; ++i) {
    const u64 alone = gcd(x[i], m.n);
    if (alone != 1 && alone != m.n) return alone;
  }
  return m.n;
}

// A round's gcd: the first check that shows a prime (n if it shows all), or 1 (method 4.4).
u64 finish_round(const Montgomery& m, const XZ* q, const XZ* a24) {
  u64 z[curves_at_once];
  for (int c = 0; c < curves_at_once; ++c) z[c] = q[c].z;
  const u64 caught_in_stage_one = common_factor(m, z, curves_at_once);
  if (caught_in_stage_one != 1) return caught_in_stage_one;
  u64 product[2 * curves_at_once];
  stage_two(m, q, a24, product);
  return common_factor(m, product, 2 * curves_at_once);
}

// A round on the Z/12 curves from `parameter`, leaving the next there: at most 9532 M (method 7.4).
u64 z12_round(const Montgomery& m, Jacobian& parameter) {
  Extended start[curves_at_once];
  XZ a24[curves_at_once];
  for (int c = 0; c < curves_at_once; ++c) {
    const EcmCurve curve = ecm_curve(m, parameter);
    start[c] = curve.start;
    a24[c] = curve.a24;
    parameter = parameter_add_generator(m, parameter);
  }
  XZ q[curves_at_once];
  stage_one(m, start, q);
  return finish_round(m, q, a24);
}

// A round on Suyama's curves of sigma, sigma + 1, leaving the next there: at most 12582 M (method 7.4).
u64 suyama_round(const Montgomery& m, u64& sigma) {
  XZ q[curves_at_once], a24[curves_at_once];
  for (int c = 0; c < curves_at_once; ++c) {
    const SuyamaCurve curve = suyama_curve(m, sigma++);
    q[c] = ladder_stage_one(m, curve.start, curve.a24);
    a24[c] = curve.a24;
  }
  return finish_round(m, q, a24);
}

// A proper factor of a composite non-square n < 2^64 with no prime below 100, or 0: rounds while the budget lasts or
// until 8 show all primes at once, then rho (method 3, 7.4). Test FindFactor.
u64 ecm_factor(u64 n, u64 seed, FactoringBudget& budget) {
  constexpr int collapses_before_rho = 8;
  const Montgomery m = montgomery(n);
  const u64 key = curve_key(n, seed);
  Jacobian parameter = ecm_first_parameter(m, key);
  u64 sigma = 6 + (mix(key) >> 1);  // in [6, 2^63 + 6): no degenerate sigma over Q
  for (int collapses = 0; budget.ecm_rounds > 0 && collapses < collapses_before_rho;) {
    --budget.ecm_rounds;
    // Suyama's curves once Z/12 is blind (method 4.1)
    const u64 g = parameter.z != 0 ? z12_round(m, parameter) : suyama_round(m, sigma);
    if (g != 1 && g != n) return g;
    collapses += g == n;
  }
  return rho_factor(n, budget.rho_steps);
}

// ===== 5. Factoring =====

// Rho below, ECM above (method 5).
constexpr u64 rho_limit = u64{1} << 44;

// The odd primes p below trial_limit, with p^-1 mod 2^64 and (2^64 - 1) / p: p | n exactly when n p^-1 mod 2^64 is
// at most that, and then it is n / p (method 3).
struct TrialDivisor {
  u64 p, square, inverse, largest_quotient;
};
constexpr int odd_primes_below(u64 limit) {
  int count = 0;
  for (u64 p = 3; p < limit; p += 2) count += is_small_prime(p);
  return count;
}
struct TrialDivisors {
  TrialDivisor divisor[odd_primes_below(trial_limit)];
};
constexpr TrialDivisors trial_divisors() {
  TrialDivisors t = {};
  int count = 0;
  for (u64 p = 3; p < trial_limit; p += 2) {
    if (!is_small_prime(p)) continue;
    t.divisor[count++] = {p, p * p, inverse_mod_word(p), UINT64_MAX / p};
  }
  return t;
}
constexpr TrialDivisors trial = trial_divisors();

// Prime powers: a number below 2^64 has at most 15 primes.
constexpr int max_distinct_primes = 15;
struct PrimePower {
  u64 p;
  int e;
};
struct Factorization {
  PrimePower power[max_distinct_primes];
  int count;
};

// Adds `times` to the exponent of p in f.
void add_prime(Factorization& f, u64 p, int times = 1) {
  for (int i = 0; i < f.count; ++i) {
    if (f.power[i].p == p) {
      f.power[i].e += times;
      return;
    }
  }
  f.power[f.count++] = {p, times};
}

// Adds the primes of n to f, times over, for odd n: 1, a prime, or free of primes below 10^4 (method 3). Test
// Factorize.
void collect_prime_factors(u64 n, Factorization& f, u64 seed, FactoringBudget& budget, int times = 1) {
  if (n == 1) return;
  if (is_prime(n)) {
    add_prime(f, n, times);
    return;
  }
  if (const u64 r = exact_sqrt(n)) {
    collect_prime_factors(r, f, seed, budget, 2 * times);
    return;
  }
  u64 d = n < rho_limit ? rho_factor(n, budget.rho_steps) : ecm_factor(n, seed, budget);
  if (d == 0) d = lehman_factor(n);
  collect_prime_factors(d, f, seed, budget, times);
  collect_prime_factors(n / d, f, seed, budget, times);
}

// n's prime powers in increasing order, every 1 <= n < 2^64, whatever the seed and budget (method 3, 7.1). Tests
// Factorize, WorkCounts.
Factorization factorize(u64 n, u64 seed, FactoringBudget& budget) {
  Factorization f = {{}, 0};
  for (; n % 2 == 0; n /= 2) add_prime(f, 2);
  for (const TrialDivisor& d : trial.divisor) {
    REPDIGIT_COUNT(trial_divisors);
    if (d.square > n) break;
    for (; n * d.inverse <= d.largest_quotient; n *= d.inverse) add_prime(f, d.p);
  }
  collect_prime_factors(n, f, seed, budget);
  std::sort(f.power, f.power + f.count, [](PrimePower a, PrimePower b) { return a.p < b.p; });
  return f;
}

// ===== 6. The order of 10 modulo prime powers =====

// The order of 10 modulo a prime p < 2^64, p != 2, 5: p - 1 factored, at most 63 powers (method 2, 7.6). Test
// RepunitPeriod.
u64 order_of_ten_mod_prime(u64 p, u64 seed, FactoringBudget& budget) {
  const Montgomery m = montgomery(p);
  const u64 ten = to_mont(m, 10);
  u64 order = p - 1;
  const Factorization f = factorize(p - 1, seed, budget);
  for (int j = 0; j < f.count; ++j) {
    const u64 q = f.power[j].p;
    while (order % q == 0 && mont_pow(m, ten, order / q) == m.one) order /= q;
  }
  return order;
}

// The least k with p^e | R_k for a prime p != 2, 5, p^e < 2^64, t the order of 10 mod p: at most e powers (method 2).
// Test RepunitPeriod.
u64 repunit_period(u64 p, int e, u64 t) {
  u64 pe = 1;
  for (int j = 0; j < e; ++j) pe *= p;
  if (p == 3) return pe;  // 3^e divides R_k exactly when it divides k
  if (e == 1) return t;
  const Montgomery m = montgomery(pe);
  u64 period = t;
  for (u64 x = mont_pow(m, to_mont(m, 10), t); x != m.one; x = mont_pow(m, x, p)) period *= p;
  return period;
}

// ===== 7. The search =====

struct Repdigit {
  int found;
  int digit;   // 1 to 9 if found
  u64 length;  // at most N
};

// The smallest repdigit n divides, every 1 <= n < 2^64, by the periods of n / gcd(n, d)'s prime powers, on one
// budget (method 2, 7). Test RepdigitByOrder.
Repdigit repdigit_by_order(u64 n, u64 seed, FactoringBudget budget = run_budget) {
  if (n % 16 == 0 || n % 25 == 0 || n % 10 == 0) return {0, 0, 0};  // no factoring needed
  const Factorization f = factorize(n, seed, budget);
  u64 order_mod_p[max_distinct_primes], period[max_distinct_primes];
  for (int j = 0; j < f.count; ++j) {
    const PrimePower q = f.power[j];
    const bool prime_to_10 = q.p != 2 && q.p != 5;
    order_mod_p[j] = prime_to_10 && q.p != 3 ? order_of_ten_mod_prime(q.p, seed, budget) : 1;
    period[j] = prime_to_10 ? repunit_period(q.p, q.e, order_mod_p[j]) : 0;
  }
  Repdigit best = {0, 0, 0};
  for (int d = 1; d <= 9; ++d) {
    u64 length = 1;
    bool possible = true;
    for (int j = 0; j < f.count && possible; ++j) {
      const PrimePower q = f.power[j];
      int shared = 0;  // the exponent of p in d
      for (u64 x = static_cast<u64>(d); x % q.p == 0; x /= q.p) ++shared;
      const int e = std::max(0, q.e - shared);
      possible = e == 0 || (q.p != 2 && q.p != 5);  // R_k is odd and prime to 5
      if (e > 0 && possible) {
        const u64 p_period = shared == 0 ? period[j] : repunit_period(q.p, e, order_mod_p[j]);
        length = length / gcd(length, p_period) * p_period;  // at most m: no overflow
      }
    }
    if (possible && (best.found == 0 || length < best.length)) best = {1, d, length};
  }
  return best;
}

// The smallest repdigit n divides, every 1 <= n < 2^64: lengths to 19 directly (method 1), 171 DIV, then number
// theory; no seed changes the answer. Tests WorkCounts, tests/program_tests.cpp.
Repdigit smallest_repdigit(u64 n, u64 seed) {
  u64 s[10] = {};
  for (int k = 1; k <= 19; ++k) {
    for (int i = 1; i <= 9; ++i) {
      s[i] = s[i] * 10 + static_cast<u64>(i);
      if (s[i] % n == 0) return {1, i, static_cast<u64>(k)};
    }
  }
  return repdigit_by_order(n, seed);
}

// ===== 8. main =====

// This run's seed: the clock and a local's address (method 4.1).
u64 run_seed() {
  const int local = 0;
  return static_cast<u64>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         mix(static_cast<u64>(reinterpret_cast<std::uintptr_t>(&local)));
}

}  // namespace

int main() {
  std::ifstream cin("input.txt");
  std::ofstream cout("output.txt");
  u64 n = 0;
  // A minus is refused: "-1" would read as 2^64 - 1.
  char first = 0;
  if (!(cin >> first) || first == '-' || !cin.unget() || !(cin >> n) || n == 0) return 1;
  const Repdigit answer = smallest_repdigit(n, run_seed());
  const int f = answer.found, c = answer.digit;
  const u64 k = answer.length;
  if (f == 1) {
    cout << c << ' ' << k << std::endl;
  } else {
    cout << "Impossible" << std::endl;
  }
  cout.close();
  return cout ? 0 : 2;
}

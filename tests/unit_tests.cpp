// Unit tests of the arithmetic inside main.cpp, each against an independent
// oracle: plain 128-bit remainders, a sieve, known pseudoprimes, plain searches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#define main repdigit_main
#include "../main.cpp"
#undef main

namespace {

// The tests' own 128-bit arithmetic, the oracle for the program's: the tests
// build only under 64-bit g++ and clang++, which have the type, while the
// program may be built without it (REPDIGIT_STANDARD_CPP).
__extension__ typedef unsigned __int128 uint128;

u64 mul_mod_plain(u64 a, u64 b, u64 n) { return static_cast<u64>(static_cast<uint128>(a) * b % n); }

// The factoring's entry points, each call with a whole run's budget of its own,
// as when it is the only factoring of a run.
u64 rho_alone(u64 n) {
  u64 steps = run_budget.rho_steps;
  return rho_factor(n, steps);
}
u64 ecm_alone(u64 n, u64 seed, int* curves = nullptr, u64* rho_steps = nullptr) {
  FactoringBudget budget = run_budget;
  const u64 factor = ecm_factor(n, seed, budget);
  if (curves != nullptr) *curves = (run_budget.ecm_rounds - budget.ecm_rounds) * curves_at_once;
  if (rho_steps != nullptr) *rho_steps = run_budget.rho_steps - budget.rho_steps;
  return factor;
}
Factorization factorize_alone(u64 n, u64 seed) {
  FactoringBudget budget = run_budget;
  return factorize(n, seed, budget);
}

TEST(MulWide, MatchesThe128BitType) {
  std::mt19937_64 random(3);
  std::vector<u64> values = {
      0, 1, 2, 0xffffffff, u64{1} << 32, (u64{1} << 32) + 1, u64{1} << 63, UINT64_MAX, UINT64_MAX - 1};
  for (int i = 0; i < 1000; ++i) values.push_back(random() >> (random() % 64));
  for (const u64 a : values) {
    for (const u64 b : values) {
      const Wide product = mul_wide(a, b);
      const uint128 expected = static_cast<uint128>(a) * b;
      ASSERT_EQ(product.hi, static_cast<u64>(expected >> 64)) << a << " * " << b;
      ASSERT_EQ(product.lo, static_cast<u64>(expected)) << a << " * " << b;
    }
  }
}

TEST(TrailingZeros, CountsEveryPosition) {
  std::mt19937_64 random(4);
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(trailing_zeros(u64{1} << i), i);
    EXPECT_EQ(trailing_zeros(UINT64_MAX << i), i);
    for (int j = 0; j < 100; ++j) ASSERT_EQ(trailing_zeros((random() | 1) << i), i);
  }
}

// Euclid's algorithm by remainders: the oracle for the binary gcd.
u64 euclid(u64 a, u64 b) {
  while (b != 0) {
    const u64 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

TEST(Gcd, MatchesEuclid) {
  std::mt19937_64 random(6);
  std::vector<u64> values = {0, 1, 2, 3, u64{1} << 63, UINT64_MAX, UINT64_MAX - 1, 18446744073709551557u};
  for (int i = 0; i < 300; ++i) {
    const u64 shared = random() >> (random() % 64) | 1;
    values.push_back(shared * (random() >> (random() % 63 + 1)) << (random() % 8));
  }
  for (const u64 a : values) {
    for (const u64 b : values) ASSERT_EQ(gcd(a, b), euclid(a, b)) << a << ", " << b;
  }
}

// Moduli at the edges of the range, where a Montgomery reduction that forms
// a 129-bit sum, or a multiply only safe below 2^63, goes wrong.
const u64 edge_moduli[] = {3,
                           9,
                           1000003,
                           (u64{1} << 32) - 1,
                           (u64{1} << 32) + 15,
                           (u64{1} << 63) - 25,
                           (u64{1} << 63) + 1,
                           (u64{1} << 63) + 29,
                           18446744073709551557u,  // the largest prime below 2^64
                           18446744073709551615u};

TEST(Montgomery, ProductsMatchPlain128BitRemainders) {
  std::mt19937_64 random(1);
  for (const u64 n : edge_moduli) {
    const Montgomery m = montgomery(n);
    std::vector<u64> values = {0, 1, 2, n - 1, n - 2, n / 2, n / 2 + 1};
    for (int i = 0; i < 200; ++i) values.push_back(random() % n);
    for (const u64 a : values) {
      for (const u64 b : {values[3], values[5], static_cast<u64>(random() % n), a}) {
        const u64 product = from_mont(m, mont_mul(m, to_mont(m, a), to_mont(m, b)));
        ASSERT_EQ(product, mul_mod_plain(a, b, n)) << a << " * " << b << " mod " << n;
      }
    }
  }
}

TEST(Montgomery, PowersMatchRepeatedMultiplication) {
  for (const u64 n : edge_moduli) {
    const Montgomery m = montgomery(n);
    const u64 base = n - 3;
    u64 plain = 1 % n;
    for (u64 e = 0; e < 300; ++e) {
      ASSERT_EQ(from_mont(m, mont_pow(m, to_mont(m, base), e)), plain) << base << "^" << e << " mod " << n;
      plain = mul_mod_plain(plain, base, n);
    }
  }
}

TEST(IsPrime, MatchesASieveBelowTwoMillion) {
  constexpr u64 limit = 2000000;
  std::vector<bool> composite(limit, false);
  for (u64 p = 2; p * p < limit; ++p) {
    if (!composite[p]) {
      for (u64 q = p * p; q < limit; q += p) composite[q] = true;
    }
  }
  for (u64 n = 0; n < limit; ++n) ASSERT_EQ(is_prime(n), n >= 2 && !composite[n]) << n;
}

// Only the published computations behind the bases (docs/method.md, section 3) guard is_prime past the sieve below:
// no test can try every strong pseudoprime to base 2 below 2^64. The composites here reach furthest: the least five
// strong pseudoprimes to base 2 (2047 to 8321), the least to the first prime bases together (1373653 to 2 and 3, ...,
// 3825123056546413051 to 2 up to 23), 4759123141, the least to 2, 7 and 61 together, just above 2^32, where the
// program stops using those three, and 1122004669633, the least to 2, 13, 23 and 1662803 together.
TEST(IsPrime, RejectsStrongPseudoprimesAndKnowsLargePrimes) {
  const u64 composites[] = {2047,
                            3277,
                            4033,
                            4681,
                            8321,
                            1373653,
                            25326001,
                            3215031751,
                            4759123141,
                            1122004669633,
                            2152302898747,
                            3474749660383,
                            341550071728321,
                            3825123056546413051,
                            18446744030759878681u,  // 4294967291^2
                            18446743979220271189u,  // 4294967279 * 4294967291
                            18446744073709551615u,
                            (u64{1} << 63) + 1};
  for (const u64 n : composites) EXPECT_FALSE(is_prime(n)) << n;
  const u64 primes[] = {4294967291,           4294967311,          (u64{1} << 61) - 1,
                        (u64{1} << 63) - 25,  (u64{1} << 63) + 29, 14144155456049415047u,
                        18446744073709551557u};
  for (const u64 n : primes) EXPECT_TRUE(is_prime(n)) << n;
}

TEST(FindFactor, RhoAndEcmFindAProperFactor) {
  // Composites with no prime factor below 100, as trial division leaves them.
  // ECM takes no squares; products of small primes make its curves catch every
  // prime at once, which it must hand on rather than loop. Rho's bound of 8
  // constants a call is used only by the ceiling's proof: among the products of
  // two primes below 5000, the squares and cubes of primes below 3000 and the
  // products of three primes below 400, none needs a fifth constant.
  const u64 composites[] = {10201,
                            10403,
                            1030301,
                            1373653,
                            25326001,
                            3825123056546413051,
                            18446744030759878681u,  // 4294967291^2
                            18446743979220271189u,  // 4294967279 * 4294967291
                            u64{101} * 103 * 107 * 109 * 113 * 127 * 131 * 137 * 139,
                            u64{101} * 103 * 107 * 109 * 113 * 127,
                            u64{1009} * 1013 * 1019 * 1021,
                            u64{1000003} * 1000003 * 1000003,
                            u64{4294967291} * 101 * 103,
                            u64{4294967279} * 65537,
                            u64{5419} * 77158673929};  // 2^63 + 1 without its 3^3 * 19 * 43
  // Primes this small are caught by every curve together, on each seed tried: ECM hands n to rho after 8 such rounds.
  const u64 handed_to_rho[] = {u64{101} * 103 * 107 * 109 * 113 * 127 * 131 * 137 * 139,
                               u64{101} * 103 * 107 * 109 * 113 * 127, u64{1009} * 1013 * 1019 * 1021};
  for (const u64 n : composites) {
    const u64 d = rho_alone(n);
    EXPECT_TRUE(d > 1 && d < n && n % d == 0) << "rho: " << n << " gave " << d;
    if (exact_sqrt(n) != 0) continue;
    const bool collapses = std::find(std::begin(handed_to_rho), std::end(handed_to_rho), n) != std::end(handed_to_rho);
    for (u64 seed = 0; seed < 20; ++seed) {
      int curves = 0;
      u64 steps = 0;
      const u64 e = ecm_alone(n, seed, &curves, &steps);
      EXPECT_TRUE(e > 1 && e < n && n % e == 0) << "ECM: " << n << " seed " << seed << " gave " << e;
      if (collapses) {
        EXPECT_EQ(curves, 8 * curves_at_once) << n << " seed " << seed << ": 8 rounds, then rho";
        EXPECT_GT(steps, 0u) << n << " seed " << seed << ": rho took the number over";
      }
    }
  }
}

// a^-1 mod a prime p, by Fermat: the tests' own inverse.
u64 inverse_mod_prime(u64 a, u64 p) {
  u64 result = 1;
  for (u64 e = p - 2; e != 0; e >>= 1, a = mul_mod_plain(a, a, p)) {
    if (e & 1) result = mul_mod_plain(result, a, p);
  }
  return result;
}

// The parameter curve y^2 = x^3 - 12x modulo a prime, in affine coordinates
// with inverses: the oracle for the program's Jacobian arithmetic.
struct Affine {
  u64 x, y;
};
Affine affine_add(Affine a, Affine b, u64 p) {
  const auto mod = [p](uint128 v) { return static_cast<u64>(v % p); };
  const u64 rise = a.x == b.x ? mod(3 * static_cast<uint128>(mul_mod_plain(a.x, a.x, p)) + p - 12 % p)  // tangent
                              : mod(static_cast<uint128>(a.y) + p - b.y);
  const u64 run = a.x == b.x ? mod(2 * static_cast<uint128>(a.y)) : mod(static_cast<uint128>(a.x) + p - b.x);
  const u64 slope = mul_mod_plain(rise, inverse_mod_prime(run, p), p);
  const u64 x = mod(mul_mod_plain(slope, slope, p) + 2 * static_cast<uint128>(p) - a.x - b.x);
  return {x, mod(mul_mod_plain(slope, mod(static_cast<uint128>(a.x) + p - x), p) + static_cast<uint128>(p) - a.y)};
}

// Whether the program's Jacobian point is the affine point a modulo p.
bool same_point(const Montgomery& m, Jacobian j, Affine a) {
  const u64 p = m.n, z = from_mont(m, j.z), zz = mul_mod_plain(z, z, p);
  return z != 0 && from_mont(m, j.x) == mul_mod_plain(a.x, zz, p) &&
         from_mont(m, j.y) == mul_mod_plain(a.y, mul_mod_plain(zz, z, p), p);
}

// G = (-2, 4) in the program's Jacobian form modulo m.n.
Jacobian generator(const Montgomery& m) { return {to_mont(m, m.n - 2), to_mont(m, 4), m.one}; }

TEST(EcmParameter, JacobianArithmeticMatchesAffineArithmetic) {
  for (const u64 p : {u64{1000003}, u64{4294967291}, (u64{1} << 63) + 29, u64{18446744073709551557u}}) {
    const Montgomery m = montgomery(p);
    const Affine g = {p - 2, 4};
    Affine expected = affine_add(g, g, p);
    Jacobian multiple = parameter_double(m, generator(m));
    for (int k = 2; k <= 300; ++k) {  // k G, one addition of G at a time (G + G is a doubling)
      if (k > 2) {
        expected = affine_add(expected, g, p);
        multiple = parameter_add_generator(m, multiple);
      }
      ASSERT_TRUE(same_point(m, multiple, expected)) << k << " G mod " << p;
      ASSERT_TRUE(same_point(m, parameter_double(m, multiple), affine_add(expected, expected, p)))
          << 2 * k << " G mod " << p;
    }
    // The first curve's parameter (2 + h) G, h keyed by n, by the tests' own double and add.
    for (const u64 n : {u64{5}, u64{18446743979220271189u}, u64{3825123056546413051u}}) {
      const u64 k = 2 + (curve_key(n, 7) >> 32);
      Affine sum = g, power = g;
      for (u64 rest = k - 1; rest != 0; rest >>= 1) {  // g + (k - 1) g
        if (rest & 1) sum = affine_add(sum, power, p);
        power = affine_add(power, power, p);
      }
      EXPECT_TRUE(same_point(m, ecm_first_parameter(m, curve_key(n, 7)), sum)) << "n = " << n << " mod " << p;
    }
  }
}

// The curve of parameter k G modulo p, for k >= 2.
EcmCurve curve_of(const Montgomery& m, int k) {
  Jacobian parameter = parameter_double(m, generator(m));
  for (int i = 2; i < k; ++i) parameter = parameter_add_generator(m, parameter);
  return ecm_curve(m, parameter);
}

// Stage 1 by the signed-digit chain on the Edwards curve against a plain
// Montgomery ladder over the multiplier's bits, on the Montgomery curve with
// the same a24, from the same point: the x of k P must agree. Modulo primes
// where nothing is caught, so every step does its whole work.
TEST(Ecm, StageOneChainMatchesAPlainLadder) {
  for (const u64 p : {u64{4294967291}, (u64{1} << 63) + 29, u64{18446744073709551557u}}) {
    const Montgomery m = montgomery(p);
    for (const int k : {2, 3, 50}) {
      const EcmCurve curve = curve_of(m, k);
      Extended start[curves_at_once];
      for (Extended& s : start) s = curve.start;
      XZ chain[curves_at_once];
      stage_one(m, start, chain);
      const XZ point = {add_mod(curve.start.z, curve.start.y, p), sub_mod(curve.start.z, curve.start.y, p)};
      const XZ low = ladder_stage_one(m, point, curve.a24);
      ASSERT_NE(from_mont(m, low.z), 0u);
      EXPECT_EQ(mont_mul(m, chain[0].x, low.z), mont_mul(m, low.x, chain[0].z)) << "k = " << k << " mod " << p;
    }
  }
}

TEST(Ecm, StageOneChainIsASignedWindowForm) {
  constexpr StageOneChain chain = stage_one_chain();
  const int largest = (1 << (chain_width - 1)) - 1;
  int last_nonzero = -chain_width;
  for (int i = 0; i < chain.length; ++i) {
    const int d = chain.digit[i];
    if (d == 0) continue;
    EXPECT_TRUE(d % 2 != 0 && d >= -largest && d <= largest) << "digit " << i << " is " << d;
    EXPECT_GE(i - last_nonzero, chain_width) << "digit " << i;
    last_nonzero = i;
  }
  EXPECT_GT(chain.digit[chain.length - 1], 0);
}

// From the first curve's point q[0] after stage 1 modulo a prime: that stage 1
// caught the prime exactly when `stage` is 1, and else stage 2 exactly when it is 2.
void expect_stage(const Montgomery& m, const XZ* q, const XZ* a24, int stage, const std::string& what) {
  EXPECT_EQ(from_mont(m, q[0].z) == 0, stage == 1) << what;
  if (stage == 1) return;
  u64 product[2 * curves_at_once];
  stage_two(m, q, a24, product);
  EXPECT_EQ(product[0] == 0 || product[1] == 0, stage == 2) << what;
}

// Stage 1 and stage 2 of ECM on the curve of parameter k G modulo a prime p
// near 2^32, against PARI/GP: the stage that must catch p, from the order of the
// curve's starting point (ecm_stage(p, k, 250, 10000) in tests/oracle.gp). A
// fault in the curve, the stage-2 plan, its babies or its giants shows as a
// missed or a false catch.
TEST(Ecm, StagesCatchExactlyThePrimesTheOrderOfThePointAllows) {
  static_assert(ecm_b1 == 250 && ecm_b2 == 10000, "the table is for these bounds");
  struct Case {
    u64 p;
    int k;
    int stage;  // 1 or 2: the stage that catches p; 0: neither
  };
  const Case cases[] = {
      {3627923681, 463, 1}, {3002639837, 581, 2},  // the order needs 251, the first prime past B1
      {2665905901, 773, 2},                        // 5689
      {4018791851, 375, 2},                        // 9967, near B2
      {3547445887, 351, 0},                        // 10009, the first prime past B2: no pair takes it
      {2151429523, 31, 0},                         // 10343, past the last giant
      {2486733461, 232, 0},                        // 1918801 = 317 * 6053, two primes past B1
  };
  for (const Case& t : cases) {
    const Montgomery m = montgomery(t.p);
    const EcmCurve curve = curve_of(m, t.k);
    Extended start[curves_at_once];
    XZ a24[curves_at_once];
    for (int c = 0; c < curves_at_once; ++c) {
      start[c] = curve.start;
      a24[c] = curve.a24;
    }
    XZ q[curves_at_once];
    stage_one(m, start, q);
    expect_stage(m, q, a24, t.stage, std::to_string(t.p) + " k " + std::to_string(t.k));
  }
}

// The same for Suyama's curves, stage 1 by the ladder, against PARI/GP's
// suyama_stage(p, sigma, 250, 10000) in tests/oracle.gp.
TEST(Ecm, SuyamaCurvesCatchExactlyThePrimesTheOrderOfThePointAllows) {
  struct Case {
    u64 p, sigma;
    int stage;
  };
  const Case cases[] = {
      {3778979873, 614014192429, 1}, {3372837911, 983026931776, 1}, {3474364507, 308421943116, 2},
      {3927129841, 501036302777, 2}, {2537842759, 610814882398, 0}, {2539295069, 552678473706, 0},
  };
  for (const Case& t : cases) {
    const Montgomery m = montgomery(t.p);
    const SuyamaCurve curve = suyama_curve(m, t.sigma);
    XZ q[curves_at_once], a24[curves_at_once];
    for (int c = 0; c < curves_at_once; ++c) {
      q[c] = ladder_stage_one(m, curve.start, curve.a24);
      a24[c] = curve.a24;
    }
    expect_stage(m, q, a24, t.stage, std::to_string(t.p) + " sigma " + std::to_string(t.sigma));
  }
}

// Every prime in (B1, B2] is 210 g - j or 210 g + j for some planned pair (g, j), by trial division here, not the
// program's sieve; every baby is odd, below 105 and prime to 210; every pair covers a prime of the stage.
TEST(Ecm, StageTwoPlanCoversEveryPrimeOfTheSecondStage) {
  constexpr StageTwoPlan plan = stage_two_plan();
  const auto prime = [](u64 q) {
    for (u64 d = 2; d * d <= q; ++d) {
      if (q % d == 0) return false;
    }
    return q >= 2;
  };
  for (const u64 j : plan.baby) EXPECT_TRUE(j % 2 == 1 && j < 105 && j % 3 != 0 && j % 5 != 0 && j % 7 != 0) << j;
  std::vector<bool> covered(ecm_b2 + 1, false);
  for (int i = 0; i < plan.pair_count; ++i) {
    const u64 g = plan.pair_giant[i] + 1u, j = plan.baby[plan.pair_baby[i]];
    bool covers = false;
    for (const u64 q : {g * giant_step - j, g * giant_step + j}) {
      if (q > ecm_b1 && q <= ecm_b2 && prime(q)) covers = covered[q] = true;
    }
    EXPECT_TRUE(covers) << "pair " << i << ": g = " << g << ", j = " << j;
  }
  int primes = 0;
  for (u64 q = ecm_b1 + 1; q <= ecm_b2; ++q) {
    if (!prime(q)) continue;
    ++primes;
    EXPECT_TRUE(covered[q]) << q << " is not covered";
  }
  EXPECT_EQ(primes, 1176);  // primepi(10000) - primepi(250)
}

// k P by a plain Montgomery ladder on the bits of k >= 1, with the program's doubling and differential addition.
XZ ladder(const Montgomery& m, XZ p, XZ a24, u64 k) {
  XZ low = p, high = x_double(m, p, a24);
  int top = 63;
  while ((k >> top & 1) == 0) --top;
  for (int bit = top - 1; bit >= 0; --bit) {
    const XZ sum = x_add(m, high, low, p);
    if (k >> bit & 1) {
      low = sum;
      high = x_double(m, high, a24);
    } else {
      high = sum;
      low = x_double(m, low, a24);
    }
  }
  return low;
}

// A round of two different curves, the parameters 5 G and 9 G, through stage 1 and stage 2 as a Z/12 round runs them.
struct TwoCurveRound {
  EcmCurve curve[curves_at_once];
  XZ a24[curves_at_once], q[curves_at_once];
  u64 product[2 * curves_at_once];
};
TwoCurveRound two_curve_round(const Montgomery& m) {
  TwoCurveRound round = {{curve_of(m, 5), curve_of(m, 9)}, {}, {}, {}};
  Extended start[curves_at_once];
  for (int c = 0; c < curves_at_once; ++c) {
    start[c] = round.curve[c].start;
    round.a24[c] = round.curve[c].a24;
  }
  stage_one(m, start, round.q);
  stage_two(m, round.q, round.a24, round.product);
  return round;
}

// Stage 2 multiplies every planned term x(210 g Q) - x(j Q) once, each curve its own, its two halves together: against
// the product of the same terms with each point found by a plain ladder and brought to z = 1 by a plain inverse.
TEST(Ecm, StageTwoMultipliesEveryPlannedTermOnce) {
  constexpr StageTwoPlan plan = stage_two_plan();
  const u64 p = 18446744073709551557u;
  const Montgomery m = montgomery(p);
  const TwoCurveRound round = two_curve_round(m);
  const XZ *q = round.q, *a24 = round.a24;
  const u64* product = round.product;
  for (int c = 0; c < curves_at_once; ++c) {
    const auto x_of = [&](u64 k) {
      const XZ point = ladder(m, q[c], a24[c], k);
      return mul_mod_plain(from_mont(m, point.x), inverse_mod_prime(from_mont(m, point.z), p), p);
    };
    u64 expected = 1;
    for (int i = 0; i < plan.pair_count; ++i) {
      const u64 giant = x_of((plan.pair_giant[i] + 1u) * giant_step), baby = x_of(plan.baby[plan.pair_baby[i]]);
      expected = mul_mod_plain(expected, giant >= baby ? giant - baby : giant + (p - baby), p);
    }
    EXPECT_EQ(mul_mod_plain(from_mont(m, product[2 * c]), from_mont(m, product[2 * c + 1]), p), expected) << c;
  }
}

// Each curve of a round is its own: beside another curve, a lane's stage 1 gives the x of a plain ladder on its curve
// alone, and its stage 2 the products of the same curve run in both lanes, so that no lane takes another's point,
// table or a24.
TEST(Ecm, EachLaneComputesItsOwnCurve) {
  for (const u64 p : {u64{4294967291}, u64{18446744073709551557u}}) {
    const Montgomery m = montgomery(p);
    const TwoCurveRound round = two_curve_round(m);
    const XZ *q = round.q, *a24 = round.a24;
    const u64* product = round.product;
    for (int c = 0; c < curves_at_once; ++c) {
      const Extended& s = round.curve[c].start;
      const XZ alone = ladder_stage_one(m, {add_mod(s.z, s.y, p), sub_mod(s.z, s.y, p)}, a24[c]);
      EXPECT_EQ(mont_mul(m, q[c].x, alone.z), mont_mul(m, alone.x, q[c].z)) << "stage 1, lane " << c << " mod " << p;
      const XZ q_twice[] = {q[c], q[c]}, a24_twice[] = {a24[c], a24[c]};
      u64 product_twice[2 * curves_at_once];
      stage_two(m, q_twice, a24_twice, product_twice);
      EXPECT_EQ(product[2 * c], product_twice[2 * c]) << "stage 2, lane " << c << " mod " << p;
      EXPECT_EQ(product[2 * c + 1], product_twice[2 * c + 1]) << "stage 2, lane " << c << " mod " << p;
    }
  }
}

// A round shows a prime that either curve catches, in either stage, and in both halves of stage 2's products: on
// n = p q, the curve that catches p (from the table above) beside one that catches nothing, in each lane.
TEST(Ecm, ARoundShowsWhatEitherCurveCatches) {
  struct Case {
    u64 p;
    int k;
  };
  const Case cases[] = {{3627923681, 463}, {3002639837, 581}, {2665905901, 773}, {4018791851, 375}};
  for (const Case& t : cases) {
    const u64 n = t.p * 4294967279;
    const Montgomery m = montgomery(n);
    const EcmCurve catches = curve_of(m, t.k), misses = curve_of(m, 31);
    for (int lane = 0; lane < curves_at_once; ++lane) {
      Extended start[curves_at_once];
      XZ a24[curves_at_once], q[curves_at_once];
      for (int c = 0; c < curves_at_once; ++c) {
        start[c] = c == lane ? catches.start : misses.start;
        a24[c] = c == lane ? catches.a24 : misses.a24;
      }
      stage_one(m, start, q);
      EXPECT_EQ(finish_round(m, q, a24), t.p) << t.p << " k " << t.k << " in lane " << lane;
    }
  }
}

// Where stage 2 meets the identity modulo p at one of its own points (a baby or giant with z = 0), the shared
// inverse fails and each curve's own product shows p: on n = p q with p = 1000037 and the curve of 3 G, which does.
TEST(Ecm, StageTwoShowsAPrimeThatFailsTheSharedInverse) {
  const u64 p = 1000037, n = p * 4294967291;
  const Montgomery m = montgomery(n);
  const EcmCurve curve = curve_of(m, 3);
  const Extended start[] = {curve.start, curve.start};
  const XZ a24[] = {curve.a24, curve.a24};
  XZ q[curves_at_once];
  stage_one(m, start, q);
  ASSERT_EQ(gcd(q[0].z, n), 1u) << "stage 1 must not catch it";
  u64 product[2 * curves_at_once];
  stage_two(m, q, a24, product);
  EXPECT_EQ(gcd(product[0], n), p);
  EXPECT_EQ(product[1], 1u) << "no pairs are formed when the shared inverse fails";
  EXPECT_EQ(finish_round(m, q, a24), p);
}

// normalize against plain inverses: each x becomes x / z modulo a prime, for 1 to 144 points (every remainder of
// the four lanes), point 0 among them; and where some z is 0 modulo a prime of n, it returns the z's product, which
// shows that prime, and leaves every x as it was.
TEST(Normalize, MatchesPlainInversesAndReportsAFailedInverse) {
  std::mt19937_64 random(9);
  const u64 p = 18446744073709551557u;
  const Montgomery m = montgomery(p);
  constexpr int most = curves_at_once * (baby_count + static_cast<int>(giant_count));
  XZ points[most], before[most];
  for (int count = 1; count <= most; ++count) {
    for (int i = 0; i < count; ++i) before[i] = points[i] = {random() % p, 1 + random() % (p - 1)};
    ASSERT_EQ(normalize(m, points, count), 1u) << count;
    for (int i = 0; i < count; ++i) {
      const u64 x = from_mont(m, before[i].x), z = from_mont(m, before[i].z);
      ASSERT_EQ(from_mont(m, points[i].x), mul_mod_plain(x, inverse_mod_prime(z, p), p)) << i << " of " << count;
    }
  }
  const u64 q = 1000037, n = q * 4294967291;
  const Montgomery mn = montgomery(n);
  for (const int failing : {0, 1, 77, 143}) {
    for (int i = 0; i < most; ++i) before[i] = points[i] = {random() % n, to_mont(mn, 1 + random() % 1000)};
    before[failing].z = points[failing].z = to_mont(mn, 5 * q);
    EXPECT_EQ(gcd(normalize(mn, points, most), n), q) << "z " << failing << " is 0 modulo " << q;
    for (int i = 0; i < most; ++i) EXPECT_EQ(points[i].x, before[i].x) << i;
  }
}

// Where G has a small order modulo every prime of n, the Z/12 parameter becomes
// 0 modulo n and stays so; ECM must then go on with Suyama's curves and split n
// as soon as on an ordinary input. 3011819497 and 3061286089: G of order 84.
TEST(Ecm, BlindZ12FamilyHandsOverToSuyamasCurves) {
  const u64 n = u64{3011819497} * 3061286089;
  const Montgomery m = montgomery(n);
  int blind = 0, curves_total = 0;
  for (u64 seed = 0; seed < 100; ++seed) {
    Jacobian parameter = ecm_first_parameter(m, curve_key(n, seed));
    for (int round = 0; round < 42 && parameter.z != 0; ++round) z12_round(m, parameter);
    blind += parameter.z == 0;  // within 84 curves, every seed
    int curves = 0;
    const u64 d = ecm_alone(n, seed, &curves);
    ASSERT_TRUE(d == 3011819497 || d == 3061286089) << "seed " << seed << " gave " << d;
    curves_total += curves;
  }
  EXPECT_EQ(blind, 100);
  EXPECT_LT(curves_total, 100 * 8) << "the curves of 100 seeds";
}

// nearest_root(x) lies at most 1/2 + 2^-10 from sqrt(x) for whole numbers x < 2^88 where doubles are rounded once
// (the 64-bit SSE2 builds these tests run on; method 3.1 gives 1/2 + 2^-9 on an x87 unit), by exact integer
// arithmetic: (1024 r - 513)^2 <= 2^20 x <= (1024 r + 513)^2; it is b itself for x = b^2 < 2^44 (Lehman's square
// test); and it may be one off the nearest integer, as on 117130224922452923416313856, whose root is
// 10822671801475.49903.
TEST(NearestRoot, LiesWithinAHalfAndTwoToTheMinusTenOfTheRoot) {
  std::mt19937_64 random(10);
  const auto check = [](double x) {
    const uint128 scaled = static_cast<uint128>(x) << 20, r = nearest_root(x);
    const uint128 low = 1024 * r > 513 ? 1024 * r - 513 : 0, high = 1024 * r + 513;
    ASSERT_TRUE(low * low <= scaled && scaled <= high * high) << static_cast<unsigned long long>(r);
  };
  for (int i = 0; i < 200000; ++i) {
    check(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 36)));  // below 2^88
    const u64 b = random() >> 42;                                                             // b^2 < 2^44
    ASSERT_EQ(nearest_root(static_cast<double>(b * b)), b);
  }
  check(117130224922452923416313856.0);
  EXPECT_EQ(nearest_root(117130224922452923416313856.0), 10822671801476u);
  EXPECT_EQ(nearest_root(0.0), 0u);
}

// Lehman's method alone, against trial division: every odd number below 2^17,
// and the shapes that make it slowest near 2^64.
TEST(Lehman, FindsAProperFactorOfEveryOddComposite) {
  for (u64 n = 3; n < (u64{1} << 17); n += 2) {
    u64 least = 0;
    for (u64 d = 3; d * d <= n && least == 0; d += 2) {
      if (n % d == 0) least = d;
    }
    const u64 d = lehman_factor(n);
    if (least == 0) {
      ASSERT_EQ(d, 0u) << n << " is prime";
    } else {
      ASSERT_TRUE(d > 1 && d < n && n % d == 0) << n << " gave " << d;
    }
  }
  const u64 composites[] = {
      18446743979220271189u,         // 4294967279 * 4294967291, balanced
      18446744030759878681u,         // 4294967291^2
      18446598518342697919u,         // 2642239^3
      u64{2642257} * 6981434460643,  // a prime just above n^(1/3)
      u64{2097169} * 8796021719609,  // a prime just below it
      u64{3011819497} * 3061286089,
      // Only Lehman's theorem guards the loops' bounds, i <= r + 1 and a^2 - 4in <= (r + 2)^2, against a tightening:
      // tightened by one, they still pass every case here, as another (i, a) finds a factor too (a loosening moves
      // the work on primes, which WorkCounts sees). These reach them furthest
      // among 300,000 products of a prime just above n^(1/3) and another: the first square of 4997143 = 179 * 27917
      // lies at (r + 2)^2 itself, and 39756252001 = 3413 * 11648477 and 33413742457 = 3221 * 10373717 need i = r.
      4997143,
      39756252001,
      33413742457,
  };
  for (const u64 n : composites) {
    const u64 d = lehman_factor(n);
    EXPECT_TRUE(d > 1 && d < n && n % d == 0) << n << " gave " << d;
  }
  EXPECT_EQ(lehman_factor(18446744073709551557u), 0u);  // a prime
}

TEST(Ecm, CommonFactorTakesApartOnlyWhatShowsEveryPrime) {
  const u64 p = 4294967291, q = 4294967279;
  const Montgomery m = montgomery(p * q);
  const u64 none[] = {12345, 67890}, one_prime[] = {3 * p, 77}, apart[] = {5 * p, 7 * q}, together[] = {0, 11};
  EXPECT_EQ(common_factor(m, none, 2), 1u);
  EXPECT_EQ(common_factor(m, one_prime, 2), p);
  EXPECT_EQ(common_factor(m, apart, 2), p);         // together they show both primes
  EXPECT_EQ(common_factor(m, together, 2), p * q);  // one number shows both
}

TEST(InverseMod, InvertsModuloEdgeModuli) {
  std::mt19937_64 random(2);
  for (const u64 n : edge_moduli) {
    for (int i = 0; i < 200; ++i) {
      const u64 a = 1 + random() % (n - 1);
      if (std::gcd(a, n) != 1) continue;
      ASSERT_EQ(mul_mod_plain(a, inverse_mod(a, n), n), 1 % n) << a << " mod " << n;
    }
    EXPECT_EQ(inverse_mod(0, n), 0u) << n;
  }
  EXPECT_EQ(inverse_mod(3 * 5, 3 * 1000003), 0u);  // a shares a prime with n
  EXPECT_EQ(inverse_mod(18446744073709551557u - 1, 18446744073709551557u), 18446744073709551557u - 1);
}

TEST(ExactSqrt, FindsSquaresAndOnlySquares) {
  // Past 2^53 a square is rounded on its way into a double, so its root may be off.
  const u64 roots[] = {2, 3, 101, 94906265, 94906266, 3037000499, 4294967291, 4294967295};
  for (const u64 r : roots) {
    EXPECT_EQ(exact_sqrt(r * r), r);
    EXPECT_EQ(exact_sqrt(r * r - 1), 0u) << r;
    EXPECT_EQ(exact_sqrt(r * r + 1), 0u) << r;
  }
  EXPECT_EQ(exact_sqrt(1), 1u);
  EXPECT_EQ(exact_sqrt(18446744073709551615u), 0u);
}

// Numbers of known factorisations, the hard shapes for each method among them.
const std::vector<std::vector<PrimePower>> known_factorizations = {
    {},
    {{2, 63}},
    {{2, 1},
     {3, 1},
     {5, 1},
     {7, 1},
     {11, 1},
     {13, 1},
     {17, 1},
     {19, 1},
     {23, 1},
     {29, 1},
     {31, 1},
     {37, 1},
     {41, 1},
     {43, 1},
     {47, 1}},
    {{3, 40}},
    {{97, 1}, {101, 1}, {103, 2}},
    {{4294967279, 1}, {4294967291, 1}},
    {{4294967291, 2}},
    {{101, 2}, {65537, 2}},  // the square of a composite
    {{1009, 4}},             // a square of a square
    {{2642239, 3}},
    {{3, 1}, {5, 1}, {17, 1}, {257, 1}, {641, 1}, {65537, 1}, {6700417, 1}},
    {{18446744073709551557u, 1}},
    {{9973, 1}, {10007, 1}, {10009, 1}, {10037, 1}},   // trial division's last prime, then rho's
    {{10007, 1}, {10009, 1}, {10037, 1}, {10039, 1}},  // above 2^44: ECM's, all caught at once
    {{2, 1}, {2605489847, 1}, {2714298709, 1}},        // 14144155456049415047 - 1
    {{3011819497, 1}, {3061286089, 1}},                // G of order 84 modulo both: the Z/12 curves are blind
    {{2, 5}, {288400181, 1}, {499640833, 1}},          // 4611088213510104737 - 1
    {{3581082553, 1}, {4265619047, 1}},                // 30 rounds on its fixed curves of old
    {{2642257, 1}, {6981434460643, 1}},                // a prime just above n^(1/3) and its cofactor
    {{2097169, 1}, {8796021719609, 1}},                // a prime just below it
    {{10007, 1}, {17592186044399, 1}},                 // the first prime above 10^4, and 2^44 - 17
};

u64 product_of(const std::vector<PrimePower>& factorization) {
  u64 n = 1;
  for (const PrimePower& q : factorization) {
    for (int j = 0; j < q.e; ++j) n *= q.p;
  }
  return n;
}

void expect_factorization(const Factorization& found, const std::vector<PrimePower>& expected,
                          const std::string& what) {
  ASSERT_EQ(static_cast<std::size_t>(found.count), expected.size()) << what;
  for (std::size_t j = 0; j < expected.size(); ++j) {
    ASSERT_EQ(found.power[j].p, expected[j].p) << what;
    ASSERT_EQ(found.power[j].e, expected[j].e) << what;
  }
}

TEST(Factorize, RebuildsNumbersMadeOfKnownPrimes) {
  for (const std::vector<PrimePower>& expected : known_factorizations) {
    const u64 n = product_of(expected);
    for (u64 seed = 0; seed < 50; ++seed) {
      expect_factorization(factorize_alone(n, seed), expected, std::to_string(n) + " seed " + std::to_string(seed));
    }
  }
}

// Runs PARI/GP on tests/oracle.gp and these commands, and returns its lines.
std::vector<std::string> gp_lines(const std::string& commands) {
  const std::string command =
      "printf '%s\\n' '\\r " ORACLE_GP "' '" + commands + "' | gp -q --default parisizemax=1000000000";
  std::vector<std::string> lines;
  FILE* gp = popen(command.c_str(), "r");
  if (gp == nullptr) return lines;
  char line[512];
  while (std::fgets(line, sizeof line, gp) != nullptr) {
    lines.emplace_back(line);
    if (lines.back().back() == '\n') lines.back().pop_back();
  }
  EXPECT_EQ(pclose(gp), 0) << "PARI/GP failed (is pari-gp installed?)";
  return lines;
}

std::string factorization_text(const Factorization& f) {
  std::string text;
  for (int j = 0; j < f.count; ++j) {
    text += (j > 0 ? " * " : "") + std::to_string(f.power[j].p);
    if (f.power[j].e > 1) text += "^" + std::to_string(f.power[j].e);
  }
  return text.empty() ? "1" : text;
}

// The shapes the factoring branches on, above and below the trial bound (prime powers to every exponent, repeated
// primes beside others for rho and for ECM, squares of composites, p - 1 with a repeated prime above 10^4: shape_cases
// in tests/oracle.gp), against PARI/GP's factor, under several seeds, with the budget and with none.
TEST(Factorize, TheShapesOfFactorizationMatchPariGp) {
  const std::vector<std::string> lines = gp_lines("print_factorizations(shape_cases())");
  ASSERT_GE(lines.size(), 60u);
  for (const std::string& line : lines) {
    const std::size_t colon = line.find(':');
    ASSERT_NE(colon, std::string::npos) << line;
    const u64 n = std::stoull(line.substr(0, colon));
    const std::string expected = line.substr(colon + 1);
    for (u64 seed = 0; seed < 5; ++seed) ASSERT_EQ(factorization_text(factorize_alone(n, seed)), expected) << n;
    FactoringBudget none = {0, 0};
    ASSERT_EQ(factorization_text(factorize(n, 1, none)), expected) << n << " forced to Lehman";
  }
}

// With the budget spent every split goes to Lehman's method, the fallback that
// makes every run end: it alone must give the same factorisations, on the known
// ones and on random numbers of every size against the usual path.
TEST(Factorize, LehmanAloneGivesTheSameFactorizations) {
  FactoringBudget none = {0, 0};
  const u64 composite = u64{4294967279} * 4294967291;
  ASSERT_EQ(rho_factor(composite, none.rho_steps), 0u) << "rho must give up at once";
  ASSERT_EQ(ecm_factor(composite, 1, none), 0u) << "ECM must give up at once";
  for (const std::vector<PrimePower>& expected : known_factorizations) {
    const u64 n = product_of(expected);
    expect_factorization(factorize(n, 1, none), expected, std::to_string(n) + " forced to Lehman");
  }
  std::mt19937_64 random(22);
  for (int i = 0; i < 300; ++i) {
    u64 n = random() >> (random() % 40);
    if (i % 3 == 0) {  // two primes of random sizes: every split a hard one
      u64 p = random() >> (32 + random() % 12) | 1, q = random() >> (32 - random() % 12) | 1;
      while (!is_prime(p)) p += 2;
      while (!is_prime(q)) q += 2;
      if (p > UINT64_MAX / q) continue;
      n = p * q;
    }
    if (n == 0) continue;
    const Factorization usual = factorize_alone(n, i);
    expect_factorization(factorize(n, i, none), std::vector<PrimePower>(usual.power, usual.power + usual.count),
                         std::to_string(n) + " forced to Lehman");
  }
}

// A run's splits draw on one budget: what one spends, the next cannot have.
// Budgets that run out at every point of a run, before, between and during its
// splits, leave the rest to Lehman's method: the factorisations stay the same.
TEST(Factorize, BudgetRunningOutPartWayGivesTheSameFactorizations) {
  const std::vector<std::vector<PrimePower>> cases = {
      {{10007, 1}, {10009, 1}, {10037, 1}},                        // below 2^44: rho's splits
      {{1048573, 1}, {1048583, 1}, {2097143, 1}},                  // ECM's split, then rho's
      {{11, 2}, {10007, 1}, {10009, 1}, {10037, 1}, {10039, 1}}};  // ECM's rounds collapse
  int spent = 0, left = 0;
  for (const std::vector<PrimePower>& expected : cases) {
    const u64 n = product_of(expected);
    for (int rounds = 0; rounds <= 3; ++rounds) {
      for (u64 steps = 0; steps <= 3000; steps += 6) {
        FactoringBudget budget = {steps, rounds};
        expect_factorization(factorize(n, steps, budget), expected,
                             std::to_string(n) + " with " + std::to_string(steps) + " steps");
        ASSERT_TRUE(budget.rho_steps <= steps && budget.ecm_rounds >= 0 && budget.ecm_rounds <= rounds);
        (budget.rho_steps < 2 && budget.ecm_rounds == 0 ? spent : left) += steps > 0;
      }
    }
  }
  EXPECT_GT(spent, 0) << "no budget ran out";
  EXPECT_GT(left, 0) << "every budget ran out";
}

// The least k with p^e dividing the repunit of length k, by carrying the
// repunit's remainder from one length to the next.
u64 plain_period(u64 pe) {
  u64 remainder = 0;
  for (u64 k = 1;; ++k) {
    remainder = (remainder * 10 + 1) % pe;
    if (remainder == 0) return k;
  }
}

TEST(RepunitPeriod, MatchesAPlainSearch) {
  // 3 (where 10 = 1 mod 9), 487 (where 10^486 = 1 mod 487^2) and 7 (the prime a digit can hold).
  const u64 primes[] = {3, 7, 11, 13, 17, 37, 41, 101, 239, 487, 9091};
  for (const u64 p : primes) {
    FactoringBudget budget = run_budget;
    const u64 t = p == 3 ? 1 : order_of_ten_mod_prime(p, 0, budget);
    u64 pe = 1;
    for (int e = 1; pe <= 3000000 / p; ++e) {
      pe *= p;
      EXPECT_EQ(repunit_period(p, e, t), plain_period(pe)) << p << "^" << e;
    }
  }
}

TEST(RepdigitByOrder, MatchesThePassesAndAPlainSearch) {
  // The number theory alone, without the direct passes in front of it, against
  // a plain search over lengths: every N up to 20000.
  for (u64 n = 1; n <= 20000; ++n) {
    Repdigit expected = {0, 0, 0};
    std::vector<u64> remainder(10, 0);
    for (u64 k = 1; k <= n + 1 && expected.found == 0; ++k) {
      for (int d = 1; d <= 9 && expected.found == 0; ++d) {
        remainder[d] = (remainder[d] * 10 + d) % n;
        if (remainder[d] == 0) expected = {1, d, k};
      }
    }
    const Repdigit found = repdigit_by_order(n, n);
    ASSERT_EQ(found.found, expected.found) << n;
    ASSERT_EQ(found.digit, expected.digit) << n;
    ASSERT_EQ(found.length, expected.length) << n;
  }
}

// A whole run with its budget spent from the start, every split by Lehman's
// method, gives the answers of the usual run: on the hard inputs (semiprimes
// near 2^64, primes whose p - 1 is hard to factor, a prime just above N^(1/3)
// times its cofactor, which makes Lehman's method slowest).
TEST(RepdigitByOrder, ABudgetSpentFromTheStartGivesTheSameAnswers) {
  const u64 inputs[] = {18446743979220271189u, 18047687602721024681u,       14144155456049415047u,
                        11824429836442400939u, 18446744073675191251u,       18446744073709551557u,
                        18446744030759878681u, u64{3011819497} * 3061286089};
  for (const u64 n : inputs) {
    const Repdigit usual = repdigit_by_order(n, n), forced = repdigit_by_order(n, n, {0, 0});
    EXPECT_EQ(forced.found, usual.found) << n;
    EXPECT_EQ(forced.digit, usual.digit) << n;
    EXPECT_EQ(forced.length, usual.length) << n;
  }
}

}  // namespace

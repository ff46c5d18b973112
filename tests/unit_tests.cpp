// Unit tests of the arithmetic inside main.cpp, each against an independent
// oracle: plain 128-bit remainders, a sieve, known pseudoprimes, plain searches.
#include <gtest/gtest.h>

#include <random>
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

TEST(MulWide, MatchesThe128BitType) {
    std::mt19937_64 random(3);
    std::vector<u64> values = {0, 1, 2, 0xffffffff, u64{1} << 32, (u64{1} << 32) + 1, u64{1} << 63,
                               UINT64_MAX, UINT64_MAX - 1};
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

TEST(WideMod, MatchesThe128BitType) {
    std::mt19937_64 random(4);
    for (int i = 0; i < 100000; ++i) {
        const u64 n = i < 4 ? UINT64_MAX - static_cast<u64>(i) : 1 + (random() >> (random() % 64));
        const Wide t = {random() % n, i % 3 == 0 ? UINT64_MAX : random()};
        const uint128 wide = static_cast<uint128>(t.hi) << 64 | t.lo;
        ASSERT_EQ(wide_mod(t, n), static_cast<u64>(wide % n)) << t.hi << " * 2^64 + " << t.lo << " mod " << n;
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

TEST(IsPrime, RejectsStrongPseudoprimesAndKnowsLargePrimes) {
    const u64 composites[] = {
        2047, 3277, 4033, 4681, 8321, 1373653, 25326001, 3215031751, 4759123141, 1122004669633,
        2152302898747, 3474749660383, 341550071728321, 3825123056546413051,
        18446744030759878681u,  // 4294967291^2
        18446743979220271189u,  // 4294967279 * 4294967291
        18446744073709551615u, (u64{1} << 63) + 1};
    for (const u64 n : composites) EXPECT_FALSE(is_prime(n)) << n;
    const u64 primes[] = {4294967291, 4294967311, (u64{1} << 61) - 1, (u64{1} << 63) - 25,
                          (u64{1} << 63) + 29, 14144155456049415047u, 18446744073709551557u};
    for (const u64 n : primes) EXPECT_TRUE(is_prime(n)) << n;
}

TEST(FindFactor, RhoAndEcmFindAProperFactor) {
    // Composites with no prime factor below 100, as trial division leaves them.
    // ECM takes no squares; products of small primes make its curves catch every
    // prime at once, which it must hand on rather than loop.
    const u64 composites[] = {10201, 10403, 1030301, 1373653, 25326001, 3825123056546413051,
                              18446744030759878681u,  // 4294967291^2
                              18446743979220271189u,  // 4294967279 * 4294967291
                              u64{101} * 103 * 107 * 109 * 113 * 127 * 131 * 137 * 139,
                              u64{101} * 103 * 107 * 109 * 113 * 127, u64{1009} * 1013 * 1019 * 1021,
                              u64{1000003} * 1000003 * 1000003, u64{4294967291} * 101 * 103,
                              u64{4294967279} * 65537,
                              u64{5419} * 77158673929};  // 2^63 + 1 without its 3^3 * 19 * 43
    for (const u64 n : composites) {
        const u64 d = rho_factor(n);
        EXPECT_TRUE(d > 1 && d < n && n % d == 0) << "rho: " << n << " gave " << d;
        if (exact_sqrt(n) != 0) continue;
        const u64 e = ecm_factor(n);
        EXPECT_TRUE(e > 1 && e < n && n % e == 0) << "ECM: " << n << " gave " << e;
    }
}

// Stage 1 and stage 2 of ECM on one Suyama curve modulo a prime p near 2^32,
// against PARI/GP: the stage that must catch p, from the order of the curve's
// starting point (ecm_stage(p, sigma, 340, 13600) in tests/oracle.gp), and for a
// prime past B2 the pair it shares with one below. A fault in the stage-2 plan,
// its babies or its giants shows as a missed or a false catch.
TEST(Ecm, StagesCatchExactlyThePrimesTheOrderOfThePointAllows) {
    static_assert(ecm_b1 == 340 && ecm_b2 == 13600, "the table is for these bounds");
    struct Case {
        u64 p, sigma;
        int stage;  // 1 or 2: the stage that catches p; 0: neither
    };
    const Case cases[] = {
        {4269471413, 114, 1},
        {2846661023, 916, 2},  // the order needs 347, the first prime past B1
        {2556491117, 398, 2},  // 6551
        {2155522427, 876, 2},  // 13567, near B2
        // 13709, past B2, yet caught: it is 65*210 + 59, and 65*210 - 59 = 13591 is
        // a prime up to B2, so the pair's product term is taken and it catches both.
        {2294960911, 972, 2},
        {2997021889, 10, 0},   // 13829 = 66*210 - 31, past the last giant
        {2878152911, 809, 0},  // 2435 = 5 * 487, two primes past B1
    };
    for (const Case& t : cases) {
        const u64 p = t.p;
        const auto mul = [p](u64 a, u64 b) { return mul_mod_plain(a, b, p); };
        const auto inverse = [&](u64 a) {  // a^(p - 2), by Fermat
            u64 result = 1;
            for (u64 e = p - 2; e != 0; e >>= 1, a = mul(a, a)) {
                if (e & 1) result = mul(result, a);
            }
            return result;
        };
        const u64 u = (mul(t.sigma, t.sigma) + p - 5) % p, v = 4 * t.sigma % p;
        const u64 u3 = mul(mul(u, u), u), v_minus_u = (v + p - u) % p;
        const u64 x0 = mul(u3, inverse(mul(mul(v, v), v)));
        const u64 a24 = mul(mul(mul(mul(v_minus_u, v_minus_u), v_minus_u), (3 * u + v) % p), inverse(mul(mul(16, u3), v)));
        const Montgomery m = montgomery(p);
        u64 x[curves_at_once], a[curves_at_once];
        for (int c = 0; c < curves_at_once; ++c) {
            x[c] = to_mont(m, x0);
            a[c] = to_mont(m, a24);
        }
        XZ q[curves_at_once];
        stage_one(m, x, a, q);
        EXPECT_EQ(from_mont(m, q[0].z) == 0, t.stage == 1) << p << " sigma " << t.sigma;
        if (t.stage == 1) continue;
        u64 product[curves_at_once][2];
        stage_two(m, q, a, product);
        EXPECT_EQ(product[0][0] == 0 || product[0][1] == 0, t.stage == 2) << p << " sigma " << t.sigma;
    }
}

TEST(FindFactor, RhoWithABudgetFindsSmallPrimesAndGivesUpOnLargeOnes) {
    const u64 with_small_prime = u64{257} * 65537 * 4294967291u;
    const u64 d = rho_factor(with_small_prime, 256);
    EXPECT_TRUE(d > 1 && d < with_small_prime && with_small_prime % d == 0) << d;
    EXPECT_EQ(rho_factor(18446743979220271189u, 256), 0u);  // 4294967279 * 4294967291
}

TEST(InverseMod, InvertsModuloEdgeModuli) {
    std::mt19937_64 random(2);
    for (const u64 n : edge_moduli) {
        for (int i = 0; i < 200; ++i) {
            const u64 a = 1 + random() % (n - 1);
            if (std::gcd(a, n) != 1) continue;
            ASSERT_EQ(mul_mod_plain(a, inverse_mod(a, n), n), 1 % n) << a << " mod " << n;
        }
    }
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

TEST(Factorize, RebuildsNumbersMadeOfKnownPrimes) {
    const std::vector<std::vector<PrimePower>> factorizations = {
        {},
        {{2, 63}},
        {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}, {23, 1},
         {29, 1}, {31, 1}, {37, 1}, {41, 1}, {43, 1}, {47, 1}},
        {{3, 40}},
        {{97, 1}, {101, 1}, {103, 2}},
        {{4294967279, 1}, {4294967291, 1}},
        {{4294967291, 2}},
        {{101, 2}, {65537, 2}},  // the square of a composite
        {{1009, 4}},             // a square of a square
        {{2642239, 3}},
        {{3, 1}, {5, 1}, {17, 1}, {257, 1}, {641, 1}, {65537, 1}, {6700417, 1}},
        {{18446744073709551557u, 1}},
        {{2, 1}, {2605489847, 1}, {2714298709, 1}},  // 14144155456049415047 - 1
    };
    for (const std::vector<PrimePower>& expected : factorizations) {
        u64 n = 1;
        for (const PrimePower& q : expected) {
            for (int j = 0; j < q.e; ++j) n *= q.p;
        }
        const Factorization found = factorize(n);
        ASSERT_EQ(static_cast<std::size_t>(found.count), expected.size()) << n;
        for (std::size_t j = 0; j < expected.size(); ++j) {
            EXPECT_EQ(found.power[j].p, expected[j].p) << n;
            EXPECT_EQ(found.power[j].e, expected[j].e) << n;
        }
    }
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
        const u64 t = p == 3 ? 1 : order_of_ten_mod_prime(p);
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
        const Repdigit found = repdigit_by_order(n);
        ASSERT_EQ(found.found, expected.found) << n;
        ASSERT_EQ(found.digit, expected.digit) << n;
        ASSERT_EQ(found.length, expected.length) << n;
    }
}

}  // namespace

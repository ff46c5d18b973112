// An adversary for ECM's curves: it searches for inputs that make the program
// run many rounds of curves. The rounds for n = p q catch p, as a factor of n,
// exactly when the same rounds run modulo p alone catch it, so the round that
// splits n is the sooner of the two primes' (simulated modulo each, cheaply);
// a prime P = 2 p q + 1 runs the same rounds through the factorisation of P - 1.
// The simulation is first checked against the program's own count of curves on
// random pairs of primes. The curves depend on n, so no prime escapes them for
// every n and primes cannot be scanned once and paired: the search tries whole
// pairs, drawn from a pool of primes in [2^31, 2^32), p's rounds first and q's
// only when p escaped longer than the worst input so far. It runs on several
// threads for as long as it is given, then prints the worst inputs it found, one
// a line: N, the rounds it needs, what it is, its two primes and the curves the
// program's own ECM runs on p q.
//   adversary SECONDS [THREADS] [SEED]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#define main repdigit_main
#include "../main.cpp"
#undef main
#include "semiprime_set.h"

namespace {

// The number of the first round (from 1) of ECM on n whose curves, run modulo
// the prime p alone, catch p; or `cap` when none of the first cap rounds does.
int rounds_to_catch(u64 p, u64 n, int cap) {
    const Montgomery m = montgomery(p);
    Jacobian parameter = ecm_first_parameter(m, n);  // n's curves, reduced modulo p
    for (int round = 0; round < cap; ++round) {
        if (ecm_round(m, parameter) != 1) return round + 1;
    }
    return cap;
}

// Compares the simulation with ecm_factor's own count on random pairs of primes
// and prints the agreement. They may differ only where one round caught both
// primes: the program then sees a gcd of n, passes over it, and goes on. Returns
// whether no other difference was seen.
bool check_against_program(int pairs, std::mt19937_64& random) {
    constexpr int cap = 1000;
    int agree = 0, both_in_one_round = 0, other = 0;
    for (int i = 0; i < pairs; ++i) {
        const u64 p = random_prime(random), q = random_prime(random);
        if (p == q) continue;
        const int rp = rounds_to_catch(p, p * q, cap), rq = rounds_to_catch(q, p * q, cap);
        int curves = 0;
        ecm_factor(p * q, &curves);
        if (curves == std::min(rp, rq) * curves_at_once) {
            ++agree;
        } else if (rp == rq && curves > rp * curves_at_once) {
            ++both_in_one_round;
        } else {
            ++other;
            std::printf("differs: %llu * %llu: simulated rounds %d and %d, the program ran %d curves\n",
                        static_cast<unsigned long long>(p), static_cast<unsigned long long>(q), rp, rq, curves);
        }
    }
    std::printf("check on %d random pairs: %d agree with the program's count; %d differ where one round caught both "
                "primes; %d differ otherwise\n",
                pairs, agree, both_in_one_round, other);
    return other == 0;
}

struct Found {
    u64 p, q;
    int rounds;  // rounds of ECM on p q before it splits
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: adversary SECONDS [THREADS] [SEED]\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const int threads = argc > 2 ? std::atoi(argv[2]) : 2;
    std::mt19937_64 random(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1);
    if (!check_against_program(2000, random)) return 1;

    std::vector<u64> pool(1 << 17);
    for (u64& p : pool) p = random_prime(random);
    constexpr int cap = 1000;
    // The worst semiprime, and the worst pair whose 2 p q + 1 is prime.
    Found worst[2] = {{0, 0, 0}, {0, 0, 0}};
    std::mutex worst_lock;
    std::atomic<unsigned long long> tried{0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, seed = random()] {
            std::mt19937_64 draw(seed);
            Found mine[2] = {{0, 0, 0}, {0, 0, 0}};
            unsigned long long count = 0;
            while (std::chrono::steady_clock::now() < deadline) {
                for (int i = 0; i < 64; ++i, ++count) {
                    const u64 p = pool[draw() % pool.size()], q = pool[draw() % pool.size()];
                    if (p == q) continue;
                    const u64 n = p * q;
                    const bool prime_2n_1 = n < (u64{1} << 63) && is_prime(2 * n + 1);
                    const int to_beat = std::min(mine[0].rounds, prime_2n_1 ? mine[1].rounds : mine[0].rounds);
                    const int rp = rounds_to_catch(p, n, cap);
                    if (rp <= to_beat) continue;
                    const int rounds = rounds_to_catch(q, n, rp);
                    if (rounds > mine[0].rounds) mine[0] = {p, q, rounds};
                    if (prime_2n_1 && rounds > mine[1].rounds) mine[1] = {p, q, rounds};
                }
            }
            const std::lock_guard<std::mutex> hold(worst_lock);
            for (int k = 0; k < 2; ++k) {
                if (mine[k].rounds > worst[k].rounds) worst[k] = mine[k];
            }
            tried += count;
        });
    }
    for (std::thread& w : workers) w.join();
    std::printf("tried %llu pairs in %.0f s on %d threads\n", tried.load(), seconds, threads);
    const char* what[2] = {"semiprime", "prime-2pq+1"};
    for (int k = 0; k < 2; ++k) {
        const Found f = worst[k];
        if (f.rounds == 0) continue;
        const u64 n = k == 0 ? f.p * f.q : 2 * f.p * f.q + 1;
        int curves = 0;
        ecm_factor(f.p * f.q, &curves);
        std::printf("%llu %d %s %llu * %llu (the program runs %d curves)\n", static_cast<unsigned long long>(n),
                    f.rounds, what[k], static_cast<unsigned long long>(f.p), static_cast<unsigned long long>(f.q),
                    curves);
    }
    return 0;
}

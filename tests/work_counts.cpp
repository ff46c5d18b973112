// WorkCounts: the work main.cpp does on fixed inputs and seeds, counted, against tests/work_counts.expected. The
// counts are Montgomery reductions (M), gcds (GCD), inverses (INV), trial divisors tried, Lehman's values of a, ECM
// rounds and rho steps taken from the budget: integers that do not drift with the machine or the compiler, so every
// build (64-bit and 32-bit, with and without the 128-bit type) must print the same table. A change that moves the
// work, or an answer, fails here until work_counts.expected is updated in the same commit, which then shows what
// moved. Built with clang's MemorySanitizer, the same run reports any use of uninitialised memory on these paths (a
// branch, an index or a result that depends on it).
//
//   work_counts           checks; on a difference prints both lines and, last, the whole table as found
//   work_counts --print   prints the table as found
//
// The routines' rows count the routines whose costs main.cpp's headers and docs/method.md, section 7, state, on a
// prime modulus where no curve catches anything (so every step does its whole work). The rest are whole factorisations
// and runs: semiprimes that ECM splits, numbers rho splits (with a batch that collapses and is replayed), rounds that
// collapse and hand the number to rho, the curves that go blind on 3011819497 * 3061286089, primes whose p - 1 is hard,
// small N, and runs with the budget spent, where Lehman's method does every split.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace counted {
struct Work {
  unsigned long long reductions, gcds, inverses, trial_divisors, lehman_values;
};
Work work;
}  // namespace counted

// gcd is also evaluated at compile time, where nothing is counted: this file is C++20.
#define REPDIGIT_COUNT(unit) \
  if (!std::is_constant_evaluated()) ++counted::work.unit
#define main repdigit_main
#include "../main.cpp"
#undef main

namespace {

// Plain text in fixed buffers, with no std::string, so that MemorySanitizer sees only instrumented code: the
// table's lines, and the words that build them.
struct Text {
  char text[200];
};
Text format(const char* pattern, ...) {
  Text t;
  va_list arguments;
  va_start(arguments, pattern);
  std::vsnprintf(t.text, sizeof t.text, pattern, arguments);
  va_end(arguments);
  return t;
}

// The table: one line a row, what ran, what it cost and what it gave.
struct Table {
  Text line[100];
  int count;
};
// rounds and steps: ECM rounds and rho steps taken from the budget, or -1 where the row cannot see them (a whole run
// keeps its budget to itself).
void add(Table& table, const Text& what, const counted::Work& w, long long rounds, long long steps,
         const Text& result) {
  if (table.count == static_cast<int>(sizeof table.line / sizeof table.line[0])) {
    std::printf("the table is full: enlarge Table\n");
    std::exit(2);
  }
  table.line[table.count++] =
      format("%s: M %llu, GCD %llu, INV %llu, trial %llu, Lehman %llu, rounds %lld, steps %lld: %s", what.text,
             w.reductions, w.gcds, w.inverses, w.trial_divisors, w.lehman_values, rounds, steps, result.text);
}

// Runs f and returns the work it did.
template <typename F>
counted::Work work_of(F f) {
  counted::work = {0, 0, 0, 0, 0};
  f();
  return counted::work;
}

unsigned long long wide(u64 x) { return x; }

Text factorization_text(const Factorization& f) {
  Text t = format("%s", f.count == 0 ? "1" : "");
  for (int j = 0; j < f.count; ++j) {
    const std::size_t at = std::strlen(t.text);
    std::snprintf(t.text + at, sizeof t.text - at, f.power[j].e > 1 ? "%s%llu^%d" : "%s%llu", j > 0 ? " * " : "",
                  wide(f.power[j].p), f.power[j].e);
  }
  return t;
}

Text answer_text(const Repdigit& r) {
  return r.found == 1 ? format("%d %llu", r.digit, wide(r.length)) : format("Impossible");
}

// The routines, modulo the largest prime below 2^64.
void add_routine_rows(Table& table) {
  const u64 p = 18446744073709551557u;
  const Montgomery m = montgomery(p);
  const auto row = [&](const char* what, const counted::Work& w) {
    add(table, format("%s", what), w, -1, -1, format(""));
  };
  Jacobian parameter = ecm_first_parameter(m, 12345);
  const EcmCurve curve = ecm_curve(m, parameter);
  const SuyamaCurve suyama = suyama_curve(m, 1000);
  const XZ point = {add_mod(curve.start.z, curve.start.y, p), sub_mod(curve.start.z, curve.start.y, p)};
  XZ a24[curves_at_once], q[curves_at_once];
  Extended start[curves_at_once];
  for (int c = 0; c < curves_at_once; ++c) {
    a24[c] = curve.a24;
    start[c] = curve.start;
  }
  row("montgomery", work_of([&] { montgomery(p); }));
  row("mont_pow to 2^64 - 1", work_of([&] { mont_pow(m, m.one + 1, UINT64_MAX); }));
  row("inverse_mod of F(92) modulo F(93)", work_of([&] { inverse_mod(7540113804746346429u, 12200160415121876738u); }));
  row("is_prime of the largest prime below 2^64", work_of([&] { is_prime(p); }));
  row("x_double", work_of([&] { x_double(m, point, curve.a24); }));
  row("x_add", work_of([&] { x_add(m, point, point, point); }));
  row("edwards_double", work_of([&] { edwards_double(m, curve.start, false); }));
  row("edwards_double with T", work_of([&] { edwards_double(m, curve.start, true); }));
  row("edwards_add", work_of([&] { edwards_add(m, curve.start, curve.start, false); }));
  row("edwards_add with T", work_of([&] { edwards_add(m, curve.start, curve.start, true); }));
  row("parameter_double", work_of([&] { parameter_double(m, parameter); }));
  row("parameter_add_generator", work_of([&] { parameter_add_generator(m, parameter); }));
  row("ecm_first_parameter, h = 2^32 + 1", work_of([&] { ecm_first_parameter(m, UINT64_MAX); }));
  row("ecm_first_parameter, h = 2^32 - 1", work_of([&] { ecm_first_parameter(m, u64{0xfffffffd} << 32); }));
  row("ecm_curve", work_of([&] { ecm_curve(m, parameter); }));
  row("suyama_curve", work_of([&] { suyama_curve(m, 1000); }));
  row("stage_one, two curves", work_of([&] { stage_one(m, start, q); }));
  row("ladder_stage_one", work_of([&] { ladder_stage_one(m, suyama.start, suyama.a24); }));
  XZ points[curves_at_once * (baby_count + giant_count)];
  for (const int count : {1, 10, 144}) {
    for (int i = 0; i < count; ++i) points[i] = {m.one, to_mont(m, static_cast<u64>(i) + 2)};
    add(table, format("normalize, %d points", count), work_of([&] { normalize(m, points, count); }), -1, -1,
        format(""));
  }
  u64 product[2 * curves_at_once];
  row("stage_two, two curves", work_of([&] { stage_two(m, q, a24, product); }));
  row("common_factor of 4", work_of([&] { common_factor(m, product, 4); }));
  row("z12_round", work_of([&] { z12_round(m, parameter); }));
  u64 sigma = 1000;
  row("suyama_round", work_of([&] { suyama_round(m, sigma); }));
}

// One split alone, with a fresh budget: rho; ECM under a seed; Lehman's method.
void add_split_rows(Table& table) {
  const u64 collapsing = u64{101} * 103 * 107 * 109 * 113 * 127 * 131 * 137 * 139;
  // Rho: a batch's gcd that is n, then replayed step by step (10403 = 101 * 103, 12827 = 101 * 127), and ordinary
  // walks.
  // And 9, outside rho's range (a prime below 100), whose walks collapse for every constant: all 8 are tried.
  for (const u64 n : {collapsing, u64{10403}, u64{12827}, u64{1000003} * 1000033, u64{4294967279} * 65537, u64{9}}) {
    u64 steps = run_budget.rho_steps, factor = 0;
    const counted::Work w = work_of([&] { factor = rho_factor(n, steps); });
    add(table, format("rho_factor, %llu", wide(n)), w, -1, static_cast<long long>(run_budget.rho_steps - steps),
        format("%llu", wide(factor)));
  }
  // A semiprime under two seeds; primes so small that every round collapses, which ECM hands to rho after 8; and the
  // product on which the Z/12 curves are blind from the first round (seeds 1, 3, 4, 5: Suyama's curves) or not (2).
  const u64 semiprime = u64{4294967279} * 4294967291, blind = u64{3011819497} * 3061286089;
  const u64 splits[][2] = {{semiprime, 1}, {semiprime, 2}, {collapsing, 1}, {blind, 1},
                           {blind, 2},     {blind, 3},     {blind, 4},      {blind, 5}};
  for (const auto& split : splits) {
    FactoringBudget budget = run_budget;
    u64 factor = 0;
    const counted::Work w = work_of([&] { factor = ecm_factor(split[0], split[1], budget); });
    add(table, format("ecm_factor, %llu, seed %llu", wide(split[0]), wide(split[1])), w,
        run_budget.ecm_rounds - budget.ecm_rounds, static_cast<long long>(run_budget.rho_steps - budget.rho_steps),
        format("%llu", wide(factor)));
  }
  // Lehman's method on a prime just above n^(1/3) times its cofactor; on 4997143 = 179 * 27917, whose first square
  // lies on the loop's bound (r + 2)^2; then on primes, where every loop runs to its bound: the largest below 2^64
  // and below 2^63, 2642244^3 - 91, whose cube root by 64-bit glibc's cbrt is one too high, 2642222^3 + 969, one too
  // low there, and 18446744073709522063, whose multiplier r + 2, one past the loop's bound, would have a value of a.
  for (const u64 n : {u64{2642257} * 6981434460643, u64{4997143}, u64{18446744073709551557u}, u64{9223372036854775783u},
                      u64{18446703239944862693u}, u64{18446242467859926017u}, u64{18446744073709522063u}}) {
    u64 factor = 0;
    const counted::Work w = work_of([&] { factor = lehman_factor(n); });
    add(table, format("lehman_factor, %llu", wide(n)), w, -1, -1, format("%llu", wide(factor)));
  }
}

// A factorisation of n under a seed, from a fresh run budget or the one given.
void add_factorization_row(Table& table, const char* what, u64 n, u64 seed, FactoringBudget budget = run_budget) {
  const FactoringBudget given = budget;
  Factorization f = {{}, 0};
  const counted::Work w = work_of([&] { f = factorize(n, seed, budget); });
  add(table, format("%s, %llu, seed %llu", what, wide(n), wide(seed)), w, given.ecm_rounds - budget.ecm_rounds,
      static_cast<long long>(given.rho_steps - budget.rho_steps), factorization_text(f));
}

void add_whole_rows(Table& table) {
  // ECM's semiprimes, each under several seeds: the curves a seed draws decide the rounds.
  for (const u64 n : {u64{18446743979220271189u}, u64{18047687602721024681u}, u64{18193445165376271793u}}) {
    for (u64 seed = 1; seed <= 4; ++seed) add_factorization_row(table, "semiprime", n, seed);
  }
  add_factorization_row(table, "three primes below 2^44, rho", u64{10007} * 10009 * 10037, 1);
  add_factorization_row(table, "two primes near 2^21, rho", u64{2097143} * 2097169, 1);
  add_factorization_row(table, "four primes above 10^4", u64{10007} * 10009 * 10037 * 10039, 1);
  add_factorization_row(table, "the Z/12 curves blind", u64{3011819497} * 3061286089, 1);
  add_factorization_row(table, "p - 1 of a prime whose p - 1 is hard", 14144155456049415046u, 1);
  add_factorization_row(table, "a fourth power above the trial bound", u64{10007} * 10007 * 10007 * 10007, 1);
  add_factorization_row(table, "2^64 - 1", UINT64_MAX, 1);
  add_factorization_row(table, "12", 12, 1);
  // Budgets that run out: the last round and the last steps are spent, then Lehman's method finishes.
  add_factorization_row(table, "semiprime with 1 round and 4 steps", 18446743979220271189u, 1, {4, 1});
  add_factorization_row(table, "ECM's split, then rho's, with 1 round and 600 steps", u64{1048573} * 1048583 * 2097143,
                        1, {600, 1});
  // Whole runs: the direct lengths, then the number theory, with digits that absorb a 2, 4, 8 or 5 of N.
  for (const u64 n : {u64{1}, u64{12}, u64{17}, u64{1111111111111111111u}, u64{1u << 20}, u64{9091} * 9091,
                      u64{18446744073709551557u}, u64{14144155456049415047u}, UINT64_MAX, u64{18446744073709551566u},
                      u64{8} * 1000000007, u64{5} * 1000000007, u64{7} * 7 * 1000000007}) {
    Repdigit answer = {0, 0, 0};
    const counted::Work w = work_of([&] { answer = smallest_repdigit(n, 7); });
    add(table, format("smallest_repdigit, %llu, seed 7", wide(n)), w, -1, -1, answer_text(answer));
  }
  // With the budget spent from the start, every split goes to Lehman's method.
  for (const u64 n : {u64{18446744073675191251u}, u64{18446743979220271189u}, u64{14144155456049415047u}}) {
    Repdigit answer = {0, 0, 0};
    const counted::Work w = work_of([&] { answer = repdigit_by_order(n, 7, {0, 0}); });
    add(table, format("repdigit_by_order with no budget, %llu", wide(n)), w, -1, -1, answer_text(answer));
  }
}

// The table as it must be printed, line for line.
const char* const expected[] = {
#include "work_counts.expected"
};

}  // namespace

int main(int argc, char** argv) {
  static Table found;
  add_routine_rows(found);
  add_split_rows(found);
  add_whole_rows(found);
  if (argc > 1 && std::strcmp(argv[1], "--print") == 0) {
    for (int i = 0; i < found.count; ++i) std::printf("%s\n", found.line[i].text);
    return 0;
  }
  const int expected_count = static_cast<int>(sizeof expected / sizeof expected[0]);
  int differences = 0;
  for (int i = 0; i < found.count || i < expected_count; ++i) {
    const char* want = i < expected_count ? expected[i] : "(none)";
    const char* got = i < found.count ? found.line[i].text : "(none)";
    if (std::strcmp(want, got) == 0) continue;
    ++differences;
    std::printf("row %d\n  expected %s\n  found    %s\n", i + 1, want, got);
  }
  if (differences == 0) {
    std::printf("work counts: %d rows as expected\n", found.count);
    return 0;
  }
  std::printf("\n%d rows differ. If the change is meant, this is the new tests/work_counts.expected:\n", differences);
  for (int i = 0; i < found.count; ++i) std::printf("\"%s\",\n", found.line[i].text);
  return 1;
}

// The Montgomery multiplications (calls of redc: every mont_mul and from_mont)
// that ECM and the routines under it make, for bench/ecm, which builds this
// inlining nothing and counts the calls under callgrind: figures that do not
// drift with the machine's load.
//   multiplications            ten rounds of ECM's curves modulo the largest prime
//                              below 2^64, where nothing is caught, so every round
//                              does the whole work; prints the number of curves run
//   multiplications ROUTINE    one call of ROUTINE in the function `probe` (the
//                              names printed by `multiplications list`)
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#define main repdigit_main
#include "../main.cpp"
#undef main

namespace {

// Runs f once; never inlined, so that callgrind counts what happens inside it.
// Each routine's whole result is folded into the value returned, so that the
// compiler drops none of the multiplications that make it.
template <typename F>
__attribute__((noinline)) u64 probe(F f) {
  return f();
}

u64 fold(XZ p) { return p.x ^ p.z; }
u64 fold(const Extended& p) { return p.x ^ p.y ^ p.z ^ p.t; }
u64 fold(const Jacobian& p) { return p.x ^ p.y ^ p.z; }

}  // namespace

int main(int argc, char** argv) {
  const Montgomery m = montgomery(18446744073709551557u);
  Jacobian parameter = ecm_first_parameter(m, curve_key(m.n, 0));
  if (argc < 2) {
    constexpr int rounds = 10;
    for (int round = 0; round < rounds; ++round) z12_round(m, parameter);
    std::printf("%d\n", rounds * curves_at_once);
    return 0;
  }
  // Points and fractions of the first two curves, as a round makes them.
  Extended start[curves_at_once];
  XZ a24[curves_at_once], q[curves_at_once];
  for (int c = 0; c < curves_at_once; ++c) {
    const EcmCurve curve = ecm_curve(m, parameter);
    start[c] = curve.start;
    a24[c] = curve.a24;
    parameter = parameter_add_generator(m, parameter);
  }
  stage_one(m, start, q);
  XZ points[curves_at_once * (baby_count + giant_count)];
  for (XZ& p : points) p = q[0];
  u64 products[2 * curves_at_once];
  // Each entry makes one call of its routine on the state above.
  const std::pair<const char*, std::function<u64()>> routines[] = {
      {"x_double", [&] { return fold(x_double(m, q[0], a24[0])); }},
      {"x_add", [&] { return fold(x_add(m, q[0], q[1], q[0])); }},
      {"edwards_double", [&] { return fold(edwards_double(m, start[0], false)); }},
      {"edwards_double_with_t", [&] { return fold(edwards_double(m, start[0], true)); }},
      {"edwards_add", [&] { return fold(edwards_add(m, start[0], start[1], false)); }},
      {"edwards_add_with_t", [&] { return fold(edwards_add(m, start[0], start[1], true)); }},
      {"parameter_double", [&] { return fold(parameter_double(m, parameter)); }},
      {"parameter_add_generator", [&] { return fold(parameter_add_generator(m, parameter)); }},
      {"ecm_first_parameter", [&] { return fold(ecm_first_parameter(m, ~u64{0})); }},
      {"ecm_curve",
       [&] {
         const EcmCurve curve = ecm_curve(m, parameter);
         return fold(curve.start) ^ fold(curve.a24);
       }},
      {"suyama_curve",
       [&] {
         const SuyamaCurve curve = suyama_curve(m, 6);
         return fold(curve.start) ^ fold(curve.a24);
       }},
      {"stage_one",
       [&] {
         stage_one(m, start, points);
         return fold(points[0]) ^ fold(points[1]);
       }},
      {"ladder_stage_one", [&] { return fold(ladder_stage_one(m, q[0], a24[0])); }},
      {"normalize_1", [&] { return normalize(m, points, 1) ^ points[0].x; }},
      {"normalize_10", [&] { return normalize(m, points, 10); }},
      {"normalize_144", [&] { return normalize(m, points, curves_at_once * (baby_count + giant_count)); }},
      {"stage_two",
       [&] {
         stage_two(m, q, a24, products);
         return products[0] ^ products[1] ^ products[2] ^ products[3];
       }},
      {"common_factor_4", [&] { return common_factor(m, products, 4); }},
      {"mont_pow", [&] { return mont_pow(m, m.r2, ~u64{0}); }},
      {"montgomery", [&] { return montgomery(m.n).r2; }},
      {"is_prime", [&] { return static_cast<u64>(is_prime(m.n)); }},
  };
  for (const auto& routine : routines) {
    if (std::strcmp(argv[1], "list") == 0) std::printf("%s\n", routine.first);
    if (std::strcmp(argv[1], routine.first) != 0) continue;
    const u64 result = probe(routine.second);
    std::printf("%d\n", static_cast<int>(result & 1));
  }
  return 0;
}

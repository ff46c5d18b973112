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
  const struct {
    const char* name;
    u64 (*run)(const Montgomery&, Jacobian&, const Extended*, const XZ*, const XZ*, XZ*, u64*);
  } routines[] = {
      {"x_double", [](const Montgomery& m, Jacobian&, const Extended*, const XZ* q, const XZ* a24, XZ*,
                      u64*) { return fold(x_double(m, q[0], a24[0])); }},
      {"x_add", [](const Montgomery& m, Jacobian&, const Extended*, const XZ* q, const XZ*, XZ*,
                   u64*) { return fold(x_add(m, q[0], q[1], q[0])); }},
      {"edwards_double", [](const Montgomery& m, Jacobian&, const Extended* s, const XZ*, const XZ*, XZ*,
                            u64*) { return fold(edwards_double(m, s[0], false)); }},
      {"edwards_double_with_t", [](const Montgomery& m, Jacobian&, const Extended* s, const XZ*, const XZ*, XZ*,
                                   u64*) { return fold(edwards_double(m, s[0], true)); }},
      {"edwards_add", [](const Montgomery& m, Jacobian&, const Extended* s, const XZ*, const XZ*, XZ*,
                         u64*) { return fold(edwards_add(m, s[0], s[1], false)); }},
      {"edwards_add_with_t", [](const Montgomery& m, Jacobian&, const Extended* s, const XZ*, const XZ*, XZ*,
                                u64*) { return fold(edwards_add(m, s[0], s[1], true)); }},
      {"parameter_double", [](const Montgomery& m, Jacobian& p, const Extended*, const XZ*, const XZ*, XZ*,
                              u64*) { return fold(parameter_double(m, p)); }},
      {"parameter_add_generator", [](const Montgomery& m, Jacobian& p, const Extended*, const XZ*, const XZ*, XZ*,
                                     u64*) { return fold(parameter_add_generator(m, p)); }},
      {"ecm_first_parameter", [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ*,
                                 u64*) { return fold(ecm_first_parameter(m, ~u64{0})); }},
      {"ecm_curve",
       [](const Montgomery& m, Jacobian& p, const Extended*, const XZ*, const XZ*, XZ*, u64*) {
         const EcmCurve curve = ecm_curve(m, p);
         return fold(curve.start) ^ fold(curve.a24);
       }},
      {"suyama_curve",
       [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ*, u64*) {
         const SuyamaCurve curve = suyama_curve(m, 6);
         return fold(curve.start) ^ fold(curve.a24);
       }},
      {"stage_one",
       [](const Montgomery& m, Jacobian&, const Extended* s, const XZ*, const XZ*, XZ* points, u64*) {
         stage_one(m, s, points);
         return fold(points[0]) ^ fold(points[1]);
       }},
      {"ladder_stage_one", [](const Montgomery& m, Jacobian&, const Extended*, const XZ* q, const XZ* a24, XZ*,
                              u64*) { return fold(ladder_stage_one(m, q[0], a24[0])); }},
      {"normalize_1", [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ* points,
                         u64*) { return normalize(m, points, 1) ^ points[0].x; }},
      {"normalize_10", [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ* points,
                          u64*) { return normalize(m, points, 10); }},
      {"normalize_144", [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ* points,
                           u64*) { return normalize(m, points, curves_at_once * (baby_count + giant_count)); }},
      {"stage_two",
       [](const Montgomery& m, Jacobian&, const Extended*, const XZ* q, const XZ* a24, XZ*, u64* products) {
         stage_two(m, q, a24, products);
         return products[0] ^ products[1] ^ products[2] ^ products[3];
       }},
      {"common_factor_4", [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ*,
                             u64* products) { return common_factor(m, products, 4); }},
      {"mont_pow", [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ*,
                      u64*) { return mont_pow(m, m.r2, ~u64{0}); }},
      {"montgomery", [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ*,
                        u64*) { return montgomery(m.n).r2; }},
      {"is_prime", [](const Montgomery& m, Jacobian&, const Extended*, const XZ*, const XZ*, XZ*,
                      u64*) { return static_cast<u64>(is_prime(m.n)); }},
  };
  for (const auto& routine : routines) {
    if (std::strcmp(argv[1], "list") == 0) std::printf("%s\n", routine.name);
    if (std::strcmp(argv[1], routine.name) != 0) continue;
    const u64 result = probe([&] { return routine.run(m, parameter, start, q, a24, points, products); });
    std::printf("%d\n", static_cast<int>(result & 1));
  }
  return 0;
}

// Exhaustive checks of the answers, in process: every N from 1 to 10^6, and the
// 10^5 N just below 2^64, against PARI/GP's answers by the znorder formula of
// tests/oracle.gp, an independent computation. gp runs alongside, and its lines
// are read as it prints them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#define main repdigit_main
#include "../main.cpp"
#undef main

namespace {

// The program's answer line for n, as main writes it (the seed: n itself).
std::string answer_line(u64 n) {
  const Repdigit r = smallest_repdigit(n, n);
  return r.found == 1 ? std::to_string(r.digit) + " " + std::to_string(r.length) : "Impossible";
}

// Every N from first to last against PARI/GP; a missing or failing gp fails.
void expect_range_matches_pari(u64 first, u64 last) {
  const std::string command = "printf '%s\\n' '\\r " ORACLE_GP "' 'print_range_answers(" + std::to_string(first) +
                              ", " + std::to_string(last) + ")' | gp -q --default parisizemax=1000000000";
  FILE* gp = popen(command.c_str(), "r");
  ASSERT_NE(gp, nullptr) << command;
  const u64 count = last - first + 1;
  u64 checked = 0;
  int mismatches = 0;
  char line[128];
  for (; checked < count && std::fgets(line, sizeof line, gp) != nullptr; ++checked) {
    std::string expected = line;
    if (!expected.empty() && expected.back() == '\n') expected.pop_back();
    const u64 n = first + checked;
    const std::string found = answer_line(n);
    if (found != expected && ++mismatches <= 20)
      ADD_FAILURE() << "N = " << n << ": " << found << ", PARI/GP " << expected;
  }
  EXPECT_EQ(pclose(gp), 0) << "PARI/GP failed (is pari-gp installed?)";
  EXPECT_EQ(checked, count) << "answers from PARI/GP";
  EXPECT_EQ(mismatches, 0);
}

TEST(Exhaustive, EveryNUpToAMillion) { expect_range_matches_pari(1, 1000000); }

TEST(Exhaustive, TheHundredThousandNJustBelow2To64) { expect_range_matches_pari(UINT64_MAX - 99999, UINT64_MAX); }

}  // namespace

# What bench/'s scripts share, sourced by each (not run alone): the repository's root as the working folder,
# a temporary folder, the installs, the header that names what was measured, the judges' builds, the
# zero-budget copy of main.cpp, and the instruction counts of whole runs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
work=$(mktemp -d)
# Printed last, on standard error, by a script that succeeds: its duration, installs included (bash's SECONDS),
# unless the script has printed it itself (duration_printed).
finish() {
  local status=$?
  rm -rf "$work"
  if [ "$status" -eq 0 ] && [ -z "${duration_printed:-}" ]; then echo "$(basename "$0"): took $SECONDS s" >&2; fi
}
trap finish EXIT

# need PACKAGE...: installs the Debian packages that are missing (apt-get's own messages go to stderr).
need() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; } >&2
}

# Where 32-bit programs run: natively where the kernel runs them, else under qemu-i386, whose times say
# nothing of a real processor, so that they are counted there and not timed. REPDIGIT_BENCH_QEMU=1 forces qemu.
need g++-multilib valgrind
printf 'int main() { return 0; }\n' > "$work/probe.cpp"
g++ -m32 "$work/probe.cpp" -o "$work/probe32"
runner_32=native
if [ "${REPDIGIT_BENCH_QEMU:-0}" = 1 ] || ! "$work/probe32" 2>/dev/null; then
  runner_32=qemu
  need qemu-user-static
fi

# The header every script prints first: the commit of main.cpp, the compilers, the machine, the date.
describe() {
  local commit changes=
  commit=$(git log -1 --format=%h -- main.cpp 2>/dev/null || echo unknown)
  git diff --quiet HEAD -- main.cpp 2>/dev/null || changes=' with uncommitted changes'
  echo "main.cpp at $commit$changes; $(g++ --version | head -1)$(command -v clang++ >/dev/null && echo ", $(clang++ --version | head -1)")"
  echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores; 32-bit programs run $([ "$runner_32" = native ] && echo natively || echo 'under qemu-i386 (counted, not timed)'); $(date -u '+%Y-%m-%d %H:%M UTC')"
}

# The builds a judge may make of main.cpp that run here, each "COMPILER FLAGS" (g++ and clang++ link
# dynamically unless told -static; -DREPDIGIT_STANDARD_CPP is the standard C++ that MSVC compiles).
judge_builds=(
  "g++ -O2"
  "g++ -O2 -static"
  "clang++ -O2"
  "g++ -O2 -DREPDIGIT_STANDARD_CPP"
  "g++ -O2 -m32"
  "g++ -O2 -m32 -DREPDIGIT_STANDARD_CPP"
)
# label BUILD: the build as printed, with its linking.
label() {
  case "$1" in *-static*) echo "$1 main.cpp" ;; *) echo "$1 main.cpp (dynamic)" ;; esac
}
# slug BUILD: a file name for the build.
slug() { echo "$1" | tr -c 'a-zA-Z0-9\n' '_'; }
# is_32 BUILD: whether the build is a 32-bit one.
is_32() { case "$1" in *-m32*) return 0 ;; *) return 1 ;; esac; }

# The 15 hard inputs, each "N what": balanced semiprimes near 2^64, the three largest primes, primes whose
# p - 1 is hard to factor, a strong pseudoprime, squares of primes near 2^32, 2^64 - 1, and a product of two
# primes modulo both of which the curves' generator G has order 84 (bench/structured.gp).
hard_inputs=(
  "18446743979220271189 semiprime 4294967279 * 4294967291"
  "18047687602721024681 semiprime 4234155071 * 4262405911"
  "18193445165376271793 semiprime 4265214593 * 4265540401"
  "18355106465736441199 semiprime 4275380243 * 4293210293"
  "18446744073709551557 largest prime below 2^64"
  "18446744073709551533 second largest prime"
  "18446744073709551521 third largest prime"
  "14144155456049415047 prime, p-1 = 2 * 2605489847 * 2714298709"
  "11824429836442400939 prime, p-1 = 2 * balanced semiprime"
  "15372349006747948847 prime, p-1 = 2 * balanced semiprime"
  "3825123056546413051 strong pseudoprime to bases 2..31"
  "18446744030759878681 4294967291^2"
  "18446743927680663841 4294967279^2"
  "18446744073709551615 2^64 - 1"
  "9220041128745077233 3011819497 * 3061286089, G of order 84 modulo both"
)

# forced_copy FILE: main.cpp with run_budget {0, 0}, so that every split goes to Lehman's method.
forced_copy() {
  local budget='run_budget = {u64{1} << 18, 100}'
  grep -qF "$budget" main.cpp || { echo "main.cpp has no '$budget' to set to zero" >&2; exit 1; }
  sed "s/run_budget = {u64{1} << 18, 100}/run_budget = {0, 0}/" main.cpp > "$1"
}

# same_code A B: how the instructions of two binaries compare, function by function (objdump -d, with
# addresses set aside): prints "yes" when they are the same, "yes but the budget" when they differ only in
# immediates that hold run_budget's 2^18 and 100 in A and 0 in B (a compiler may write the constant into the
# code), and "NO" otherwise.
same_code() {
  listing() {
    objdump -d --no-show-raw-insn "$1" | tail -n +4 |
      sed -E 's/^ *[0-9a-f]+:\s*//; s/[0-9a-f]+ <([^>+]*)(\+0x[0-9a-f]+)?>/<\1>/g; s/0x[0-9a-f]+\(%rip\)/RIP/g'
  }
  listing "$1" > "$work/code.a"
  listing "$2" > "$work/code.b"
  if cmp -s "$work/code.a" "$work/code.b"; then
    echo yes
  elif [ "$(wc -l < "$work/code.a")" = "$(wc -l < "$work/code.b")" ] &&
    paste -d '\n' "$work/code.a" "$work/code.b" | awk 'NR % 2 { a = $0; next }
      a != $0 { b = a; if (!sub(/\$0x(40000|64),/, "$B,", b) || b != gensub_b($0)) bad = 1 }
      function gensub_b(x) { sub(/\$0x0,/, "$B,", x); return x }
      END { exit bad }'; then
    echo "yes but the budget"
  else
    echo NO
  fi
}

# count PROGRAM FOLDER [ARGUMENT...]: the instructions of one whole run of PROGRAM in FOLDER (input.txt
# there), in an empty environment (env -i), since each environment variable adds to a run's start-up:
# callgrind's count, or for a 32-bit program where they run under qemu-i386, qemu's: the guest instructions
# of each translated block (the instruction starts of its -d op log) times the block's executions (its
# -d exec,nochain log). qemu's start-up differs from a kernel's (it shows the program another processor and
# auxiliary vector), so compare differences of such counts, not the counts themselves; valgrind computes
# x87 arithmetic in 64 bits, not 80, which can move a 32-bit run's count by a few instructions.
count() {
  local program=$1 folder=$2
  shift 2
  if [ "$runner_32" = qemu ] && [ "$(od -An -tx1 -j4 -N1 "$program" | tr -d ' ')" = 01 ]; then
    (cd "$folder" && env -i "$(command -v qemu-i386-static)" -d op,exec,nochain -D /dev/fd/3 "$program" "$@" 3>&1 >/dev/null 2>&1 | awk '
      /^OP:/ { block = 1; size = 0; start = ""; next }
      block && /^ ---- / { if (start == "") { start = $2; sub(/^0*/, "", start) } ++size; next }
      /^Trace / {
        if (block && start != "") blocks[start] = size
        block = 0
        split($4, f, "/"); pc = f[2]; sub(/^0*/, "", pc); total += blocks[pc]
      }
      END { printf "%d\n", total }')
  else
    (cd "$folder" && env -i "$(command -v valgrind)" --tool=callgrind --callgrind-out-file=/dev/null "$program" "$@" 2>&1 |
      sed -n 's/.*Collected : //p')
  fi
}

# counted FILE: stops unless every line of FILE, "... COUNT", ends in a count (a run that could not be counted).
counted() {
  if awk '$NF !~ /^[0-9]+$/ { bad = 1 } END { exit !bad }' "$1"; then
    echo "${0##*/}: a run could not be counted (valgrind or qemu failed)" >&2
    exit 1
  fi
}

# group N: N with its thousands separated by commas.
group() { echo "$1" | sed ':a; s/\B[0-9]\{3\}\>/,&/; ta'; }

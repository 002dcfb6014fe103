# The procedures the CI and packaging scripts share, read by each with
#   source "$(dirname "$0")/common.sh"          (a script in .ci/)
#   source "$here/../../.ci/common.sh"           (one deeper in packaging/)
#
# What a script runs it first names, with need_command, need_file,
# need_package or one of the sets below, then calls install_missing once:
# as root it installs with apt-get what is missing, without the packages
# that those merely recommend (every package a script uses is named, so a
# machine with fewer recommends gives the same run); otherwise it fails,
# naming the packages to install.
#
# project_version prints the version of CMakeLists.txt's project(), and
# job_limit the number of jobs a build or a test run takes.

# The top of the project: this file's folder's parent.
ci_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
# Who speaks in the messages: the script, or the stage that .ci/run sets.
ci_name=$(basename "$0")

ci_fail() {
  echo "$ci_name: $*" >&2
  exit 1
}

# ---- Installing what is missing ----

ci_missing=()
# A command, found on PATH, that the package holds.
need_command() {
  command -v "$1" >/dev/null 2>&1 || ci_missing+=("$2")
}
# A file that the package holds; the path may be a pattern (a versioned
# folder, say).
need_file() {
  compgen -G "$1" >/dev/null || ci_missing+=("$2")
}
# A package with no one file to look for, as a library of another
# architecture (libc6:arm64).
need_package() {
  [[ $(dpkg-query -W -f '${Status}' "$1" 2>/dev/null) == *" ok installed" ]] || ci_missing+=("$1")
}

# What configures and builds natively: make is CMake's default generator.
need_build() {
  need_command cmake cmake
  need_command make make
  need_command g++ g++
}

# What builds and runs the whole suite natively: GoogleTest's headers and
# library are libgtest-dev's; strace fails the program's system calls in the
# fault-injection tests, and valgrind runs a dynamic build's memcheck tests.
need_suite() {
  need_build
  need_file /usr/include/gtest/gtest.h libgtest-dev
  need_command strace strace
  need_command valgrind valgrind
}

# The WebAssembly (WASI) module's compiler, linker and archiver, wasi-libc
# and the C++ library built for it, and node, which runs the module.
need_wasi_module() {
  need_command clang++ clang
  need_command wasm-ld lld
  need_command llvm-ar llvm
  need_file /usr/include/wasm32-wasi/stdio.h wasi-libc
  need_file /usr/lib/wasm32-wasi/libc++.a libc++-dev-wasm32
  need_file /usr/lib/wasm32-wasi/libc++abi.a libc++abi-14-dev-wasm32
  need_file "/usr/lib/llvm-*/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a" libclang-rt-dev-wasm32
  need_command node nodejs
}

# Debian's cross compiler for each processor named (its name in
# packaging/targets), and qemu-user to run its programs.
need_cross_compilers() {
  local name triple
  for name in "$@"; do
    triple=$("$ci_top/packaging/target-table" --where "name=$name" triple)
    [ -n "$triple" ] || ci_fail "no processor '$name' in packaging/targets"
    need_command "$triple-g++" "g++-$triple"
  done
  need_command qemu-s390x-static qemu-user-static
}

# The mingw-w64 compiler for Windows x86-64, and Wine, which runs its
# programs (cmake/toolchains/wine).
need_windows() {
  need_command x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64
  need_file /usr/lib/wine/wine64 wine64
}

# What makes and checks the .deb and the .rpm: cpack's DEB generator reads
# each file's type and computes the dependencies; rpm has rpmbuild and
# rpm2cpio, cpio unpacks the .rpm; rpmlint checks manual pages with groff.
need_package_tools() {
  need_command file file
  need_command dpkg-shlibdeps dpkg-dev
  need_command lintian lintian
  need_command rpmbuild rpm
  need_command rpmlint rpmlint
  need_command groff groff-base
  need_command cpio cpio
}

# apt-get is brought up to date once a run, in this script and the ones it
# starts.
install_missing() {
  [ ${#ci_missing[@]} -gt 0 ] || return 0
  local packages=() package
  for package in "${ci_missing[@]}"; do
    [[ " ${packages[*]} " == *" $package "* ]] || packages+=("$package")
  done
  ci_missing=()
  [ "$(id -u)" = 0 ] || ci_fail "needs these packages: apt-get install ${packages[*]}"
  echo "$ci_name: installing ${packages[*]}"
  # Another apt-get may hold the lock for a while.
  local apt=(apt-get -o DPkg::Lock::Timeout=1200 -q)
  if [ "${ARGCALC_CI_APT_UPDATED:-}" != 1 ]; then
    "${apt[@]}" update >/dev/null
    export ARGCALC_CI_APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --no-install-recommends "${packages[@]}" >/dev/null
}

# ---- What the project says of itself ----

project_version() {
  local version
  version=$(sed -n 's/^project(argcalc VERSION \([0-9.]*\).*/\1/p' "$ci_top/CMakeLists.txt")
  [ -n "$version" ] || ci_fail "no version in the project() of CMakeLists.txt"
  echo "$version"
}

# The jobs of one build or test run: the processors, at most 8 as in the
# presets; ARGCALC_JOBS sets another number.
job_limit() {
  local jobs=${ARGCALC_JOBS:-$(nproc)}
  [[ $jobs =~ ^[1-9][0-9]*$ ]] || ci_fail "ARGCALC_JOBS is '$jobs', not a number of jobs"
  if [ -z "${ARGCALC_JOBS:-}" ] && [ "$jobs" -gt 8 ]; then jobs=8; fi
  echo "$jobs"
}

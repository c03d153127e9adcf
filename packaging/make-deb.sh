#!/usr/bin/env bash
# Builds the Debian package in a build folder of its own and prints where it is and how much it
# installs. The program looks for its data in the folder compiled in from CMAKE_INSTALL_PREFIX, so
# the package's build is configured for /usr, where the package puts it.
#
#   packaging/make-deb.sh [build folder]        (default: build-deb)
#
# Needs, besides the build's packages, dpkg-dev (dpkg-shlibdeps finds the libraries the package
# depends on) and file. JOBS sets the build's parallel jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-deb}")

# Only the programs are built: CPack's install step must not build the tests and benchmarks too.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target tumbelo tumbelo-vragenmaker tumbelo_docs -j "${JOBS:-$(nproc)}"
rm -f "$build"/tumbelo_*.deb
(cd "$build" && cpack -G DEB >/dev/null)

deb=$(ls "$build"/tumbelo_*.deb)
size_kib=$(dpkg-deb --field "$deb" Installed-Size)
echo "$deb"
echo "package: $(du -k "$deb" | cut -f1) KiB; installed size: $size_kib KiB" \
    "($(awk -v k="$size_kib" 'BEGIN { printf "%.1f", k / 1024 }') MiB)"

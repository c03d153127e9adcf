#!/bin/sh
# Packs a built tree with CPack for /usr, as packaging/make-deb.sh does, and runs lintian on the
# .deb. Fails on any error lintian reports, and on an override in the package that does not say
# why in a comment line right above it.
#
#   lintian-deb.sh <build folder> <scratch folder>
set -eu
build=$1
work=$2

rm -rf "$work"
mkdir -p "$work"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" \
    -D CPACK_PACKAGING_INSTALL_PREFIX=/usr >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(ls "$work"/tumbelo_*.deb)

status=0
dpkg-deb --extract "$deb" "$work/root"
overrides=$work/root/usr/share/lintian/overrides/tumbelo
if [ -f "$overrides" ]; then
    awk '/^[[:space:]]*$/ { reason = 0; next }
         /^#/ { reason = 1; next }
         !reason { print "FAIL: lintian override without a reason: " $0; bad = 1 }
         { reason = 0 }
         END { exit bad }' "$overrides" || status=1
fi

# Lintian warns that it runs as root; CI does.
lintian --fail-on error --display-level ">=warning" --show-overrides "$deb" 2>"$work/lintian.err" \
    || status=1
grep -v 'running with root privileges is not recommended' "$work/lintian.err" >&2 || true
exit $status

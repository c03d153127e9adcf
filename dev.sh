#!/usr/bin/env bash
# Set up, build and start Tumbelo, or run every test, on Debian 12. The one place that installs
# Debian packages (with sudo when not root); every other script names what it misses and stops.
#   ./dev.sh run     install what is missing, build (Release), start the program
#   ./dev.sh test    install what is missing, check the C++ formatting, build (Release) and a
#                    sanitizer build with the fuzz targets (clang), and run every test of both
#   ./dev.sh assets  install the asset generators' tools and rebuild every asset (tools/)
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
    libgl-dev libsdl2-dev libfluidsynth-dev libsndfile1-dev libsamplerate0-dev)
# espeak-ng reads the words aloud; the tests speak through it too.
run_packages=(qt6-qpa-plugins fonts-liberation timgm6mb-soundfont espeak-ng)
# The children's results are an SQLite file, through Qt's own SQLite driver.
run_packages+=(libqt6sql6-sqlite)
# Qt's own texts in Dutch (its dialogs, the frame of --help); emoji in a child's name in colour.
run_packages+=(qt6-translations-l10n fonts-noto-color-emoji)
# Tests: an X server, a window manager and the accessibility bus for the end-to-end run, the
# screenshot tool and the benchmark scripts; clang's sanitizers and libFuzzer; clang-format; the
# desktop file and AppStream validators; man for the manual pages;
# Debian's package checker.
test_packages=(xvfb xauth x11-utils xdotool imagemagick openbox dbus at-spi2-core python3-pyatspi
    python3-xlib clang libclang-rt-14-dev llvm clang-format appstream desktop-file-utils dpkg-dev
    file man-db lintian)
# Debian's larger General MIDI SoundFont, which many desktops have and then make the system's
# default: the tests run where both are installed, so that a test that renders music cannot come
# to depend on which one is the default, and the SoundFont tests check the program's choice.
test_packages+=(fluid-soundfont-gm)
# The asset generators under tools/.
asset_packages=(librsvg2-bin imagemagick pngquant nodejs npm fonts-liberation python3 abcmidi sox
    fluidsynth timgm6mb-soundfont)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Every C++ file as the root .clang-format lays it out; checked before anything is built.
check_format() {
    find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
        | xargs -0 clang-format --dry-run --Werror || {
        echo "Not formatted as .clang-format asks: clang-format -i the files above." >&2
        exit 1
    }
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build
}

case "${1:-run}" in
run)
    install_missing "${build_packages[@]}" "${run_packages[@]}"
    build
    # The program finds its pictures, sounds and questions beside itself, from any folder.
    exec build/bin/tumbelo
    ;;
test)
    install_missing "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}"
    check_format
    build
    status=0
    ctest --test-dir build --output-on-failure -j2 || status=1
    # The same tests again with AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers.
    cmake -S . -B build-san -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTUMBELO_SANITIZE=ON -DTUMBELO_FUZZ=ON >/dev/null
    cmake --build build-san
    ctest --test-dir build-san --output-on-failure -j2 || status=1
    exit $status
    ;;
assets)
    install_missing "${asset_packages[@]}"
    exec tools/make-assets.sh
    ;;
*)
    echo "usage: $0 run|test|assets" >&2
    exit 2
    ;;
esac

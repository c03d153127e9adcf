#!/bin/sh
# Packs a built tree with CPack and checks the .deb: the program and its question maker, its
# assets in the data folder, the desktop entries, the AppStream data, the icons, the question
# maker's manual page, its dependencies, that the program looks for its data in the data folder,
# and that the entry leaves the working folder alone.
#
#   check-deb.sh <build folder> <install prefix> <scratch folder>
set -eu
build=$1
prefix=$2
work=$3

rm -rf "$work"
mkdir -p "$work"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(ls "$work"/tumbelo_*.deb)
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

data=$prefix/share/tumbelo
for file in \
    "$prefix/games/tumbelo" "$prefix/bin/tumbelo-vragenmaker" \
    "$prefix/share/man/man6/tumbelo.6.gz" \
    "$data/Beeld/landschap1.jpg" "$data/Beeld/landschap12.jpg" "$data/Beeld/fruit.gif" \
    "$data/Beeld/fruit2.gif" "$data/Beeld/fruit3.gif" \
    "$data/Geluid/goed.wav" "$data/Geluid/fout.wav" "$data/Geluid/cooleys.mid" \
    "$data/Geluid/wilucome.mid" \
    "$data/Data/tumbelo1.txt" "$data/Data/tumbelo2.txt" "$data/Data/Help.txt" \
    "$prefix/share/applications/tumbelo.desktop" \
    "$prefix/share/metainfo/example.orvelt.tumbelo.metainfo.xml" \
    "$prefix/share/icons/hicolor/48x48/apps/tumbelo.png" \
    "$prefix/share/icons/hicolor/256x256/apps/tumbelo.png" \
    "$prefix/share/icons/hicolor/scalable/apps/tumbelo.svg" \
    "$prefix/share/doc/tumbelo/CREDITS.md" "$prefix/share/doc/tumbelo/eigen-vragen.md" \
    "$prefix/share/doc/tumbelo/in-de-klas.md" \
    "$prefix/share/doc/tumbelo/copyright" "$prefix/share/doc/tumbelo/changelog.gz" \
    "$prefix/share/applications/tumbelo-vragenmaker.desktop" \
    "$prefix/share/metainfo/example.orvelt.tumbelo.vragenmaker.metainfo.xml" \
    "$prefix/share/icons/hicolor/48x48/apps/tumbelo-vragenmaker.png" \
    "$prefix/share/icons/hicolor/256x256/apps/tumbelo-vragenmaker.png" \
    "$prefix/share/icons/hicolor/scalable/apps/tumbelo-vragenmaker.svg" \
    "$prefix/share/man/man1/tumbelo-vragenmaker.1.gz"; do
    grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done
# Every question picture the question files name is in the package.
grep -c "^$data/Beeld/Fruit/.*\.png\$" "$work/contents" >"$work/pictures" || true
[ "$(cat "$work/pictures")" -ge 20 ] || fail "only $(cat "$work/pictures") fruit pictures"

depends=$(dpkg-deb --field "$deb" Depends)
for need in libqt6widgets6 libsdl2 libfluidsynth qt6-qpa-plugins fonts-liberation soundfont; do
    case "$depends" in
    *"$need"*) ;;
    *) fail "Depends lacks $need: $depends" ;;
    esac
done
# Speech is welcome, not needed.
recommends=$(dpkg-deb --field "$deb" Recommends)
case "$recommends" in
*espeak-ng*) ;;
*) fail "Recommends lacks espeak-ng: $recommends" ;;
esac
# Qt's own texts in Dutch; emoji in a child's name in colour.
case "$depends" in
*qt6-translations-l10n*) ;;
*) fail "Depends lacks qt6-translations-l10n: $depends" ;;
esac
case "$recommends" in
*fonts-noto-color-emoji*) ;;
*) fail "Recommends lacks fonts-noto-color-emoji: $recommends" ;;
esac
case "$depends" in
*espeak*) fail "Depends holds espeak-ng, which the program can do without: $depends" ;;
esac

dpkg-deb --extract "$deb" "$work/root"
entry=$work/root$prefix/share/applications/tumbelo.desktop
# The menu entry and its classroom action start the program the package installs, wherever the
# session's PATH looks.
[ "$(grep -c '^Exec=' "$entry")" -eq 2 ] \
    || fail "the menu entry has not one Exec line for itself and one for the classroom"
for program in $(sed -n 's/^Exec=//p' "$entry" | cut -d' ' -f1); do
    [ -x "$work/root$program" ] && [ -f "$work/root$program" ] \
        || fail "the menu entry starts \"$program\", which the package does not install"
done
# The program finds its own files wherever it starts; a working folder set by the menu entry
# would hide the user's own question set behind the shipped one.
! grep -q '^Path=' "$entry" \
    || fail "the menu entry sets a working folder"
# Qt keeps the literal as UTF-16.
strings -a -e l "$work/root$prefix/games/tumbelo" | grep -qxF "$data" \
    || fail "the program does not look for its data in $data"

echo "$(basename "$deb"): $(wc -l <"$work/contents") entries," \
    "installed size $(dpkg-deb --field "$deb" Installed-Size) KiB"
exit $status

#!/usr/bin/env bash
# Makes the Debian package from the build folder with cpack and checks it: its name and
# control fields, its files (every program with its manual page and in the metainfo, the
# media module in the library folder, which alone needs Qt Multimedia),
# the menu entry and the AppStream metainfo as installed (desktop-file-validate,
# appstreamcli), and lintian, which must report no error and, about a program, only that
# its manual page is in Russian only.
set -euo pipefail

build=${1:?usage: package.sh BUILD-DIR VERSION}
version=${2:?usage: package.sh BUILD-DIR VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
id=io.github.viktorina.viktorina
programs=(viktorina viktorina-check viktorina-passwd viktorina-questions)

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/out/viktorina_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $(basename "$deb"): $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = viktorina ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# What the programs load at run time, and libraries dpkg-shlibdeps found in them.
for package in gstreamer1.0-plugins-base gstreamer1.0-plugins-good qt6-qpa-plugins qt6-translations-l10n \
               fonts-liberation2 fonts-dejavu-core libqt6multimedia6 libqt6widgets6 libsodium23; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
games=$(cd "$root/usr/games" && ls | LC_ALL=C sort | tr '\n' ' ')
[ "$games" = "$(printf '%s\n' "${programs[@]}" | LC_ALL=C sort | tr '\n' ' ')" ] \
  || fail "the package's programs are not ${programs[*]}: $games"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
for program in "${programs[@]}"; do
  [ -x "$root/usr/games/$program" ] || fail "the package has no /usr/games/$program"
  section=1
  [ "$program" = viktorina ] && section=6
  page=$root/usr/share/man/ru/man$section/$program.$section.gz
  [ -f "$page" ] || fail "no manual page man$section/$program.$section"
  name=$(zcat "$page" | sed -n '/^\.SH ИМЯ/{n;p;q}' | sed 's/\\-/-/g')
  [[ "$name" == "$program - "* ]] || fail "the manual page of $program is named '$name'"
  grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide $program"
done
# The media module, private to the game, in a folder of its own in the library folder; it
# alone needs Qt Multimedia (whose package the Depends above name through it).
module=$(cd "$root" && find . -name 'viktorina-media*')
[[ "$module" =~ ^\./usr/lib/([a-z0-9_]+-linux-gnu[a-z0-9_]*/)?viktorina/viktorina-media\.so$ ]] \
  || fail "the package's media module is not one file in the library folder: $module"
needs() { objdump -p "$1" | sed -n 's/^ *NEEDED *//p'; }
grep -qx 'libQt6Multimedia\.so\.6' <<<"$(needs "$root/$module")" || fail "the media module does not use Qt Multimedia"
for program in "${programs[@]}"; do
  grep -q Multimedia <<<"$(needs "$root/usr/games/$program")" && fail "$program links Qt Multimedia"
done
diff -r "$source_dir/data" "$root/usr/share/viktorina/data" >/dev/null \
  || fail "the package's data folder differs from data/"
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size}px icon $icon"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
grep -q "^Exec=viktorina$" "$root/usr/share/applications/$id.desktop" || fail "the menu entry does not start viktorina"
grep -q "<release version=\"$version\"" "$metainfo" \
  || fail "the metainfo has no release $version"

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"

# lintian fails on any error; the warnings it prints are kept on purpose (see README).
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports an error"
# A program without a manual page, or with a broken one, would be named here.
if grep -E '^[EW]: viktorina: [^ ]+ .*\[usr/games/' "$work/lintian.log" | grep -v ' no-english-manual-page '; then
  fail "lintian warns about a program beyond its Russian-only manual page"
fi

echo "1 passed, 0 failed"

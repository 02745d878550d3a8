#!/usr/bin/env bash
# Makes the Debian package from the build folder with cpack and checks it: its name and
# control fields, its files, the menu entry and the AppStream metainfo as installed
# (desktop-file-validate, appstreamcli), and lintian, which must report no error.
set -euo pipefail

build=${1:?usage: package.sh BUILD-DIR VERSION}
version=${2:?usage: package.sh BUILD-DIR VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
id=io.github.viktorina.Viktorina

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
for package in gstreamer1.0-plugins-base gstreamer1.0-plugins-good qt6-qpa-plugins \
               fonts-liberation2 fonts-dejavu-core libqt6multimedia6 libqt6widgets6 libsodium23; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for program in viktorina viktorina-check viktorina-passwd; do
  [ -x "$root/usr/games/$program" ] || fail "the package has no /usr/games/$program"
done
diff -r "$source_dir/data" "$root/usr/share/viktorina/data" >/dev/null \
  || fail "the package's data folder differs from data/"
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size}px icon $icon"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
for page in man6/viktorina.6 man1/viktorina-check.1 man1/viktorina-passwd.1; do
  [ -f "$root/usr/share/man/ru/$page.gz" ] || fail "no manual page $page"
done
grep -q "^Exec=viktorina$" "$root/usr/share/applications/$id.desktop" || fail "the menu entry does not start viktorina"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo has no release $version"

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# lintian fails on any error; the warnings it prints are kept on purpose (see README).
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports an error"

echo "1 passed, 0 failed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package exactly as the README's Install section says (a Release build
# with the tests off, in a build folder of its own, then cpack) and checks it: its name and
# control fields, its files (every program with its manual pages in English and Russian and
# in the metainfo, the media module in the library folder, which alone needs Qt Multimedia
# and names libc, the documentation, the licence terms, the lintian override), the menu
# entry and the AppStream metainfo as installed (desktop-file-validate, appstreamcli
# --pedantic), the manual pages under groff's and mandoc's checks and man in both languages,
# and lintian at its default settings, which must print no error and no warning.
set -euo pipefail

build=${1:?usage: package.sh RELEASE-BUILD-DIR VERSION}
version=${2:?usage: package.sh RELEASE-BUILD-DIR VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
id=io.github.viktorina.viktorina
programs=(viktorina viktorina-check viktorina-passwd viktorina-questions)

fail() { echo "FAIL: $*" >&2; exit 1; }

# The README's commands; the build runs beside the other tests, so on at most six jobs.
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVIKTORINA_TESTS=OFF >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "the Release configure failed"; }
cmake --build "$build" -j"$jobs" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; fail "the Release build failed"; }
# With the tests off neither Qt Test nor the benchmarks take part.
grep -q '^Qt6Test_DIR' "$build/CMakeCache.txt" && fail "a build without tests looked for Qt Test"
grep -qx 'VIKTORINA_BENCH:BOOL=OFF' "$build/CMakeCache.txt" || fail "a build without tests builds the benchmarks"
[ -z "$(find "$build" -maxdepth 2 -type f -name 'bench_*' -perm -u+x)" ] || fail "benchmark programs were built"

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

[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"

root=$work/root
dpkg-deb -x "$deb" "$root"
games=$(cd "$root/usr/games" && ls | LC_ALL=C sort | tr '\n' ' ')
[ "$games" = "$(printf '%s\n' "${programs[@]}" | LC_ALL=C sort | tr '\n' ' ')" ] \
  || fail "the package's programs are not ${programs[*]}: $games"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
man=$root/usr/share/man
for program in "${programs[@]}"; do
  [ -x "$root/usr/games/$program" ] || fail "the package has no /usr/games/$program"
  section=1
  [ "$program" = viktorina ] && section=6
  for lang in en ru; do
    page=$man/man$section/$program.$section.gz
    heading=NAME
    if [ "$lang" = ru ]; then
      page=$man/ru/man$section/$program.$section.gz
      heading=ИМЯ
    fi
    [ -f "$page" ] || fail "no $lang manual page man$section/$program.$section"
    # groff's warnings (lintian's check of a page) and mandoc's lint, short of its notes on style.
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$work/groff.err" >/dev/null
    [ ! -s "$work/groff.err" ] || { cat "$work/groff.err"; fail "groff warns about the $lang page of $program"; }
    mandoc -Tlint -W warning "$page" >"$work/mandoc.err" 2>&1 \
      || { cat "$work/mandoc.err"; fail "mandoc -Tlint finds faults in the $lang page of $program"; }
    name=$(zcat "$page" | sed -n "/^\.SH $heading/{n;p;q}" | sed 's/\\-/-/g')
    [[ "$name" == "$program - "* ]] || fail "the $lang manual page of $program is named '$name'"
    zgrep -q "^\.TH .* \"viktorina $version\"" "$page" || fail "the $lang page of $program is not of version $version"
    # Every option the program's own usage names is on its page.
    for option in $(QT_QPA_PLATFORM=offscreen "$build/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
      zgrep -qF -- "${option//-/\\-}" "$page" || fail "the $lang page of $program does not name $option"
    done
  done
  # man finds the English page in an English or C locale and the Russian one in a Russian
  # locale, and shows each.
  for lang in C ru_RU.UTF-8; do
    expected=$man/man$section/$program.$section.gz
    shown='EXIT STATUS'
    if [ "$lang" != C ]; then
      expected=$man/ru/man$section/$program.$section.gz
      shown='КОД ВОЗВРАТА'
    fi
    found=$(MANPATH=$man LC_ALL=C.UTF-8 man -L "$lang" -w "$program")
    [ "$found" = "$expected" ] || fail "man -L $lang finds $found for $program"
    MANPATH=$man LC_ALL=C.UTF-8 MANWIDTH=80 man -L "$lang" "$program" 2>"$work/man.err" | grep -qF "$shown" \
      || fail "man -L $lang $program shows no section $shown"
    [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man -L $lang $program complains"; }
  done
  # A terminal without Cyrillic letters (the plain C locale) shows the English page, with the
  # few Russian words in Latin letters, and no warning about the letters it cannot draw.
  env -u LANGUAGE MANPATH=$man LC_ALL=C MANWIDTH=80 man "$program" 2>"$work/man.err" >"$work/man.txt"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man $program complains in the C locale"; }
  grep -qF 'EXIT STATUS' "$work/man.txt" || fail "man $program shows no English page in the C locale"
  if [ "$program" = viktorina ]; then
    grep -qF 'Tavran, Mirdo and Zorva' <<<"$(tr -s ' \n' '  ' <"$work/man.txt")" \
      || fail "man viktorina in the C locale does not spell the reserved players in Latin letters"
  fi
  grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide $program"
done
"$build/viktorina-check" --version | grep -qx "viktorina-check $version" || fail "--version is not $version"

# The media module, private to the game, in a folder of its own in the library folder; it
# alone needs Qt Multimedia (whose package the Depends above name through it), and it names
# libc, which it uses, itself.
module=$(cd "$root" && find . -name 'viktorina-media*')
[[ "$module" =~ ^\./usr/lib/([a-z0-9_]+-linux-gnu[a-z0-9_]*/)?viktorina/viktorina-media\.so$ ]] \
  || fail "the package's media module is not one file in the library folder: $module"
needs() { objdump -p "$1" | sed -n 's/^ *NEEDED *//p'; }
grep -qx 'libQt6Multimedia\.so\.6' <<<"$(needs "$root/$module")" || fail "the media module does not use Qt Multimedia"
grep -qx 'libc\.so\.6' <<<"$(needs "$root/$module")" || fail "the media module does not name libc: $(needs "$root/$module")"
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

# The documentation: the player's guide, the authors' guide as it stands in docs/, the
# machine-readable licence terms, and a changelog entry for this version naming the tools.
doc=$root/usr/share/doc/viktorina
grep -qx '# Викторина «Эрудит»: как играть' "$doc/README.md" || fail "no player's guide in $doc/README.md"
for topic in '## Правила' '## Подсказки' '## Клавиши' '## Особые игроки' '## Где хранятся игры'; do
  grep -qx "$topic" "$doc/README.md" || fail "the player's guide has no section '$topic'"
done
cmp -s "$source_dir/docs/question-authors.md" "$doc/question-authors.md" || fail "the authors' guide is not docs/question-authors.md"
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not machine-readable"
for licence in GPL-3+ CC-BY-SA-4.0 CC0-1.0; do
  grep -qx "License: $licence" "$doc/copyright" || fail "the copyright file has no licence $licence"
done
grep -qi 'rights reserved' "$doc/copyright" && fail "the copyright file still reserves every right"
zcat "$doc/changelog.gz" | head -1 | grep -qx "viktorina ($version) unstable; urgency=medium" \
  || fail "the changelog does not begin with version $version"
zcat "$doc/changelog.gz" | sed '/^ -- /q' | grep -q 'viktorina-questions' \
  || fail "the changelog entry of $version does not name viktorina-questions"
grep -qx 'viktorina: national-encoding \[usr/share/viktorina/data/\*\]' "$root/usr/share/lintian/overrides/viktorina" \
  || fail "no lintian override for the windows-1251 data files"

# The menu entry and the metainfo say the same.
desktop=$root/usr/share/applications/$id.desktop
grep -qx 'Exec=viktorina' "$desktop" || fail "the menu entry does not start viktorina"
grep -qx 'Categories=Game;Education;' "$desktop" || fail "the menu entry's categories: $(grep Categories "$desktop")"
[ "$(sed -n 's|.*<category>\(.*\)</category>.*|\1|p' "$metainfo" | tr '\n' ';')" = 'Game;Education;' ] \
  || fail "the metainfo's categories differ from the menu entry's"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q '<content_attribute id="social-chat">none</content_attribute>' "$metainfo" || fail "the metainfo has no content rating"
# Game and Education both put the entry into two menus, as meant: that hint alone may show.
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || { cat "$work/desktop.log"; fail "desktop-file-validate"; }
if grep -v 'contains more than one main category' "$work/desktop.log"; then
  fail "desktop-file-validate reports on the menu entry"
fi
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
[ "$(cat "$work/appstream.log")" = "✔ Validation was successful." ] \
  || { cat "$work/appstream.log"; fail "appstreamcli validate --pedantic reports on the metainfo"; }

# lintian at its default settings: no error and no warning; the data files' encoding is
# answered by the override above, which lintian uses.
status=0
lintian "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
if [ "$status" -ne 0 ] || grep -E '^[EW]: ' "$work/lintian.log" >/dev/null; then
  fail "lintian reports an error or a warning (status $status)"
fi
lintian --show-overrides "$deb" 2>/dev/null | grep -q '^O: viktorina: national-encoding \[usr/share/viktorina/data/' \
  || fail "lintian does not use the package's override for the data files"

echo "1 passed, 0 failed"

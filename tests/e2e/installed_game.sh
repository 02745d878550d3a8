#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the installed game as a user of the machine would: the build is installed into a
# temporary DESTDIR, the installed tree is made read-only, and the installed program is
# started as an unprivileged user (nobody, when the test runs as root) with an empty home.
# A new player logs in and answers one question; then the player files, the protocol and
# the window position must be in that user's own data folder, and the installed tree
# must be exactly as it was installed. The installed viktorina-questions then works on
# that same folder. The game plays its splash through the media module it finds in the
# installed library folder, from its own folder. Last, installing twice into one prefix
# keeps the files a player wrote there.
set -euo pipefail

build=${1:?usage: installed_game.sh BUILD-DIR}
work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

dest=$work/dest
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
game=$dest/usr/bin/viktorina
installed=$dest/usr/share/viktorina/data
[ -x "$game" ] || fail "the game is not installed as $game"
[ -f "$installed/system/main/texts8.bt" ] || fail "the data folder is not installed in $installed"
modules=$(cd "$dest" && find . -name 'viktorina-media*')
[[ "$modules" =~ ^\./usr/lib/([a-z0-9_]+-linux-gnu[a-z0-9_]*/)?viktorina/viktorina-media\.so$ ]] \
  || fail "the media module is not installed once into the library folder: $modules"
module=$dest/${modules#./}

# Every file with its mode, size and contents, to tell that nothing in the tree changed.
snapshot() {
  (cd "$dest" && find . -printf '%p %M %s\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2)
}
chmod -R a-w "$dest"
before=$(snapshot)

home=$work/home
mkdir "$home"
xauth_copy=$work/xauthority
cp "${XAUTHORITY:?the test runs under xvfb-run}" "$xauth_copy"
as_player=(env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="$xauth_copy" LANG=C.UTF-8)
if [ "$(id -u)" -eq 0 ]; then
  # Root may write anywhere, whatever the modes; the player must not.
  chown nobody:nogroup "$home" "$xauth_copy"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_player[@]}")
fi
"${as_player[@]}" sh -c "touch '$installed/system/mx.bt' 2>/dev/null" \
  && fail "the player can write the installed data folder"

user_data=$home/.local/share/viktorina/data

login_title=$(line_of "$installed/system/main/texts8.bt" 3)

(cd "$home" && exec "${as_player[@]}" "$game") &
pid=$!

login=$(wait_window "^${login_title}\$")
echo "login window up: $login_title"
[ -f "$user_data/system/main/texts8.bt" ] || fail "the user's data folder was not filled"
maps_file "$pid" " $module\$" || fail "the splash did not play through the installed media module $module"
echo "media module opened: ${module#"$dest"}"

click_at "$login" 150 45   # Combo1, the name box
xdotool type --delay 30 "Ivan"
click_at "$login" 156 88   # Command3, create player
click_at "$login" 264 88   # Command1, log in
wait_gone "$login"

main=$(wait_window ' Ivan$')
echo "main window up: $(xdotool getwindowname "$main")"
click_at "$main" 48 312    # Command1, submit the preselected answer
sleep 0.5
# Moved, the window is stored where it now stands (240, 120 pixels is 3600, 1800 twips).
xdotool windowmove --sync "$main" 240 120
sleep 0.5
xdotool mousemove --window "$main" 5 5
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key F12
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "F12 did not end the program"
wait "$pid" || true
pid=""

# The player's files, protocol and position are in the user's own folder.
[ "$(line_of "$user_data/users/config/users.bt" 1)" = 4 ] || fail "users.bt does not count four players"
[ "$(line_of "$user_data/users/config/users.bt" 5)" = Ivan ] || fail "users.bt does not end with Ivan"
printf 'Ivan\r\n-1\r\n' | cmp -s - "$user_data/users/Ivan.bt" || fail "the player file is not 'Ivan' and -1"
printf -- '-1' | cmp -s - "$user_data/users/config/config.bt" || fail "config.bt is not -1"
protocol=$user_data/system/protocol.bt
[ "$(head -c 2 "$protocol" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the protocol does not start with CR LF"
[ "$(tr -cd '\n' < "$protocol" | wc -c)" = 2 ] || fail "the protocol does not hold exactly one record"
correct=$(line_of "$protocol" 3)
found=""
for question in "$installed/questions/L1"/*.qs; do
  [ "$(line_of "$question" 6)" = "$correct" ] && found=yes
done
[ -n "$found" ] || fail "the protocol record's correct answer '$correct' is no level 1 answer"
printf '3600\r\n1800' | cmp -s - "$user_data/system/position/pos.bt" || fail "pos.bt: $(od -c "$user_data/system/position/pos.bt")"
if [ "$(id -u)" -eq 0 ]; then
  [ "$(stat -c %U "$user_data/users/Ivan.bt")" = nobody ] || fail "the player file does not belong to the player"
fi

# The installed question tool exports the user's folder and imports into it.
bank_size=$(find "$installed/questions" -name '*.qs' | wc -l)
level1_size=$(find "$installed/questions/L1" -name '*.qs' | wc -l)
"${as_player[@]}" "$dest/usr/bin/viktorina-questions" export >"$work/bank.csv" 2>"$work/export.err" \
  || fail "the installed viktorina-questions export failed: $(cat "$work/export.err")"
[ "$(cat "$work/export.err")" = "Выгружено вопросов: $bank_size" ] || fail "export: $(cat "$work/export.err")"
[ "$(tr -cd '\n' <"$work/bank.csv" | wc -c)" = $((bank_size + 1)) ] || fail "the export is not a header and $bank_size rows"
table=$work/new.csv
printf 'Уровень,Номер,Вопрос,Ответ 1,Ответ 2,Ответ 3,Ответ 4,Правильный ответ\r\n1,,Столица Италии?,Милан,Рим,Турин,Генуя,Рим\r\n' >"$table"
chmod 644 "$table"
added=$("${as_player[@]}" "$dest/usr/bin/viktorina-questions" import "$table") || fail "the import failed"
[ "$added" = "Добавлено вопросов: 1 (L1: $((level1_size + 1)).qs)" ] || fail "import: $added"
[ "$(line_of "$user_data/questions/L1/$((level1_size + 1)).qs" 1)" = "Столица Италии?" ] \
  || fail "the imported question is not in the user's folder"

# The installed tree is exactly as it was installed.
after=$(snapshot)
[ "$before" = "$after" ] || fail "the installed tree changed: $(diff <(echo "$before") <(echo "$after") | head -n 5)"

# Installed with the prefix ~/.local, the installed copy is the user's folder itself:
# installing again brings the game's own files back but keeps what a player wrote.
local_prefix=$work/local
cmake --install "$build" --prefix "$local_prefix" >/dev/null
local_data=$local_prefix/share/viktorina/data
printf 'played' > "$local_data/top/best.bt"
printf 'Ivan\r\n-1\r\n' > "$local_data/users/Ivan.bt"
printf 'edited' > "$local_data/system/mx.bt"
cmake --install "$build" --prefix "$local_prefix" >/dev/null
printf 'played' | cmp -s - "$local_data/top/best.bt" || fail "installing again overwrote best.bt"
printf 'Ivan\r\n-1\r\n' | cmp -s - "$local_data/users/Ivan.bt" || fail "installing again removed a player file"
cmp -s "$installed/system/mx.bt" "$local_data/system/mx.bt" || fail "installing again did not bring mx.bt back"

echo "1 passed, 0 failed"

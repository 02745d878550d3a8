#!/usr/bin/env bash
# Makes the game's background music and splash video from scratch:
#   data/system/sounds/theme.ogg   - a gentle arpeggio over soft chords (sox)
#   data/system/videos/Rolik.avi   - the title animation shown at start (ffmpeg)
# Needs sox (with Ogg Vorbis support) and ffmpeg (with drawtext), both Debian packages that
# scripts/deps.sh media installs.
# Usage: scripts/make-media.sh [music|video]   (both when no argument is given)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sounds="$root/data/system/sounds"
videos="$root/data/system/videos"
font_bold=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
font_text=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

for tool in sox ffmpeg; do
  command -v "$tool" >/dev/null || { echo "make-media.sh: $tool is missing" >&2; exit 1; }
done

calc() { awk "BEGIN { print $1 }"; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

make_music() {
  local rate=44100 beat=0.375 bar=3
  # Eight bars in C major; each bar: chord tones in semitones from A4.
  # C = C E G, Am = A C E, F = F A C, G = G B D.
  local -a chords=(
    "-9 -5 -2"   # C
    "-12 -9 -5"  # Am
    "-16 -12 -9" # F
    "-14 -10 -7" # G
    "-12 -9 -5"  # Am
    "-16 -12 -9" # F
    "-14 -10 -7" # G
    "-9 -5 -2"   # C
  )
  # Silence that sets the length of the mix, so the last notes ring out.
  sox -n -r "$rate" -c 1 "$work/length.wav" trim 0 27
  local -a mix_inputs=(-v 1 "$work/length.wav")
  local i=0 b start root third fifth
  for ((b = 0; b < ${#chords[@]}; b++)); do
    read -r root third fifth <<<"${chords[b]}"
    start=$(calc "$b * $bar")

    # Soft pad: the chord an octave down plus the root two octaves down.
    sox -n -r "$rate" -c 1 "$work/pad$b.wav" \
      synth "$bar.4" sine "%$((root - 12))" sine mix "%$((third - 12))" \
      sine mix "%$((fifth - 12))" sine mix "%$((root - 24))" \
      tremolo 0.5 20 fade q 0.6 "$bar.4" 0.8 vol 0.30 pad "$start"
    mix_inputs+=(-v 1 "$work/pad$b.wav")

    # Arpeggio: up and down through the chord, one note per eighth,
    # each note left to ring into the next ones.
    local -a notes=("$root" "$fifth" "$((root + 12))" "$((third + 12))"
                    "$((fifth + 12))" "$((third + 12))" "$((root + 12))" "$fifth")
    local n t
    for ((n = 0; n < 8; n++)); do
      t=$(calc "$start + $n * $beat")
      sox -n -r "$rate" -c 1 "$work/note$i.wav" \
        synth 1.4 pluck "%${notes[n]}" fade q 0.004 1.4 1.2 vol 0.32 pad "$t"
      mix_inputs+=(-v 1 "$work/note$i.wav")
      i=$((i + 1))
    done
  done

  # Mix, widen to stereo with a little room, fade in and out, trim to 26 s.
  sox -m "${mix_inputs[@]}" -r "$rate" -c 2 "$work/mix.wav" \
    lowpass 3800 remix 1 1 reverb 45 50 80 100 20 trim 0 26 gain -n -4 fade q 2 26 4
  mkdir -p "$sounds"
  sox "$work/mix.wav" -C 3 "$sounds/theme.ogg"
  echo "made $sounds/theme.ogg"
}

make_video() {
  # 640 × 480, twice the window's 320 × 240 pixels: sharp on a screen at twice the scale,
  # and scaled down smoothly at one. Every place and size below is in the pixels of the
  # 320 × 240 drawing, multiplied by $k.
  local w=640 h=480 k=2 dur=4.6 fps=25
  printf '%s' 'Викторина' >"$work/title.txt"
  printf '%s' '«Эрудит»' >"$work/name.txt"
  printf '%s' '15 вопросов · 3 подсказки' >"$work/sub.txt"

  # A slowly turning navy gradient (made at 320 × 240, where its random points lie, and
  # scaled: a gradient has no detail to lose); the gold title rises and fades in, the
  # game's name and a caption follow under a thin gold line; fade from and to black.
  local -a steps=(
    "scale=${w}x${h}:flags=bicubic"
    "format=yuv420p"
    "drawbox=x=$((70 * k)):y=$((156 * k)):w=$((180 * k)):h=$((2 * k)):color=0xE8C35A@0.8:t=fill:enable='gte(t,1.2)'"
    "drawtext=fontfile=$font_bold:textfile=$work/title.txt:fontsize=$((40 * k)):fontcolor=0xF2CC68:shadowcolor=0x000000@0.6:shadowx=$((2 * k)):shadowy=$((2 * k)):x=(w-text_w)/2:y='$((70 * k))+max(0,$((16 * k))*(1-t/1.2))':alpha='min(1,t/1.2)'"
    "drawtext=fontfile=$font_bold:textfile=$work/name.txt:fontsize=$((26 * k)):fontcolor=0xE6ECF5:shadowcolor=0x000000@0.6:shadowx=$k:shadowy=$k:x=(w-text_w)/2:y=$((118 * k)):alpha='min(1,max(0,(t-0.8)/0.8))'"
    "drawtext=fontfile=$font_text:textfile=$work/sub.txt:fontsize=$((14 * k)):fontcolor=0xB8CAE2:x=(w-text_w)/2:y=$((168 * k)):alpha='min(1,max(0,(t-1.6)/0.8))'"
    "fade=t=in:st=0:d=0.6"
    "fade=t=out:st=$(calc "$dur - 0.8"):d=0.8"
    "format=yuvj420p"
  )
  local filter
  filter="$(IFS=,; echo "${steps[*]}")"

  mkdir -p "$videos"
  ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "gradients=s=$((w / k))x$((h / k)):r=$fps:d=$dur:c0=0x0B1633:c1=0x23437F:c2=0x0E1A33:n=3:seed=1251:speed=0.015" \
    -vf "$filter" -t "$dur" -an -c:v mjpeg -q:v 5 "$videos/Rolik.avi"
  echo "made $videos/Rolik.avi"
}

case "${1:-all}" in
  music) make_music ;;
  video) make_video ;;
  all) make_music; make_video ;;
  *) echo "usage: $0 [music|video]" >&2; exit 2 ;;
esac

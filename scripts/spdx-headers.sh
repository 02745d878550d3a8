#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every source and script file of the repository that has none the two SPDX lines
# that state its copyright and licence: the program's code is GPL-3.0-or-later, the
# metainfo file (AppStream asks for a free metadata licence) CC0-1.0. The comment takes
# the form of the file's language, below a "#!" line or an XML declaration. Files that
# cannot carry a header (the windows-1251 data folder, media, icons, guides, fuzz inputs)
# are named in .reuse/dep5 instead, and are left alone here.
#
#   scripts/spdx-headers.sh          add the missing headers
#   scripts/spdx-headers.sh --check  only list the files that lack one; status 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
[[ "${1:-}" == --check ]] && check=true

copyright="SPDX-FileCopyrightText: 2026 Viktorina developers"
# Spelt without its colon, so that reuse does not take this script's own lines for a header.
licence_tag=SPDX-License-Identifier

# The comment opener and closer of a file's language; empty when the file is not
# a source or script file.
comment_style() {
  case "$1" in
    *.cpp | *.h) echo '// |' ;;
    *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt | *.desktop | *.lintian-overrides | *.supp \
      | .clang-format | .gitignore | .ci/*) echo '# |' ;;
    *.1.in | *.6.in) echo '.\" |' ;;
    *.xml.in) echo '<!-- | -->' ;;
    *) ;;
  esac
}

licence_of() {
  case "$1" in
    *.metainfo.xml.in) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

missing=0
while IFS= read -r file; do
  [[ -f "$file" ]] || continue
  style=$(comment_style "$file")
  [[ -n "$style" ]] || continue
  grep -q "$licence_tag:" "$file" && continue
  missing=$((missing + 1))
  if $check; then
    echo "$file"
    continue
  fi
  open=${style%%|*}
  close=${style#*|}
  header="${open}${copyright}${close}
${open}$licence_tag: $(licence_of "$file")${close}"
  # A blank line parts the header from the file's own text, except in a manual page,
  # where roff would print it.
  [[ "$open" == '.\" ' ]] || header+=$'\n'
  first=$(head -n 1 "$file")
  tmp=$(mktemp)
  if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
    # The interpreter line and the XML declaration must stay first.
    { printf '%s\n%s\n' "$first" "$header"; tail -n +2 "$file"; } >"$tmp"
  else
    { printf '%s\n' "$header"; cat "$file"; } >"$tmp"
  fi
  # Keep the file's mode (scripts stay executable).
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "header added: $file"
done < <(git ls-files)

if $check && ((missing > 0)); then
  exit 1
fi
exit 0

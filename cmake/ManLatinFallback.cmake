# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The English manual pages name a few things in Russian (the reserved players, the Ь key, the
# table's header line). A terminal without Cyrillic letters (man in the C locale) draws the
# pages on groff's ascii or latin1 device, which has no glyph for them: there each Cyrillic
# letter is printed in Latin letters instead of being dropped with a warning. The pages take
# these lines as @VIKTORINA_MAN_LATIN_FALLBACK@; on any other device they do nothing.
set(latin A B V G D E Zh Z I J K L M N O P R S T U F Kh Ts Ch Sh Shch "\\(dq" Y "\\(aq" E Yu Ya)
set(chars)
set(index 0)
foreach(letter IN LISTS latin)
  math(EXPR upper "0x410 + ${index}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR lower "0x430 + ${index}" OUTPUT_FORMAT HEXADECIMAL)
  string(TOLOWER "${letter}" small)
  foreach(pair "${upper}|${letter}" "${lower}|${small}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 code)
    list(GET pair 1 text)
    string(SUBSTRING "${code}" 2 -1 code)
    string(TOUPPER "${code}" code)
    string(APPEND chars ".fchar \\[u0${code}] ${text}\n")
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND chars ".fchar \\[u0401] Yo\n.fchar \\[u0451] yo\n.fchar \\[u2116] No\n")
set(VIKTORINA_MAN_LATIN_FALLBACK
".nr viktorina-latin 0
.if '\\*[.T]'ascii' .nr viktorina-latin 1
.if '\\*[.T]'latin1' .nr viktorina-latin 1
.if \\n[viktorina-latin] \\{\\
${chars}.\\}")

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Viktorina developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's copyright file (desktop/copyright, in Debian's machine-readable format) gives
# every file of the source the licence that reuse finds for it in the file's SPDX header or
# in .reuse/dep5: the two say the same, file by file.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
reuse --root "$source_dir" spdx >"$work/spdx"
python3 - "$work/spdx" "$source_dir/desktop/copyright" <<'EOF'
import fnmatch, re, sys

spdx_path, copyright_path = sys.argv[1:]
# Debian names the GPL by its own short name.
debian_names = {"GPL-3+": "GPL-3.0-or-later"}

# What reuse finds: each file and the licence expression it carries.
found = {}
name = None
for line in open(spdx_path, encoding="utf-8"):
    if line.startswith("FileName: "):
        name = line[len("FileName: "):].strip().removeprefix("./")
    elif line.startswith("LicenseInfoInFile: ") and name is not None:
        found.setdefault(name, []).append(line.split(": ", 1)[1].strip())

# The Files paragraphs of the copyright file, in order; the last that matches a file wins,
# and "*" matches "/" too.
stanzas = []
for paragraph in open(copyright_path, encoding="utf-8").read().split("\n\n"):
    fields = dict(re.findall(r"^([A-Za-z-]+): *(.*)$", paragraph, re.M))
    if "Files" in fields:
        stanzas.append((fields["Files"].split(), debian_names.get(fields["License"], fields["License"])))

faults = []
for file, licences in sorted(found.items()):
    if file.startswith("LICENSES/"):
        continue
    given = None
    for patterns, licence in stanzas:
        if any(fnmatch.fnmatchcase(file, pattern) for pattern in patterns):
            given = licence
    if [given] != licences:
        faults.append(f"{file}: reuse finds {' AND '.join(licences) or 'nothing'}, the copyright file says {given}")
for fault in faults:
    print("FAIL:", fault, file=sys.stderr)
if faults or len(found) < 100:
    sys.exit(1)
print(f"{len(found)} files: the copyright file gives each the licence reuse finds")
EOF

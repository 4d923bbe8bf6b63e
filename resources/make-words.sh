#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes words.txt, the demo program's dictionary, from Debian's British English
# word list (package wbritish), and copies that list's copyright and licence
# notice beside it. Run it again after a new wbritish to refresh both files.
set -euo pipefail
cd "$(dirname "$0")"
source=/usr/share/dict/british-english
notice=/usr/share/doc/wbritish/copyright
if [ ! -r "$source" ] || [ ! -r "$notice" ]; then
  echo "make-words.sh: $source or $notice is missing; install the package wbritish" >&2
  exit 1
fi
# One word per line, as the list has it, with Unix line ends.
tr -d '\r' < "$source" > words.txt
{
  echo "words.txt is Debian's wbritish word list ($(dpkg-query -W -f='${Version}' wbritish 2>/dev/null || echo 'version unknown'))"
  echo "copied unchanged by make-words.sh. Its copyright and licence notice follows."
  echo
  cat "$notice"
} > words.txt.copyright
echo "words.txt: $(wc -l < words.txt) words"

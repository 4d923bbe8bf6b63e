# SPDX-License-Identifier: MIT
# Sourced by the install and package checks: what the guide's first report
# must hold, read back from its PDF.

# A PDF with the first report's two pages and their text; fail is the caller's.
check_report() {
  local pdf=$1
  pdfinfo "$pdf" | grep -Eq '^Pages:\s+2$' || fail "$pdf does not have two pages"
  local text
  text=$(pdftotext -layout "$pdf" -)
  for line in "Quarterly figures, page 1 of 2" "Quarterly figures, page 2 of 2" "Oak bookcase" "1,000.00" \
              "The second page of the first report."; do
    grep -qF "$line" <<<"$text" || fail "$pdf lacks \"$line\""
  done
}

// SPDX-License-Identifier: MIT
#pragma once
// A value of a row or of a total as a report shows it.
#include "data/DataTable.h"
#include <QLocale>
#include <QStringView>

namespace leaves {

// With an empty Format, by its type and the same in every locale: whole
// numbers "1234", decimals with their digits "-1234.50", reals in the fewest
// digits that read back, dates and date-times in ISO 8601, "true" or
// "false", and null as nothing. Formats, in Locale: "number" (digits grouped,
// the value's own decimals), "money" (grouped, two decimals, rounded half
// away from zero), "date" (the locale's short date).
QString FormatValue(const TDataValue& value, QStringView format, const QLocale& locale);

// Whether FormatValue knows Format.
bool IsValueFormat(QStringView format);

}  // namespace leaves

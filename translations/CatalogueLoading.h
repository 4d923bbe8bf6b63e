// SPDX-License-Identifier: MIT
#pragma once
// InstallTranslations with the folders to look in named: the tests load the
// catalogues from the build.
#include <QLocale>
#include <QStringList>

namespace leaves {

// Replaces the translators an earlier call installed by those for Locale:
// Qt's own, and Leaves's from the first of Folders that holds one. True when
// Leaves's was found.
bool InstallTranslationsFrom(const QLocale& locale, const QStringList& folders);

}  // namespace leaves

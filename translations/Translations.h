// SPDX-License-Identifier: MIT
#pragma once
// The translated texts of the library, its preview windows and its programs,
// loaded for a locale.
#include <leaves/Export.h>
#include <QLocale>

namespace leaves {

/// Installs the translations of the Leaves texts for \p locale into the
/// running application, together with Qt's own translations (qtbase) for the
/// standard dialogs the preview opens. Call it once a QCoreApplication exists;
/// a second call replaces the translations an earlier one installed.
/// The catalogues are looked up in share/leaves/translations beside the
/// program's folder (../share/leaves/translations from it), then in the
/// library's installation. Returns true when a Leaves catalogue was found
/// for the locale, false when there is none (the texts stay in English) or no
/// application exists.
LEAVES_EXPORT bool InstallTranslations(const QLocale& locale = QLocale::system());

}  // namespace leaves

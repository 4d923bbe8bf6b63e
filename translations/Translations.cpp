// SPDX-License-Identifier: MIT
#include <leaves/Translations.h>

#include "translations/CatalogueLoading.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace leaves {

namespace {

// Names the translators this module installs, so that a later call finds
// and replaces them.
const QString TranslatorName = QStringLiteral("leaves-translator");

// Where the catalogues are: beside the program's own folder (an installation
// that was moved, or the build tree), then where the library was installed.
QStringList CatalogueFolders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/leaves/translations")),
            QStringLiteral(LEAVES_TRANSLATIONS_DIR)};
}

bool Install(const QLocale& locale, const QString& catalogue, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (!translator->load(locale, catalogue, QStringLiteral("_"), folder)) continue;
        translator->setObjectName(TranslatorName);
        QCoreApplication::installTranslator(translator.release());
        return true;
    }
    return false;
}

}  // namespace

bool InstallTranslationsFrom(const QLocale& locale, const QStringList& folders) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    for (QTranslator* earlier : app->findChildren<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    Install(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return Install(locale, QStringLiteral("leaves"), folders);
}

bool InstallTranslations(const QLocale& locale) {
    if (!QCoreApplication::instance()) return false;
    return InstallTranslationsFrom(locale, CatalogueFolders());
}

}  // namespace leaves

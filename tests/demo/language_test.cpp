// SPDX-License-Identifier: MIT
// The main window in the languages of the catalogues, loaded from the build;
// loading another language replaces the one before, and a language without a
// catalogue leaves the English texts.
#include "Unit1.h"
#include "translations/CatalogueLoading.h"
#include <QAction>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

struct TWindowTexts {
    const char* Name;
    QLocale Locale;
    QStringList Texts;  // title, then the buttons
};

class MainWindowLanguage : public ::testing::TestWithParam<TWindowTexts> {};

TEST_P(MainWindowLanguage, TitleAndButtons) {
    const auto english = qScopeGuard([] { InstallTranslationsFrom(QLocale::c(), {}); });
    // French first, so that each case shows its own language replacing another.
    InstallTranslationsFrom(QLocale(QLocale::French), {QStringLiteral(LEAVES_QM_DIR)});
    EXPECT_EQ(InstallTranslationsFrom(GetParam().Locale, {QStringLiteral(LEAVES_QM_DIR)}),
              GetParam().Locale.language() != QLocale::English);
    const TForm1 form;
    EXPECT_EQ((QStringList{form.windowTitle(), form.btnPreviewReport->text(), form.btnPrinterSetup->text(),
                           form.btnClose->text()}),
              GetParam().Texts);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, MainWindowLanguage,
    ::testing::Values(TWindowTexts{"German",
                                   QLocale(QLocale::German, QLocale::Germany),
                                   {"TLeaves-Demo", "&Berichtsvorschau", "&Druckereinrichtung", "&Schließen"}},
                      TWindowTexts{"French",
                                   QLocale(QLocale::French, QLocale::Canada),
                                   {"Démo TLeaves", "&Aperçu du rapport", "&Configuration de l'imprimante", "&Fermer"}},
                      TWindowTexts{"English",
                                   QLocale(QLocale::English),
                                   {"TLeaves Demo", "Preview &Report", "Printer &Setup", "&Close"}}),
    [](const ::testing::TestParamInfo<TWindowTexts>& param) { return std::string(param.param.Name); });

}  // namespace

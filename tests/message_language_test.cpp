// SPDX-License-Identifier: MIT
// The library's messages in the language of the catalogue installed when they
// are raised, whole sentences around their placeholders and the reasons they
// carry; English again once the catalogue goes.
#include "TestSupport.h"
#include "translations/CatalogueLoading.h"
#include <leaves/StringList.h>
#include <leaves/WordListFile.h>
#include <QDir>
#include <QScopeGuard>
#include <functional>

using namespace leaves;

namespace {

struct TMessageCase {
    const char* Name;
    QLocale Locale;
    std::function<void(TLeaves&, const QString& folder)> Raise;
    QString Message;  // with %1 for the scratch folder's native path
};

class MessageLanguage : public LeavesTest, public ::testing::WithParamInterface<TMessageCase> {};

void NoRoom(TLeaves& leaves, const QString&) {
    leaves.BeginDoc();
    leaves.SetMargins({150, 10, 150, 10});
}

void Overlap(TLeaves& leaves, const QString&) {
    leaves.BeginDoc();
    leaves.AddColumn(0, 50, TColumnKind::ckLeft);
    leaves.AddColumn(40, 80, TColumnKind::ckLeft);
}

// A page past the end: the file's name and the page number in their places.
void NoSuchPage(TLeaves& leaves, const QString& folder) {
    leaves.BeginDoc();
    leaves.WriteText("one page");
    leaves.EndDoc();
    leaves.ExportPdf(QDir(folder).filePath("out.pdf"), {1, 7});
}

// The platform's reason inside the platform's message.
void FolderAsDictionary(TLeaves&, const QString& folder) {
    TStringList words;
    LoadWordList(words, folder);
}

TEST_P(MessageLanguage, ExceptionMessage) {
    const auto english = qScopeGuard([] { InstallTranslationsFrom(QLocale::c(), {}); });
    // German first: each case's language replaces it; Italian, which has no catalogue, leaves English.
    InstallTranslationsFrom(QLocale(QLocale::German), {QStringLiteral(LEAVES_QM_DIR)});
    InstallTranslationsFrom(GetParam().Locale, {QStringLiteral(LEAVES_QM_DIR)});
    Create();
    const QTemporaryDir folder;
    try {
        GetParam().Raise(*Leaves, folder.path());
        ADD_FAILURE() << "nothing was raised";
    } catch (const Exception& e) {
        const QString native = QDir::toNativeSeparators(folder.path());
        EXPECT_EQ(e.Message(), QString(GetParam().Message).replace("%1", native));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, MessageLanguage,
    ::testing::Values(
        TMessageCase{"GermanMargins", QLocale(QLocale::German), NoRoom, "Die Ränder lassen keinen Platz für Text"},
        TMessageCase{"FrenchColumns", QLocale(QLocale::French), Overlap, "Les colonnes se chevauchent !"},
        TMessageCase{"GermanPage", QLocale(QLocale::German), NoSuchPage,
                     "%1/out.pdf kann nicht geschrieben werden: Es gibt keine Seite 7."},
        TMessageCase{"FrenchDictionary", QLocale(QLocale::French), FolderAsDictionary,
                     "Impossible d'ouvrir le fichier \"%1\" : le fichier à ouvrir est un dossier"},
        // A language without a catalogue: the source texts.
        TMessageCase{"ItalianMargins", QLocale(QLocale::Italian), NoRoom, "Margins leave no room for text"},
        TMessageCase{"ItalianPage", QLocale(QLocale::Italian), NoSuchPage,
                     "Cannot write %1/out.pdf: there is no page 7."}),
    [](const ::testing::TestParamInfo<TMessageCase>& param) { return std::string(param.param.Name); });

// The names of standard papers come from a table of UTF-8 sources, the half
// sign among them; the name of any other size is built around its millimetres.
TEST_F(LeavesTest, PaperNamesInGerman) {
    const auto english = qScopeGuard([] { InstallTranslationsFrom(QLocale::c(), {}); });
    InstallTranslationsFrom(QLocale(QLocale::German), {QStringLiteral(LEAVES_QM_DIR)});
    const std::pair<TTestPrinterSetup, QString> sheets[] = {
        {TTestPrinterSetup{{"P"}, 300, 300, 2550, 3300, 0, 0, 0.1}, "Letter (8½ x 11 Zoll)"},
        {TTestPrinterSetup{{"P"}, 600, 600, 4961, 7016, 0, 0, 0.1}, "A4 (210 x 297 mm)"},
        {TTestPrinterSetup{{"P"}, 600, 600, 5079, 6614, 0, 0, 0.1}, "Benutzerdefiniert (215 x 280 mm)"},
    };
    for (const auto& [setup, name] : sheets) {
        SetPrinter(std::make_unique<TTestPrinter>(setup));
        EXPECT_EQ(GetPaperName(), name);
    }
}

}  // namespace

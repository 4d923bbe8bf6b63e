// SPDX-License-Identifier: MIT
// The leaves command speaks the language the user's locale variables name
// (Qt reads the names: no locale needs to be generated on the machine), and
// English where no catalogue has the language.
#include "ProgramTestSupport.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Runs leaves with Settings as the only locale variables.
TCommandRun RunWithLocale(const QStringList& settings, const QStringList& arguments, const QString& folder) {
    const QStringList launcher{"env", "-u", "LANGUAGE", "-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANG"};
    return RunLeaves(arguments, folder, {}, launcher + settings);
}

const QString English = "leaves: unknown option --bogus\nTry 'leaves --help'.\n";
const QString French = "leaves: option inconnue --bogus\nEssayez 'leaves --help'.\n";
const QString German = "leaves: unbekannte Option --bogus\nSiehe 'leaves --help'.\n";

struct TLocaleCase {
    const char* Name;
    QStringList Settings;
    QString Said;
};

class CommandLanguage : public ::testing::TestWithParam<TLocaleCase> {};

TEST_P(CommandLanguage, ABadOptionIsRefusedInTheUsersLanguage) {
    const QTemporaryDir folder;
    const TCommandRun run = RunWithLocale(GetParam().Settings, {"pdf", "report.json", "--bogus"}, folder.path());
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err, GetParam().Said);
}

INSTANTIATE_TEST_SUITE_P(
    LocaleVariables, CommandLanguage,
    ::testing::Values(TLocaleCase{"Lang", {"LANG=fr_FR.UTF-8"}, French},
                      TLocaleCase{"LangWithoutCharset", {"LANG=de_DE"}, German},
                      TLocaleCase{"AnotherRegion", {"LANG=fr_CA.UTF-8"}, French},
                      // The first language of the list that has a catalogue, before LANG.
                      TLocaleCase{"LanguageList", {"LANG=de_DE.UTF-8", "LANGUAGE=it:fr"}, French},
                      TLocaleCase{"MessagesBeforeLang", {"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, French},
                      TLocaleCase{"AllBeforeMessages", {"LC_MESSAGES=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"}, French},
                      TLocaleCase{"NoCatalogue", {"LANG=it_IT.UTF-8"}, English},
                      TLocaleCase{"CLocale", {"LANG=C.UTF-8"}, English}, TLocaleCase{"NoneSet", {}, English}),
    [](const ::testing::TestParamInfo<TLocaleCase>& param) { return std::string(param.param.Name); });

// A faulty program's message keeps its place, the call and the quoted names
// the user wrote, in French around them; the summary of a good run is French too.
TEST(CommandLanguageFrench, ProgramErrorsAndSummary) {
    const QTemporaryDir folder;
    for (const auto& [name, text] :
         {std::pair{"bad.json", R"({"page": {}, "calls": [{"call": "WriteTxt"}]})"},
          std::pair{"good.json", R"({"page": {}, "calls": [{"call": "WriteText", "text": "x"}]})"}}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) > 0);
    }
    const QStringList french{"LANG=fr_FR.UTF-8"};
    const TCommandRun bad = RunWithLocale(french, {"pdf", "bad.json"}, folder.path());
    EXPECT_EQ(bad.Exit, 2);
    EXPECT_EQ(bad.Err,
              "leaves: bad.json:1:33: appel 1 (WriteTxt) : appel inconnu ; vouliez-vous dire \"WriteText\" ?\n");
    const TCommandRun good = RunWithLocale(french, {"pdf", "good.json", "-o", "good.pdf"}, folder.path());
    EXPECT_EQ(good.Exit, 0) << good.Err.toStdString();
    EXPECT_EQ(good.Err, "leaves: écriture terminée : 1 page dans good.pdf\n");
}

}  // namespace

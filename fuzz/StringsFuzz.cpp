// SPDX-License-Identifier: MIT
// Fuzz target: the string routines under every line and row, on arbitrary
// UTF-16 (lone surrogates, NULs, controls): the line breaker, the cell
// routines NegToParentheses and PopField, and the unknown-word scanner.
// Each must keep what it is given, not only survive it.
#include "FuzzSupport.h"
#include "component/LineBreak.h"
#include <leaves/Leaves.h>

#include <leaves/MetafileCanvas.h>
#include <leaves/StringList.h>
#include <leaves/testing/TestFontEngine.h>
#include <leaves/testing/TestPrinter.h>
#include <QWidget>
#include <cstdlib>

using namespace leaves;
using leaves::fuzz::TReader;

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool AllBlank(QStringView s) {
    for (const QChar c : s)
        if (c != u' ' && c != u'\t') return false;
    return true;
}

// The line part is the front of the text, within the width unless nothing
// fits, and what lies between it and the rest is blanks only.
void CheckLineBreak(TMetafileCanvas& canvas, const QString& text, int maxWidth) {
    QString line = text, rest;
    SplitToFit(canvas, line, rest, maxWidth);
    Check(text.startsWith(line) && text.endsWith(rest));
    Check(line.size() + rest.size() <= text.size());
    Check(AllBlank(QStringView(text).mid(line.size(), text.size() - line.size() - rest.size())));
    if (!line.isEmpty()) Check(canvas.TextWidth(line) <= std::max(maxWidth, 0));
    const TLineBreak forced = FindProgressingLineBreak(canvas, text, maxWidth);
    Check(text.isEmpty() || forced.RestStart > 0);  // a line loop always moves on
    Check(forced.LineEnd <= forced.RestStart && forced.RestStart <= text.size());
}

void CheckCells(const QString& text) {
    const QString p = NegToParentheses(text);
    if (text.startsWith(u'-'))
        Check(p == u'(' + text.mid(1) + u')');
    else
        Check(p == text);
    QString row = text;
    QStringList fields;
    for (int i = 0; i <= text.size() && !row.isEmpty(); ++i) fields << PopField(row);
    Check(row.isEmpty());
    Check(fields.join(QChar(0)) == text || fields.join(QChar(0)) + QChar(0) == text);
}

// Every word reported is a lower-case run of the text that the dictionary lacks.
void CheckWordScan(const QString& text, const QString& known) {
    static TTestFontEngine engine;
    SetCurrentFontEngine(&engine);
    SetPrinter(std::make_unique<TTestPrinter>(TTestPrinterSetup{}));
    TStringList dictionary, unknown;
    dictionary.LoadFromText(known.toUtf8());
    dictionary.SetSorted(true);
    {
        QWidget window;
        TLeaves leaves(&window);
        leaves.SetDictionary(&dictionary);
        leaves.SetUnknownWords(&unknown);
        leaves.BeginDoc();
        leaves.WriteText(text);
        leaves.EndDoc();
    }
    const QString lower = text.toLower().normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < unknown.Count(); ++i) {
        const QString& word = unknown.Strings(i);
        Check(!word.isEmpty() && lower.contains(word) && dictionary.IndexOf(word) < 0);
        Check(unknown.Objects(i) >= 1);
    }
    SetPrinter(nullptr);
    SetCurrentFontEngine(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    leaves::fuzz::App();
    TReader in{data, size};
    const int maxWidth = in.Int() % 2000;
    const int em = 1 + in.Byte();
    const QString known = in.Utf8(in.Byte());
    const QString text = in.Utf16(4096);

    TTestFontEngine engine;
    TMetafile image;
    TMetafileCanvas canvas(image, engine);
    TCanvasFont font;
    font.Log.FaceName = QStringLiteral("Courier New");
    font.Log.Height = -em;
    canvas.SetFont(font);
    CheckLineBreak(canvas, text, maxWidth);
    CheckCells(text);
    CheckWordScan(text, known);
    return 0;
}

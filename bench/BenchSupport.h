// SPDX-License-Identifier: MIT
#pragma once
// What every benchmark stands on: the test printer (600 dpi A4) installed
// application-wide, a 96 ppi screen, a window owning a component, the real
// font engine, and the prose the text benchmarks write.
#include <leaves/Leaves.h>
#include <QFont>
#include <QString>
#include <QTextOption>

class QTextBlockFormat;
class QTextDocument;
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

class TBenchDocument {
public:
    TBenchDocument();
    ~TBenchDocument();
    TBenchDocument(const TBenchDocument&) = delete;
    TBenchDocument& operator=(const TBenchDocument&) = delete;

    leaves::TLeaves& Leaves() { return *FLeaves; }
    // Replaces the component by a fresh one, so that tearing down the last
    // document and the events of construction stay out of the timed region.
    // Call with the timing paused.
    void Renew();

private:
    std::unique_ptr<QWidget> FWindow;
    leaves::TLeaves* FLeaves = nullptr;  // owned by FWindow
};

// The sample paragraph (about 130 words of a business report).
extern const QString kProse;
// Arial 10 pt, the font of the prose benchmarks.
void UseProseFont(leaves::TLeaves& leaves);
// Paragraphs of kProse that fill exactly Pages justified pages on the
// component: the last one still ends on page Pages. Measured once, untimed.
int ParagraphsFor(int pages);
// A finished document of Pages pages of justified prose under a header,
// with the page number in its footer: the find and page-picture benchmarks'.
void WriteProseReport(leaves::TLeaves& leaves, int pages);
// A rule across the sheet between the 10 mm margins, drawn on the page
// canvas about the middle of the current line, and the line advance past it.
void WriteRuleLine(leaves::TLeaves& leaves);
// Paragraphs of kProse inserted into an empty Text, each a block in Format.
void InsertProse(QTextDocument& text, int paragraphs, const QTextBlockFormat& format);
// The Paragraphs inserted into an empty Text, each a block in Format.
void InsertParagraphs(QTextDocument& text, const std::vector<QString>& paragraphs, const QTextBlockFormat& format);
// Sum of the recorded bytes of all pages (a shared bitmap counted once),
// divided by the page count.
double BytesPerPage(const leaves::TLeaves& leaves);
// Time per page and pages per second, Pages per iteration.
void SetPageCounters(benchmark::State& state, int pages);

// Millimetres on the 600 dpi test sheet in device pixels, rounded as the
// component rounds them.
int MmToDevice(int mm);
// The logical font the component selects for Arial at Points on the test sheet.
leaves::TLogFont ComponentFont(int points, leaves::TFontStyles style = 0);
// The component's line for that font: cell height plus both leadings.
int ComponentLineHeight(int points, leaves::TFontStyles style = 0);

// Arial at Points on the 600 dpi sheet as a skilled Qt user sets it up to
// match the component's typography on Qt's fastest path: no kerning, no
// hinting and no shaping (so no ligatures either).
QFont PeerFont(int points, leaves::TFontStyles style = 0);
// Design metrics (the component measures unhinted advances), wrapping at
// word boundaries.
QTextOption PeerOption(Qt::Alignment alignment);

#pragma once
// What every benchmark stands on: the test printer (600 dpi A4) installed
// application-wide, a 96 ppi screen, a window owning a component, the real
// font engine, and the prose the text benchmarks write.
#include <leaves/Leaves.h>
#include <QString>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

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
// Sum of the recorded bytes of all pages (a shared bitmap counted once),
// divided by the page count.
double BytesPerPage(const leaves::TLeaves& leaves);
// Time per page and pages per second, Pages per iteration.
void SetPageCounters(benchmark::State& state, int pages);

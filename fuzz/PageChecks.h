// SPDX-License-Identifier: MIT
#pragma once
// Checks on a finished document that the fuzz targets share: every recorded
// coordinate within a bound, and the visible characters of its text.
#include "FuzzSupport.h"
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
#include <leaves/testing/TestFontEngine.h>
#include <leaves/testing/TestPrinter.h>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace leaves::fuzz {

// For one input: the test font engine, a 96 ppi screen and a test printer
// whose resolution (72 + DpiStep x a byte) and sheet (MinSide + the low bits
// SideMask of a number, each side) come from the input. The top bit of the
// width's number, which the width does not use, says whether the input asks
// for the machine's fonts instead (MachineFonts).
class TTestDevices {
public:
    TTestDevices(TReader& in, int dpiStep, int minSide, int sideMask) {
        App();
        SetCurrentFontEngine(&FEngine);
        Screen::SetPixelsPerInch(96);
        TTestPrinterSetup setup;
        setup.DpiX = 72 + in.Byte() * dpiStep;
        setup.DpiY = 72 + in.Byte() * dpiStep;
        const int width = in.Int();
        FMachineFonts = width < 0;
        setup.Width = minSide + (width & sideMask);
        setup.Height = minSide + (in.Int() & sideMask);
        SetPrinter(std::make_unique<TTestPrinter>(setup));
    }
    ~TTestDevices() {
        SetPrinter(nullptr);
        SetCurrentFontEngine(nullptr);
    }
    TTestDevices(const TTestDevices&) = delete;
    TTestDevices& operator=(const TTestDevices&) = delete;

    bool MachineFonts() const { return FMachineFonts; }

private:
    TTestFontEngine FEngine;
    bool FMachineFonts = false;
};

inline void Check(bool condition) {
    if (!condition) std::abort();
}

// Aborts, showing both, when the text on the pages is not the text written;
// a soft hyphen may be drawn as a hyphen (at the end of a line that breaks there).
inline void CheckSameText(const QString& written, const QString& recorded) {
    const auto same = [](QChar w, QChar r) { return w == r || (w == QChar(0x00ad) && r == u'-'); };
    if (written.size() == recorded.size() && std::equal(written.begin(), written.end(), recorded.begin(), same)) return;
    std::fprintf(stderr, "written:  %s\nrecorded: %s\n", qPrintable(written), qPrintable(recorded));
    std::abort();
}

// The characters above code 32 of Text as a page image keeps it: a lone
// surrogate becomes U+FFFD.
inline QString Visible(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.isSurrogate()) {
            out += QChar(0xfffd);
        } else if (c.unicode() > 32) {
            out += c;
        }
    }
    return out;
}

// Text without page-number tokens, which become the page's number when written.
inline QString WithoutPageTokens(QString text) {
    const QString token = QStringLiteral("<<pagenumber>>");
    for (qsizetype at; (at = text.indexOf(token, 0, Qt::CaseInsensitive)) >= 0;) text.remove(at, token.size());
    return text;
}

// The visible characters of every text operation, page by page in drawing order.
inline QString RecordedText(const TLeaves& leaves) {
    QString out;
    for (int i = 0; i < leaves.PageCount(); ++i) {
        const TMetafile& page = leaves.Page(i);
        for (const TDrawOp& op : page.Ops()) {
            if (const auto* t = std::get_if<TTextOp>(&op))
                out += Visible(page.TextOf(*t));
            else if (const auto* r = std::get_if<TTextRectOp>(&op))
                out += Visible(page.TextOf(*r));
        }
    }
    return out;
}

inline bool Within(int64_t v, int64_t bound) { return v >= -bound && v <= bound; }
inline bool Within(const TRect& r, int64_t bound) {
    return Within(r.Left, bound) && Within(r.Top, bound) && Within(r.Right, bound) && Within(r.Bottom, bound);
}

// Every coordinate of every page within Bound pixels of the sheet's corner.
inline void CheckCoordinates(const TLeaves& leaves, int64_t bound) {
    for (int i = 0; i < leaves.PageCount(); ++i) {
        const TMetafile& page = leaves.Page(i);
        for (const TDrawOp& op : page.Ops()) {
            std::visit(
                [bound, &page](const auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, TTextOp>)
                        Check(Within(o.X, bound) && Within(o.Y, bound));
                    else if constexpr (std::is_same_v<T, TTextRectOp>)
                        Check(Within(o.X, bound) && Within(o.Y, bound) && Within(o.Clip, bound));
                    else if constexpr (std::is_same_v<T, TLineOp>)
                        Check(Within(o.X1, bound) && Within(o.Y1, bound) && Within(o.X2, bound) && Within(o.Y2, bound));
                    else if constexpr (std::is_same_v<T, TPolygonOp>) {
                        for (const QPoint& p : page.PointsOf(o)) Check(Within(p.x(), bound) && Within(p.y(), bound));
                    } else if constexpr (std::is_same_v<T, TImageOp>)
                        Check(Within(o.Dest, bound));
                    else
                        Check(Within(o.Rect, bound));
                },
                op);
        }
    }
}

}  // namespace leaves::fuzz

// SPDX-License-Identifier: MIT
// Fuzz target: a random program of public calls on one component: text,
// columns, heading rows, rules, groups opened and ended in any order, page
// breaks, graphics anywhere, SetYPos anywhere, header and footer entries,
// zoom and page changes, EndDoc at any point, another BeginDoc, printing to
// the test printer and PDF export of any range; after graphics at the ends of
// the int range, millimetres from the whole range. A call may refuse with an
// Exception; after each EndDoc the document must have a page, positions near
// the sheet, and every visible character given to WriteText on its pages in
// order. The input chooses the test font engine or the machine's fonts.
#include "FuzzSupport.h"
#include "PageChecks.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <array>

using namespace leaves;
using namespace leaves::fuzz;

namespace {

// Whether Part appears in Whole in order, other characters in between.
bool InOrder(const QString& part, const QString& whole) {
    qsizetype at = 0;
    for (const QChar c : part) {
        at = whole.indexOf(c, at);
        if (at < 0) return false;
        ++at;
    }
    return true;
}

struct TProgram {
    TReader In;
    TLeaves& Leaves;
    QString Written;         // the visible characters given to WriteText since BeginDoc
    bool Verifiable = true;  // no WriteText of the document was refused half-way
    bool Extreme = false;    // a coordinate at the ends of the int range was asked for
    bool Wide = false;       // millimetres from the whole int range, not within a metre either way

    int Mm() {
        const int mm = In.Int();
        return Wide ? mm : mm % 1000;
    }

    QString Text() { return In.Utf16(In.Byte() % 64); }
    QStringList Fields() { return Text().split(u'|'); }

    void AfterEndDoc() {
        Check(Leaves.PageCount() >= 1);
        if (!Extreme) CheckCoordinates(Leaves, int64_t{1} << 26);
        if (Verifiable) Check(InOrder(Written, RecordedText(Leaves)));
    }
    void Begin() {
        Leaves.BeginDoc();
        Written.clear();
        Verifiable = true;
        Extreme = false;
        Wide = false;
    }

    void Step(uint8_t op) {
        switch (op % 34) {
            case 0: {
                const QString text = WithoutPageTokens(Text());
                try {
                    Leaves.WriteText(text);
                    Written += Visible(text);
                } catch (const Exception&) {
                    if (Leaves.PageCanvas()) Verifiable = false;
                    throw;
                }
                break;
            }
            case 1: {
                const QString text = Text();
                Leaves.WriteTextAt(text, Mm());
                break;
            }
            case 2: {
                const QString text = Text();
                const int x = Mm();
                Leaves.WriteAngledText(text, x, In.Int());
                break;
            }
            case 3: Leaves.NewLines(In.Byte() % 5); break;
            case 4: Leaves.NewPage(); break;
            case 5: Leaves.SetYPos(Mm()); break;
            case 6: Leaves.SetMargins({Mm(), Mm(), Mm(), Mm()}); break;
            case 7: Leaves.SetTextAlign(static_cast<TTextAlign>(In.Byte() % 4)); break;
            case 8:
                Leaves.Font().SetSize(In.Byte());
                Leaves.Font().SetStyle(In.Byte() & 15);
                break;
            case 9: Leaves.SetTabstops({Mm(), Mm(), Mm()}); break;
            case 10: {
                const std::array<int, 2> edges{Mm(), Mm()};
                Leaves.AddColumn(edges[0], edges[1], static_cast<TColumnKind>(In.Byte() % 3));
                break;
            }
            case 11: Leaves.AddColumnHeader(Fields()); break;
            case 12: Leaves.WriteColumns(Fields()); break;
            case 13: Leaves.DrawColumnLines(In.Byte() & 1); break;
            case 14: In.Byte() & 1 ? Leaves.ClearColumns() : Leaves.ClearColumnHeaders(); break;
            case 15: Leaves.BeginGroup(); break;
            case 16: Leaves.EndGroup(); break;
            case 17: Leaves.AddHeaderText(Text()); break;
            case 18: {
                const QString text = Text();
                Leaves.AddHeaderTextAt(text, Mm());
                break;
            }
            case 19: Leaves.AddHeaderLine(In.Byte() & 1); break;
            case 20: Leaves.AddFooterText(Text()); break;
            case 21: Leaves.AddFooterLine(In.Byte() & 1); break;
            case 22: In.Byte() & 1 ? Leaves.ClearHeader() : Leaves.ClearFooter(); break;
            case 23: {
                const TRect r{Mm(), Mm(), Mm(), Mm()};
                Leaves.DrawRectangle(r.Left, r.Top, r.Right, r.Bottom);
                break;
            }
            case 24: {
                const std::array<int, 6> a{Mm(), Mm(), Mm(), Mm(), In.Byte() % 50, In.Byte() & 1};
                Leaves.DrawArrow({a[0], a[1]}, {a[2], a[3]}, a[4], a[5]);
                break;
            }
            case 25: {
                const std::array<int, 2> side{1 + In.Byte() % 8, 1 + In.Byte() % 8};
                QImage image(side[0], side[1], QImage::Format_RGB32);
                image.fill(static_cast<uint>(In.Int()));
                Leaves.DrawBitmap({Mm(), Mm(), Mm(), Mm()}, image);
                break;
            }
            case 26: Leaves.SetZoom(In.Int() % 250); break;
            case 27: Leaves.SetPreviewPage(In.Int()); break;
            case 28:
                Leaves.EndDoc();
                AfterEndDoc();
                break;
            case 29: Begin(); break;
            case 30: {
                const std::array<int, 2> range{In.Byte() % 8, In.Byte() % 8};
                Leaves.Print(range[0], range[1]);
                break;
            }
            case 31: {
                static const QTemporaryDir dir;
                const std::array<int, 2> range{In.Byte() % 8, In.Byte() % 8};
                Leaves.ExportPdf(dir.filePath(QStringLiteral("program.pdf")), range[0], range[1]);
                break;
            }
            case 32:
                Leaves.SetHangIndent(Mm());
                Leaves.SetLineSpacing(static_cast<TLineSpacing>(In.Byte() % 3));
                break;
            case 33: {
                // Graphics at the ends of the int range, and from now on any
                // millimetres at all: saturated, never wrapped.
                Extreme = true;
                Wide = true;
                const bool high = In.Byte() & 1;
                const std::array<int, 2> far{Mm(), Mm()};
                Leaves.DrawRectangle(high ? INT32_MAX : INT32_MIN, high ? INT32_MIN : INT32_MAX, far[0], far[1]);
                break;
            }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TReader in{data, size};
    const TTestDevices devices(in, 2, 1000, 0x1FFF);
    if (devices.MachineFonts()) SetCurrentFontEngine(nullptr);  // real shaping, fallback faces, embedded subsets
    {
        QWidget window;
        window.resize(300, 200);
        TLeaves leaves(&window);
        TProgram program{in, leaves, QString(), true, false};
        try {
            program.Begin();
        } catch (const Exception&) {
            // a sheet too small for the default margins: the calls meet no document
        }
        // A bounded program: inputs longer than this add nothing.
        for (int steps = 0; steps < 200 && !program.In.Empty(); ++steps) {
            try {
                program.Step(program.In.Byte());
            } catch (const Exception&) {
                // a refused call is part of the input space
            }
        }
        if (leaves.PageCanvas()) {
            leaves.EndDoc();
            program.AfterEndDoc();
        }
    }
    return 0;
}

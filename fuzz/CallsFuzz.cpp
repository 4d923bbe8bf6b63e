// Fuzz target: a random program of public calls on one component: text,
// columns, heading rows, rules, groups opened and ended in any order, page
// breaks, graphics anywhere, SetYPos anywhere, header and footer entries,
// zoom and page changes, EndDoc at any point, another BeginDoc, printing to
// the test printer and PDF export of any range. A call may refuse with an
// Exception; after each EndDoc the document must have a page, positions near
// the sheet, and every visible character given to WriteText on its pages in
// order.
#include "FuzzSupport.h"
#include "PageChecks.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

using namespace leaves;
using namespace leaves::fuzz;

namespace {

// Millimetres within a metre either way.
int Mm(TReader& in) { return in.Int() % 1000; }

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
    }

    void Step(uint8_t op) {
        switch (op % 34) {
            case 0: {
                const QString text = WithoutPageTokens(Text());
                try {
                    Leaves.WriteText(text);
                    Written += Visible(text.left(text.indexOf(QChar(0))));
                } catch (const Exception&) {
                    if (Leaves.PageCanvas()) Verifiable = false;
                    throw;
                }
                break;
            }
            case 1: Leaves.WriteTextAt(Text(), Mm(In)); break;
            case 2: Leaves.WriteAngledText(Text(), Mm(In), In.Int()); break;
            case 3: Leaves.NewLines(In.Byte() % 5); break;
            case 4: Leaves.NewPage(); break;
            case 5: Leaves.SetYPos(Mm(In)); break;
            case 6: Leaves.SetMargins({Mm(In), Mm(In), Mm(In), Mm(In)}); break;
            case 7: Leaves.SetTextAlign(static_cast<TTextAlign>(In.Byte() % 4)); break;
            case 8:
                Leaves.Font().SetSize(In.Byte());
                Leaves.Font().SetStyle(In.Byte() & 15);
                break;
            case 9: Leaves.SetTabstops({Mm(In), Mm(In), Mm(In)}); break;
            case 10: Leaves.AddColumn(Mm(In), Mm(In), static_cast<TColumnKind>(In.Byte() % 3)); break;
            case 11: Leaves.AddColumnHeader(Fields()); break;
            case 12: Leaves.WriteColumns(Fields()); break;
            case 13: Leaves.DrawColumnLines(In.Byte() & 1); break;
            case 14: In.Byte() & 1 ? Leaves.ClearColumns() : Leaves.ClearColumnHeaders(); break;
            case 15: Leaves.BeginGroup(); break;
            case 16: Leaves.EndGroup(); break;
            case 17: Leaves.AddHeaderText(Text()); break;
            case 18: Leaves.AddHeaderTextAt(Text(), Mm(In)); break;
            case 19: Leaves.AddHeaderLine(In.Byte() & 1); break;
            case 20: Leaves.AddFooterText(Text()); break;
            case 21: Leaves.AddFooterLine(In.Byte() & 1); break;
            case 22: In.Byte() & 1 ? Leaves.ClearHeader() : Leaves.ClearFooter(); break;
            case 23: Leaves.DrawRectangle(Mm(In), Mm(In), Mm(In), Mm(In)); break;
            case 24: Leaves.DrawArrow({Mm(In), Mm(In)}, {Mm(In), Mm(In)}, In.Byte() % 50, In.Byte() & 1); break;
            case 25: {
                QImage image(1 + In.Byte() % 8, 1 + In.Byte() % 8, QImage::Format_RGB32);
                image.fill(static_cast<uint>(In.Int()));
                Leaves.DrawBitmap({Mm(In), Mm(In), Mm(In), Mm(In)}, image);
                break;
            }
            case 26: Leaves.SetZoom(In.Int() % 250); break;
            case 27: Leaves.SetPreviewPage(In.Int()); break;
            case 28:
                Leaves.EndDoc();
                AfterEndDoc();
                break;
            case 29: Begin(); break;
            case 30: Leaves.Print(In.Byte() % 8, In.Byte() % 8); break;
            case 31: {
                static const QTemporaryDir dir;
                Leaves.ExportPdf(dir.filePath(QStringLiteral("program.pdf")), In.Byte() % 8, In.Byte() % 8);
                break;
            }
            case 32:
                Leaves.SetHangIndent(Mm(In));
                Leaves.SetLineSpacing(static_cast<TLineSpacing>(In.Byte() % 3));
                break;
            case 33: {
                // Graphics at the ends of the int range: saturated, never wrapped.
                Extreme = true;
                const bool high = In.Byte() & 1;
                Leaves.DrawRectangle(high ? INT32_MAX : INT32_MIN, high ? INT32_MIN : INT32_MAX, Mm(In), Mm(In));
                break;
            }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TReader in{data, size};
    const TTestDevices devices(in, 2, 1000, 0x1FFF);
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

// SPDX-License-Identifier: MIT
#pragma once
// Shared test fixtures: a deterministic font engine, a configurable printer
// installed application-wide, a fixed screen resolution, and white-box access
// to the component's fields.
#include "component/PreviewBox.h"
#include "testing/LeavesProbe.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/testing/TestFontEngine.h>
#include <leaves/testing/TestPrinter.h>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// A window with a component on the test printer (600 dpi A4 unless given) and
// the test font engine; everything is restored afterwards.
class LeavesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a printer (an empty name list means none) and creates the component.
    void Create(leaves::TTestPrinterSetup setup = {}, int screenPpi = 96);
    leaves::TTestPrinter& TestPrinterNow();

    std::unique_ptr<QWidget> Window;
    leaves::TLeaves* Leaves = nullptr;  // owned by Window
    std::unique_ptr<leaves::TLeavesProbe> Probe;
    leaves::TTestFontEngine Engine;
};

// A 254 dpi A4 sheet (2100 by 2970 px), on which one millimetre is ten pixels.
leaves::TTestPrinterSetup At254Dpi();

// Text operations of a page, in recording order.
struct TDrawnText {
    int X, Y;
    QString Text;
    int JustifyExtra;
    int Width;  // natural width plus justification
};
// Clipped texts (TextRect) are included, in order.
// The texts alone, and the text operations of the page being written.
QStringList TextsOf(const std::vector<TDrawnText>& drawn);
std::vector<TDrawnText> OpenPageTexts(const leaves::TLeaves& leaves);
std::vector<TDrawnText> DrawnTexts(const leaves::TMetafile& page);
std::vector<TDrawnText> DrawnTexts(const leaves::TRecording& rec);
std::vector<leaves::TLineOp> DrawnLines(const leaves::TRecording& rec);
// Clipped text operations (cells of columned rows), in recording order.
struct TDrawnCell {
    int X, Y;
    QString Text;
    leaves::TRect Clip;
    bool Filled;
    int Width;  // natural width
};
std::vector<TDrawnCell> DrawnCells(const leaves::TRecording& rec);
// Every page of a finished document that carries cells begins them with one
// heading cell Heading, above all its rows.
::testing::AssertionResult RowsStandUnderHeading(const leaves::TLeaves& leaves, const QString& heading);

// A page replayed onto a white picture of a Divisor-th of its size.
QImage PagePicture(const leaves::TMetafile& page, int divisor);

// The user's settings (QSettings) in a private folder for its lifetime, so
// that what a test keeps never reaches the machine's.
class TPrivateSettings {
public:
    TPrivateSettings();
    ~TPrivateSettings();
    TPrivateSettings(const TPrivateSettings&) = delete;
    TPrivateSettings& operator=(const TPrivateSettings&) = delete;

private:
    QTemporaryDir FFolder;
};

// Readable strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// SPDX-License-Identifier: MIT
#pragma once
// A shown component with a document of numbered pages, a client area of a
// chosen size, and counters of the preview's paints and events.
#include "PaintCounter.h"
#include "TestSupport.h"
#include <QEvent>
#include <QObject>
#include <QTest>
#include <vector>

class PreviewTest : public LeavesTest {
protected:
    // Creates the component (96 ppi screen, no printer unless given) and shows
    // it with a client area of Width by Height (scroll bars take their room
    // from it when they appear).
    void Show(int width, int height, leaves::TTestPrinterSetup setup = NoPrinter()) {
        Create(std::move(setup));
        ShowCreated(width, height);
    }
    void ShowCreated(int width, int height) {
        Window->resize(width + 100, height + 100);
        SetClientSize(width, height);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    void SetClientSize(int width, int height) {
        const int frame = 2 * Leaves->frameWidth();
        Leaves->setGeometry(0, 0, width + frame, height + frame);
    }
    // Pages are then laid out in the pixels of the 96 ppi screen: A4 is 794
    // by 1123 of them.
    static leaves::TTestPrinterSetup NoPrinter() {
        leaves::TTestPrinterSetup s;
        s.Names.clear();
        return s;
    }
    // A 600 dpi printer with a sheet of Width by Height of its pixels.
    static leaves::TTestPrinterSetup Sheet(int width, int height) {
        leaves::TTestPrinterSetup s;
        s.Width = width;
        s.Height = height;
        return s;
    }
    // A document of Pages pages, each headed by its number.
    void WritePages(int pages) {
        Leaves->BeginDoc();
        for (int i = 1; i <= pages; ++i) {
            if (i > 1) Leaves->NewPage();
            Leaves->WriteText(QStringLiteral("Page %1").arg(i));
        }
        Leaves->EndDoc();
    }
    // Lets queued paints happen.
    static void Settle() { QTest::qWait(30); }
    QWidget* Box() const { return Probe->PreviewBox(); }
    QWidget* Client() const { return Leaves->viewport(); }
};

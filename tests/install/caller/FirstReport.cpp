// SPDX-License-Identifier: MIT
// A first report: two pages with a header, a table and a picture, written as
// PDF to the file named on the command line.
#include <leaves/Leaves.h>
#include <QApplication>
#include <QImage>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;                               // the component's owner
    auto* report = new leaves::TLeaves(&window);  // owned by the window
    report->BeginDoc();
    report->AddHeaderText(QStringLiteral("Quarterly figures, page <<pagenumber>>"));
    report->AddHeaderLine(false);
    report->AddColumn(20, 90, leaves::TColumnKind::ckLeft);
    report->AddColumn(100, 140, leaves::TColumnKind::ckCurrency);
    report->AddColumnHeader({QStringLiteral("Item"), QStringLiteral("Cost")});
    report->WriteColumns({QStringLiteral("Oak bookcase"), QStringLiteral("1,000.00")});
    report->WriteColumns({QStringLiteral("Returned lamp"), QStringLiteral("-50.00")});
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    report->DrawBitmap(leaves::TRect{20, 80, 60, 120}, picture);
    report->NewPage();
    report->WriteText(QStringLiteral("The second page of the first report."));
    report->EndDoc();
    report->ExportPdf(QString::fromLocal8Bit(argv[1]), 1, 0);
}

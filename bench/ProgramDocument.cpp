// SPDX-License-Identifier: MIT
#include "ProgramDocument.h"
#include "LayoutPrinter.h"
#include "ReportProgram.h"
#include <QWidget>

using namespace leaves;

QString ExampleProgram(const QString& name) { return QStringLiteral(LEAVES_EXAMPLES "/%1.json").arg(name); }

// The printer is set before the program lays anything out and cleared after Use. The window owns
// the component and deletes it on return, so Use must not keep the reference.
void WithProgramDocument(const QString& path, const std::function<void(TLeaves&)>& use) {
    const TLoadedProgram program = ReadReportProgramFile(path);
    SetPrinter(CreateLayoutPrinter(program.Page));
    QWidget window;
    auto* component = new TLeaves(&window);
    RunReportProgram(program, *component);
    use(*component);
    SetPrinter(nullptr);
}

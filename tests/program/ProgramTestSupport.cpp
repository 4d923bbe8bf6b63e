// SPDX-License-Identifier: MIT
#include "ProgramTestSupport.h"

#include <leaves/Leaves.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <functional>
#include <gtest/gtest.h>

using namespace leaves;

// Feeds report programs to the reader, turns recorded pages into comparable text and runs the
// built command for the tests. Reading goes through Fed, which runs the reader once and stores the
// text with the outcome; only programs read with given parameter values bypass it. The ReadError
// overloads sit on top and turn the exception into a string. DescribePages sends each recorded
// operation through TDescribe, which looks up fonts, texts, points and images in that page's
// recording. Trouble with the helpers' own files and processes is added as a test failure without
// throwing.
QByteArray ProgramText(const QString& calls) { return (QStringLiteral("{\"calls\": [") + calls + "]}").toUtf8(); }

namespace {

// Keeps Text and what the reader said of it (Error, empty when it read) in
// the folder of programs the tests fed the reader, where FedProgramsMatchTheSchema
// checks that the schema says the same: TEXT.program and TEXT.verdict, named by
// the text's hash. Each file is written whole and renamed into place, since
// test processes run side by side.
void KeepFed(const QByteArray& text, const QString& error) {
    const QDir folder(QStringLiteral(LEAVES_FED_PROGRAMS));
    if (!folder.mkpath(QStringLiteral("."))) ADD_FAILURE() << "cannot make " << LEAVES_FED_PROGRAMS;
    const QString name = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
    for (const auto& [suffix, bytes] : {std::pair{".program", text}, std::pair{".verdict", error.toUtf8()}}) {
        // Without commit() the target name is left untouched, so an early exit from the condition
        // below leaves no partial file there.
        QSaveFile file(folder.filePath(name + QLatin1String(suffix)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            ADD_FAILURE() << "cannot keep " << file.fileName().toStdString();
    }
}

// Reads Read's program, keeping it with the reader's verdict.
TLoadedProgram Fed(const QByteArray& text, const std::function<TLoadedProgram()>& read) {
    try {
        // Must come before the empty verdict is kept: a throw here skips that step and reaches the
        // handler, which stores the message instead.
        TLoadedProgram program = read();
        KeepFed(text, QString());
        return program;
    } catch (const TProgramError& e) {
        // Only a TProgramError counts as a verdict; another exception passes through with nothing
        // kept. The rethrow lets callers see the same error as without the keeping.
        KeepFed(text, e.Message());
        throw;
    }
}

}  // namespace

TLoadedProgram ReadProgram(const QByteArray& text, const QString& baseFolder, const TGivenParameters& given) {
    const auto read = [&] { return ReadReportProgram(text, QStringLiteral("r.json"), baseFolder, given); };
    // Given parameter values decide beside the text, and the schema sees the text alone.
    return given.empty() ? Fed(text, read) : read();
}

TLoadedProgram ReadProgram(const QByteArray& text, std::map<QString, TDataTable> sources) {
    // The lambda moves Sources out, so it can run only once, which holds because Fed calls it a
    // single time.
    return Fed(text, [&] { return ReadReportProgram(text, QStringLiteral("r.json"), QString(), {}, std::move(sources)); });
}

QString ReadError(const QByteArray& text, std::map<QString, TDataTable> sources) {
    try {
        ReadProgram(text, std::move(sources));
        return {};
    } catch (const TProgramError& e) {
        return e.Message();
    }
}

TLoadedProgram ReadProgramFile(const QString& path) {
    QFile file(path);
    // This copy is only for keeping; the reader opens the path itself, so an unreadable file gives
    // an empty text here and the outcome is still the reader's.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return Fed(text, [&] { return ReadReportProgramFile(path); });
}

QString ReadError(const QByteArray& text, const QString& baseFolder, const TGivenParameters& given) {
    try {
        ReadProgram(text, baseFolder, given);
        return {};
    } catch (const TProgramError& e) {
        return e.Message();
    }
}

namespace {

QString Pen(const TPenSpec& p) {
    return QStringLiteral("pen(%1,%2,%3)").arg(QRgb(p.Color), 0, 16).arg(p.Width).arg(int(p.Style));
}
QString Brush(const TBrushSpec& b) {
    return QStringLiteral("brush(%1,%2)").arg(QRgb(b.Color), 0, 16).arg(int(b.Style));
}
QString Rect(const TRect& r) {
    return QStringLiteral("[%1,%2,%3,%4]").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}
// Fonts are spelled out rather than numbered, so recordings that list the same fonts in another
// order still compare equal. Index must lie within Rec.Fonts.
QString Font(const TRecording& rec, unsigned short index) {
    const TLogFont& f = rec.Fonts[index].Font;
    return QStringLiteral("font(%1,%2,%3,%4,%5)")
        .arg(f.FaceName)
        .arg(f.Height)
        .arg(f.Style)
        .arg(f.Escapement)
        .arg(f.Aspect);
}

// Visitor for TDrawOp with one overload per kind of operation; std::visit does not compile for a
// kind that no overload accepts. Rec is only referenced and must outlive the visitor.
struct TDescribe {
    const TRecording& Rec;
    QString operator()(const TTextOp& o) const {
        return QStringLiteral("text %1,%2 '%3' %4 %5 %6/%7 %8 %9")
            .arg(o.X)
            .arg(o.Y)
            .arg(Rec.PoolText(o.TextStart, o.TextLength), Font(Rec, o.FontIndex))
            .arg(o.Opaque)
            .arg(o.Color, 0, 16)
            .arg(o.BackColor, 0, 16)
            .arg(o.JustifyExtra)
            .arg(o.JustifyCount);
    }
    QString operator()(const TTextRectOp& o) const {
        return QStringLiteral("cell %1 %2,%3 '%4' %5 %6 %7/%8")
            .arg(Rect(o.Clip))
            .arg(o.X)
            .arg(o.Y)
            .arg(Rec.PoolText(o.TextStart, o.TextLength), Font(Rec, o.FontIndex))
            .arg(o.Filled)
            .arg(o.Color, 0, 16)
            .arg(o.FillColor, 0, 16);
    }
    QString operator()(const TLineOp& o) const {
        return QStringLiteral("line %1,%2-%3,%4 %5").arg(o.X1).arg(o.Y1).arg(o.X2).arg(o.Y2).arg(Pen(o.Pen));
    }
    QString operator()(const TPolygonOp& o) const {
        QString points;
        // Each point brings its own trailing space, which is why the format has none between %1
        // and %2: (0,0), (10,0), (10,5) give "polygon 0,0 10,0 10,5 pen(...".
        for (const QPoint& p : Rec.PointsOf(o)) points += QStringLiteral("%1,%2 ").arg(p.x()).arg(p.y());
        return QStringLiteral("polygon %1%2 %3").arg(points, Pen(o.Pen), Brush(o.Brush));
    }
    QString operator()(const TRectangleOp& o) const {
        return QStringLiteral("rectangle %1 %2 %3").arg(Rect(o.Rect), Pen(o.Pen), Brush(o.Brush));
    }
    QString operator()(const TFillRectOp& o) const {
        return QStringLiteral("fill %1 %2").arg(Rect(o.Rect), Brush(o.Brush));
    }
    QString operator()(const TImageOp& o) const {
        const QImage& image = Rec.Images[o.ImageIndex];
        // One common format makes equal pixels hash equally however they were stored. At 4 bytes a
        // pixel the rows need no padding, so only pixel bytes enter the hash.
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        const QByteArray hash = QCryptographicHash::hash(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()),
                                                         QCryptographicHash::Sha1);
        // The size is printed too, since the hash runs over the bytes alone and cannot tell a 2x3
        // image from a 3x2 one.
        return QStringLiteral("image %1 %2x%3 %4")
            .arg(Rect(o.Dest))
            .arg(image.width())
            .arg(image.height())
            .arg(QString::fromLatin1(hash.toHex()));
    }
};

}  // namespace

QStringList DescribePages(const TLeaves& leaves) {
    QStringList lines;
    for (int i = 0; i < leaves.PageCount(); ++i) {
        const TMetafile& page = leaves.Page(i);
        // Written even for a page without operations, so a difference in page count or size shows
        // up as a differing line.
        lines.append(QStringLiteral("page %1: %2x%3").arg(i + 1).arg(page.Width()).arg(page.Height()));
        for (const TDrawOp& op : page.Ops()) lines.append(std::visit(TDescribe{page.Content()}, op));
    }
    return lines;
}

TCommandRun RunLeaves(const QStringList& arguments, const QString& folder, const QByteArray& input,
                      const QStringList& launcher) {
    QProcess process;
    process.setWorkingDirectory(folder);
    // With launcher {"env", "LANG=C"} the process started is env, and its arguments are LANG=C,
    // the command's path, then Arguments.
    if (launcher.isEmpty())
        process.start(QStringLiteral(LEAVES_COMMAND), arguments);
    else
        process.start(launcher.front(), launcher.mid(1) + QStringList{QStringLiteral(LEAVES_COMMAND)} + arguments);
    TCommandRun run;
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "leaves did not start";
        return run;
    }
    process.write(input);
    // Closing after the write gives the command end of input once the queued bytes are sent;
    // without it a command reading standard input would wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        // kill() only sends the signal; this second wait lets the exit status and the remaining
        // output arrive before they are read below.
        process.waitForFinished();
        ADD_FAILURE() << "leaves did not finish";
    }
    // A command ended by a signal, the kill above included, reports -1, as does one that never
    // started, so neither is mistaken for a real exit code.
    run.Exit = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QString ExamplesFolder() { return QStringLiteral(LEAVES_EXAMPLES); }

// The CUPS printer against a private scheduler: each case starts its own
// cupsd on a Unix socket in a temporary directory, with one queue whose PPD the
// test writes, so the machine's own CUPS, queues and settings stay untouched.
// A machine without cupsd or lpadmin skips these cases.
#include "Exception.h"
#include "Printer.h"
#include "TestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr auto QueueName = "LeavesTest";
constexpr int Dpi = 600;
// The queue's A4 sheet and its unprintable margins, in points; every margin
// differs so that a mixed-up side shows.
constexpr double A4Width = 595.28, A4Height = 841.89;
constexpr double LeftMargin = 18, BottomMargin = 36, RightMargin = 30, TopMargin = 24;
// Qt keeps page sizes in whole points: up to half a point off the PPD's sheet.
constexpr int Tolerance = (Dpi + 143) / 144;

int Pixels(double points) { return qRound(points * Dpi / 72); }

QString Ppd() {
    const QString a4 = QStringLiteral("%1 %2").arg(A4Width).arg(A4Height);
    const QString a4Area = QStringLiteral("%1 %2 %3 %4")
                               .arg(LeftMargin)
                               .arg(BottomMargin)
                               .arg(A4Width - RightMargin)
                               .arg(A4Height - TopMargin);
    // The pass-through filter lets the queue take Qt's PDF as it is, so no
    // conversion filters need to be installed.
    return QStringLiteral(R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LEAVEST.PPD"
*Manufacturer: "Leaves"
*Product: "(Leaves Test Printer)"
*ModelName: "Leaves Test Printer"
*ShortNickName: "Leaves Test Printer"
*NickName: "Leaves Test Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[%1]/ImagingBBox null>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Page Region: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[%1]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "%2"
*ImageableArea Letter/Letter: "18 36 582 768"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "%1"
*PaperDimension Letter/Letter: "612 792"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 600dpi
*Resolution 600dpi/600 dpi: "<</HWResolution[600 600]>>setpagedevice"
*CloseUI: *Resolution
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd")
        .arg(a4, a4Area);
}

// Sets an environment variable, or removes it for a null value, until destroyed.
class TEnvOverride {
public:
    TEnvOverride(const char* name, const QString& value) : FName(name) {
        if (qEnvironmentVariableIsSet(name)) FOld = qgetenv(name);
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value.toLocal8Bit());
    }
    ~TEnvOverride() {
        if (FOld) qputenv(FName, *FOld);
        else qunsetenv(FName);
    }
    TEnvOverride(const TEnvOverride&) = delete;
    TEnvOverride& operator=(const TEnvOverride&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FOld;
};

// libcups keeps the server it first resolved for the life of the process; when
// an earlier case in this process loaded it, it is told to resolve again.
void ForgetCupsServer() {
    void* cups = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!cups) return;  // not loaded yet: it reads CUPS_SERVER on first use
    if (auto set = reinterpret_cast<void (*)(const char*)>(dlsym(cups, "cupsSetServer"))) set(nullptr);
    dlclose(cups);
}

QString FindTool(const QString& name) {
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    return path;
}

// Whether a server listens on the Unix socket.
bool Accepts(const QString& socketPath) {
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

struct TRun {
    bool Ok;
    QString Output;
};

class CupsPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        const QString cupsd = FindTool("cupsd");
        FLpadmin = FindTool("lpadmin");
        FLpstat = FindTool("lpstat");
        if (cupsd.isEmpty() || FLpadmin.isEmpty() || FLpstat.isEmpty())
            GTEST_SKIP() << "CUPS is not installed (needs cupsd, lpadmin and lpstat; tools/setup installs them)";

        FDir.emplace(QDir::tempPath() + "/leaves-cups-XXXXXX");
        ASSERT_TRUE(FDir->isValid()) << FDir->errorString().toStdString();
        const QString root = FDir->path();
        FSocket = root + "/cups.sock";
        if (QFile::encodeName(FSocket).size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)))
            GTEST_SKIP() << "temporary directory path too long for a Unix socket: " << root.toStdString();
        for (const char* sub : {"server", "spool", "spool/tmp", "cache", "state", "log", "client", "home"})
            ASSERT_TRUE(QDir(root).mkpath(sub));

        // Clients in this process and the tools: the private socket only, with
        // configuration and lpoptions read from the temporary directory.
        FEnv.emplace_back(std::make_unique<TEnvOverride>("CUPS_SERVER", FSocket));
        FEnv.emplace_back(std::make_unique<TEnvOverride>("CUPS_SERVERROOT", root + "/client"));
        FEnv.emplace_back(std::make_unique<TEnvOverride>("HOME", root + "/home"));
        FEnv.emplace_back(std::make_unique<TEnvOverride>("PRINTER", QString()));
        FEnv.emplace_back(std::make_unique<TEnvOverride>("LPDEST", QString()));
        ForgetCupsServer();
        SetPrinter(nullptr);

        ASSERT_TRUE(Write("cupsd.conf", QStringLiteral(R"(Listen %1
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PageLogFormat %j|%{job-name}|%{media}
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)").arg(FSocket)));
        ASSERT_TRUE(Write("cups-files.conf", QStringLiteral(R"(ServerRoot %1/server
RequestRoot %1/spool
TempDir %1/spool/tmp
CacheDir %1/cache
StateDir %1/state
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
Printcap %1/state/printcap
FileDevice Yes
)").arg(root)));
        ASSERT_TRUE(Write("LeavesTest.ppd", Ppd()));

        // No system bus: the scheduler would register the queue with colord there.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root + "/no-bus");
        FCupsd.setProcessEnvironment(env);
        FCupsd.setProcessChannelMode(QProcess::MergedChannels);
        FCupsd.start(cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        if (!FCupsd.waitForStarted(5000)) GTEST_SKIP() << "cupsd cannot be started: " << FCupsd.errorString().toStdString();

        QElapsedTimer clock;
        clock.start();
        while (!Accepts(FSocket)) {
            if (FCupsd.state() != QProcess::Running || clock.hasExpired(10000))
                GTEST_SKIP() << "the private cupsd does not answer: " << SchedulerLog().toStdString();
            QThread::msleep(50);
        }
        // A scheduler that missed its files setting would be using the machine's directories.
        ASSERT_TRUE(QFile::exists(FDir->filePath("log/error_log"))) << "cupsd ignored " << root.toStdString()
                                                                   << "/cups-files.conf";
        const TRun add = Run(FLpadmin, {"-h", FSocket, "-p", QueueName, "-E", "-v", "file:/dev/null", "-P", root + "/LeavesTest.ppd"});
        if (!add.Ok) GTEST_SKIP() << "the private cupsd refuses the test queue: " << (add.Output + SchedulerLog()).toStdString();
        const TRun makeDefault = Run(FLpadmin, {"-h", FSocket, "-d", QueueName});
        if (!makeDefault.Ok) GTEST_SKIP() << "the private cupsd keeps no default queue: " << makeDefault.Output.toStdString();
    }

    void TearDown() override {
        SetPrinter(nullptr);  // its QPrinter goes while the scheduler still answers
        if (FCupsd.state() != QProcess::NotRunning) {
            FCupsd.terminate();
            if (!FCupsd.waitForFinished(5000)) {
                FCupsd.kill();
                FCupsd.waitForFinished(2000);
            }
        }
        FEnv.clear();
        ForgetCupsServer();  // later cases in this process see the machine's server again
    }

    bool Write(const QString& name, const QString& text) {
        QSaveFile file(FDir->filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
    }

    // Runs a CUPS tool with a bounded wait.
    static TRun Run(const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(1000);
            return {false, program + " timed out"};
        }
        return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, QString::fromLocal8Bit(p.readAll())};
    }

    QString SchedulerLog() {
        QFile log(FDir->filePath("log/error_log"));
        QString text = QString::fromLocal8Bit(FCupsd.readAll());
        if (log.open(QIODevice::ReadOnly)) text += QString::fromLocal8Bit(log.readAll().right(2000));
        return text;
    }

    // Waits up to 10 s until the scheduler has finished `count` jobs, and returns
    // the completed jobs as lpstat lists them.
    QStringList CompletedJobs(qsizetype count) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const TRun jobs = Run(FLpstat, {"-h", FSocket, "-W", "completed", "-o", QueueName});
            const QStringList lines = jobs.Output.split('\n', Qt::SkipEmptyParts);
            if ((jobs.Ok && lines.size() >= count && PageLog().size() >= count) || clock.hasExpired(10000))
                return lines;
            QThread::msleep(50);
        }
    }

    // One line per finished job: "id|name|media".
    QStringList PageLog() {
        QFile log(FDir->filePath("log/page_log"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The document of a job as the scheduler spooled it.
    QByteArray Spooled(int job) {
        QFile file(FDir->filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QChar('0'))));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString FLpadmin, FLpstat, FSocket;
    std::optional<QTemporaryDir> FDir;
    std::vector<std::unique_ptr<TEnvOverride>> FEnv;
    QProcess FCupsd;
};

struct TGeometry {
    int DpiX, DpiY, Width, Height, OffsetX, OffsetY;
    bool operator==(const TGeometry&) const = default;
};

void PrintTo(const TGeometry& g, std::ostream* os) {
    *os << g.DpiX << "x" << g.DpiY << " dpi, " << g.Width << "x" << g.Height << " at " << g.OffsetX << "," << g.OffsetY;
}

TGeometry Geometry(const TPrinter& p) {
    return {p.DpiX(), p.DpiY(), p.PhysicalWidth(), p.PhysicalHeight(), p.PhysicalOffsetX(), p.PhysicalOffsetY()};
}

// Portrait A4 at 600 dpi, the offsets being the left and top margins; landscape
// exchanges the axes.
void ExpectA4(const TGeometry& g, bool landscape) {
    const int width = Pixels(A4Width), height = Pixels(A4Height);
    const int left = Pixels(LeftMargin), top = Pixels(TopMargin);
    EXPECT_EQ(g.DpiX, Dpi);
    EXPECT_EQ(g.DpiY, Dpi);
    EXPECT_NEAR(g.Width, landscape ? height : width, Tolerance);
    EXPECT_NEAR(g.Height, landscape ? width : height, Tolerance);
    EXPECT_NEAR(g.OffsetX, landscape ? top : left, Tolerance);
    EXPECT_NEAR(g.OffsetY, landscape ? left : top, Tolerance);
}

// The parts of Qt's PDF that show what a job made of the painting.
struct TPdfJob {
    int Pages = 0;
    QStringList MediaBoxes;  // "width height" in points, one per page
    QString FirstPageMatrix;  // the first page's content transform
};

TPdfJob ReadPdf(const QByteArray& pdf) {
    TPdfJob job;
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpression count(R"(/Type /Pages\s.*?/Count (\d+))", QRegularExpression::DotMatchesEverythingOption);
    job.Pages = count.match(text).captured(1).toInt();
    static const QRegularExpression box(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
    for (const QRegularExpressionMatch& m : box.globalMatch(text))
        job.MediaBoxes << QStringLiteral("%1 %2").arg(m.captured(1).toDouble()).arg(m.captured(2).toDouble());
    // Page contents are zlib streams; qUncompress wants the size up front (a hint).
    static const QRegularExpression stream(R"(/FlateDecode\s*>>\s*stream\r?\n)");
    const QRegularExpressionMatch first = stream.match(text);
    if (first.hasMatch()) {
        const qsizetype start = first.capturedEnd();
        QByteArray packed = pdf.mid(start, pdf.indexOf("endstream", start) - start);
        packed.prepend(QByteArray::fromHex("00100000"));
        static const QRegularExpression matrix(R"((\S+ \S+ \S+ \S+ \S+ \S+) cm)");
        job.FirstPageMatrix = matrix.match(QString::fromLatin1(qUncompress(packed))).captured(1);
    }
    return job;
}

}  // namespace

TEST_F(CupsPrinter, ListsOnlyThePrivateQueueAsCurrent) {
    EXPECT_EQ(Printer().Printers(), QStringList{QueueName});
    EXPECT_EQ(Printer().PrinterName(), QueueName);
    EXPECT_EQ(Printer().Orientation(), TPrinterOrientation::poPortrait);
    EXPECT_FALSE(Printer().Printing());
}

TEST_F(CupsPrinter, SheetFromThePpdInBothOrientations) {
    TPrinter& printer = Printer();
    for (const TPrinterOrientation o : {TPrinterOrientation::poPortrait, TPrinterOrientation::poLandscape,
                                        TPrinterOrientation::poPortrait}) {
        const bool landscape = o == TPrinterOrientation::poLandscape;
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        printer.SetOrientation(o);
        EXPECT_EQ(printer.Orientation(), o);
        ExpectA4(Geometry(printer), landscape);
    }

    // Chosen before the printer is first asked anything.
    SetPrinter(nullptr);
    Printer().SetOrientation(TPrinterOrientation::poLandscape);
    SCOPED_TRACE("landscape before first use");
    ExpectA4(Geometry(Printer()), true);
}

// Each job arrives with its title and sheet, one PDF page per printed page, and
// painted in printer pixels from the sheet's top-left corner (the PDF's y axis
// runs upwards from the bottom edge).
TEST_F(CupsPrinter, PrintJobsReachTheQueue) {
    struct TCase {
        TPrinterOrientation Orientation;
        int Pages;
        const char* MediaBox;
        const char* Matrix;
    };
    // Landscape is chosen before the printer opens, portrait then turns it back.
    const TCase cases[] = {
        {TPrinterOrientation::poLandscape, 1, "842 595", "0.12 0 0 -0.12 0 595"},
        {TPrinterOrientation::poPortrait, 2, "595 842", "0.12 0 0 -0.12 0 842"},
    };
    TPrinter& printer = Printer();
    int job = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Orientation == TPrinterOrientation::poLandscape ? "landscape" : "portrait");
        printer.SetOrientation(c.Orientation);
        const TGeometry sheet = Geometry(printer);
        printer.BeginDoc("Leaves test document");
        ASSERT_TRUE(printer.Printing());
        EXPECT_EQ(Geometry(printer), sheet);  // painting the full page leaves the margins reported
        for (int page = 0; page < c.Pages; ++page) {
            if (page > 0) printer.NewPage();
            // From the printable area's corner, the canvas origin, to the sheet's far corner.
            printer.Canvas().drawLine(0, 0, sheet.Width - sheet.OffsetX - 1, sheet.Height - sheet.OffsetY - 1);
        }
        printer.EndDoc();
        EXPECT_FALSE(printer.Printing());
        EXPECT_THROW(printer.Canvas(), Exception);
        ++job;

        const QStringList jobs = CompletedJobs(job);
        ASSERT_EQ(jobs.size(), job) << SchedulerLog().toStdString();
        const QString id = QStringLiteral("%1-%2 ").arg(QueueName).arg(job);
        EXPECT_TRUE(std::any_of(jobs.begin(), jobs.end(), [&](const QString& l) { return l.startsWith(id); }))
            << jobs.join('\n').toStdString();
        EXPECT_EQ(PageLog().value(job - 1), QStringLiteral("%1|Leaves test document|A4").arg(job));

        const TPdfJob pdf = ReadPdf(Spooled(job));
        EXPECT_EQ(pdf.Pages, c.Pages);
        EXPECT_EQ(pdf.MediaBoxes, QStringList(c.Pages, c.MediaBox));
        const QStringList m = pdf.FirstPageMatrix.split(' ');
        ASSERT_EQ(m.size(), 6) << pdf.FirstPageMatrix.toStdString();
        QStringList rounded;
        for (const QString& v : m) rounded << QString::number(v.toDouble(), 'g', 4);
        EXPECT_EQ(rounded.join(' '), c.Matrix);
    }
}

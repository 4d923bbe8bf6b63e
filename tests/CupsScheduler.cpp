// SPDX-License-Identifier: MIT
#include "CupsScheduler.h"

#include "FileSizeLimit.h"
#include <leaves/Printer.h>
#include <QDir>
#include <QStandardPaths>
#include <cstring>
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace leaves;

namespace {

using namespace TestQueue;

// Runs a private cupsd for each test case, from writing its configuration to shutting it down.
// SetUp finds the tools, creates a temporary directory, redirects the CUPS environment variables
// to it, starts the scheduler, waits for its socket and then adds the queue described by the PPD
// text built here. The environment has to change before the client library is told to forget its
// server, both here and when TearDown restores it. Conditions of the machine, such as missing
// tools or a refused queue, skip the case, while failures to prepare the directory or its files
// fail it.
QString Ppd() {
    const QString a4 = QStringLiteral("%1 %2").arg(A4Width).arg(A4Height);
    // PPD order is left, bottom, right, top, measured from the lower left corner, so the right and
    // top margins are subtracted from the sheet: 18 36 565.28 817.89.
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
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 20 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd")
        .arg(a4, a4Area);
}

// an earlier case in this process loaded it, it is told to resolve again.
void ForgetCupsServer() {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so this never
    // loads it.
    void* cups = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!cups) return;  // not loaded yet: it reads CUPS_SERVER on first use
    // Looked up by name, so the tests need not link to CUPS. A null server drops the remembered
    // one, and the next use reads the environment again.
    if (auto set = reinterpret_cast<void (*)(const char*)>(dlsym(cups, "cupsSetServer"))) set(nullptr);
    // Even with RTLD_NOLOAD, dlopen takes a reference, which is given back here.
    dlclose(cups);
}

QString FindTool(const QString& name) {
    QString path = QStandardPaths::findExecutable(name);
    // The system directories hold cupsd and lpadmin but are often absent from an ordinary user's
    // PATH.
    if (path.isEmpty()) path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    return path;
}

// Whether a server listens on the Unix socket.
bool Accepts(const QString& socketPath) {
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Relies on SetUp having checked that the path is shorter than sun_path; the zeroed structure
    // then supplies the terminating null.
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Connecting is the test, because a socket file can exist without a process listening on it.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

}  // namespace

// A skip or a failed assertion returns from here at once, and GoogleTest still calls TearDown,
// which therefore has to cope with a setup that stopped at any step.
void CupsScheduler::SetUp() {
    const QString cupsd = FindTool("cupsd");
    FLpadmin = FindTool("lpadmin");
    FLpstat = FindTool("lpstat");
    if (cupsd.isEmpty() || FLpadmin.isEmpty() || FLpstat.isEmpty())
        GTEST_SKIP() << "CUPS is not installed (needs cupsd, lpadmin and lpstat; tools/setup installs them)";

    FDir.emplace(QDir::tempPath() + "/leaves-cups-XXXXXX");
    ASSERT_TRUE(FDir->isValid()) << FDir->errorString().toStdString();
    const QString root = FDir->path();
    FSocket = root + "/cups.sock";
    // Equality is too long as well, since the terminating null needs a byte: with the 108 bytes
    // Linux provides, 107 is the longest path.
    if (QFile::encodeName(FSocket).size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)))
        GTEST_SKIP() << "temporary directory path too long for a Unix socket: " << root.toStdString();
    for (const char* sub : {"server", "spool", "spool/tmp", "cache", "state", "log", "client", "home"})
        ASSERT_TRUE(QDir(root).mkpath(sub));

    // Clients in this process and the tools: the private socket only, with
    // configuration and lpoptions read from the temporary directory.
    FEnv.emplace_back(std::make_unique<TEnvOverride>("CUPS_SERVER", FSocket));
    FEnv.emplace_back(std::make_unique<TEnvOverride>("CUPS_SERVERROOT", root + "/client"));
    FEnv.emplace_back(std::make_unique<TEnvOverride>("HOME", root + "/home"));
    // A null QString removes the variable. PRINTER and LPDEST would otherwise take precedence over
    // the scheduler's default queue.
    FEnv.emplace_back(std::make_unique<TEnvOverride>("PRINTER", QString()));
    FEnv.emplace_back(std::make_unique<TEnvOverride>("LPDEST", QString()));
    // Must follow the overrides, or the library could settle on the old server again.
    ForgetCupsServer();
    SetPrinter(nullptr);

    // Only %1 is replaced; the log format's other percent signs have no digit after them. That
    // format's field order is what PageLog's readers split on, and PreserveJobFiles keeps the
    // documents that Spooled reads after a job completes.
    ASSERT_TRUE(Write("cupsd.conf", QStringLiteral(R"(Listen %1
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PageLogFormat %j|%{job-name}|%{media}|%{copies}|%{sides}|%{multiple-document-handling}|%{job-priority}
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
)")
                                        .arg(FSocket)));
    // FileDevice permits the file:/dev/null device the queue is created with. The log paths here
    // are the ones SchedulerLog and PageLog open.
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
)")
                                             .arg(root)));
    ASSERT_TRUE(Write("LeavesTest.ppd", Ppd()));

    // No system bus: the scheduler would register the queue with colord there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Nothing creates this socket, so a connection attempt to the bus fails.
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root + "/no-bus");
    FCupsd.setProcessEnvironment(env);
    FCupsd.setProcessChannelMode(QProcess::MergedChannels);
    {
        // Scoped to the start call, so that the test process itself is limited only while the
        // scheduler is launched.
        std::optional<TFileSizeLimit> limit;  // the scheduler keeps the limit it starts with
        if (FSchedulerFileSizeLimit) limit.emplace(*FSchedulerFileSizeLimit);
        // With -f cupsd stays in the foreground; otherwise it would detach, and FCupsd could
        // neither watch nor stop it.
        FCupsd.start(cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    }
    if (!FCupsd.waitForStarted(5000)) GTEST_SKIP() << "cupsd cannot be started: " << FCupsd.errorString().toStdString();

    QElapsedTimer clock;
    clock.start();
    // A started process is not yet a listening one, so the socket is tried every 50 ms for up to
    // 10 s, giving up early if cupsd has exited.
    while (!Accepts(FSocket)) {
        if (FCupsd.state() != QProcess::Running || clock.hasExpired(10000))
            GTEST_SKIP() << "the private cupsd does not answer: " << SchedulerLog().toStdString();
        QThread::msleep(50);
    }
    // A scheduler that missed its files setting would be using the machine's directories.
    ASSERT_TRUE(QFile::exists(FDir->filePath("log/error_log")))
        << "cupsd ignored " << root.toStdString() << "/cups-files.conf";
    // After -p, -E enables the queue and makes it accept jobs. Output goes to /dev/null, so tests
    // examine the spooled file and the logs instead.
    const TRun add =
        Run(FLpadmin, {"-h", FSocket, "-p", QueueName, "-E", "-v", "file:/dev/null", "-P", root + "/LeavesTest.ppd"});
    if (!add.Ok)
        GTEST_SKIP() << "the private cupsd refuses the test queue: " << (add.Output + SchedulerLog()).toStdString();
    // Makes the queue the default, for prints that name no printer.
    const TRun makeDefault = Run(FLpadmin, {"-h", FSocket, "-d", QueueName});
    if (!makeDefault.Ok)
        GTEST_SKIP() << "the private cupsd keeps no default queue: " << makeDefault.Output.toStdString();
}

void CupsScheduler::TearDown() {
    SetPrinter(nullptr);  // its QPrinter goes while the scheduler still answers
    // False when SetUp ended before cupsd was started, or when cupsd has already exited.
    if (FCupsd.state() != QProcess::NotRunning) {
        FCupsd.terminate();
        // A polite stop gets 5 s; after that the process is killed, so that no scheduler outlives
        // its case.
        if (!FCupsd.waitForFinished(5000)) {
            FCupsd.kill();
            FCupsd.waitForFinished(2000);
        }
    }
    // Restores the old variables, which has to happen before the library is made to read them
    // again.
    FEnv.clear();
    ForgetCupsServer();  // later cases in this process see the machine's server again
}

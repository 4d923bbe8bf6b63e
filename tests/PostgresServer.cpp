// SPDX-License-Identifier: MIT
#include "PostgresServer.h"
#include <QCollator>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace {

// Serves as user and group id alike, for the folder's owner and for the programs run in it; the
// two must agree, or initdb couldn't write there.
constexpr uid_t kNobody = 65534;

// The newest installed server's programs (Debian keeps them by major version).
QString ServerBinFolder() {
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Numeric order puts 9 before 15, where plain text order would put 15 first and make 9 look
    // newest.
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(versions.begin(), versions.end(), numeric);
    for (auto v = versions.crbegin(); v != versions.crend(); ++v) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*v);
        // A version folder without initdb, such as one holding client programs only, is passed
        // over for the next older one.
        if (QFileInfo::exists(bin + QStringLiteral("/initdb"))) return bin;
    }
    return {};
}

}  // namespace

// Each early return leaves its reason in FSkipped and FStarted false, so the destructor has no
// server to stop. FSkipped stays empty only when the last step is reached.
TPostgresServer::TPostgresServer() {
    FBin = ServerBinFolder();
    if (FBin.isEmpty()) {
        FSkipped = QStringLiteral("PostgreSQL's server is not installed (tools/setup installs postgresql)");
        return;
    }
    if (::geteuid() == 0 && !QFileInfo::exists(QStringLiteral("/usr/bin/setpriv"))) {
        FSkipped = QStringLiteral("run as root without setpriv, which the server would need to run as nobody");
        return;
    }
    FFolder = std::make_unique<QTemporaryDir>();
    // The temporary folder belongs to root and is closed to others, so under root it is handed to
    // nobody before the first program runs.
    if (!FFolder->isValid() ||
        (::geteuid() == 0 && ::chown(QFile::encodeName(FFolder->path()), kNobody, kNobody) != 0)) {
        FSkipped = QStringLiteral("no temporary folder for the server");
        return;
    }
    QString output;
    const QString data = FFolder->filePath(QStringLiteral("data"));
    // Trust authentication is what lets Connection do without a password, and the C locale keeps
    // sorting and messages independent of the machine's settings.
    if (!Run(
            QStringLiteral("initdb"),
            {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("leaves"), QStringLiteral("--auth=trust"),
             QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("-N")},
            &output)) {
        FSkipped = QStringLiteral("initdb failed: ") + output;
        return;
    }
    // No TCP port at all; the socket in the private folder.
    const QString options = QStringLiteral("-c listen_addresses='' -c fsync=off -k %1").arg(FFolder->path());
    // With -w the call returns once the server accepts connections, so Connection is usable as
    // soon as the constructor ends. Its limit of 60 seconds lies below the 120 of Run, so pg_ctl
    // gives up first and its message reaches FSkipped.
    if (!Run(QStringLiteral("pg_ctl"),
             {QStringLiteral("-D"), data, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
              QStringLiteral("-o"), options, QStringLiteral("-l"), FFolder->filePath(QStringLiteral("log")),
              QStringLiteral("start")},
             &output)) {
        FSkipped = QStringLiteral("the server did not start: ") + output;
        return;
    }
    FStarted = true;
}

TPostgresServer::~TPostgresServer() {
    // Runs before the members go, so the data folder still exists for pg_ctl to read, and -w holds
    // its removal back until the server has ended. An immediate stop skips the orderly shutdown,
    // which data about to be deleted doesn't need.
    if (FStarted)
        Run(QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), FFolder->filePath(QStringLiteral("data")), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
            nullptr);
}

QString TPostgresServer::Connection() const {
    // libpq takes a host that begins with a slash as the folder of a Unix socket. The database
    // postgres is one that initdb creates.
    return QStringLiteral("host=%1 user=leaves dbname=postgres").arg(FFolder->path());
}

// Opens a connection of its own for each call, so session state such as temporary tables doesn't
// last to the next. Statements before the failing one stay done unless the SQL opens a transaction
// itself.
bool TPostgresServer::Execute(const QString& sql, QString* error) const {
    // Shared by all servers and threads, as Qt's connection names are process-wide and adding a
    // name again would replace the earlier connection.
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("leaves-test-postgres-%1").arg(++serial);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(Connection());
        if (!db.open()) {
            if (error) *error = db.lastError().text();
            ok = false;
        }
        // Splits only where a semicolon ends a line; one inside a line stays in its statement.
        // After a failure, a failed open included, the rest is passed over.
        for (const QString& statement : sql.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            if (!ok || statement.trimmed().isEmpty()) continue;
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                if (error) *error = query.lastError().text();
                ok = false;
            }
        }
    }
    // Qt wants no connection object or query left when a connection is removed, hence the inner
    // block that ends both first.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool TPostgresServer::Run(const QString& tool, const QStringList& arguments, QString* output) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList command = arguments;
    QString program = FBin + u'/' + tool;
    // Under root, initdb becomes "setpriv --reuid=65534 --regid=65534 --clear-groups <bin>/initdb
    // ...", which also sheds root's supplementary groups.
    if (::geteuid() == 0) {
        command = QStringList{QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                              QStringLiteral("--clear-groups"), program} +
                  arguments;
        program = QStringLiteral("/usr/bin/setpriv");
    }
    // The caller's current folder may be closed to nobody; this one is nobody's own. FFolder must
    // therefore exist before the first call.
    process.setWorkingDirectory(FFolder->path());
    process.start(program, command);
    const bool done = process.waitForFinished(120000);
    if (output) *output = QString::fromLocal8Bit(process.readAll());
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

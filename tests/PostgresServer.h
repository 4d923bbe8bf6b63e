// SPDX-License-Identifier: MIT
#pragma once
// A private PostgreSQL server for tests: initdb in a temporary folder, the
// server listening only on a Unix socket in that folder (no TCP port), trust
// authentication for its one user, stopped and removed when the object goes.
// PostgreSQL refuses to run as root, so under root the server runs as nobody
// (setpriv), which needs no change to the machine. Nothing touches a system
// cluster. Where the server cannot start, Skipped says why.
#include <QString>
#include <QTemporaryDir>
#include <memory>

class TPostgresServer {
public:
    TPostgresServer();
    ~TPostgresServer();
    TPostgresServer(const TPostgresServer&) = delete;
    TPostgresServer& operator=(const TPostgresServer&) = delete;

    // Why the server did not start; empty when it runs.
    const QString& Skipped() const { return FSkipped; }
    // A libpq connection string for its database, without a password.
    QString Connection() const;
    // Runs each statement of Sql (separated by ';' at line ends); false, with
    // the database's message in Error, at the first that fails.
    bool Execute(const QString& sql, QString* error = nullptr) const;

private:
    bool Run(const QString& tool, const QStringList& arguments, QString* output) const;

    std::unique_ptr<QTemporaryDir> FFolder;
    QString FBin;
    QString FSkipped;
    bool FStarted = false;
};

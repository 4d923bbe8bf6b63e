// SPDX-License-Identifier: MIT
#include "printing/CupsSubmit.h"

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <dlfcn.h>
#include <iterator>
#include <type_traits>

namespace leaves {

namespace {

// libcups, loaded when the first job is submitted rather than when a program
// starts: it brings some twenty libraries (Kerberos, GnuTLS, Avahi) whose
// loading every process would pay for, printing or not.
struct TCups {
    decltype(&cupsAddOption) AddOption;
    decltype(&cupsFreeOptions) FreeOptions;
    decltype(&cupsGetNamedDest) GetNamedDest;
    decltype(&cupsFreeDests) FreeDests;
    decltype(&cupsPrintFile) PrintFile;
    decltype(&cupsLastError) LastError;
    decltype(&cupsLastErrorString) LastErrorString;
    decltype(&cupsServer) Server;
    decltype(&cupsEncryption) Encryption;
    decltype(&ippPort) Port;
    decltype(&httpConnect2) Connect;
    decltype(&httpClose) Close;
};

constexpr const char* kCupsLibrary = "libcups.so.2";

TCups LoadCups() {
    void* library = dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
    const auto failure = [] {
        const char* reason = dlerror();
        return Exception(
            QCoreApplication::translate("LeavesPlatform", "Cannot print: the CUPS library %1 cannot be loaded (%2).")
                .arg(QLatin1String(kCupsLibrary), QString::fromLocal8Bit(reason ? reason : "")));
    };
    if (!library) throw failure();
    // Each function under its own name, of the type the header declares.
    const auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function) throw failure();
    };
    TCups cups{};
    find(cups.AddOption, "cupsAddOption");
    find(cups.FreeOptions, "cupsFreeOptions");
    find(cups.GetNamedDest, "cupsGetNamedDest");
    find(cups.FreeDests, "cupsFreeDests");
    find(cups.PrintFile, "cupsPrintFile");
    find(cups.LastError, "cupsLastError");
    find(cups.LastErrorString, "cupsLastErrorString");
    find(cups.Server, "cupsServer");
    find(cups.Encryption, "cupsEncryption");
    find(cups.Port, "ippPort");
    find(cups.Connect, "httpConnect2");
    find(cups.Close, "httpClose");
    return cups;  // the library stays loaded for the process's life
}

// Loaded once; a failure is reported again on every later attempt.
const TCups& Cups() {
    static const TCups cups = LoadCups();
    return cups;
}

// The option set of one job, freed whatever happens.
class TCupsOptions {
public:
    TCupsOptions() = default;
    ~TCupsOptions() { Cups().FreeOptions(FCount, FOptions); }
    TCupsOptions(const TCupsOptions&) = delete;
    TCupsOptions& operator=(const TCupsOptions&) = delete;

    // Replaces an option of the same name.
    void Add(const char* name, const char* value) { FCount = Cups().AddOption(name, value, FCount, &FOptions); }
    void Add(const char* name, const QByteArray& value) { Add(name, value.constData()); }
    int Count() const { return FCount; }
    cups_option_t* Options() const { return FOptions; }

private:
    int FCount = 0;
    cups_option_t* FOptions = nullptr;
};

// The system errors of a connection the other side closed, and none.
constexpr int TransportErrors[] = {0, EPIPE, ECONNRESET};

const char* Sides(TDuplex duplex) {
    switch (duplex) {
        case TDuplex::dpLongSide: return "two-sided-long-edge";
        case TDuplex::dpShortSide: return "two-sided-short-edge";
        case TDuplex::dpNone: break;
    }
    return "one-sided";
}

// Whether the job failed because the scheduler would not store it: it
// answers a document it cannot write (a full spool) with "Request Entity
// Too Large", or, when that answer loses the race with the rest of the
// document, closes the connection, and libcups reports the write that
// failed with its system error (none at all: "Success").
bool DocumentRefused(ipp_status_t status, const char* reason) {
    if (status == IPP_STATUS_ERROR_REQUEST_ENTITY || status == IPP_STATUS_ERROR_REQUEST_VALUE) return true;
    if (status != IPP_STATUS_ERROR_INTERNAL || !reason) return false;
    return std::any_of(std::begin(TransportErrors), std::end(TransportErrors),
                       [reason](int error) { return std::strcmp(reason, std::strerror(error)) == 0; });
}

}  // namespace

bool PrintServiceAnswers() {
    const TCups& cups = Cups();
    http_t* http = cups.Connect(cups.Server(), cups.Port(), nullptr, AF_UNSPEC, cups.Encryption(), 1, 5000, nullptr);
    if (!http) return false;
    cups.Close(http);
    return true;
}

QString PrintServiceSilence(const QString& queue) {
    if (queue.isEmpty())
        return QCoreApplication::translate("LeavesPlatform", "Cannot print: the print service does not answer");
    return QCoreApplication::translate("LeavesPlatform", "Cannot print on %1: the print service does not answer")
        .arg(queue);
}

int SubmitPdfJob(const QString& fileName, const TCupsJob& job) {
    const TCups& cups = Cups();
    // "queue/instance" names a set of saved options for the queue (lpoptions):
    // the job goes to the queue with those options, the dialog's over them.
    const QByteArray queue = job.Queue.section('/', 0, 0).toUtf8();
    const QByteArray instance = job.Queue.section('/', 1).toUtf8();
    const auto refused = [&job] {
        const char* reason = Cups().LastErrorString();
        if (!PrintServiceAnswers()) return Exception(PrintServiceSilence(job.Queue));
        if (DocumentRefused(Cups().LastError(), reason))
            return Exception(QCoreApplication::translate(
                                 "LeavesPlatform",
                                 "Cannot print on %1: the print service did not take the job (its spool may be full)")
                                 .arg(job.Queue));
        return Exception(QCoreApplication::translate("LeavesPlatform", "Cannot print on %1: %2")
                             .arg(job.Queue, QString::fromUtf8(reason)));
    };
    TCupsOptions options;
    if (cups_dest_t* dest = cups.GetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                              instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < dest->num_options; ++i) options.Add(dest->options[i].name, dest->options[i].value);
        cups.FreeDests(1, dest);
    } else if (cups.LastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        // A queue deleted since it was chosen: the submission would fail with
        // an unrelated reason ("No such file or directory").
        throw refused();
    }
    options.Add("copies", QByteArray::number(std::max(1, job.Options.Copies)));
    options.Add("multiple-document-handling",
                job.Options.Collate ? "separate-documents-collated-copies" : "separate-documents-uncollated-copies");
    options.Add("sides", Sides(job.Options.Duplex));
    options.Add("orientation-requested", job.Orientation == TPrinterOrientation::poLandscape ? "4" : "3");
    if (!job.Media.isEmpty()) options.Add("media", job.Media.toUtf8());
    // The file's pages are final: the queue takes them as the PDF they are.
    options.Add("document-format", CUPS_FORMAT_PDF);

    const int id = cups.PrintFile(queue.constData(), QFile::encodeName(fileName).constData(),
                                  job.Title.toUtf8().constData(), options.Count(), options.Options());
    if (id == 0) throw refused();
    return id;
}

}  // namespace leaves

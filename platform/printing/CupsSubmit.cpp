#include "printing/CupsSubmit.h"

#include <leaves/Exception.h>
#include <QFile>
#include <algorithm>
#include <cups/cups.h>

namespace leaves {

namespace {

// The option set of one job, freed whatever happens.
class TCupsOptions {
public:
    TCupsOptions() = default;
    ~TCupsOptions() { cupsFreeOptions(FCount, FOptions); }
    TCupsOptions(const TCupsOptions&) = delete;
    TCupsOptions& operator=(const TCupsOptions&) = delete;

    // Replaces an option of the same name.
    void Add(const char* name, const char* value) { FCount = cupsAddOption(name, value, FCount, &FOptions); }
    void Add(const char* name, const QByteArray& value) { Add(name, value.constData()); }
    int Count() const { return FCount; }
    cups_option_t* Options() const { return FOptions; }

private:
    int FCount = 0;
    cups_option_t* FOptions = nullptr;
};

const char* Sides(TDuplex duplex) {
    switch (duplex) {
        case TDuplex::dpLongSide: return "two-sided-long-edge";
        case TDuplex::dpShortSide: return "two-sided-short-edge";
        case TDuplex::dpNone: break;
    }
    return "one-sided";
}

// Whether the scheduler takes connections at all. Without one, libcups gives
// the reason of the failed connection, or says that the queue does not exist.
bool SchedulerAnswers() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http) return false;
    httpClose(http);
    return true;
}

}  // namespace

int SubmitPdfJob(const QString& fileName, const TCupsJob& job) {
    // "queue/instance" names a set of saved options for the queue (lpoptions):
    // the job goes to the queue with those options, the dialog's over them.
    const QByteArray queue = job.Queue.section('/', 0, 0).toUtf8();
    const QByteArray instance = job.Queue.section('/', 1).toUtf8();
    const auto refused = [&job] {
        const QString reason = QString::fromUtf8(cupsLastErrorString());
        return Exception(
            QStringLiteral("Cannot print on %1: %2")
                .arg(job.Queue, SchedulerAnswers() ? reason : QStringLiteral("the print service does not answer")));
    };
    TCupsOptions options;
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                             instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < dest->num_options; ++i) options.Add(dest->options[i].name, dest->options[i].value);
        cupsFreeDests(1, dest);
    } else if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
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

    const int id = cupsPrintFile(queue.constData(), QFile::encodeName(fileName).constData(),
                                 job.Title.toUtf8().constData(), options.Count(), options.Options());
    if (id == 0) throw refused();
    return id;
}

}  // namespace leaves

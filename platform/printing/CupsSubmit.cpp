#include "CupsSubmit.h"

#include "Exception.h"
#include <QFile>
#include <algorithm>
#include <cups/cups.h>

namespace {

// The option set of one job, freed whatever happens.
class TCupsOptions {
public:
    TCupsOptions() = default;
    ~TCupsOptions() { cupsFreeOptions(FCount, FOptions); }
    TCupsOptions(const TCupsOptions&) = delete;
    TCupsOptions& operator=(const TCupsOptions&) = delete;

    void Add(const char* name, const QByteArray& value) {
        FCount = cupsAddOption(name, value.constData(), FCount, &FOptions);
    }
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

}  // namespace

int SubmitPdfJob(const QString& fileName, const TCupsJob& job) {
    TCupsOptions options;
    options.Add("copies", QByteArray::number(std::max(1, job.Options.Copies)));
    options.Add("multiple-document-handling", job.Options.Collate ? "separate-documents-collated-copies"
                                                                   : "separate-documents-uncollated-copies");
    options.Add("sides", Sides(job.Options.Duplex));
    options.Add("orientation-requested", job.Orientation == TPrinterOrientation::poLandscape ? "4" : "3");
    if (!job.Media.isEmpty()) options.Add("media", job.Media.toUtf8());
    // The file's pages are final: the queue takes them as the PDF they are.
    options.Add("document-format", CUPS_FORMAT_PDF);

    const int id = cupsPrintFile(job.Queue.toUtf8().constData(), QFile::encodeName(fileName).constData(),
                                 job.Title.toUtf8().constData(), options.Count(), options.Options());
    if (id == 0)
        throw Exception(QStringLiteral("Cannot print on %1: %2")
                            .arg(job.Queue, QString::fromUtf8(cupsLastErrorString())));
    return id;
}

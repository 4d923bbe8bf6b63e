// SPDX-License-Identifier: MIT
// What the `leaves` command reads whole, the report program, its images and
// the word list, is read within a bound: each of them, given each kind of
// file, either reads or is refused at once with the file's name and what it
// is, never hanging on a named pipe nor filling memory from a device, a huge
// sparse file or an endless stream. A program may come from a stream the
// user names: standard input or a named pipe, whose writer it waits for.
#include "ProgramTestSupport.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

enum class TReader { Program, Image, Dictionary };

enum class TKind {
    Normal,
    Empty,
    Directory,
    NamedPipe,             // no writer ever comes
    PipeWithItsWriter,     // a writer waits for the command to open it
    PipeWriterComesLater,  // the writer opens it a second after the command
    DevZero,
    SparseOverTheCap,
    StandardInput,         // "-", the program through a pipe
    EndlessStandardInput,  // "-", from /dev/zero
};

struct TBoundsCase {
    const char* Name;
    TReader Reader;
    TKind Kind;
    int Exit;
    const char* Err;  // standard error, trimmed; success is quiet
};

// Shown by its name in gtest's messages.
void PrintTo(const TBoundsCase& c, std::ostream* out) { *out << c.Name; }

constexpr qint64 MiB = qint64{1} << 20;

qint64 Cap(TReader reader) { return reader == TReader::Program ? 1024 * MiB : 256 * MiB; }

const QByteArray Program = ProgramText(R"({"call": "WriteText", "text": "Hello there"})");
const QByteArray ImageProgram = ProgramText(R"({"call": "DrawBitmap", "rect": [20, 30, 120, 130], "image": "in"})");

const TBoundsCase Cases[] = {
    {"ProgramNormal", TReader::Program, TKind::Normal, 0, ""},
    {"ProgramEmpty", TReader::Program, TKind::Empty, 2,
     "leaves: in:1:1: malformed JSON: unexpected end of the document"},
    {"ProgramDirectory", TReader::Program, TKind::Directory, 2, "leaves: in: cannot read: file to open is a directory"},
    {"ProgramPipeWithItsWriter", TReader::Program, TKind::PipeWithItsWriter, 0, ""},
    {"ProgramPipeWriterComesLater", TReader::Program, TKind::PipeWriterComesLater, 0, ""},
    {"ProgramDevZero", TReader::Program, TKind::DevZero, 2,
     "leaves: /dev/zero: cannot read: file to open is a character device"},
    {"ProgramSparseOverTheCap", TReader::Program, TKind::SparseOverTheCap, 2,
     "leaves: in: cannot read: the file is larger than 1024 MB, more than any report program"},
    {"ProgramStandardInput", TReader::Program, TKind::StandardInput, 0, ""},
    {"ProgramEndlessStandardInput", TReader::Program, TKind::EndlessStandardInput, 2,
     "leaves: cannot read standard input: the input is larger than 1024 MB, more than any report program"},

    {"ImageNormal", TReader::Image, TKind::Normal, 0, ""},
    {"ImageEmpty", TReader::Image, TKind::Empty, 2,
     "leaves: image.json:1:72: call 1 (DrawBitmap): cannot read image \"in\": not a PNG, JPEG or SVG image"},
    {"ImageDirectory", TReader::Image, TKind::Directory, 2,
     "leaves: image.json:1:72: call 1 (DrawBitmap): cannot read image \"in\": file to open is a directory"},
    {"ImageNamedPipe", TReader::Image, TKind::NamedPipe, 2,
     "leaves: image.json:1:72: call 1 (DrawBitmap): cannot read image \"in\": file to open is a named pipe"},
    {"ImageDevZero", TReader::Image, TKind::DevZero, 2,
     "leaves: image.json:1:72: call 1 (DrawBitmap): cannot read image \"/dev/zero\": file to open is a character "
     "device"},
    {"ImageSparseOverTheCap", TReader::Image, TKind::SparseOverTheCap, 2,
     "leaves: image.json:1:72: call 1 (DrawBitmap): cannot read image \"in\": the file is larger than 256 MB, more "
     "than any image"},

    {"DictionaryNormal", TReader::Dictionary, TKind::Normal, 0, ""},
    {"DictionaryEmpty", TReader::Dictionary, TKind::Empty, 0, ""},
    {"DictionaryDirectory", TReader::Dictionary, TKind::Directory, 2,
     "leaves: Cannot open file \"in\": file to open is a directory"},
    {"DictionaryNamedPipe", TReader::Dictionary, TKind::NamedPipe, 2,
     "leaves: Cannot open file \"in\": file to open is a named pipe"},
    {"DictionaryDevZero", TReader::Dictionary, TKind::DevZero, 2,
     "leaves: Cannot open file \"/dev/zero\": file to open is a character device"},
    {"DictionarySparseOverTheCap", TReader::Dictionary, TKind::SparseOverTheCap, 2,
     "leaves: Cannot open file \"in\": the file is larger than 256 MB, more than any word list"},
};

// Writes Content into the named pipe at Path once a reader has it open,
// after Delay; gives up after a minute without one, so that a command that
// never opens the pipe fails the test instead of leaving the writer behind.
void FeedPipe(const QByteArray path, const QByteArray content, std::chrono::milliseconds delay) {
    std::this_thread::sleep_for(delay);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int writer;
    while ((writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        if (errno != ENXIO || std::chrono::steady_clock::now() > deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(::write(writer, content.constData(), static_cast<size_t>(content.size())), content.size());
    ::close(writer);
}

class InputBounds : public ::testing::TestWithParam<TBoundsCase> {
protected:
    void Write(const QString& name, const QByteArray& content) {
        QFile file(Folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    // The normal content of the file the case reads.
    QByteArray NormalContent(TReader reader) {
        if (reader == TReader::Program) return Program;
        if (reader == TReader::Dictionary) return "hello\nthere\n";
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(Folder.filePath("in"), "PNG");
        QFile file(Folder.filePath("in"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
};

TEST_P(InputBounds, ReadsOrRefusesAtOnce) {
    const TBoundsCase& c = GetParam();
    const QByteArray path = QFile::encodeName(Folder.filePath("in"));
    QString name = QStringLiteral("in");
    std::thread writer;
    switch (c.Kind) {
        case TKind::Normal: Write(name, NormalContent(c.Reader)); break;
        case TKind::Empty: Write(name, {}); break;
        case TKind::Directory: ASSERT_TRUE(QDir(Folder.path()).mkdir(name)); break;
        case TKind::NamedPipe:
        case TKind::PipeWithItsWriter:
        case TKind::PipeWriterComesLater:
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
            if (c.Kind == TKind::NamedPipe) break;
            writer = std::thread(FeedPipe, path, NormalContent(c.Reader),
                                 std::chrono::milliseconds(c.Kind == TKind::PipeWithItsWriter ? 0 : 1000));
            break;
        case TKind::DevZero: name = QStringLiteral("/dev/zero"); break;
        case TKind::SparseOverTheCap: {
            // Sparse: it takes no room on the disk.
            const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(file, 0);
            EXPECT_EQ(::ftruncate(file, Cap(c.Reader) + 1), 0);
            ::close(file);
            break;
        }
        case TKind::StandardInput:
        case TKind::EndlessStandardInput: name = QStringLiteral("-"); break;
    }
    Write("program.json", Program);
    Write("image.json", QByteArray(ImageProgram).replace("\"in\"", '"' + QFile::encodeName(name) + '"'));
    QStringList arguments;
    if (c.Reader == TReader::Program) arguments = {"pdf", name, "-o", "out.pdf"};
    if (c.Reader == TReader::Image) arguments = {"pdf", "image.json", "-o", "out.pdf"};
    if (c.Reader == TReader::Dictionary) arguments = {"words", "program.json", "--dictionary", name};
    arguments << "--quiet";
    QStringList launcher;
    if (c.Kind == TKind::EndlessStandardInput) launcher = {"sh", "-c", "exec \"$0\" \"$@\" < /dev/zero"};
    const TCommandRun run =
        RunLeaves(arguments, Folder.path(), c.Kind == TKind::StandardInput ? Program : QByteArray(), launcher);
    if (writer.joinable()) writer.join();
    EXPECT_EQ(run.Exit, c.Exit);
    EXPECT_EQ(run.Err.trimmed().toStdString(), c.Err);
    // What was read is what the file held.
    if (c.Exit != 0) return;
    if (c.Reader == TReader::Dictionary) {
        EXPECT_EQ(run.Out, c.Kind == TKind::Empty ? QByteArray("hello\t1\nthere\t1\n") : QByteArray());
    } else {
        EXPECT_TRUE(QFile::exists(Folder.filePath("out.pdf")));
    }
}

INSTANTIATE_TEST_SUITE_P(, InputBounds, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TBoundsCase>& param) { return param.param.Name; });

}  // namespace

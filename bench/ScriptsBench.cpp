// SPDX-License-Identifier: MIT
// Text beyond Latin. Mixed-script pages: justified paragraphs of prose, every
// third one in Greek, Chinese or Arabic in turn and about as long on the page,
// so that a third of the lines need fallback faces, shaping or ideograph
// breaks; timed in turn against QTextLayout paged by hand and QTextDocument on
// the same text in the same fonts. And the bytes a page of Chinese adds to a
// PDF once the first page has embedded its fonts. And Thai, whose lines break
// between words found by dictionary, against QTextLayout.
#include "BenchSupport.h"
#include "Interleaved.h"
#include "PageDump.h"
#include "QtPager.h"
#include "TextDocumentPeers.h"
#include <leaves/testing/TestPrinter.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <vector>

using namespace leaves;

namespace {

const QString kGreek = QStringLiteral(
    "Κατά το τρίτο τρίμηνο τα περιφερειακά γραφεία ανέφεραν σταθερή αύξηση των παραγγελιών, ενώ οι χρόνοι "
    "παράδοσης έμειναν εντός των συμφωνημένων ορίων. ");
const QString kChinese = QStringLiteral(
    "第三季度各地区办事处的订单稳步增长，整个网络的交货时间保持在约定的范围之内。北方仓库提前两周完成了搬迁，"
    "库存得以集中，搬运成本降低了将近百分之八。客户投诉连续第四个季度下降。");
const QString kArabic = QStringLiteral(
    "سجلت المكاتب الإقليمية في الربع الثالث ارتفاعا ثابتا في الطلبات، وبقيت مواعيد التسليم ضمن الحدود "
    "المتفق عليها. ");

// Sentence repeated as often as it fits, run on, into the width of the
// prose: the paragraph then takes about as many lines.
QString AsLongAsProse(const QString& sentence) {
    const auto face = RealFontEngine().Face(ComponentFont(10));
    const int target = face->TextWidth(kProse);
    QString paragraph = sentence;
    while (face->TextWidth(paragraph + sentence) <= target) paragraph += sentence;
    return paragraph.trimmed();
}

// Prose, prose, then Greek, Chinese or Arabic in turn.
std::vector<QString> MixedParagraphs(int count) {
    static const QString scripts[] = {AsLongAsProse(kGreek), AsLongAsProse(kChinese), AsLongAsProse(kArabic)};
    std::vector<QString> paragraphs;
    for (int i = 0; i < count; ++i) paragraphs.push_back(i % 3 == 2 ? scripts[(i / 3) % 3] : kProse);
    return paragraphs;
}

void WriteJustified(TLeaves& l, const std::vector<QString>& paragraphs) {
    l.BeginDoc();
    l.SetTextAlign(TTextAlign::taJustified);
    for (const QString& p : paragraphs) l.WriteText(p);
    l.EndDoc();
}

// How many paragraphs of the sequence Paragraphs(n) fill exactly Pages
// justified pages: the last one still ends on page Pages.
int ParagraphsFilling(int pages, const std::function<std::vector<QString>(int)>& paragraphs) {
    const std::vector<QString> many = paragraphs(pages * 100 + 100);
    TBenchDocument doc;
    TLeaves& l = doc.Leaves();
    UseProseFont(l);
    l.BeginDoc();
    l.SetTextAlign(TTextAlign::taJustified);
    int n = 0;
    for (const QString& p : many) {
        l.WriteText(p);
        if (l.PageCount() > pages) break;
        ++n;
    }
    l.EndDoc();
    return n;
}

// Inserts the paragraphs, each a block in Format.
TTextDocumentPeers::TInsert Inserting(const std::vector<QString>& paragraphs) {
    return [&paragraphs](QTextDocument& text, const QTextBlockFormat& format) {
        QTextCursor cursor(&text);
        cursor.setBlockFormat(format);
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            if (i > 0) cursor.insertBlock(format);
            cursor.insertText(paragraphs[i]);
        }
    };
}

// The share of a laid-out document's lines that are not in the prose.
double ScriptLineShare(QTextDocument& text) {
    text.pageCount();
    int lines = 0, script = 0;
    for (QTextBlock b = text.begin(); b.isValid(); b = b.next()) {
        lines += b.layout()->lineCount();
        if (b.text() != kProse) script += b.layout()->lineCount();
    }
    return lines > 0 ? static_cast<double>(script) / lines : 0.0;
}

void BM_MixedScripts(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const std::vector<QString> paragraphs = MixedParagraphs(ParagraphsFilling(pages, MixedParagraphs));
    const TTestPrinterSetup sheet;
    const int margin = MmToDevice(10);
    TInterleaved contenders;

    TBenchDocument doc;
    contenders.Add(
        "leaves", [&] { WriteJustified(doc.Leaves(), paragraphs); },
        [&] {
            doc.Renew();
            UseProseFont(doc.Leaves());
        });

    TQtPager pager({margin, sheet.Width - margin, margin, sheet.Height - margin, sheet.Height});
    const QFont font = PeerFont(10);
    const QTextOption justified = PeerOption(Qt::AlignJustify);
    const int lineHeight = ComponentLineHeight(10);
    contenders.Add(
        "qtextlayout",
        [&] {
            pager.Begin();
            for (const QString& p : paragraphs) pager.Paragraph(p, font, justified, lineHeight);
            pager.End();
        },
        [&] { pager.Clear(); });

    TTextDocumentPeers documents(contenders, Inserting(paragraphs));

    contenders.Measure(state, pages);
    DumpPagesIfAsked(doc.Leaves(), "mixed_scripts");
    if (doc.Leaves().PageCount() != pages) {
        state.SkipWithError("the mixed-script text did not fill the expected number of pages");
        return;
    }
    state.counters["pages"] = pages;
    state.counters["paragraphs"] = static_cast<double>(paragraphs.size());
    state.counters["script_line_share"] = ScriptLineShare(*TTextDocumentPeers::Make(Inserting(paragraphs), true));
    state.counters["bytes_per_page"] = BytesPerPage(doc.Leaves());
    state.counters["qtextlayout_pages"] = pager.Pages();
    documents.SetPageCounters(state);
}
// Five repetitions: the summary takes their median.
BENCHMARK(BM_MixedScripts)->Arg(20)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

// Thai, written without blanks between words, a blank between sentences: a
// line breaks between words found by dictionary. Both sides set the same
// face at the same size over the same measure; QTextLayout breaks the text
// with its own dictionary.
const QString kThaiFace = QStringLiteral("Noto Sans Thai");
// The words of four sentences of a business report, "|" between them.
const QString kThaiWords = QStringLiteral(
    "ใน|ไตรมาส|ที่|สาม|สำนักงาน|ภูมิภาค|ทุก|แห่ง|รายงาน|ว่า|ยอด|สั่งซื้อ|เพิ่มขึ้น|อย่าง|ต่อเนื่อง|ขณะที่|ระยะเวลา|การ|"
    "จัดส่ง|ยังคง|อยู่|ขอบเขต|ตกลง|กัน|ไว้|คลังสินค้า|ทาง|ภาค|เหนือ|ย้าย|เสร็จ|ก่อน|กำหนด|สอง|สัปดาห์|ทำให้|รวม|สต็อก|"
    "เดียว|ได้|และ|ค่า|ขนส่ง|ลดลง|เกือบ|ร้อยละ|แปด|คณะกรรมการ|ขอ|ให้|ฝ่าย|ทบทวน|ประมาณการ|ของ|ปี|หน้า|ส่ง|ข้อเสนอ|"
    "งบลงทุน|โดย|ละเอียด|ภายใน|สิ้น|เดือน|พร้อม|ประเมิน|ความเสี่ยง|หลัก|มาตรการ|ควบคุม|ข้อ|ร้องเรียน|ลูกค้า|เป็น|สี่|"
    "ติดต่อ|ขั้นตอน|คืน|สินค้า|ใหม่|แก้ปัญหา|ทั้งหมด|ตั้งแต่|ครั้ง|แรก");

// Paragraphs of three sentences of 20 to 35 of those words drawn at random
// from Seed, none like another (words repeat, as in any text, sentences do not).
std::vector<QString> ThaiParagraphs(int count, quint32 seed = 7) {
    static const QStringList words = kThaiWords.split(u'|');
    const auto next = [&seed](quint32 n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    std::vector<QString> paragraphs;
    for (int i = 0; i < count; ++i) {
        QStringList sentences;
        for (int k = 0; k < 3; ++k) {
            QString sentence;
            for (quint32 w = 0, n = 20 + next(16); w < n; ++w) sentence += words[next(quint32(words.size()))];
            sentences << sentence;
        }
        paragraphs.push_back(sentences.join(u' '));
    }
    return paragraphs;
}

void UseThaiFont(TLeaves& l) {
    l.Font().SetName(kThaiFace);
    l.Font().SetSize(10);
}

void WriteLeft(TLeaves& l, const std::vector<QString>& paragraphs) {
    l.BeginDoc();
    for (const QString& p : paragraphs) l.WriteText(p);
    l.EndDoc();
}

// How many Thai paragraphs fill exactly Pages pages.
int ThaiParagraphsFilling(int pages) {
    const std::vector<QString> many = ThaiParagraphs(pages * 100 + 100);
    TBenchDocument doc;
    TLeaves& l = doc.Leaves();
    UseThaiFont(l);
    l.BeginDoc();
    int n = 0;
    for (const QString& p : many) {
        l.WriteText(p);
        if (l.PageCount() > pages) break;
        ++n;
    }
    l.EndDoc();
    return n;
}

void BM_ThaiScript(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const std::vector<QString> paragraphs = ThaiParagraphs(ThaiParagraphsFilling(pages));
    const TTestPrinterSetup sheet;
    const int margin = MmToDevice(10);
    TInterleaved contenders;

    TBenchDocument doc;
    contenders.Add(
        "leaves", [&] { WriteLeft(doc.Leaves(), paragraphs); },
        [&] {
            doc.Renew();
            UseThaiFont(doc.Leaves());
        });

    TQtPager pager({margin, sheet.Width - margin, margin, sheet.Height - margin, sheet.Height});
    QFont font = PeerFont(10);
    font.setFamily(kThaiFace);
    const QTextOption left = PeerOption(Qt::AlignLeft);
    TLogFont logFont = ComponentFont(10);
    logFont.FaceName = kThaiFace;
    const TTextMetrics& metrics = RealFontEngine().Face(logFont)->Metrics();
    const int lineHeight = metrics.Height + metrics.InternalLeading + metrics.ExternalLeading;
    contenders.Add(
        "qtextlayout",
        [&] {
            pager.Begin();
            for (const QString& p : paragraphs) pager.Paragraph(p, font, left, lineHeight);
            pager.End();
        },
        [&] { pager.Clear(); });

    // The caches of shaped widths and breaks hold what the timed runs met
    // before; text the face has never seen (other sentences on every call),
    // laid out once, shows the cost without them.
    {
        static quint32 unseenSeed = 1000;
        const std::vector<QString> unseen = ThaiParagraphs(static_cast<int>(paragraphs.size()), unseenSeed++);
        TBenchDocument fresh;
        UseThaiFont(fresh.Leaves());
        QElapsedTimer timer;
        timer.start();
        WriteLeft(fresh.Leaves(), unseen);
        state.counters["leaves_unseen_per_page"] = double(timer.nsecsElapsed()) * 1e-9 / fresh.Leaves().PageCount();
    }
    contenders.Measure(state, pages);
    DumpPagesIfAsked(doc.Leaves(), "thai");
    if (doc.Leaves().PageCount() != pages) {
        state.SkipWithError("the Thai text did not fill the expected number of pages");
        return;
    }
    state.counters["pages"] = pages;
    state.counters["paragraphs"] = static_cast<double>(paragraphs.size());
    state.counters["qtextlayout_pages"] = pager.Pages();
}
// Five repetitions: the summary takes their median.
BENCHMARK(BM_ThaiScript)->Arg(10)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

const QString kMoreChinese = QStringLiteral(
    "董事会要求各部门审查来年的预测，并在下月底之前提交详细的资本支出提案，同时评估主要风险以及控制这些风险的措施。"
    "临时人员的开支高于计划，反映了季节性高峰和新主管的培训。修订后的退货程序现在大多在首次联系时解决。");

// Paragraphs of clauses drawn from the characters of the Chinese sentences,
// none like another: a page of them compresses as little as real text does,
// and the first page already holds nearly every character.
std::vector<QString> ChineseParagraphs(int count) {
    static const QString pool = [] {
        QString chars;
        for (const QChar c : kChinese + kMoreChinese)
            if (c.isLetter() && !chars.contains(c)) chars += c;
        return chars;
    }();
    std::vector<QString> paragraphs;
    quint32 seed = 1;
    const auto next = [&seed](quint32 n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int i = 0; i < count; ++i) {
        QString p;
        for (int clause = 0; clause < 8; ++clause) {
            for (quint32 k = 0, n = 6 + next(9); k < n; ++k) p += pool[next(quint32(pool.size()))];
            p += clause % 3 == 2 || clause == 7 ? u'。' : u'，';
        }
        paragraphs.push_back(p);
    }
    return paragraphs;
}

// One page and Pages pages of Chinese exported to PDF: what each page past
// the first adds, its fonts already embedded.
void BM_CjkPdf(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const QTemporaryDir dir;
    const QString one = dir.filePath("one.pdf"), many = dir.filePath("many.pdf");
    TBenchDocument first, all;
    UseProseFont(first.Leaves());
    UseProseFont(all.Leaves());
    WriteJustified(first.Leaves(), ChineseParagraphs(ParagraphsFilling(1, ChineseParagraphs)));
    WriteJustified(all.Leaves(), ChineseParagraphs(ParagraphsFilling(pages, ChineseParagraphs)));
    DumpPagesIfAsked(all.Leaves(), "chinese");
    for (auto _ : state) {
        first.Leaves().ExportPdf(one, 1, 0);
        all.Leaves().ExportPdf(many, 1, 0);
    }
    if (first.Leaves().PageCount() != 1 || all.Leaves().PageCount() != pages) {
        state.SkipWithError("the Chinese text did not fill the expected number of pages");
        return;
    }
    const double oneBytes = static_cast<double>(QFileInfo(one).size());
    const double manyBytes = static_cast<double>(QFileInfo(many).size());
    state.counters["pages"] = pages;
    state.counters["first_page_pdf_bytes"] = oneBytes;
    state.counters["pdf_bytes"] = manyBytes;
    state.counters["pdf_bytes_per_further_page"] = (manyBytes - oneBytes) / (pages - 1);
}
BENCHMARK(BM_CjkPdf)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

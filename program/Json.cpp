// SPDX-License-Identifier: MIT
#include "Json.h"

#include <QCoreApplication>
#include <cmath>
#include <set>

namespace leaves {

// Reads JSON text into a tree of TJsonValue, or only checks it, and reports errors with their line
// and column. One recursive parser does the work; a null output pointer makes it run the grammar
// without building anything, as CheckJson and TJsonCursor::Skip do. TJsonCursor drives the same
// parser piece by piece: Enter a container, call NextMember or NextItem until it returns false,
// and read each value in between with Take, Skip or another Enter. StringCharPos goes back to the
// parsed text to find where a character of a decoded string was written.
const TJsonValue::TMember* TJsonValue::Find(QStringView key) const {
    for (const TMember& m : Members)
        if (m.Key == key) return &m;
    return nullptr;
}

namespace {

// Deep enough for any report program, shallow enough for the stack.
constexpr int MaxDepth = 64;

// The keys of one object read so far. A call's few keys are compared in a
// list; past a handful they are also kept sorted, so that an object of n keys
// is checked in n log n steps, not n squared.
class TKeySet {
public:
    // False when Key is there already.
    bool Insert(QString key) {
        // The first eight keys are searched in the list. As the eighth goes in, all eight are
        // copied to FSorted; from the ninth on the list no longer grows and the set alone decides.
        if (FKeys.size() < ListedKeys) {
            for (const QString& k : FKeys)
                if (k == key) return false;
            FKeys.push_back(std::move(key));
            if (FKeys.size() == ListedKeys) FSorted.insert(FKeys.begin(), FKeys.end());
            return true;
        }
        return FSorted.insert(std::move(key)).second;
    }

private:
    static constexpr size_t ListedKeys = 8;
    std::vector<QString> FKeys;
    std::set<QString> FSorted;
};

}  // namespace

// The grammar, with positions; builds the values it is given room for and
// only checks the others.
class TJsonParser {
public:
    TJsonParser(const QByteArray& text, TJsonMark at)
        : FText(text), FAt(at.Offset), FLine(at.Pos.Line), FColumn(at.Pos.Column) {}
    explicit TJsonParser(const QByteArray& text) : FText(text) {
        if (FText.startsWith("\xEF\xBB\xBF")) FAt = 3;
        SkipBlanks();
    }

    // The document's one value (into Out when given), then nothing but blanks.
    void Document(TJsonValue* out) {
        Value(0, out);
        SkipBlanks();
        if (FAt < FText.size())
            Fail(QCoreApplication::translate("ReportProgram", "text after the end of the document"));
    }

    [[noreturn]] void Fail(const QString& message) const { throw TJsonError(Here(), message); }
    TSourcePos Here() const { return {FLine, FColumn}; }
    TJsonMark Mark() const { return {FAt, Here()}; }
    // The '\0' at the end matches no character of the grammar, so callers can compare without a
    // bounds check; where the end needs a message of its own they ask AtEnd.
    char Peek() const { return AtEnd() ? '\0' : FText[FAt]; }

    // Moves one ASCII character on; the characters of strings go through Utf8Char.
    void Step() {
        // Reads without a bounds check, so it may be called only after Peek has shown a character.
        if (FText[FAt++] == '\n') {
            ++FLine;
            FColumn = 1;
        } else {
            ++FColumn;
        }
    }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) Step();
    }

    void Expect(char c, const char* what) {
        if (Peek() != c) Fail(QCoreApplication::translate("ReportProgram", "expected %1").arg(QLatin1String(what)));
        Step();
    }

    void Value(int depth, TJsonValue* v) {
        // The outermost value has depth 0, so a value at depth 64 is read and one at depth 65
        // fails. The test bounds the recursion through Object and Array.
        if (depth > MaxDepth)
            Fail(QCoreApplication::translate("ReportProgram", "nested deeper than %1 levels").arg(MaxDepth));
        if (v) {
            // Taken before the value is read: for a string, Offset is the index of its opening
            // quote, on which StringCharPos relies.
            v->Pos = Here();
            v->Offset = FAt;
        }
        switch (Peek()) {
            case '{': Object(v, depth); break;
            case '[': Array(v, depth); break;
            case '"':
                if (v) v->Kind = TJsonValue::TKind::String;
                String(v ? &v->String : nullptr);
                break;
            case 't': Word("true", v, TJsonValue::TKind::Bool, true); break;
            case 'f': Word("false", v, TJsonValue::TKind::Bool, false); break;
            case 'n': Word("null", v, TJsonValue::TKind::Null, false); break;
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9'))
                    Number(v);
                else if (AtEnd())
                    Fail(QCoreApplication::translate("ReportProgram", "unexpected end of the document"));
                else
                    Fail(QCoreApplication::translate("ReportProgram", "expected a value"));
        }
    }

    // The key of a member.
    QString Key() {
        if (Peek() != '"') Fail(QCoreApplication::translate("ReportProgram", "expected a key in double quotes"));
        QString key;
        String(&key);
        return key;
    }

    // The ':' between a key and its value.
    void Colon() {
        SkipBlanks();
        Expect(':', "':' after the key");
        SkipBlanks();
    }

    // Just inside an object or array: false at an empty one's Close (stepped over).
    bool First(char close) {
        if (Peek() != close) return true;
        Step();
        return false;
    }

    // After an item or member: true at ',' (stepped over), false at Close (stepped over).
    bool Separator(char close, const char* what) {
        SkipBlanks();
        // After a comma the caller goes on to read another key or value, so a trailing comma fails
        // there: "[1,]" reports that a value was expected.
        if (Peek() == ',') {
            Step();
            SkipBlanks();
            return true;
        }
        Expect(close, what);
        return false;
    }

    // String (into Out when given).
    void String(QString* out) {
        Step();  // the opening quote
        for (;;) {
            if (AtEnd()) Fail(QCoreApplication::translate("ReportProgram", "unterminated string"));
            const char c = Peek();
            if (c == '"') return Step();
            if (static_cast<unsigned char>(c) < 0x20)
                Fail(QCoreApplication::translate("ReportProgram",
                                                 "control character in a string (write it as an escape)"));
            if (c != '\\') {
                // A run of plain characters is checked, then converted at once.
                const qsizetype start = FAt;
                // Stops only at single-byte characters or the end, and Utf8Char moves over whole
                // ones, so the slice does not cut a character in two and fromUtf8 gets valid text.
                while (!AtEnd() && Peek() != '"' && Peek() != '\\' && static_cast<unsigned char>(Peek()) >= 0x20)
                    Utf8Char();
                if (out) out->append(QString::fromUtf8(FText.constData() + start, FAt - start));
                continue;
            }
            Step();
            const char e = Peek();
            QChar unit;
            switch (e) {
                case '"': unit = u'"'; break;
                case '\\': unit = u'\\'; break;
                case '/': unit = u'/'; break;
                case 'b': unit = u'\b'; break;
                case 'f': unit = u'\f'; break;
                case 'n': unit = u'\n'; break;
                case 'r': unit = u'\r'; break;
                case 't': unit = u'\t'; break;
                case 'u': {
                    Step();
                    UnicodeEscape(out);
                    continue;
                }
                default: Fail(QCoreApplication::translate("ReportProgram", "unknown escape in a string"));
            }
            if (out) out->append(unit);
            Step();
        }
    }

private:
    bool AtEnd() const { return FAt >= FText.size(); }

    void Word(const char* word, TJsonValue* v, TJsonValue::TKind kind, bool value) {
        for (const char* p = word; *p; ++p) {
            if (Peek() != *p) Fail(QCoreApplication::translate("ReportProgram", "expected a value"));
            Step();
        }
        if (v) {
            v->Kind = kind;
            v->Bool = value;
        }
    }

    void Object(TJsonValue* v, int depth) {
        if (v) v->Kind = TJsonValue::TKind::Object;
        Step();
        SkipBlanks();
        if (Peek() == '}') return Step();
        TKeySet keys;
        do {
            const TSourcePos keyPos = Here();
            QString key = Key();
            if (!keys.Insert(key))
                throw TJsonError(keyPos, QCoreApplication::translate("ReportProgram", "duplicate key \"%1\"").arg(key));
            Colon();
            if (v) {
                v->Members.push_back({std::move(key), keyPos, {}});
                // The pointer into the vector stays good during the call, since reading the value
                // adds to that value's own lists and not to this one.
                Value(depth + 1, &v->Members.back().Value);
            } else {
                Value(depth + 1, nullptr);
            }
        } while (Separator('}', "',' or '}'"));
    }

    void Array(TJsonValue* v, int depth) {
        if (v) v->Kind = TJsonValue::TKind::Array;
        Step();
        SkipBlanks();
        if (Peek() == ']') return Step();
        do {
            if (v) {
                v->Items.emplace_back();
                Value(depth + 1, &v->Items.back());
            } else {
                Value(depth + 1, nullptr);
            }
        } while (Separator(']', "',' or ']'"));
    }

    void Digits() {
        if (!(Peek() >= '0' && Peek() <= '9')) Fail(QCoreApplication::translate("ReportProgram", "expected a digit"));
        while (Peek() >= '0' && Peek() <= '9') Step();
    }

    void Number(TJsonValue* v) {
        const qsizetype start = FAt;
        if (Peek() == '-') Step();
        // A leading zero must be the only digit before a '.' or an exponent: 0.5 and -0 pass, 01
        // does not.
        if (Peek() == '0') {
            Step();
            if (Peek() >= '0' && Peek() <= '9')
                Fail(QCoreApplication::translate("ReportProgram", "a number may not start with 0"));
        } else {
            Digits();
        }
        if (Peek() == '.') {
            Step();
            Digits();
        }
        if (Peek() == 'e' || Peek() == 'E') {
            Step();
            if (Peek() == '+' || Peek() == '-') Step();
            Digits();
        }
        if (!v) return;
        v->Kind = TJsonValue::TKind::Number;
        const QByteArray text = FText.mid(start, FAt - start);
        bool ok = false;
        v->Number = text.toDouble(&ok);
        // The grammar is checked above: only a magnitude past a double's range fails.
        if (!ok) v->Number = text.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
    }

    unsigned Hex4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                Fail(QCoreApplication::translate("ReportProgram", "expected four hexadecimal digits after \\u"));
            value = value * 16 + static_cast<unsigned>(digit);
            Step();
        }
        return value;
    }

    // The digits after "\u", and the low half after a high surrogate.
    void UnicodeEscape(QString* out) {
        const TSourcePos at = Here();
        const unsigned unit = Hex4();
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const auto unpaired = [&] {
                throw TJsonError(at,
                                 QCoreApplication::translate("ReportProgram", "a high surrogate without its low half"));
            };
            if (Peek() != '\\') unpaired();
            Step();
            if (Peek() != 'u') unpaired();
            Step();
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) unpaired();
            if (out) {
                out->append(QChar(static_cast<char16_t>(unit)));
                out->append(QChar(static_cast<char16_t>(low)));
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            throw TJsonError(at, QCoreApplication::translate("ReportProgram", "a low surrogate without its high half"));
        } else if (out) {
            out->append(QChar(static_cast<char16_t>(unit)));
        }
    }

    // Steps over one character of UTF-8, checked: no overlong forms,
    // surrogates or values past U+10FFFF.
    void Utf8Char() {
        const auto lead = static_cast<unsigned char>(FText[FAt]);
        int extra;
        char32_t cp;
        if (lead < 0x80) {
            extra = 0;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else
            Fail(QCoreApplication::translate("ReportProgram", "the text is not valid UTF-8"));
        for (int i = 1; i <= extra; ++i) {
            if (FAt + i >= FText.size())
                Fail(QCoreApplication::translate("ReportProgram", "the text is not valid UTF-8"));
            const auto c = static_cast<unsigned char>(FText[FAt + i]);
            if ((c & 0xC0) != 0x80) Fail(QCoreApplication::translate("ReportProgram", "the text is not valid UTF-8"));
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
        // Least is indexed by the number of continuation bytes, and a smaller value means an
        // overlong form. C3 A9 gives 3 * 64 + 41 = 233, which is at least 0x80, and passes; C0 AF
        // gives 0x2F and fails.
        if (cp < Least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            Fail(QCoreApplication::translate("ReportProgram", "the text is not valid UTF-8"));
        FAt += extra + 1;
        ++FColumn;
    }

    // A reference, not a copy: the byte array must outlive the parser, and so also a TJsonCursor
    // built on it.
    const QByteArray& FText;
    qsizetype FAt = 0;
    int FLine = 1;
    int FColumn = 1;
};

TJsonValue ParseJson(const QByteArray& text) {
    TJsonValue value;
    TJsonParser(text).Document(&value);
    return value;
}

void CheckJson(const QByteArray& text) { TJsonParser(text).Document(nullptr); }

TJsonCursor::TJsonCursor(const QByteArray& text) : FParser(std::make_unique<TJsonParser>(text)) {}

TJsonCursor::TJsonCursor(const QByteArray& text, TJsonMark mark) : FParser(std::make_unique<TJsonParser>(text, mark)) {}

TJsonCursor::~TJsonCursor() = default;

TJsonValue::TKind TJsonCursor::Kind() const {
    switch (FParser->Peek()) {
        case '{': return TJsonValue::TKind::Object;
        case '[': return TJsonValue::TKind::Array;
        case '"': return TJsonValue::TKind::String;
        case 't':
        case 'f': return TJsonValue::TKind::Bool;
        case 'n': return TJsonValue::TKind::Null;
        // Judged by one character only. Anything else, the end of the text included, counts as
        // Number, and the error comes when Take or Skip reads it.
        default: return TJsonValue::TKind::Number;
    }
}

TJsonMark TJsonCursor::Mark() const { return FParser->Mark(); }

// May be called only on '{' or '[', which it steps over unchecked. Each open level has a flag in
// FFirst, true until its first member or item is asked for.
void TJsonCursor::Enter() {
    FParser->Step();
    FParser->SkipBlanks();
    FFirst.push_back(true);
}

bool TJsonCursor::NextMember(QString& key, TSourcePos& keyPos) {
    // Before the first member there is no comma to expect, only a possible '}'; later calls need
    // ',' or '}'. The previous value must have been read to its end, by Take, Skip or an inner
    // loop run until false, or the separator is looked for in the wrong place.
    const bool more = FFirst.back() ? FParser->First('}') : FParser->Separator('}', "',' or '}'");
    FFirst.back() = false;
    if (!more) {
        // Drops the level just closed, so that FFirst.back() is again the flag of the enclosing
        // one, which was cleared when this object was reached.
        FFirst.pop_back();
        return false;
    }
    keyPos = FParser->Here();
    key = FParser->Key();
    FParser->Colon();
    return true;
}

bool TJsonCursor::NextItem() {
    const bool more = FFirst.back() ? FParser->First(']') : FParser->Separator(']', "',' or ']'");
    FFirst.back() = false;
    if (!more) FFirst.pop_back();
    return more;
}

TJsonValue TJsonCursor::Take() {
    TJsonValue value;
    // The number of open levels is the value's depth, the same count Object and Array pass down:
    // an item of the outermost array gets 1. A cursor started from a mark counts from 0 again.
    FParser->Value(static_cast<int>(FFirst.size()), &value);
    return value;
}

void TJsonCursor::Skip() { FParser->Value(static_cast<int>(FFirst.size()), nullptr); }

// Walks the literal as written until index UTF-16 units of the decoded string are behind it. The
// text must be the one v was parsed from, since escapes are taken to be well formed. For "a\nb"
// with its opening quote at column 5, index 2 passes the a (column 6) and the escape (7 and 8) and
// gives column 9. An index past the end stops at the closing quote.
TSourcePos StringCharPos(const QByteArray& text, const TJsonValue& v, qsizetype index) {
    qsizetype at = v.Offset + 1;  // after the opening quote
    TSourcePos pos{v.Pos.Line, v.Pos.Column + 1};
    for (qsizetype units = 0; units < index && at < text.size() && text[at] != '"';) {
        // One character as written: its bytes, the UTF-16 units it decodes to, its columns.
        qsizetype bytes = 1;
        qsizetype decoded = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead == '\\') {
            bytes = text[at + 1] == 'u' ? 6 : 2;
            // A high surrogate's escape comes with its low half's.
            const char second = bytes == 6 ? text[at + 3] : '\0';
            if ((text[at + 2] == 'd' || text[at + 2] == 'D') &&
                ((second >= '8' && second <= '9') || (second >= 'a' && second <= 'b') ||
                 (second >= 'A' && second <= 'B'))) {
                bytes = 12;
                decoded = 2;
            }
        } else if (lead >= 0xF0) {
            bytes = 4;
            decoded = 2;
        } else if (lead >= 0xE0) {
            bytes = 3;
        } else if (lead >= 0xC0) {
            bytes = 2;
        }
        // An index that falls between the two units of one character gives the position where that
        // character starts.
        if (units + decoded > index) break;
        units += decoded;
        at += bytes;
        // An escape is ASCII, so its columns equal its bytes; any other character takes one
        // column, matching Utf8Char.
        pos.Column += lead == '\\' ? static_cast<int>(bytes) : 1;
    }
    return pos;
}

}  // namespace leaves

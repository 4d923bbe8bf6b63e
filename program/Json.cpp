// SPDX-License-Identifier: MIT
#include "Json.h"

#include <cmath>

namespace leaves {

const TJsonValue::TMember* TJsonValue::Find(QStringView key) const {
    for (const TMember& m : Members)
        if (m.Key == key) return &m;
    return nullptr;
}

namespace {

// Deep enough for any report program, shallow enough for the stack.
constexpr int MaxDepth = 64;

class TParser {
public:
    explicit TParser(const QByteArray& text) : FText(text) {
        if (FText.startsWith("\xEF\xBB\xBF")) FAt = 3;
    }

    TJsonValue Document() {
        SkipBlanks();
        TJsonValue value = Value(0);
        SkipBlanks();
        if (FAt < FText.size()) Fail(QStringLiteral("text after the end of the document"));
        return value;
    }

private:
    [[noreturn]] void Fail(const QString& message) const { throw TJsonError(Here(), message); }
    TSourcePos Here() const { return {FLine, FColumn}; }
    bool AtEnd() const { return FAt >= FText.size(); }
    char Peek() const { return AtEnd() ? '\0' : FText[FAt]; }

    // Moves one ASCII character on; the characters of strings go through Utf8Char.
    void Step() {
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
        if (Peek() != c) Fail(QStringLiteral("expected %1").arg(QLatin1String(what)));
        Step();
    }

    TJsonValue Value(int depth) {
        if (depth > MaxDepth) Fail(QStringLiteral("nested deeper than %1 levels").arg(MaxDepth));
        TJsonValue v;
        v.Pos = Here();
        switch (Peek()) {
            case '{': Object(v, depth); break;
            case '[': Array(v, depth); break;
            case '"':
                v.Kind = TJsonValue::TKind::String;
                v.String = String();
                break;
            case 't': Word("true", v, TJsonValue::TKind::Bool, true); break;
            case 'f': Word("false", v, TJsonValue::TKind::Bool, false); break;
            case 'n': Word("null", v, TJsonValue::TKind::Null, false); break;
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9'))
                    Number(v);
                else if (AtEnd())
                    Fail(QStringLiteral("unexpected end of the document"));
                else
                    Fail(QStringLiteral("expected a value"));
        }
        return v;
    }

    void Word(const char* word, TJsonValue& v, TJsonValue::TKind kind, bool value) {
        for (const char* p = word; *p; ++p) {
            if (Peek() != *p) Fail(QStringLiteral("expected a value"));
            Step();
        }
        v.Kind = kind;
        v.Bool = value;
    }

    void Object(TJsonValue& v, int depth) {
        v.Kind = TJsonValue::TKind::Object;
        Step();
        SkipBlanks();
        if (Peek() == '}') return Step();
        for (;;) {
            SkipBlanks();
            if (Peek() != '"') Fail(QStringLiteral("expected a key in double quotes"));
            TJsonValue::TMember m;
            m.KeyPos = Here();
            m.Key = String();
            if (v.Find(m.Key)) throw TJsonError(m.KeyPos, QStringLiteral("duplicate key \"%1\"").arg(m.Key));
            SkipBlanks();
            Expect(':', "':' after the key");
            SkipBlanks();
            m.Value = Value(depth + 1);
            v.Members.push_back(std::move(m));
            SkipBlanks();
            if (Peek() == ',') {
                Step();
                continue;
            }
            Expect('}', "',' or '}'");
            return;
        }
    }

    void Array(TJsonValue& v, int depth) {
        v.Kind = TJsonValue::TKind::Array;
        Step();
        SkipBlanks();
        if (Peek() == ']') return Step();
        for (;;) {
            SkipBlanks();
            v.Items.push_back(Value(depth + 1));
            SkipBlanks();
            if (Peek() == ',') {
                Step();
                continue;
            }
            Expect(']', "',' or ']'");
            return;
        }
    }

    void Digits() {
        if (!(Peek() >= '0' && Peek() <= '9')) Fail(QStringLiteral("expected a digit"));
        while (Peek() >= '0' && Peek() <= '9') Step();
    }

    void Number(TJsonValue& v) {
        v.Kind = TJsonValue::TKind::Number;
        const qsizetype start = FAt;
        if (Peek() == '-') Step();
        if (Peek() == '0') {
            Step();
            if (Peek() >= '0' && Peek() <= '9') Fail(QStringLiteral("a number may not start with 0"));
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
        const QByteArray text = FText.mid(start, FAt - start);
        bool ok = false;
        v.Number = text.toDouble(&ok);
        // The grammar is checked above: only a magnitude past a double's range fails.
        if (!ok) v.Number = text.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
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
                Fail(QStringLiteral("expected four hexadecimal digits after \\u"));
            value = value * 16 + static_cast<unsigned>(digit);
            Step();
        }
        return value;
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
            Fail(QStringLiteral("the text is not valid UTF-8"));
        for (int i = 1; i <= extra; ++i) {
            if (FAt + i >= FText.size()) Fail(QStringLiteral("the text is not valid UTF-8"));
            const auto c = static_cast<unsigned char>(FText[FAt + i]);
            if ((c & 0xC0) != 0x80) Fail(QStringLiteral("the text is not valid UTF-8"));
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < Least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            Fail(QStringLiteral("the text is not valid UTF-8"));
        FAt += extra + 1;
        ++FColumn;
    }

    QString String() {
        Step();  // the opening quote
        QString out;
        for (;;) {
            if (AtEnd()) Fail(QStringLiteral("unterminated string"));
            const char c = Peek();
            if (c == '"') {
                Step();
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                Fail(QStringLiteral("control character in a string (write it as an escape)"));
            if (c != '\\') {
                // A run of plain characters is checked, then converted at once.
                const qsizetype start = FAt;
                while (!AtEnd() && Peek() != '"' && Peek() != '\\' && static_cast<unsigned char>(Peek()) >= 0x20)
                    Utf8Char();
                out.append(QString::fromUtf8(FText.constData() + start, FAt - start));
                continue;
            }
            Step();
            const char e = Peek();
            switch (e) {
                case '"': out.append(u'"'); break;
                case '\\': out.append(u'\\'); break;
                case '/': out.append(u'/'); break;
                case 'b': out.append(u'\b'); break;
                case 'f': out.append(u'\f'); break;
                case 'n': out.append(u'\n'); break;
                case 'r': out.append(u'\r'); break;
                case 't': out.append(u'\t'); break;
                case 'u': {
                    Step();
                    const TSourcePos at = Here();
                    const unsigned unit = Hex4();
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        if (Peek() != '\\')
                            throw TJsonError(at, QStringLiteral("a high surrogate without its low half"));
                        Step();
                        if (Peek() != 'u')
                            throw TJsonError(at, QStringLiteral("a high surrogate without its low half"));
                        Step();
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF)
                            throw TJsonError(at, QStringLiteral("a high surrogate without its low half"));
                        out.append(QChar(static_cast<char16_t>(unit)));
                        out.append(QChar(static_cast<char16_t>(low)));
                    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                        throw TJsonError(at, QStringLiteral("a low surrogate without its high half"));
                    } else {
                        out.append(QChar(static_cast<char16_t>(unit)));
                    }
                    continue;
                }
                default: Fail(QStringLiteral("unknown escape in a string"));
            }
            Step();
        }
    }

    const QByteArray& FText;
    qsizetype FAt = 0;
    int FLine = 1;
    int FColumn = 1;
};

}  // namespace

TJsonValue ParseJson(const QByteArray& text) { return TParser(text).Document(); }

}  // namespace leaves

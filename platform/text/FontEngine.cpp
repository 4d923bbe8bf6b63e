#include <leaves/FontEngine.h>

namespace leaves {

namespace {
// Reads one code point at i and moves i past it; a lone surrogate stands for itself.
char32_t NextCodePoint(QStringView text, qsizetype& i) {
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.unicode();
}
}  // namespace

int TFontFace::OtherAdvance(char32_t ch) const {
    auto it = FOther.constFind(ch);
    if (it != FOther.constEnd()) return it.value();
    const int a = MeasureAdvance(ch);
    FOther.insert(ch, a);
    return a;
}

int TFontFace::TextWidth(QStringView text) const {
    int64_t w = 0;
    for (qsizetype i = 0; i < text.size();) w += Advance(NextCodePoint(text, i));
    return w > INT_MAX ? INT_MAX : static_cast<int>(w);
}

qsizetype TFontFace::FitCount(QStringView text, int maxWidth) const {
    int64_t w = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype next = i;
        w += Advance(NextCodePoint(text, next));
        if (w > maxWidth) break;
        i = next;
    }
    return i;
}

TRunLayout TFontFace::LayOutRun(QStringView text, int extra, int breakCount) const {
    TRunLayout run;
    run.Codes.reserve(static_cast<size_t>(text.size()));
    run.Offsets.reserve(static_cast<size_t>(text.size()));
    // Each break character gets Extra / Count pixels; the remainder goes one
    // pixel at a time to the first breaks, so the run ends exactly Extra further.
    const int each = breakCount > 0 ? extra / breakCount : 0;
    int remainder = breakCount > 0 ? extra % breakCount : 0;
    int breaksLeft = breakCount;
    int64_t x = 0;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t ch = NextCodePoint(text, i);
        run.Offsets.push_back(static_cast<int>(x));
        run.Codes.push_back(ch);
        x += Advance(ch);
        if (ch == U' ' && breaksLeft > 0) {
            --breaksLeft;
            x += each;
            if (remainder > 0) { x += 1; --remainder; }
            else if (remainder < 0) { x -= 1; ++remainder; }
        }
    }
    if (!run.Codes.empty()) run.Width = run.Offsets.back() + Advance(run.Codes.back());
    return run;
}

std::shared_ptr<const TFontFace> TFontEngine::Face(const TLogFont& font) {
    const Key key{font.FaceName, font.Height, HasStyle(font.Style, TFontStyle::fsBold),
                  HasStyle(font.Style, TFontStyle::fsItalic), font.Aspect};
    auto it = FFaces.constFind(key);
    if (it != FFaces.constEnd()) return it.value();
    auto face = CreateFace(font);
    FFaces.insert(key, face);
    return face;
}

namespace {
TFontEngine* gEngine = nullptr;
}

TFontEngine& CurrentFontEngine() { return gEngine ? *gEngine : RealFontEngine(); }
void SetCurrentFontEngine(TFontEngine* engine) { gEngine = engine; }

}  // namespace leaves

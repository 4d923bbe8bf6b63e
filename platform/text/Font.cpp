// SPDX-License-Identifier: MIT
#include "base/Rounding.h"
#include <leaves/Font.h>

namespace leaves {

// Keeps a font's properties behind TFont and tells the owner when one changes. The property
// setters go through Change, which stores the value before it calls the handler, so the handler
// already reads the new one. Height is not stored but worked out from size and resolution at each
// call.
class TFontPrivate {
public:
    /// Sets Field to Value and tells the owner, when it changes.
    template <typename T>
    void Change(T& field, const T& value) {
        // An equal value calls no handler, so an owner may set the same value again from inside
        // its handler without looping.
        if (field == value) return;
        field = value;
        if (OnChange) OnChange();
    }

    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8;
    TFontStyles Style = 0;
    QColor Color = Qt::black;
    int CharSet = 1;
    int Pitch = 0;
    int PixelsPerInch = 96;
    std::function<void()> OnChange;
};

TFont::TFont() : FPrivate(std::make_unique<TFontPrivate>()) {}
TFont::~TFont() = default;

const QString& TFont::Name() const { return FPrivate->Name; }
int TFont::Size() const { return FPrivate->Size; }
TFontStyles TFont::Style() const { return FPrivate->Style; }
const QColor& TFont::Color() const { return FPrivate->Color; }
int TFont::CharSet() const { return FPrivate->CharSet; }
int TFont::Pitch() const { return FPrivate->Pitch; }
int TFont::PixelsPerInch() const { return FPrivate->PixelsPerInch; }
// A point is 1/72 inch: 8 points at 96 pixels per inch come to 8 * 96 / 72, about 10.7 pixels,
// before MulDiv makes it whole.
int TFont::Height() const { return -MulDiv(FPrivate->Size, FPrivate->PixelsPerInch, 72); }

void TFont::SetName(const QString& name) { FPrivate->Change(FPrivate->Name, name); }
void TFont::SetSize(int size) { FPrivate->Change(FPrivate->Size, size); }
void TFont::SetStyle(TFontStyles style) { FPrivate->Change(FPrivate->Style, style); }
void TFont::SetColor(const QColor& color) { FPrivate->Change(FPrivate->Color, color); }
void TFont::SetCharSet(int charSet) { FPrivate->Change(FPrivate->CharSet, charSet); }
void TFont::SetPitch(int pitch) { FPrivate->Change(FPrivate->Pitch, pitch); }
void TFont::SetPixelsPerInch(int ppi) { FPrivate->Change(FPrivate->PixelsPerInch, ppi); }
void TFont::SetOnChange(std::function<void()> onChange) { FPrivate->OnChange = std::move(onChange); }

}  // namespace leaves

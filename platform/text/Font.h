// SPDX-License-Identifier: MIT
#pragma once
// The component font: name, size in points, style, colour, character set and
// pitch, with a notification to its owner after every change.
#include <leaves/Export.h>
#include <leaves/FontEngine.h>
#include <QColor>
#include <QString>
#include <functional>

namespace leaves {

/// The component's font: name, size in points, style, colour, character set
/// and pitch; OnChange tells its owner of every change.
class LEAVES_EXPORT TFont {
public:
    /// The face name (default "MS Sans Serif", substituted by fontconfig).
    const QString& Name() const { return FName; }
    /// The size in points.
    int Size() const { return FSize; }
    /// The style bits.
    TFontStyles Style() const { return FStyle; }
    /// The text colour.
    const QColor& Color() const { return FColor; }
    /// The character set number, kept with the font.
    int CharSet() const { return FCharSet; }
    /// The pitch number, kept with the font.
    int Pitch() const { return FPitch; }
    /// The pixels per inch in which Height is expressed (the screen's).
    int PixelsPerInch() const { return FPixelsPerInch; }
    /// Character height in pixels at PixelsPerInch, negative as in a logical font.
    int Height() const;

    /// Sets the face name.
    void SetName(const QString& name) { Change(FName, name); }
    /// Sets the size in points.
    void SetSize(int size) { Change(FSize, size); }
    /// Sets the style bits.
    void SetStyle(TFontStyles style) { Change(FStyle, style); }
    /// Sets the text colour.
    void SetColor(const QColor& color) { Change(FColor, color); }
    /// Sets the character set number.
    void SetCharSet(int charSet) { Change(FCharSet, charSet); }
    /// Sets the pitch number.
    void SetPitch(int pitch) { Change(FPitch, pitch); }
    /// Sets the resolution Height is expressed in.
    void SetPixelsPerInch(int ppi) { Change(FPixelsPerInch, ppi); }

    /// Called after each change.
    std::function<void()> OnChange;

private:
    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (OnChange) OnChange();
    }

    QString FName = QStringLiteral("MS Sans Serif");
    int FSize = 8;
    TFontStyles FStyle = 0;
    QColor FColor = Qt::black;
    int FCharSet = 1;
    int FPitch = 0;
    int FPixelsPerInch = 96;
};

}  // namespace leaves

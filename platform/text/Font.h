// SPDX-License-Identifier: MIT
#pragma once
// The component font: name, size in points, style, colour, character set and
// pitch, with a notification to its owner after every change.
#include <leaves/Export.h>
#include <leaves/FontEngine.h>
#include <QColor>
#include <QString>
#include <functional>
#include <memory>

namespace leaves {

class TFontPrivate;

/// The component's font: name, size in points, style, colour, character set
/// and pitch; the change handler tells its owner of every change.
class LEAVES_EXPORT TFont {
public:
    TFont();
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    /// The face name (default "MS Sans Serif", substituted by fontconfig).
    const QString& Name() const;
    /// The size in points.
    int Size() const;
    /// The style bits.
    TFontStyles Style() const;
    /// The text colour.
    const QColor& Color() const;
    /// The character set number, kept with the font.
    int CharSet() const;
    /// The pitch number, kept with the font.
    int Pitch() const;
    /// The pixels per inch in which Height is expressed (the screen's).
    int PixelsPerInch() const;
    /// Character height in pixels at PixelsPerInch, negative as in a logical font.
    int Height() const;

    /// Sets the face name.
    void SetName(const QString& name);
    /// Sets the size in points.
    void SetSize(int size);
    /// Sets the style bits.
    void SetStyle(TFontStyles style);
    /// Sets the text colour.
    void SetColor(const QColor& color);
    /// Sets the character set number.
    void SetCharSet(int charSet);
    /// Sets the pitch number.
    void SetPitch(int pitch);
    /// Sets the resolution Height is expressed in.
    void SetPixelsPerInch(int ppi);

    /// Called after each change from now on; an empty handler calls nothing.
    void SetOnChange(std::function<void()> onChange);

private:
    std::unique_ptr<TFontPrivate> FPrivate;
};

}  // namespace leaves

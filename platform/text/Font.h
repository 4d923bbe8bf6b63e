#pragma once
// The component font: name, size in points, style, colour, character set and
// pitch, with a notification to its owner after every change.
#include <leaves/Export.h>
#include <leaves/FontEngine.h>
#include <QColor>
#include <QString>
#include <functional>

namespace leaves {

class LEAVES_EXPORT TFont {
public:
    const QString& Name() const { return FName; }
    int Size() const { return FSize; }
    TFontStyles Style() const { return FStyle; }
    const QColor& Color() const { return FColor; }
    int CharSet() const { return FCharSet; }
    int Pitch() const { return FPitch; }
    /// The pixels per inch in which Height is expressed (the screen's).
    int PixelsPerInch() const { return FPixelsPerInch; }
    /// Character height in pixels at PixelsPerInch, negative as in a logical font.
    int Height() const;

    void SetName(const QString& name) { Change(FName, name); }
    void SetSize(int size) { Change(FSize, size); }
    void SetStyle(TFontStyles style) { Change(FStyle, style); }
    void SetColor(const QColor& color) { Change(FColor, color); }
    void SetCharSet(int charSet) { Change(FCharSet, charSet); }
    void SetPitch(int pitch) { Change(FPitch, pitch); }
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

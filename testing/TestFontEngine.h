// SPDX-License-Identifier: MIT
#pragma once
// The deterministic font engine: the same advances and metrics on every
// machine, so that tests of a report can compare positions to the pixel.
#include <leaves/FontEngine.h>
#include <QHash>
#include <memory>

namespace leaves {

/// Deterministic engine for tests: with em height E (pixels), every character
/// advances E / 2 times the font's Aspect, rounded (at least 1), Ascent is E,
/// Descent E / 4, InternalLeading E / 4, ExternalLeading 0; AveCharWidth is the
/// advance. Advances of single characters can be overridden
/// before the faces that use them are first asked for.
class TTestFontEngine : public TFontEngine {
public:
    /// Gives Ch the advance Advance (pixels) in faces created from now on.
    void SetAdvance(char32_t ch, int advance) { FOverrides[ch] = advance; }
    /// Faces created from now on report that they could not be loaded.
    void SetFailing(bool failing) { FFailing = failing; }

protected:
    std::shared_ptr<const TFontFace> CreateFace(const TLogFont& font) override;

private:
    QHash<char32_t, int> FOverrides;
    bool FFailing = false;
};

}  // namespace leaves

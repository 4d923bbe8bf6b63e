// SPDX-License-Identifier: MIT
#pragma once
// The deterministic font engine: the same advances and metrics on every
// machine, so that tests of a report can compare positions to the pixel.
#include <leaves/FontEngine.h>
#include <memory>

namespace leaves {

class TTestFontEnginePrivate;

/// Deterministic engine for tests: with em height E (pixels), every character
/// advances E / 2 times the font's Aspect, rounded (at least 1), Ascent is E,
/// Descent E / 4, InternalLeading E / 4, ExternalLeading 0; AveCharWidth is the
/// advance. Advances of single characters can be overridden
/// before the faces that use them are first asked for.
class TTestFontEngine : public TFontEngine {
public:
    /// An engine whose characters all advance half their em.
    TTestFontEngine();
    ~TTestFontEngine() override;
    /// Gives Ch the advance Advance (pixels) in faces created from now on.
    void SetAdvance(char32_t ch, int advance);
    /// Faces created from now on report that they could not be loaded.
    void SetFailing(bool failing);

protected:
    std::shared_ptr<const TFontFace> CreateFace(const TLogFont& font) override;

private:
    std::unique_ptr<TTestFontEnginePrivate> FPrivate;
};

}  // namespace leaves

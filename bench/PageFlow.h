// SPDX-License-Identifier: MIT
#pragma once
// Pages broken by hand the way the component breaks them: a line fits while
// its bottom stays above the body's limit, a page holding only its header
// takes the line anyway, and a header and a footer (laid out without page
// breaks) open and close every page. The floor and the Qt peers page alike.
#include <cstdint>
#include <functional>

class TPageFlow {
public:
    TPageFlow(int top, int limit) : FTop(top), FLimit(limit) {}

    // Laid out at the top and bottom of every page, without page breaks.
    std::function<void()> Header, Footer;

    // Starts page 1.
    void Begin();
    // Closes the last page (its footer).
    void End();
    void BreakPage();
    bool Fits(int lineHeight, int lines = 1) const { return int64_t{FY} + int64_t{lines} * lineHeight < FLimit; }
    // A page break unless the next line fits or the page holds only its header.
    void EnsureLineFits(int lineHeight);
    void Advance(int pixels) { FY += pixels; }
    int Y() const { return FY; }
    int Pages() const { return FPage; }

private:
    void StartPage();
    void Frame(const std::function<void()>& part);

    int FTop, FLimit;
    int FPage = 0;
    int FY = 0;
    int FBodyTop = 0;
    bool FInFrame = false;
};

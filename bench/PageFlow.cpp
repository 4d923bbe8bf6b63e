// SPDX-License-Identifier: MIT
#include "PageFlow.h"

void TPageFlow::Frame(const std::function<void()>& part) {
    if (!part) return;
    // While this is set EnsureLineFits returns at once. The footer starts at FLimit, where no line
    // fits, so a break there would call End again from inside the footer.
    FInFrame = true;
    part();
    FInFrame = false;
}

void TPageFlow::StartPage() {
    ++FPage;
    FY = FTop;
    Frame(Header);
    FBodyTop = FY;
}

void TPageFlow::Begin() {
    FPage = 0;
    StartPage();
}

void TPageFlow::End() {
    FY = FLimit;
    Frame(Footer);
}

void TPageFlow::BreakPage() {
    End();
    StartPage();
}

void TPageFlow::EnsureLineFits(int lineHeight) {
    if (FInFrame || Fits(lineHeight) || FY <= FBodyTop) return;
    BreakPage();
}

// SPDX-License-Identifier: MIT
#pragma once
// What exported documents say of themselves: title, author, subject,
// keywords, date, and the standard their PDF meets.
#include <leaves/Leaves.h>
#include <QDateTime>
#include <QString>

namespace leaves {

struct TDocumentInfoState {
    QString Title, Author, Subject, Keywords;
    QDateTime Created;
    TPdfConformance Conformance = TPdfConformance::pcNone;
};

}  // namespace leaves

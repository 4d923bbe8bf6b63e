// SPDX-License-Identifier: MIT
// The page-count token, "<<pagecount>>", from the text that holds it to the
// text as drawn: found and marked as a text operation is recorded, given the
// count when the document is finished (TMetafile::SetPageCount), and
// replaced when the operation is drawn (DrawnRun). Its first occurrence in a
// text, letters in any case, is the token. The page-value tokens go the same
// way, their texts written into the page when the document is finished.
#pragma once

#include <leaves/Metafile.h>

namespace leaves {

/// Where the token first stands in Text, or -1.
qsizetype FindPageCountToken(QStringView text);

/// Whether Text holds a page-value token: "<<carried>>" or "<<brought>>",
/// the totals a report carries to the next page and brings forward from the
/// one before, whose texts the document gives each page once it is finished
/// (TMetafile::ReplacePageToken).
bool HoldsPageValueToken(QStringView text);

/// The anchor a text operation of Text records in Rec: Anchor when Text holds
/// the page-count token or a page-value token, and Rec then notes that it may
/// hold one; caNone otherwise.
TCountAnchor MarkPageCount(TRecording& rec, QStringView text, TCountAnchor anchor);

/// Text with its token replaced by one blank, as a check of its words reads it.
void BlankPageCountToken(QString& text);

}  // namespace leaves

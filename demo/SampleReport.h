// SPDX-License-Identifier: MIT
#pragma once
// The sample report: one document that shows every feature of the component.
class QImage;
namespace leaves {
class TLeaves;
}

// Writes the report into Leaves, from BeginDoc to EndDoc; Picture is the image
// the report draws centred on the page.
void WriteSampleReport(leaves::TLeaves& leaves, const QImage& picture);

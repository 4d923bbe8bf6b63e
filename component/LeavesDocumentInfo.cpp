// SPDX-License-Identifier: MIT
// The document's metadata properties, which export and printing read.
#include "component/LeavesPrivate.h"
#include <leaves/Leaves.h>

namespace leaves {

// Plain accessors over the shared Info state, which hold no logic of their own. Getters return
// copies, so editing a returned string changes nothing in the document until it is passed back to
// its setter. Setters overwrite the old value unchecked.
QString TLeaves::Title() const { return d->Info.Title; }
void TLeaves::SetTitle(const QString& title) { d->Info.Title = title; }
QString TLeaves::Author() const { return d->Info.Author; }
void TLeaves::SetAuthor(const QString& author) { d->Info.Author = author; }
QString TLeaves::Subject() const { return d->Info.Subject; }
void TLeaves::SetSubject(const QString& subject) { d->Info.Subject = subject; }
QString TLeaves::Keywords() const { return d->Info.Keywords; }
void TLeaves::SetKeywords(const QString& keywords) { d->Info.Keywords = keywords; }
QDateTime TLeaves::CreationDate() const { return d->Info.Created; }
void TLeaves::SetCreationDate(const QDateTime& when) { d->Info.Created = when; }
// Info starts this at pcNone, so conformance is something a caller asks for.
TPdfConformance TLeaves::PdfConformance() const { return d->Info.Conformance; }
void TLeaves::SetPdfConformance(TPdfConformance conformance) { d->Info.Conformance = conformance; }

}  // namespace leaves

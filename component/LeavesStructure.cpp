// SPDX-License-Identifier: MIT
// The document's structure for a tagged PDF: elements added as paragraphs,
// headings, tables and pictures are written, marks that tie each page's
// operations to them, and the marks' road with a group that moves.
#include "component/LeavesPrivate.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QRegularExpression>

namespace leaves {

namespace {
// Op is left out of the comparison, and the artifact kind counts only when both are artifacts; for
// a real element that field carries no meaning here.
bool SameContent(const TStructMark& a, const TStructMark& b) {
    return a.Element == b.Element && (a.Element != kArtifact || a.Artifact == b.Artifact);
}

// Takes the marks from operation Op on out of Marks, counted from Op: the
// first says what operation Op was (the mark in force there).
TStructMarks MarksSince(TStructMarks& marks, size_t op) {
    // The result holds at least this one mark, which stays at its defaults when no mark lies at or
    // before op.
    TStructMarks since{TStructMark{}};
    size_t first = marks.size();
    while (first > 0 && marks[first - 1].Op >= op) --first;
    // With marks at 0, 5 and 9 and op 7, first is 2: the mark at 5 is in force and becomes the
    // front at 0, the one at 9 follows at 2, and marks keeps 0 and 5.
    if (first < marks.size() && marks[first].Op == op)
        since.front() = marks[first];
    else if (first > 0)
        since.front() = marks[first - 1];
    since.front().Op = 0;
    // A mark exactly at op is already the front, so only later ones are added.
    for (size_t i = first; i < marks.size(); ++i)
        if (marks[i].Op > op) since.push_back({marks[i].Op - op, marks[i].Element, marks[i].Artifact});
    marks.resize(first);
    return since;
}
}  // namespace

bool TLeaves::TaggedPdf() const { return d->Structure.Tagged; }
void TLeaves::SetTaggedPdf(bool v) { d->Structure.Tagged = v; }

bool IsLanguageTag(const QString& tag) {
    // "en" and "en-US" match, "en_US" does not.
    static const QRegularExpression kLanguageTag(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    return kLanguageTag.match(tag).hasMatch();
}

QString TLeaves::DocumentLanguage() const { return d->Structure.Language; }

void TLeaves::SetDocumentLanguage(const QString& tag) {
    // An empty tag is let through and clears the language.
    if (!tag.isEmpty() && !IsLanguageTag(tag))
        throw Exception(QCoreApplication::translate("Leaves", "\"%1\" is not a language tag").arg(tag));
    d->Structure.Language = tag;
}

TStructureRole TLeaves::StructureRole() const { return d->Structure.Role; }
void TLeaves::SetStructureRole(TStructureRole role) { d->Structure.Role = role; }

QString TLeaves::NextPictureAltText() const { return d->Structure.NextAltText; }
void TLeaves::SetNextPictureAltText(const QString& text) { d->Structure.NextAltText = text; }

int TLeavesPrivate::AddElement(TStructType type, int parent, const QString& altText) {
    // A new top-level element other than a table closes the open table, so the next TagRow starts
    // another. Rows and cells have a parent and leave it open.
    if (parent < 0 && type != TStructType::stTable) {
        Structure.Table = -1;
        Structure.TableHeadings = false;
    }
    // Parents and marks refer to elements by their index here, so elements must keep their places.
    Structure.Elements.push_back({type, parent, altText});
    return static_cast<int>(Structure.Elements.size() - 1);
}

// Returns the index of the row's first cell; the others follow in order. With 3 elements, no open
// table and 2 cells, the table is 3, the row 4, the cells 5 and 6, and 5 is returned.
int TLeavesPrivate::TagRow(qsizetype cells) {
    if (Structure.Table < 0) Structure.Table = AddElement(TStructType::stTable);
    const int row = AddElement(TStructType::stTableRow, Structure.Table);
    const TStructType type =
        Structure.Cells == TCellTags::ctHeadings ? TStructType::stTableHeading : TStructType::stTableCell;
    for (qsizetype i = 0; i < cells; ++i) AddElement(type, row);
    return row + 1;
}

bool TLeavesPrivate::InPageFurniture() const {
    return Structure.Current.Element == kArtifact && Structure.Current.Artifact != TArtifactKind::akLayout;
}

TStructMark TLeavesPrivate::NewContent(TStructType type, const QString& altText) {
    // Text in page furniture adds no element, so it stays an artifact and leaves an open table
    // open.
    if (InPageFurniture()) return Structure.Current;
    return {0, AddElement(type, -1, altText), TArtifactKind::akLayout};
}

TStructMark TLeavesPrivate::NewArtifact() const {
    return InPageFurniture() ? Structure.Current : Artifact(TArtifactKind::akLayout);
}

TStructMark TLeavesPrivate::NewParagraph() {
    const TStructureRole role = Structure.Role;
    if (role == TStructureRole::srNone) return NewArtifact();
    if (role == TStructureRole::srParagraph) return NewContent(TStructType::stParagraph);
    // Relies on both enums listing their heading levels consecutively and in the same order.
    const int level = static_cast<int>(role) - static_cast<int>(TStructureRole::srHeading1);
    return NewContent(static_cast<TStructType>(static_cast<int>(TStructType::stHeading1) + level));
}

void TLeavesPrivate::MarkContent(const TStructMark& target) {
    // Kept even when there is no page to mark yet; PlaceGroupMarks also reads it to resume after a
    // group.
    Structure.Current = target;
    if (!Pages.Canvas || Pages.List.empty()) return;
    const size_t page = Pages.List.size() - 1;
    if (Structure.PageMarks.size() <= page) Structure.PageMarks.resize(page + 1);
    TStructMarks& marks = Structure.PageMarks[page];
    // The count of operations so far is the index of the next one, where the mark takes effect.
    const size_t op = Pages.Canvas->Mark().Ops;
    // A mark at or past the end names no operation (the header's, when it
    // was taken off again): the new one takes its place.
    while (!marks.empty() && marks.back().Op >= op) marks.pop_back();
    if (!marks.empty() && SameContent(marks.back(), target)) return;
    marks.push_back({op, target.Element, target.Artifact});
}

void TLeavesPrivate::TakeGroupMarks(size_t op) {
    // Needs at least one page, since size() - 1 wraps on an empty list.
    const size_t page = Pages.List.size() - 1;
    if (Structure.PageMarks.size() <= page) Structure.PageMarks.resize(page + 1);
    Structure.GroupMarks = MarksSince(Structure.PageMarks[page], op);
}

// The group's first count operations now start at operation at of the last page; marks for the
// rest stay in GroupMarks.
void TLeavesPrivate::PlaceGroupMarks(size_t at, size_t count) {
    const size_t page = Pages.List.size() - 1;
    if (Structure.PageMarks.size() <= page) Structure.PageMarks.resize(page + 1);
    TStructMarks& marks = Structure.PageMarks[page];
    while (!marks.empty() && marks.back().Op >= at) marks.pop_back();
    for (const TStructMark& mark : Structure.GroupMarks) {
        // Marks ascend by Op, so the remaining ones belong to the part not placed.
        if (mark.Op >= count) break;
        if (marks.empty() || !SameContent(marks.back(), mark))
            marks.push_back({at + mark.Op, mark.Element, mark.Artifact});
    }
    // Rebases what is left: group marks at 0 and 4 with count 3 become 0 and 1, the first still
    // naming the content in force.
    Structure.GroupMarks = MarksSince(Structure.GroupMarks, count);
    // What was being written goes on below the group.
    MarkContent(Structure.Current);
}

}  // namespace leaves

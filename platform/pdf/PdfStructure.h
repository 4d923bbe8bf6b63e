// SPDX-License-Identifier: MIT
#pragma once
// What a tagged PDF says a page's content is: structure elements
// (paragraphs, headings, tables, figures) listed in reading order, and, for
// each page, marks that say from which operation of its recording on the
// content belongs to an element, or is an artifact (page furniture that a
// reader skips). A mark per paragraph, row or cell, not per operation;
// operations before a page's first mark are artifacts.
#include <QString>
#include <cstddef>
#include <vector>

namespace leaves {

enum class TStructType : unsigned char {
    stParagraph,
    stHeading1,
    stHeading2,
    stHeading3,
    stHeading4,
    stHeading5,
    stHeading6,
    stTable,
    stTableRow,
    stTableHeading,
    stTableCell,
    stFigure
};

// What an artifact is: rules and shapes, repeated table headings, the page's header or footer.
enum class TArtifactKind : unsigned char { akLayout, akPagination, akHeader, akFooter };

// An element; its children come after it in the list, in their reading order.
struct TStructElement {
    TStructType Type = TStructType::stParagraph;
    int Parent = -1;  // the element it is part of; -1: the document
    QString Alt;      // a figure's alternative text
};

// An element's index into the list, or kArtifact.
constexpr int kArtifact = -1;

// From operation Op of a page on (up to the next mark), what its content is.
struct TStructMark {
    size_t Op = 0;
    int Element = kArtifact;
    TArtifactKind Artifact = TArtifactKind::akLayout;
    friend bool operator==(const TStructMark&, const TStructMark&) = default;
};

// A page's marks: by operation, ascending.
using TStructMarks = std::vector<TStructMark>;

}  // namespace leaves

// SPDX-License-Identifier: MIT
#pragma once
// The structure tree of a tagged PDF: the elements that have content on the
// pages written (a table or row through its cells), each with its marked
// content, and the parent tree that leads from a page's marked content back
// to its elements; small objects, packed into object streams.
#include "pdf/PdfStructure.h"
#include <QByteArray>
#include <vector>

namespace leaves {

class TPdfDocument;

class TPdfStructureTree {
public:
    // Elements must outlive the tree.
    explicit TPdfStructureTree(const std::vector<TStructElement>& elements);

    // The next page, object PageObject: its marked content N belongs to
    // element McidElements[N]. Returns the page's /StructParents key.
    int AddPage(int pageObject, std::vector<int> mcidElements);
    // Writes the elements, the parent tree and the root; returns the root's
    // object number.
    int Write(TPdfDocument& document) const;

private:
    const std::vector<TStructElement>& FElements;
    std::vector<int> FPageObjects;
    std::vector<std::vector<int>> FPageElements;  // by page, the element of each MCID
};

// The structure type's name ("P", "H1", "TD", ...).
const char* StructTypeName(TStructType type);

}  // namespace leaves

// SPDX-License-Identifier: MIT
#include "pdf/PdfStructureTree.h"

#include "pdf/PdfDocument.h"
#include "pdf/PdfSyntax.h"

namespace leaves {

const char* StructTypeName(TStructType type) {
    switch (type) {
        case TStructType::stParagraph: return "P";
        case TStructType::stHeading1: return "H1";
        case TStructType::stHeading2: return "H2";
        case TStructType::stHeading3: return "H3";
        case TStructType::stHeading4: return "H4";
        case TStructType::stHeading5: return "H5";
        case TStructType::stHeading6: return "H6";
        case TStructType::stTable: return "Table";
        case TStructType::stTableRow: return "TR";
        case TStructType::stTableHeading: return "TH";
        case TStructType::stTableCell: return "TD";
        case TStructType::stFigure: return "Figure";
    }
    return "P";
}

TPdfStructureTree::TPdfStructureTree(const std::vector<TStructElement>& elements)
    : FElements(elements), FContent(elements.size()) {}

int TPdfStructureTree::AddPage(int pageObject, const std::vector<int>& mcidElements) {
    const int page = static_cast<int>(FPageObjects.size());
    for (size_t mcid = 0; mcid < mcidElements.size(); ++mcid)
        FContent[static_cast<size_t>(mcidElements[mcid])].push_back({page, static_cast<int>(mcid)});
    FPageObjects.push_back(pageObject);
    FPageElements.push_back(mcidElements);
    return page;
}

int TPdfStructureTree::Write(TPdfDocument& document) const {
    const size_t count = FElements.size();
    // An element is written when it has content on the pages written, or a
    // part that has; a row written keeps all its cells, empty ones too, so
    // that each cell stays under its column. Parts come after their element.
    std::vector<bool> written(count, false);
    for (size_t e = count; e-- > 0;) {
        written[e] = written[e] || !FContent[e].empty();
        const int parent = FElements[e].Parent;
        if (written[e] && parent >= 0) written[static_cast<size_t>(parent)] = true;
    }
    for (size_t e = 0; e < count; ++e) {
        const TStructType type = FElements[e].Type;
        const int parent = FElements[e].Parent;
        if ((type == TStructType::stTableCell || type == TStructType::stTableHeading) && parent >= 0 &&
            written[static_cast<size_t>(parent)])
            written[e] = true;
    }
    // The root holds one element, the document, which holds the rest.
    const int root = document.ReserveObject();
    const int whole = document.ReserveObject();
    std::vector<int> objects(count, 0);
    std::vector<std::vector<int>> parts(count);  // the elements written under each, in order
    std::vector<int> top;
    for (size_t e = 0; e < count; ++e) {
        if (!written[e]) continue;
        objects[e] = document.ReserveObject();
        const int parent = FElements[e].Parent;
        (parent >= 0 ? parts[static_cast<size_t>(parent)] : top).push_back(static_cast<int>(e));
    }
    const int parentTree = document.ReserveObject();

    for (size_t e = 0; e < count; ++e) {
        if (!written[e]) continue;
        const TStructElement& element = FElements[e];
        QByteArray& body = document.BeginPacked(objects[e]);
        // Without the optional /Type: a table's cells are many.
        body.append("<</S /");
        body.append(StructTypeName(element.Type));
        body.append(" /P ");
        AppendRef(body, element.Parent >= 0 ? objects[static_cast<size_t>(element.Parent)] : whole);
        if (element.Type == TStructType::stTableHeading) body.append(" /A <</O /Table /Scope /Column>>");
        if (!element.Alt.isEmpty()) {
            body.append(" /Alt ");
            AppendTextString(body, element.Alt);
        }
        const std::vector<TContent>& content = FContent[e];
        // Marked content on the element's own page is named by its number alone.
        const int page = content.empty() ? -1 : content.front().Page;
        if (page >= 0) {
            body.append(" /Pg ");
            AppendRef(body, FPageObjects[static_cast<size_t>(page)]);
        }
        if (parts[e].empty() && content.size() == 1) {
            body.append(" /K ");
            AppendInt(body, content.front().Mcid);
        } else if (!parts[e].empty() || !content.empty()) {
            body.append(" /K [");
            for (const int part : parts[e]) {
                AppendRef(body, objects[static_cast<size_t>(part)]);
                body.append(' ');
            }
            for (const TContent& c : content) {
                if (c.Page == page) {
                    AppendInt(body, c.Mcid);
                    body.append(' ');
                    continue;
                }
                body.append("<</Type /MCR /Pg ");
                AppendRef(body, FPageObjects[static_cast<size_t>(c.Page)]);
                body.append(" /MCID ");
                AppendInt(body, c.Mcid);
                body.append(">> ");
            }
            body.append(']');
        }
        body.append(">>");
        document.EndPacked();
    }

    QByteArray& tree = document.BeginPacked(parentTree);
    tree.append("<</Nums [");
    for (size_t page = 0; page < FPageElements.size(); ++page) {
        AppendInt(tree, static_cast<int64_t>(page));
        tree.append(" [");
        for (const int element : FPageElements[page]) {
            AppendRef(tree, objects[static_cast<size_t>(element)]);
            tree.append(' ');
        }
        tree.append("]\n");
    }
    tree.append("]>>");
    document.EndPacked();

    QByteArray& wholeBody = document.BeginPacked(whole);
    wholeBody.append("<</Type /StructElem /S /Document /P ");
    AppendRef(wholeBody, root);
    wholeBody.append(" /K [");
    for (const int element : top) {
        AppendRef(wholeBody, objects[static_cast<size_t>(element)]);
        wholeBody.append(' ');
    }
    wholeBody.append("]>>");
    document.EndPacked();

    QByteArray& body = document.BeginPacked(root);
    body.append("<</Type /StructTreeRoot /K ");
    AppendRef(body, whole);
    body.append(" /ParentTree ");
    AppendRef(body, parentTree);
    body.append(" /ParentTreeNextKey ");
    AppendInt(body, static_cast<int64_t>(FPageElements.size()));
    body.append(">>");
    document.EndPacked();
    return root;
}

}  // namespace leaves

// SPDX-License-Identifier: MIT
#include "pdf/PdfStructureTree.h"

#include "pdf/PdfDocument.h"
#include "pdf/PdfSyntax.h"
#include <span>

namespace leaves {

namespace {
// Items grouped by a key below a count, each group in the order its items
// were added: every item counted, then Place, then every item added. Two
// blocks, however many keys (a table's cells are many), where a vector a
// key would be as many.
template <class T>
class TGrouped {
public:
    explicit TGrouped(size_t keys) : FStart(keys + 2, 0) {}
    void Count(size_t key) { ++FStart[key + 2]; }
    void Place() {
        for (size_t i = 2; i < FStart.size(); ++i) FStart[i] += FStart[i - 1];
        FItems.resize(FStart.back());
    }
    void Add(size_t key, const T& item) { FItems[FStart[key + 1]++] = item; }
    // Once every item is added.
    std::span<const T> Of(size_t key) const { return {FItems.data() + FStart[key], FStart[key + 1] - FStart[key]}; }

private:
    std::vector<size_t> FStart;  // where each key's items begin (from index 1 on while adding)
    std::vector<T> FItems;
};

struct TContent {
    int Page;  // the index of the page among those written
    int Mcid;
};
}  // namespace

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

TPdfStructureTree::TPdfStructureTree(const std::vector<TStructElement>& elements) : FElements(elements) {}

int TPdfStructureTree::AddPage(int pageObject, std::vector<int> mcidElements) {
    const int page = static_cast<int>(FPageObjects.size());
    FPageObjects.push_back(pageObject);
    FPageElements.push_back(std::move(mcidElements));
    return page;
}

int TPdfStructureTree::Write(TPdfDocument& document) const {
    const size_t count = FElements.size();
    // Each element's marked content, in the order of the pages written.
    TGrouped<TContent> content(count);
    for (const std::vector<int>& elements : FPageElements)
        for (const int element : elements) content.Count(static_cast<size_t>(element));
    content.Place();
    for (size_t page = 0; page < FPageElements.size(); ++page)
        for (size_t mcid = 0; mcid < FPageElements[page].size(); ++mcid)
            content.Add(static_cast<size_t>(FPageElements[page][mcid]),
                        {static_cast<int>(page), static_cast<int>(mcid)});
    // An element is written when it has content on the pages written, or a
    // part that has; a row written keeps all its cells, empty ones too, so
    // that each cell stays under its column. Parts come after their element.
    std::vector<bool> written(count, false);
    for (size_t e = count; e-- > 0;) {
        written[e] = written[e] || !content.Of(e).empty();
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
    // The elements written under each (under the document at key Count), in order.
    TGrouped<int> parts(count + 1);
    const auto partOf = [&](size_t e) {
        const int parent = FElements[e].Parent;
        return parent >= 0 ? static_cast<size_t>(parent) : count;
    };
    for (size_t e = 0; e < count; ++e)
        if (written[e]) parts.Count(partOf(e));
    parts.Place();
    for (size_t e = 0; e < count; ++e) {
        if (!written[e]) continue;
        objects[e] = document.ReserveObject();
        parts.Add(partOf(e), static_cast<int>(e));
    }
    const int parentTree = document.ReserveObject();

    for (size_t e = 0; e < count; ++e) {
        if (!written[e]) continue;
        const TStructElement& element = FElements[e];
        TByteWriter& body = document.BeginPacked(objects[e]);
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
        const std::span<const TContent> own = content.Of(e);
        const std::span<const int> under = parts.Of(e);
        // Marked content on the element's own page is named by its number alone.
        const int page = own.empty() ? -1 : own.front().Page;
        if (page >= 0) {
            body.append(" /Pg ");
            AppendRef(body, FPageObjects[static_cast<size_t>(page)]);
        }
        if (under.empty() && own.size() == 1) {
            body.append(" /K ");
            AppendInt(body, own.front().Mcid);
        } else if (!under.empty() || !own.empty()) {
            body.append(" /K [");
            for (const int part : under) {
                AppendRef(body, objects[static_cast<size_t>(part)]);
                body.append(' ');
            }
            for (const TContent& c : own) {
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

    TByteWriter& tree = document.BeginPacked(parentTree);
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

    TByteWriter& wholeBody = document.BeginPacked(whole);
    wholeBody.append("<</Type /StructElem /S /Document /P ");
    AppendRef(wholeBody, root);
    wholeBody.append(" /K [");
    for (const int element : parts.Of(count)) {
        AppendRef(wholeBody, objects[static_cast<size_t>(element)]);
        wholeBody.append(' ');
    }
    wholeBody.append("]>>");
    document.EndPacked();

    TByteWriter& body = document.BeginPacked(root);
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

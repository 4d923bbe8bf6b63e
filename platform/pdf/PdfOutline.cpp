// SPDX-License-Identifier: MIT
#include "pdf/PdfOutline.h"

#include "pdf/PdfDocument.h"
#include "pdf/PdfSyntax.h"
#include <algorithm>

namespace leaves {

void AppendDestination(QByteArray& out, const TPdfDestination& destination) {
    out.append('[');
    AppendRef(out, destination.PageObject);
    out.append(" /XYZ null ");
    AppendNumber(out, destination.Top);
    out.append(" null]");
}

// Works in passes: parents and children, then counts, then object numbers, then the objects.
// Levels 1, 2, 3, 2, 1 give the parents -1, 0, 1, 0, -1 and the counts 3, 1, 0, 0, 0, with 5 for
// the root.
int WriteOutline(TPdfDocument& document, const std::vector<TPdfOutlineEntry>& entries) {
    if (entries.empty()) return 0;
    // The tree: each entry's parent is the nearest entry before it of a lower
    // level (-1, the root, when none), children in the order written.
    const size_t n = entries.size();
    std::vector<int> parent(n, -1);
    std::vector<std::vector<size_t>> children(n + 1);  // [n] is the root's
    for (size_t i = 0; i < n; ++i) {
        // Counts an unsigned index down from i - 1 to 0, and runs not at all for i = 0. Skipped
        // levels do no harm: with 1, 3, 2 both later entries get entry 0 as parent.
        for (size_t j = i; j-- > 0;)
            if (entries[j].Level < entries[i].Level) {
                parent[i] = static_cast<int>(j);
                break;
            }
        children[parent[i] < 0 ? n : static_cast<size_t>(parent[i])].push_back(i);
    }
    // Descendants, counted from the last entry back: every one is shown open.
    std::vector<int64_t> descendants(n + 1, 0);
    // A parent stands before its children, so going backwards an entry's own count is complete by
    // the time it is added to its parent's.
    for (size_t i = n; i-- > 0;) descendants[parent[i] < 0 ? n : static_cast<size_t>(parent[i])] += 1 + descendants[i];
    // All numbers are reserved before anything is written, because First, Last and Next name
    // objects that come later.
    const int root = document.ReserveObject();
    std::vector<int> objects(n);
    for (int& object : objects) object = document.ReserveObject();
    // The links from a node to its children; a leaf gets none. A positive Count shows the node
    // open and must then cover all visible descendants, not just direct children.
    const auto appendFamily = [&](QByteArray& out, size_t node) {
        const std::vector<size_t>& kids = children[node];
        if (kids.empty()) return;
        out.append(" /First ");
        AppendRef(out, objects[kids.front()]);
        out.append(" /Last ");
        AppendRef(out, objects[kids.back()]);
        out.append(" /Count ");
        AppendInt(out, descendants[node]);
    };
    QByteArray& top = document.BeginObject(root);
    top.append("<</Type /Outlines");
    appendFamily(top, n);
    top.append(">>");
    document.EndObject();
    for (size_t i = 0; i < n; ++i) {
        const size_t up = parent[i] < 0 ? n : static_cast<size_t>(parent[i]);
        const std::vector<size_t>& siblings = children[up];
        // Entry i was put into this list when the tree was built, so the search finds it.
        const size_t at = static_cast<size_t>(std::find(siblings.begin(), siblings.end(), i) - siblings.begin());
        QByteArray& item = document.BeginObject(objects[i]);
        item.append("<</Title ");
        AppendTextString(item, entries[i].Title);
        item.append(" /Parent ");
        // For a top-level entry up is n, one past the end of objects, so the root's number has to
        // be chosen without indexing.
        AppendRef(item, parent[i] < 0 ? root : objects[up]);
        if (at > 0) {
            item.append(" /Prev ");
            AppendRef(item, objects[siblings[at - 1]]);
        }
        if (at + 1 < siblings.size()) {
            item.append(" /Next ");
            AppendRef(item, objects[siblings[at + 1]]);
        }
        appendFamily(item, i);
        item.append(" /Dest ");
        AppendDestination(item, entries[i].Destination);
        item.append(">>");
        document.EndObject();
    }
    return root;
}

// The object number comes from the caller in link.Object; unlike the outline's, it is not reserved
// here.
void WriteLinkAnnotation(TPdfDocument& document, const TPdfLinkAnnotation& link) {
    QByteArray& annotation = document.BeginObject(link.Object);
    annotation.append("<</Type /Annot /Subtype /Link /F 4 /Border [0 0 0] /Rect [");
    // In PDF coordinates y grows upwards, so QRectF's top(), the smaller y, is the lower edge: 100
    // by 12 points at (72, 700) gives 72 700 172 712.
    AppendNumberSp(annotation, link.Rect.left());
    AppendNumberSp(annotation, link.Rect.top());
    AppendNumberSp(annotation, link.Rect.right());
    AppendNumber(annotation, link.Rect.bottom());
    annotation.append(']');
    // The URI takes precedence: a destination set beside it is ignored.
    if (link.Uri.isEmpty()) {
        // A link to no page written opens nothing.
        if (link.Destination.PageObject != 0) {
            annotation.append(" /Dest ");
            AppendDestination(annotation, link.Destination);
        }
    } else {
        // A URI is ASCII (QUrl's encoded form): a byte string.
        annotation.append(" /A <</S /URI /URI (");
        for (const char c : link.Uri.toLatin1()) {
            // Room for a backslash and the byte it escapes. PutStringByte returns the end of what
            // it wrote, so the difference is the length, one or two; an unpaired parenthesis left
            // bare would upset the string's end.
            char escaped[2];
            annotation.append(escaped, PutStringByte(escaped, c) - escaped);
        }
        annotation.append(")>>");
    }
    annotation.append(">>");
    document.EndObject();
}

}  // namespace leaves

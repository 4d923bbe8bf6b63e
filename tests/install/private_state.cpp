// SPDX-License-Identifier: MIT
// Compiled against the installed headers: each installed class with state
// holds one pointer to it, beside what its base holds and its virtual table.
#include <leaves/Font.h>
#include <leaves/FontEngine.h>
#include <leaves/Leaves.h>
#include <leaves/Metafile.h>
#include <leaves/MetafileCanvas.h>
#include <leaves/Printer.h>
#include <leaves/ScrollBox.h>
#include <leaves/StringList.h>
#include <leaves/testing/TestFontEngine.h>
#include <leaves/testing/TestPrinter.h>
#include <type_traits>

namespace {

// The size of T when it adds one pointer to Base (its own virtual table
// pointer too when it is the first polymorphic class of its line).
template <class T, class Base = void>
constexpr bool HoldsOnlyItsPointer() {
    if constexpr (std::is_void_v<Base>)
        return sizeof(T) == sizeof(void*) * (std::is_polymorphic_v<T> ? 2 : 1);
    else
        return sizeof(T) == sizeof(Base) + sizeof(void*);
}

static_assert(HoldsOnlyItsPointer<leaves::TFontFace>());
static_assert(HoldsOnlyItsPointer<leaves::TFontEngine>());
static_assert(HoldsOnlyItsPointer<leaves::TFont>());
static_assert(HoldsOnlyItsPointer<leaves::TStringList>());
static_assert(HoldsOnlyItsPointer<leaves::TPrinter>());
static_assert(HoldsOnlyItsPointer<leaves::TMetafile>());
static_assert(HoldsOnlyItsPointer<leaves::TMetafileCanvas>());
static_assert(HoldsOnlyItsPointer<leaves::TScrollBarModel>());
static_assert(HoldsOnlyItsPointer<leaves::TScrollBox, QAbstractScrollArea>());
static_assert(HoldsOnlyItsPointer<leaves::TLeaves, leaves::TScrollBox>());
static_assert(HoldsOnlyItsPointer<leaves::TTestFontEngine, leaves::TFontEngine>());
static_assert(HoldsOnlyItsPointer<leaves::TTestPrinter, leaves::TPrinter>());

}  // namespace

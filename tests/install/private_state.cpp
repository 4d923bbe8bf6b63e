// SPDX-License-Identifier: MIT
// Compiled against the installed headers: each installed class with state
// holds one pointer to it, beside what its base holds and its virtual table.
#include <leaves/FontEngine.h>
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

}  // namespace

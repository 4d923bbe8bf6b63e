// SPDX-License-Identifier: MIT
#pragma once
// Keyboard and mouse input in the terms the component's handlers use: the
// classic virtual-key numbers, a shift state and a mouse button. Qt's events
// are translated here, at the boundary, so the handlers stay free of Qt keys.
#include <leaves/Export.h>
#include <Qt>

class QKeyEvent;

namespace leaves {

/// A virtual-key number.
using TKey = unsigned short;

/// Virtual-key numbers of the keys the handlers tell apart.
namespace VK {
/// The classic virtual-key numbers, named as the keys.
///@{
constexpr TKey Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27;
constexpr TKey Space = 32, Prior = 33, Next = 34, End = 35, Home = 36;
constexpr TKey Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
constexpr TKey Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
constexpr TKey F1 = 112;
constexpr TKey OemPlus = 187, OemComma = 188, OemMinus = 189, OemPeriod = 190;
///@}
}  // namespace VK

/// The modifier keys held.
enum class TShift : unsigned char { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;  ///< A set of TShift bits.
/// Whether the set S holds F.
inline bool HasShift(TShiftState s, TShift f) { return (s & static_cast<unsigned>(f)) != 0; }
/// The set holding F alone.
inline TShiftState ShiftSet(TShift f) { return static_cast<unsigned>(f); }

/// A mouse button.
enum class TMouseButton : unsigned char { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };

/// The virtual-key number of a key press; 0 for a key without one.
LEAVES_EXPORT TKey VirtualKeyOf(const QKeyEvent& event);
/// The modifier keys of Qt's modifiers.
LEAVES_EXPORT TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
/// Left, right and middle as themselves; back and forward as the extra
/// buttons; any other button as the second extra button.
LEAVES_EXPORT TMouseButton MouseButtonOf(Qt::MouseButton button);

}  // namespace leaves

// SPDX-License-Identifier: MIT
#include <leaves/InputCodes.h>
#include <QKeyEvent>

namespace leaves {

// Translates Qt's key, modifier and mouse button values into the component's own numbers. The
// three functions are independent and keep no state. A key's number does not carry the modifiers
// held with it: a handler gets those separately from ShiftStateOf, while VirtualKeyOf reads only
// the keypad flag, to tell keypad keys from their main keyboard twins.
TKey VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // The digit 5 gives 53, the code of '5', on the main keyboard and 96 + 5 = 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<TKey>((keypad ? VK::Numpad0 : '0') + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<TKey>('A' + (key - Qt::Key_A));
    // Qt numbers these keys consecutively, so F24 becomes 112 + 23 = 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<TKey>(VK::F1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Backspace: return VK::Back;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab; both give Tab, and Shift shows only in the shift state.
        case Qt::Key_Backtab: return VK::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK::Return;
        case Qt::Key_Shift: return VK::Shift;
        case Qt::Key_Control: return VK::Control;
        case Qt::Key_Alt: return VK::Menu;
        case Qt::Key_Escape: return VK::Escape;
        case Qt::Key_Space: return VK::Space;
        case Qt::Key_PageUp: return VK::Prior;
        case Qt::Key_PageDown: return VK::Next;
        case Qt::Key_End: return VK::End;
        case Qt::Key_Home: return VK::Home;
        case Qt::Key_Left: return VK::Left;
        case Qt::Key_Up: return VK::Up;
        case Qt::Key_Right: return VK::Right;
        case Qt::Key_Down: return VK::Down;
        case Qt::Key_Insert: return VK::Insert;
        case Qt::Key_Delete: return VK::Delete;
        case Qt::Key_Asterisk: return keypad ? VK::Multiply : TKey{0};
        case Qt::Key_Slash: return keypad ? VK::Divide : TKey{0};
        // The main keyboard's "=+" and "-_" keys keep their numbers with or
        // without Shift; the keypad's plus and minus have their own.
        case Qt::Key_Plus: return keypad ? VK::Add : VK::OemPlus;
        case Qt::Key_Equal: return VK::OemPlus;
        case Qt::Key_Minus: return keypad ? VK::Subtract : VK::OemMinus;
        case Qt::Key_Underscore: return VK::OemMinus;
        case Qt::Key_Comma: return VK::OemComma;
        case Qt::Key_Period: return keypad ? VK::Decimal : VK::OemPeriod;
        default: return 0;
    }
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    TShiftState s = 0;
    // Bits add up: Shift with Ctrl gives 1 | 4 = 5. Other modifiers, such as Meta, leave no trace.
    if (modifiers.testFlag(Qt::ShiftModifier)) s |= ShiftSet(TShift::ssShift);
    if (modifiers.testFlag(Qt::AltModifier)) s |= ShiftSet(TShift::ssAlt);
    if (modifiers.testFlag(Qt::ControlModifier)) s |= ShiftSet(TShift::ssCtrl);
    return s;
}

TMouseButton MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return TMouseButton::mbLeft;
        case Qt::RightButton: return TMouseButton::mbRight;
        case Qt::MiddleButton: return TMouseButton::mbMiddle;
        case Qt::BackButton: return TMouseButton::mbExtra1;
        default: return TMouseButton::mbExtra2;
    }
}

}  // namespace leaves

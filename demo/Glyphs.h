// SPDX-License-Identifier: MIT
#pragma once
// The pictures compiled into the program: tool-bar glyphs, the magnifier
// cursor, the application icon and the sample picture.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

// A tool-bar glyph by name, at 1x and 2x; with a disabled picture when one
// is drawn for it.
QIcon Glyph(const QString& name);
QCursor MagnifierCursor();
QIcon ApplicationIcon();
QImage SamplePicture();

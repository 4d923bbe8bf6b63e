// SPDX-License-Identifier: MIT
#pragma once
// The tests compare the programs' English texts, which the programs they
// start would otherwise give in the user's language: the locale variables
// that choose the language of messages are set to English for this process
// and its children. A test of the translations names its own.
#include <QByteArray>
#include <QtGlobal>

inline void SpeakEnglish() {
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
    qputenv("LC_MESSAGES", QByteArrayLiteral("C.UTF-8"));
}

// SPDX-License-Identifier: MIT
#pragma once
// A report program of examples/ run into a fresh component on the layout
// printer of its page, as `leaves pdf` lays it out.
#include <leaves/Leaves.h>
#include <QString>
#include <functional>

// examples/<name>.json
QString ExampleProgram(const QString& name);
// Runs the program at Path and hands the finished document to Use.
void WithProgramDocument(const QString& path, const std::function<void(leaves::TLeaves&)>& use);

// SPDX-License-Identifier: MIT
#pragma once
// Arithmetic and comparison of the values of rows and expressions: whole
// numbers stay whole and checked, decimals exact, reals binary; a null
// operand gives null. Shared by expressions, filters, sorts and group keys.
#include "data/DataTable.h"
#include <compare>
#include <optional>

namespace leaves {

// "null", "text", "integer", "decimal", "real", "date", "datetime", "boolean".
QString ValueTypeName(const TDataValue& value);

enum class TArithmetic : unsigned char { Add, Subtract, Multiply, Divide };

// A Op B. Throws Exception beyond 64 bits (or a decimal's 18 digits), on
// division by zero, and for types that do not go together.
TDataValue Calculate(TArithmetic op, const TDataValue& a, const TDataValue& b);
TDataValue Negated(const TDataValue& value);

// How A and B compare: numbers by value whatever their types, texts, dates,
// date-times and booleans among their own kind. Empty when either is null or
// their kinds differ (KindsDiffer tells which).
std::optional<std::partial_ordering> CompareValues(const TDataValue& a, const TDataValue& b,
                                                   bool* kindsDiffer = nullptr);

// The order rows sort in: nulls first, then by CompareValues, values of
// different kinds by the kind, so that any column sorts the same on every run.
std::weak_ordering SortOrder(const TDataValue& a, const TDataValue& b);

}  // namespace leaves

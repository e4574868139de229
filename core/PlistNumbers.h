#pragma once

#include <optional>
#include <string_view>

#include "PlistValue.h"
#include "ReadProblem.h"

namespace torvane {

// The text of an XML <integer>: optional blanks, an optional sign, decimal
// digits, optional blanks. BadInteger for anything else, IntegerOutOfRange
// beyond -2^63 .. 2^64 - 1.
struct IntegerTextResult {
    std::optional<PlistInteger> value;
    ReadProblem problem = ReadProblem::BadInteger;
};
IntegerTextResult readIntegerText(std::string_view text);

// The text of an XML <real>: optional blanks, an optional sign, digits with
// an optional point (at least one digit on either side of it), an optional
// exponent ("e" or "E", an optional sign, digits), optional blanks; read to
// the nearest double, beyond the range of doubles to an infinity or zero.
// Nothing for any other text ("1.#INF", "inf", "nan", "").
std::optional<double> readRealText(std::string_view text);

// The XML white space that may surround a number.
bool isXmlSpace(char c);
std::string_view trimXmlSpace(std::string_view text);

}  // namespace torvane

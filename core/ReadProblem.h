#pragma once

#include <cstddef>
#include <string>

namespace torvane {

// Why a file was refused as a whole. Each has one user-facing text
// (ReadMessages.cpp).
enum class ReadProblem {
    // The file as a whole
    Empty,
    TooLarge,
    Utf16,
    NotPlist,
    // XML property lists
    InvalidUtf8,
    InvalidCharacter,
    XmlSyntax,
    XmlTruncated,
    XmlEncoding,
    XmlDoctype,
    XmlDtdSubset,
    XmlUnknownEntity,
    XmlProcessingInstruction,
    XmlCdata,
    XmlUnknownElement,
    XmlAttribute,
    XmlUnexpectedText,
    XmlElementInText,
    XmlMismatchedTag,
    XmlNotPlistRoot,
    XmlPlistVersion,
    XmlEmptyPlist,
    XmlSecondValue,
    XmlKeyOutsideDict,
    XmlValueWithoutKey,
    XmlKeyWithoutValue,
    XmlAfterEnd,
    // Values of either form
    BadInteger,
    IntegerOutOfRange,
    DuplicateKey,
    TooDeep,
    TooManyValues,
    // Binary property lists
    BinaryVersion,
    BinaryTrailer,
    BinaryOffset,
    BinaryReference,
    BinaryObject,
    BinaryUnsupportedType,
    BinaryString,
    BinaryKeyNotString,
    BinaryCycle,
    // What the property list holds
    WrongRootType,
    NoKnownSwitch,
    NoKnownKey,
    BothFamilies,
};

// A refusal: the problem, where it was found and what it is about.
struct ReadRefusal {
    ReadProblem problem = ReadProblem::NotPlist;
    // XML: the 1-based line it was found on; 0 when it has none.
    std::size_t line = 0;
    // A short piece of the file it is about (an element's name, a key, an
    // entity), UTF-8; may be empty.
    std::string subject;
};

}  // namespace torvane

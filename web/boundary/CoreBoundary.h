#pragma once

// The C entry points of the page's WebAssembly modules: the core's tables
// the page is built from, one move in the switch list, the three documents
// of a generation run, and the reading of one of those files. The reader is
// a module of its own (its entry points below torvane_build_documents), which
// the page compiles only when a file is opened; both modules have
// torvane_alloc and torvane_free. Built natively too, for its tests and for
// the page tests' reference documents.
//
// Every block crosses as bytes in the module's memory. The page takes a block
// with torvane_alloc, fills it, calls, reads the answer, and hands every
// block back with torvane_free. Numbers are little-endian 32-bit words.
// Nothing is kept between calls.
//
// A request to torvane_build_documents: the flag word (bit i set: the i-th
// setting of kSettingFlags is on; no other bit may be set), the switch order
// as a word count and that many catalogue indices of one byte each, then the
// four sleep texts in the order of kSleepFields, each as a word length and
// its GBK bytes, holding no zero byte. Nothing may follow.
//
// The answer: the document count, then for each document its file name and
// its text, each as a word length and the bytes.
#include <cstdint>

extern "C" {

void* torvane_alloc(std::uint32_t size);
void torvane_free(void* block);

std::uint32_t torvane_catalogue_size();
// The GBK label of a catalogue row and its length; null past the last row.
const char* torvane_catalogue_label(std::uint32_t index, std::uint32_t* length);

// The UTF-8 text that tells the user the files were made and where they go
// (success != 0), or that making them failed.
const char* torvane_outcome_message(std::int32_t success, std::uint32_t* length);

// The yes-or-no settings in the order of the request's flag bits: the name
// of each (ASCII) and its length; null past the last one.
std::uint32_t torvane_setting_flag_count();
const char* torvane_setting_flag_name(std::uint32_t index, std::uint32_t* length);

// The sleep fields in the order of the request's texts: the name of the
// setting each fills (ASCII), what a screen reader calls it (UTF-8), its
// starting text (ASCII digits), each with its length and null past the last
// field; and its range, 0 past the last field and 1 otherwise.
std::uint32_t torvane_sleep_field_count();
const char* torvane_sleep_field_setting(std::uint32_t index, std::uint32_t* length);
const char* torvane_sleep_field_name(std::uint32_t index, std::uint32_t* length);
const char* torvane_sleep_field_starting_text(std::uint32_t index, std::uint32_t* length);
std::int32_t torvane_sleep_field_range(std::uint32_t index, std::int32_t* minimum, std::int32_t* maximum);

// Moves the selected row of a switch list one place up (upward != 0) or
// down. `order` holds the rows as catalogue indices and is rewritten;
// `*selected` is the selected row or -1, and holds the selection afterwards.
// Returns the MoveOutcome (0 nothing selected, 1 at the edge, 2 moved), or
// -1 for a row that is no catalogue index or a selection beyond the rows.
std::int32_t torvane_move_selected(std::uint8_t* order, std::uint32_t count, std::int32_t* selected,
                                   std::int32_t upward);

// The documents for a request, in a block of their own; null for a refused
// request or when memory runs out.
std::uint8_t* torvane_build_documents(const std::uint8_t* request, std::uint32_t size);

// What the page warns of in the sleep fields for a request as
// torvane_build_documents takes it (SleepWindowWarnings), as bits: bit i for
// the i-th field of kSleepFields outside its range, bit 4 the begin and bit 5
// the end written as no number, bit 6 the begin written as the end. -1 for a
// refused request.
std::int32_t torvane_sleep_warnings(const std::uint8_t* request, std::uint32_t size);

// The reader's module.

// The largest file the reader takes, in bytes: the page hands it no more
// than one byte beyond, and a file that long is refused for its size.
std::uint32_t torvane_settings_file_size_limit();

// Reads the bytes of one settings file (readSettingsFile) and answers, in a
// block of its own, what it decides; null only when memory runs out.
//
// The answer: a word for the kind of file, 0 for a refused one, else 1
// PanelOrder.plist, 2 PanelSetting.plist, 3 IntelligenceSetting.plist.
// Refused: the reason (UTF-8, without the file's name) as a word length and
// its bytes. Taken, what the file decides and the notes:
//   the switch order as a word count (0 where the file does not decide it)
//   and that many catalogue indices of one byte each;
//   a word whose bit i says that the file decides the i-th setting of
//   kSettingFlags, and a word holding the value of each decided one at the
//   same bit;
//   a word whose bit i says that the file decides the text of the i-th
//   field of kSleepFields, then each decided text in field order as a word
//   length and its GBK bytes;
//   the note count, and each note (UTF-8, without the file's name) as a
//   word length and its bytes.
std::uint8_t* torvane_read_settings_file(const std::uint8_t* bytes, std::uint32_t size);

}  // extern "C"

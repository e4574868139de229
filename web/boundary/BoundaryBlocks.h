#pragma once

// What the entry points of the page's modules share: how an entry point is
// exported, and how an answer block is written (CoreBoundary.h).
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "SwitchCatalogue.h"
#include "Text.h"

// The module exports each entry point under its own name; a native build
// has no such thing to do.
#if defined(__wasm__)
#define TORVANE_EXPORT(name) __attribute__((export_name(#name))) name
#else
#define TORVANE_EXPORT(name) name
#endif

namespace torvane::boundary {

// Numbers are little-endian 32-bit words.
inline void putWord(std::uint8_t*& at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) *at++ = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void putBytes(std::uint8_t*& at, std::string_view bytes) {
    std::memcpy(at, bytes.data(), bytes.size());
    at += bytes.size();
}

inline std::optional<std::uint8_t> catalogueIndexOf(const Text& label) {
    const auto& entries = SwitchCatalogue::entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].label == label) return static_cast<std::uint8_t>(i);
    }
    return std::nullopt;
}

}  // namespace torvane::boundary

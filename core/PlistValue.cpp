/*
 * Finds a dictionary's value by a linear scan of its keys, whose indices match items.
 */
#include "PlistValue.h"

namespace torvane {

const PlistValue* PlistValue::find(std::string_view key) const {
    if (type != PlistType::Dictionary) return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) return &items[i];
    }
    return nullptr;
}

}  // namespace torvane

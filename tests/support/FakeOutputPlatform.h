#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "OutputWriter.h"

namespace torvane::testing {

// An in-memory program folder that records every platform call and fails
// the files it is told to fail.
class FakeOutputPlatform final : public OutputPlatform {
public:
    std::map<std::string, std::string, std::less<>> files;  // by file name
    std::set<std::string, std::less<>> refuse;   // not opened: the file stays as it was
    std::set<std::string, std::less<>> breakOff;  // opened and emptied, half written
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> messages;  // title, text (UTF-8)

    bool replaceFile(std::string_view fileName, std::string_view bytes) override {
        calls.push_back("replace " + std::string(fileName) + " " + std::to_string(bytes.size()));
        if (refuse.count(fileName) != 0) return false;
        std::string& file = files[std::string(fileName)];
        if (breakOff.count(fileName) != 0) {
            file = std::string(bytes.substr(0, bytes.size() / 2));
            return false;
        }
        file = std::string(bytes);
        return true;
    }
    void showMessage(std::string_view title, std::string_view message) override {
        calls.push_back("message");
        messages.emplace_back(title, message);
    }
};

}  // namespace torvane::testing

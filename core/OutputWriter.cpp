#include "OutputWriter.h"

#include <algorithm>

namespace torvane {

bool writeDocuments(const DocumentSet& documents, OutputPlatform& platform) {
    // all_of stops at the first false: the files after a failure stay as
    // they were.
    const bool success = std::all_of(documents.begin(), documents.end(), [&](const Document& document) {
        return platform.replaceFile(document.fileName, document.text);
    });
    reportOutcome(success, platform);
    return success;
}

void reportOutcome(bool success, OutputPlatform& platform) {
    platform.showMessage(kOutcomeTitle, success ? kSuccessMessage : kFailureMessage);
}

}  // namespace torvane

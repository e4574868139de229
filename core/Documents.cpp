#include "Documents.h"

#include <array>
#include <string_view>

namespace torvane {

namespace {

// Each file with the builder of its text, in write order.
struct DocumentRecipe {
    std::string_view fileName;
    std::string (*build)(const GeneratorSettings&);
};

constexpr std::array<DocumentRecipe, 3> kRecipes{{
    {kPanelOrderFileName, buildPanelOrder},
    {kPanelSettingFileName, buildPanelSetting},
    {kIntelligenceSettingFileName, buildIntelligenceSetting},
}};

}  // namespace

DocumentSet buildDocuments(const GeneratorSettings& settings) {
    DocumentSet documents;
    for (std::size_t i = 0; i < kRecipes.size(); ++i) {
        documents[i] = {kRecipes[i].fileName, kRecipes[i].build(settings)};
    }
    return documents;
}

}  // namespace torvane

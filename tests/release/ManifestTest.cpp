// The manifest of the built Torvane.exe, read by the system's own
// activation-context parser rather than as text: what Windows takes from it.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuiltProgram.h"
#include "TorvaneVersion.h"

namespace torvane::testing {
namespace {

// dpiAware is looked up in the 2005 windowsSettings namespace and dpiAwareness in the 2016 one;
// QueryActCtxSettingsW finds a setting only under its own namespace.
constexpr wchar_t kSettings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr wchar_t kSettings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// Each test gets a fresh activation context built from the manifest resource of the program,
// created in SetUp and released in TearDown.
class ManifestTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = releasedProgramPath();
        ASSERT_FALSE(program_.empty()) << "TORVANE_EXE is not set";
        ACTCTXW request{};
        request.cbSize = sizeof request;
        // The flag makes CreateActCtxW use lpResourceName; resource 1 is the manifest the loader
        // applies when it starts the program as a process.
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = program_.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(1);  // CREATEPROCESS_MANIFEST_RESOURCE_ID
        context_ = CreateActCtxW(&request);
        // On failure context_ stays INVALID_HANDLE_VALUE, so TearDown has nothing to release.
        ASSERT_NE(context_, INVALID_HANDLE_VALUE) << "the manifest does not parse, error " << GetLastError();
    }
    // SetUp can stop at an assertion before a context exists, which is why the handle is checked.
    void TearDown() override {
        if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
    }

    // One information class of the context, in a buffer of the size it asks.
    std::vector<unsigned char> query(ULONG infoClass, const void* subInstance = nullptr) {
        SIZE_T needed = 0;
        // This call only reports the size in needed; it fails for want of a buffer, so its result
        // is ignored.
        QueryActCtxW(0, context_, const_cast<void*>(subInstance), infoClass, nullptr, 0, &needed);
        std::vector<unsigned char> buffer(needed);
        // A needed size of zero means the context holds nothing of this class. Either failure
        // leaves the buffer empty, and callers assert that it is not, printing GetLastError.
        if (needed == 0 ||
            !QueryActCtxW(0, context_, const_cast<void*>(subInstance), infoClass, buffer.data(), needed, &needed)) {
            buffer.clear();
        }
        return buffer;
    }

    // A windowsSettings value, or "(none)".
    std::wstring setting(const wchar_t* space, const wchar_t* name) {
        wchar_t value[128] = {};
        SIZE_T written = 0;
        // Any failure, whether the setting is missing or its value does not fit in 128 characters,
        // gives "(none)", which matches no expected value, so the mismatch shows in the test
        // message.
        if (!QueryActCtxSettingsW(0, context_, space, name, value, ARRAYSIZE(value), &written)) return L"(none)";
        return value;
    }

    std::wstring program_;
    // CreateActCtxW reports failure with INVALID_HANDLE_VALUE rather than null, so that value
    // marks "no context".
    HANDLE context_ = INVALID_HANDLE_VALUE;
};

TEST_F(ManifestTest, NamesTheProgramVersionAndThisBuildsArchitecture) {
    // The index is passed by address as the sub-instance; assembly indices count from 1.
    const DWORD index = 1;  // the program's own assembly; the dependencies follow
    const auto buffer = query(AssemblyDetailedInformationInActivationContext, &index);
    ASSERT_FALSE(buffer.empty()) << GetLastError();
    const auto* assembly = reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer.data());
    ASSERT_NE(assembly->lpAssemblyEncodedAssemblyIdentity, nullptr);
    const std::wstring identity = assembly->lpAssemblyEncodedAssemblyIdentity;
    const std::wstring architecture =
        sizeof(void*) == 8 ? L"processorArchitecture=\"amd64\"" : L"processorArchitecture=\"x86\"";
    // rfind from position 0 is a prefix test: the identity must begin with the name Torvane and
    // the comma that starts its attributes.
    EXPECT_EQ(identity.rfind(L"Torvane,", 0), 0u) << ::testing::PrintToString(identity);
    EXPECT_NE(identity.find(architecture), std::wstring::npos) << ::testing::PrintToString(identity);
    // The version macro is pasted between the quotes as a string literal, so only the exact quoted
    // version matches.
    EXPECT_NE(identity.find(L"version=\"" TORVANE_VERSION_TEXT L"\""), std::wstring::npos)
        << ::testing::PrintToString(identity);
}

TEST_F(ManifestTest, DependsOnCommonControlsSix) {
    const auto buffer = query(ActivationContextDetailedInformation);
    ASSERT_FALSE(buffer.empty()) << GetLastError();
    const auto* detail = reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(buffer.data());
    std::vector<std::wstring> identities;
    // ulAssemblyCount includes the program's own assembly at index 1, so every dependency is read
    // as well.
    for (DWORD index = 1; index <= detail->ulAssemblyCount; ++index) {
        const auto assembly = query(AssemblyDetailedInformationInActivationContext, &index);
        ASSERT_FALSE(assembly.empty()) << "assembly " << index;
        identities.emplace_back(
            reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(assembly.data())
                ->lpAssemblyEncodedAssemblyIdentity);
    }
    // The identity is the one the system found for the request: 6.0.0.0 or
    // any later 6.x.
    bool found = false;
    // The trailing comma in the prefix keeps a longer assembly name that starts the same way from
    // matching. A single matching identity is enough.
    for (const std::wstring& identity : identities) {
        found = found || (identity.rfind(L"Microsoft.Windows.Common-Controls,", 0) == 0 &&
                          identity.find(L"version=\"6.") != std::wstring::npos);
    }
    EXPECT_TRUE(found) << ::testing::PrintToString(identities);
}

TEST_F(ManifestTest, RunsAsInvokerWithoutUiAccess) {
    const auto buffer = query(RunlevelInformationInActivationContext);
    ASSERT_FALSE(buffer.empty()) << GetLastError();
    const auto* level = reinterpret_cast<const ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(buffer.data());
    // As invoker means the program starts with the caller's rights, with no elevation prompt.
    EXPECT_EQ(level->RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level->UiAccess, 0u);
}

// An entry of the compatibility list as Windows 10 1903 and later (and Wine)
// give it; earlier versions leave out MaxVersionTested, which also moves the
// list to offset 4.
struct CompatibilityElementWithVersion {
    // The identifier and the type lead both layouts, so copying the shorter
    // COMPATIBILITY_CONTEXT_ELEMENT out of either entry reads them correctly.
    GUID id;
    ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
    // This 8-byte field is aligned to 8, so the entry is wider than the 20 bytes of the identifier
    // and type alone.
    ULONGLONG maxVersionTested;
};

TEST_F(ManifestTest, SupportsVistaToEleven) {
    const auto buffer = query(CompatibilityInformationInActivationContext);
    ASSERT_GE(buffer.size(), sizeof(DWORD)) << GetLastError();
    DWORD count = 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    // The layout is chosen by size. With 5 entries the versioned layout needs 8 + 5 × 32 = 168
    // bytes and the other 4 + 5 × 20 = 104, so a buffer of 168 bytes or more is read as versioned.
    const bool withVersion = buffer.size() >= 8 + count * sizeof(CompatibilityElementWithVersion);
    const std::size_t offset = withVersion ? 8 : 4;
    const std::size_t stride = withVersion ? sizeof(CompatibilityElementWithVersion) : sizeof(COMPATIBILITY_CONTEXT_ELEMENT);
    // Guards every memcpy in the loop against reading past the buffer.
    ASSERT_GE(buffer.size(), offset + count * stride);
    std::vector<std::wstring> systems;
    for (DWORD i = 0; i < count; ++i) {
        COMPATIBILITY_CONTEXT_ELEMENT element{};
        std::memcpy(&element, buffer.data() + offset + i * stride, sizeof element);
        EXPECT_EQ(element.Type, ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) << "element " << i;
        wchar_t text[40] = {};
        // StringFromGUID2 writes the braced upper-case form, 38 characters and a terminator, which
        // fits in 40.
        StringFromGUID2(element.Id, text, ARRAYSIZE(text));
        systems.emplace_back(text);
    }
    const std::vector<std::wstring> expected = {
        L"{E2011457-1546-43C5-A5FE-008DEEE3D3F0}",  // Vista
        L"{35138B9A-5D96-4FBD-8E2D-A2440225F93A}",  // 7
        L"{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}",  // 8
        L"{1F676C76-80E1-4239-95BB-83D0F6D0DA78}",  // 8.1
        L"{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}",  // 10 and 11
    };
    // The vector comparison also checks order and count: the manifest must list exactly these
    // five, in this order.
    EXPECT_EQ(systems, expected);
}

TEST_F(ManifestTest, PerMonitorDpiAwareWithFallbacks) {
    // The values are compared as the parser returns them, so spacing and case count.
    EXPECT_EQ(setting(kSettings2005, L"dpiAware"), L"true/pm");
    EXPECT_EQ(setting(kSettings2016, L"dpiAwareness"), L"PerMonitorV2, PerMonitor");
}

}  // namespace
}  // namespace torvane::testing

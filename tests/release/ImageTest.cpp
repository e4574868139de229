// The file header of the built Torvane.exe: the architecture of this build,
// a GUI program, a subsystem version that keeps the classic fixed frame, and
// no link time.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BuiltProgram.h"

namespace torvane::testing {
namespace {

// The test program is built for the same architecture as Torvane.exe.
constexpr bool kSixtyFourBit = sizeof(void*) == 8;

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        bytes_ = fileBytes(releasedProgramPath());
        ASSERT_GT(bytes_.size(), sizeof(IMAGE_DOS_HEADER)) << "cannot read TORVANE_EXE";
        IMAGE_DOS_HEADER dos{};
        std::memcpy(&dos, bytes_.data(), sizeof dos);
        ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
        ntOffset_ = static_cast<std::size_t>(dos.e_lfanew);
        ASSERT_LE(ntOffset_ + sizeof(IMAGE_NT_HEADERS64), bytes_.size());
        DWORD signature = 0;
        std::memcpy(&signature, bytes_.data() + ntOffset_, sizeof signature);
        ASSERT_EQ(signature, IMAGE_NT_SIGNATURE);
        std::memcpy(&file_, bytes_.data() + ntOffset_ + sizeof signature, sizeof file_);
    }

    // The optional header, in the 32- or 64-bit layout.
    template <typename Header>
    Header optionalHeader() const {
        Header header{};
        std::memcpy(&header, bytes_.data() + ntOffset_ + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER), sizeof header);
        return header;
    }

    std::vector<unsigned char> bytes_;
    std::size_t ntOffset_ = 0;
    IMAGE_FILE_HEADER file_{};
};

TEST_F(ImageTest, MachineIsThisBuildsArchitecture) {
    EXPECT_EQ(file_.Machine, kSixtyFourBit ? IMAGE_FILE_MACHINE_AMD64 : IMAGE_FILE_MACHINE_I386);
}

TEST_F(ImageTest, NoLinkTime) {
    EXPECT_EQ(file_.TimeDateStamp, 0u);
}

TEST_F(ImageTest, GuiProgramWithSubsystemVersionBelowSix) {
    WORD magic = 0, subsystem = 0, major = 0, minor = 0;
    const auto read = [&](const auto& header) {
        magic = header.Magic;
        subsystem = header.Subsystem;
        major = header.MajorSubsystemVersion;
        minor = header.MinorSubsystemVersion;
    };
    if (kSixtyFourBit) {
        read(optionalHeader<IMAGE_OPTIONAL_HEADER64>());
    } else {
        read(optionalHeader<IMAGE_OPTIONAL_HEADER32>());
    }
    EXPECT_EQ(magic, kSixtyFourBit ? IMAGE_NT_OPTIONAL_HDR64_MAGIC : IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_EQ(subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    // From 6.0 on Windows adds the padded border to the fixed frame. 5.2 is
    // the first x64 Windows, 5.1 the first XP.
    EXPECT_EQ(major, 5);
    EXPECT_EQ(minor, kSixtyFourBit ? 2 : 1);
}

}  // namespace
}  // namespace torvane::testing

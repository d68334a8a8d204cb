/*
 * Checks how CEmbFile recognises, reads and writes design files. A path is mapped to a type by its
 * extension, and a CEmbFile of that type then reads a file or memory image into a CEmbData. The
 * tests build their images with SampleDesign and WriteImage, then read them back directly or spoil
 * the input first. Tests that touch the disk work in a temporary directory and remove it at the
 * end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "embroidery/EmbFileParts.h"
#include "platform/FileIO.h"
#include "tests/embroidery/FileTestUtil.h"

using filetest::I32At;
using filetest::PutI32;
using filetest::SampleDesign;
using filetest::WriteImage;

TEST(EmbFile, FileTypeFromTheExtension) {
    struct Case {
        const char* path;
        int type;
        int previewType;
    };
    // The extension is matched without regard to case and must be the last one of the last path
    // component, so a dot in a directory name does not count. Nothing is trimmed: a trailing space
    // makes the type unknown. The vqs extension is known to the preview library alone.
    const Case cases[] = {
        {"a.ovm", 1, 1},           {"/x/DESIGN.OVM+", 2, 2},  {"b.OvZ", 3, 3},    {"c.dst", 4, 4},
        {"c.ovk", 6, 6},           {"d.vqs", -1, 7},          {"noext", -1, -1},  {"dir.ovm/name", -1, -1},
        {"archive.ovm.bak", -1, -1}, {"", -1, -1},            {"x.", -1, -1},     {"x.ovm+ ", -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CEmbFile::GetFileType(c.path), c.type) << c.path;
        EXPECT_EQ(CEmbFile::GetFileType(c.path, EMB_LIBRARY_PREVIEW), c.previewType) << c.path;
    }
}

// File names are bytes: Latin-1, Shift-JIS or broken UTF-8 names open like any other.
TEST(EmbFile, NamesInAnyEncodingOpen) {
    // The process id in the name keeps test runs in parallel apart, and remove_all clears what an
    // aborted run with the same id may have left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brodaline-names-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto d = SampleDesign(2);
    const auto image = WriteImage(EMB_FILE_OVZ, d.get());
    const char* names[] = {"\xe9t\xe9 caf\xe9.ovz",          // Latin-1
                           "\x83\x65\x83\x58\x83\x67.OVZ",  // Shift-JIS
                           "cut \xe3\x81.ovz", "\xff\xfe.ovz"};
    for (const char* name : names) {
        const std::filesystem::path path = dir / name;
        EXPECT_EQ(CEmbFile::GetFileType(path), EMB_FILE_OVZ) << name;
        ASSERT_TRUE(platform::WriteFileAtomic(path, image));
        CEmbFile file(CEmbFile::GetFileType(path));
        CEmbData back;
        EXPECT_TRUE(file.ReadFile(path, &back)) << name;
        EXPECT_EQ(back.m_stitchCount, d->m_stitchCount);
    }
    // A byte outside ASCII within the extension itself must not be folded into a known letter.
    EXPECT_EQ(CEmbFile::GetFileType(dir / "design.\xe9vz"), EMB_FILE_UNKNOWN);
    std::filesystem::remove_all(dir);
}

// What no design can be is not read: a FIFO named like one is not waited on, a file larger
// than any design is refused by its size.
TEST(EmbFile, ReadsOnlyRegularFilesOfADesignsSize) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brodaline-huge-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path fifo = dir / "design.dst";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CEmbData back;
    // Opening a FIFO for reading normally blocks until a writer appears. The read runs on its own
    // thread so that a reader that waits shows up as a failed check after 20 seconds and not as a
    // hung test.
    auto read = std::async(std::launch::async, [&] { return CEmbFile(EMB_FILE_DST).ReadFile(fifo, &back); });
    const bool returned = read.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // The future joins its thread in get and in its destructor, so a reader still blocked would
    // hang the test there. Opening the other end for writing wakes it.
    if (!returned) {
        ::close(::open(fifo.c_str(), O_WRONLY));  // let the waiting read go
    }
    EXPECT_TRUE(returned);
    EXPECT_FALSE(read.get());

    // A valid design padded past the limit (sparse, so nothing is stored).
    auto d = SampleDesign(1);
    const auto image = WriteImage(EMB_FILE_OVM, d.get());
    const std::filesystem::path huge = dir / "huge.ovm";
    ASSERT_TRUE(platform::WriteFileAtomic(huge, image));
    CEmbFile ovm(EMB_FILE_OVM);
    EXPECT_TRUE(ovm.ReadFile(huge, &back));
    // The limit is inclusive: a file of exactly EMB_FILE_MAX_BYTES is read and one byte more is
    // refused. Both hold the same valid design at the front, so size alone decides.
    std::filesystem::resize_file(huge, EMB_FILE_MAX_BYTES);
    EXPECT_TRUE(ovm.ReadFile(huge, &back)) << "trailing bytes are no error";
    std::filesystem::resize_file(huge, EMB_FILE_MAX_BYTES + 1);
    EXPECT_FALSE(ovm.ReadFile(huge, &back));
    std::filesystem::remove_all(dir);
}

// Setting the type the file already has changes nothing. A different type drops the picture and
// items and puts m_areaUnit back to -1, so data of one format cannot end up in another.
TEST(EmbFile, SetTypeKeepsOrFreesTheFileState) {
    CEmbFile file(EMB_FILE_OVZ);
    const std::uint8_t picture[] = {1, 2, 3};
    ASSERT_TRUE(file.SetImage(picture, 3, 1, 1));
    ASSERT_TRUE(file.AllocItems(2));
    file.m_areaUnit = 1;
    file.SetType(EMB_FILE_OVZ);
    EXPECT_EQ(file.m_pictureSize, 3);
    EXPECT_EQ(file.m_items.size(), 2u);
    EXPECT_EQ(file.m_areaUnit, 1);
    file.SetType(EMB_FILE_OVMPLUS);
    EXPECT_EQ(file.m_pictureSize, 0);
    EXPECT_TRUE(file.m_picture.empty());
    EXPECT_TRUE(file.m_items.empty());
    EXPECT_EQ(file.m_areaUnit, -1);
    EXPECT_FALSE(file.AllocItems(0));
    EXPECT_FALSE(file.AllocItems(-3));
}

TEST(EmbFile, ReadingNeedsBytesAndAKnownType) {
    auto d = SampleDesign(1);
    auto image = WriteImage(EMB_FILE_OVM, d.get());
    CEmbData back;
    CEmbFile unknown;
    EXPECT_FALSE(filetest::ReadImage(unknown, image, back));
    // A known type is not enough: ovk is recognised by its extension but cannot be read here.
    CEmbFile ovk(EMB_FILE_OVK);
    EXPECT_FALSE(filetest::ReadImage(ovk, image, back));
    CEmbFile ovm(EMB_FILE_OVM);
    EXPECT_FALSE(ovm.ReadMemory(nullptr, 10, &back));
    EXPECT_FALSE(ovm.ReadMemory(image.data(), image.size(), nullptr));
    EXPECT_FALSE(ovm.ReadFile("/nonexistent/file.ovm", &back));
    // vqs is read as ovz by the preview library only
    auto ovz = WriteImage(EMB_FILE_OVZ, d.get());
    CEmbFile vqs(EMB_FILE_VQS);
    EXPECT_FALSE(filetest::ReadImage(vqs, ovz, back));
    CEmbFile previewVqs(EMB_FILE_VQS, EMB_LIBRARY_PREVIEW);
    EXPECT_TRUE(filetest::ReadImage(previewVqs, ovz, back));
    // writing needs a writable type and a design with valid stitches
    std::vector<std::uint8_t> out;
    CEmbFile dst(EMB_FILE_DST);
    EXPECT_FALSE(dst.WriteMemory(d.get(), {}, out));
    CEmbData empty;
    EXPECT_FALSE(ovm.WriteMemory(&empty, {}, out));
}

TEST(EmbFile, CustomColourTable) {
    auto d = SampleDesign(2);
    // Builds the table as the reader expects it: a 32-bit count, then for each entry a 32-bit
    // layer index and the colour. The count is passed separately so that it can disagree with the
    // entries.
    auto table = [](std::int32_t count, std::vector<std::pair<std::int32_t, tagColorData>> entries) {
        platform::BinaryWriter w;
        w.I32(count);
        for (auto& [layer, color] : entries) {
            w.I32(layer);
            WriteColorData(w, color);
        }
        return w.Take();
    };
    tagColorData named = filetest::CustomColor(5, 10, 0, "");
    std::fill(std::begin(named.m_name), std::end(named.m_name), 'N');  // no terminator in the file
    const tagColorData plain = filetest::CustomColor(6, 10, 12, "Twelve");
    {
        // The design has layers 0 and 1. Entries for other layers are read past and ignored
        // without failing the table, so layer 1 gets its colour and layer 0 stays as it was.
        auto bytes = table(3, {{1, named}, {2, plain}, {-1, plain}});  // 2 and -1: outside the layers
        platform::BinaryReader r(bytes);
        CEmbFile file;
        ASSERT_TRUE(file.ReadCustomColors(r, d.get()));
        EXPECT_FALSE(d->m_layers[0].m_isCustom);
        ASSERT_TRUE(d->m_layers[1].m_isCustom);
        EXPECT_EQ(d->m_layers[1].m_customColor.m_threadCode, 9999);
        // The name fills all 32 bytes in the file, so the reader must put a zero in the last one.
        // 31 characters remain, and Name cannot run past the array.
        EXPECT_EQ(d->m_layers[1].m_customColor.m_name[31], 0);
        EXPECT_EQ(d->m_layers[1].m_customColor.Name(), std::string(31, 'N'));
    }
    {
        auto bytes = table(-1, {});
        platform::BinaryReader r(bytes);
        CEmbFile file;
        EXPECT_FALSE(file.ReadCustomColors(r, d.get()));
    }
    {
        // The count promises two entries but the bytes end after one, so the read fails. A count
        // of 0 is a valid empty table, while the negative count above is refused.
        auto bytes = table(2, {{0, plain}});  // one entry short
        platform::BinaryReader r(bytes);
        CEmbFile file;
        EXPECT_FALSE(file.ReadCustomColors(r, d.get()));
        auto none = table(0, {});
        platform::BinaryReader r0(none);
        EXPECT_TRUE(file.ReadCustomColors(r0, d.get()));
    }
}

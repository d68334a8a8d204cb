/*
 * Runs the application's copying of sample files against real folders under a temporary one, with
 * the settings held in memory. The fixture builds a small source tree and points the application
 * at it; a test then alters the tree, the destination or the stored mark, calls CopySampleData and
 * looks at the files. The SampleVersion setting is the state that links one call to the next: 3 or
 * more stops the copying, and a successful copy raises a lower number to 3. The last test calls
 * the static CopyFolderTree directly and needs no settings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Brodaline/app/BrodalineAppBase.h"
#include "Brodaline/setup/ShellSettings.h"
#include "platform/FileIO.h"
#include "platform/MemorySettingsStore.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The parent folders come first because an ofstream does not create them; without them the file
// would silently not be written.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A file that cannot be read gives a marker text, so it is not mistaken for an empty file and the
// failed comparison says what happened.
std::string Read(const fs::path& file) {
    auto bytes = platform::ReadWholeFile(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// An installation's sample folder and a user's home, with a settings store in memory.
class SampleCopy : public ::testing::Test {
protected:
    // Both folders are set before the first Write, because Source() and Samples() only return the
    // application's own fields. The tree holds a file at the top, files one and two levels down, a
    // hidden file, an ordinary file inside a hidden folder, and an empty folder.
    SampleCopy() {
        platform::SetCurrentSettings(&m_store);
        m_app.m_sampleSourceFolder = m_temp.Path() / "share" / "Orvane" / "Brodaline";
        m_app.m_sampleFolder = m_temp.Path() / "home" / "Motiforge" / "Brodaline";
        Write(Source() / "Flowers.ovm", "flowers");
        Write(Source() / "Letters" / "A.ovz", "a");
        Write(Source() / "Letters" / "Deep" / "B.ovm", "b");
        Write(Source() / ".hidden", "h");
        Write(Source() / ".cache" / "C.ovm", "c");
        fs::create_directories(Source() / "Empty");
    }
    // Runs before the members are destroyed, so the global settings pointer never outlives
    // m_store.
    ~SampleCopy() override { platform::SetCurrentSettings(nullptr); }

    fs::path Source() const { return m_app.m_sampleSourceFolder; }
    fs::path Samples() const { return m_app.m_sampleFolder; }
    // A missing value and a stored 0 both read as 0 here; a test that must tell them apart asks
    // ReadValue.
    std::uint32_t SampleVersion() const { return m_store.ReadDword(kSettingsKey, u"SampleVersion", 0); }

    TempFolder m_temp;
    platform::MemorySettingsStore m_store;
    CBrodalineAppBase m_app;
};

} // namespace

TEST_F(SampleCopy, CopiesTheTreeOnceAndMarksIt) {
    ASSERT_TRUE(m_app.CopySampleData());
    EXPECT_EQ(Read(Samples() / "Flowers.ovm"), "flowers");
    EXPECT_EQ(Read(Samples() / "Letters" / "Deep" / "B.ovm"), "b");
    EXPECT_TRUE(fs::is_directory(Samples() / "Empty"));
    EXPECT_FALSE(fs::exists(Samples() / ".hidden"));  // names beginning with "." are left out
    EXPECT_FALSE(fs::exists(Samples() / ".cache"));
    EXPECT_EQ(SampleVersion(), 3u);

    // Marked: nothing is copied again.
    fs::remove(Samples() / "Flowers.ovm");
    // The deleted file shows whether anything was copied again. Having nothing to do still counts
    // as success.
    ASSERT_TRUE(m_app.CopySampleData());
    EXPECT_FALSE(fs::exists(Samples() / "Flowers.ovm"));
}

TEST_F(SampleCopy, SampleVersionDecidesWhetherToCopy) {
    for (std::uint32_t version : {2u, 3u, 4u}) {
        // Each round starts without a destination; otherwise the files copied for version 2 would
        // still be there when 3 is tried.
        fs::remove_all(Samples());
        m_store.WriteDword(kSettingsKey, u"SampleVersion", version);
        ASSERT_TRUE(m_app.CopySampleData());
        EXPECT_EQ(fs::exists(Samples() / "Flowers.ovm"), version < 3) << version;
        // Version 2 is raised to 3, while 4 stays 4: a higher mark is not lowered.
        EXPECT_EQ(SampleVersion(), std::max(version, 3u));
    }
}

// Existing files are passed over one at a time, not by folder: Letters is already there, yet
// Deep/B.ovm still arrives inside it. Keeping the user's files does not make the copy fail.
TEST_F(SampleCopy, NeverReplacesTheUsersOwnFiles) {
    Write(Samples() / "Flowers.ovm", "my own flowers");
    Write(Samples() / "Letters" / "A.ovz", "my own A");
    ASSERT_TRUE(m_app.CopySampleData());
    EXPECT_EQ(Read(Samples() / "Flowers.ovm"), "my own flowers");
    EXPECT_EQ(Read(Samples() / "Letters" / "A.ovz"), "my own A");
    EXPECT_EQ(Read(Samples() / "Letters" / "Deep" / "B.ovm"), "b");
}

TEST_F(SampleCopy, FollowsNoSymbolicLinks) {
    fs::path outside = m_temp.Path() / "outside";
    Write(outside / "secret.txt", "secret");
    fs::create_directory_symlink(outside, Source() / "LinkedFolder");
    fs::create_symlink(outside / "secret.txt", Source() / "linked.txt");
    // A link the user has in the sample folder is not written through.
    fs::path victim = m_temp.Path() / "victim";
    fs::create_directories(victim);
    fs::create_directories(Samples());
    fs::create_directory_symlink(victim, Samples() / "Letters");
    // This link dangles, as its target does not exist. An existence check that follows links would
    // call the name free, and writing to it would then create flowers-target inside victim.
    fs::create_symlink(victim / "flowers-target", Samples() / "Flowers.ovm");

    ASSERT_TRUE(m_app.CopySampleData());
    // Uses symlink_status to look at the link itself, so a copied link is noticed whatever it
    // points to.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Samples() / "LinkedFolder")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Samples() / "linked.txt")));
    EXPECT_TRUE(fs::is_empty(victim));
    EXPECT_TRUE(fs::is_symlink(Samples() / "Flowers.ovm"));
}

TEST_F(SampleCopy, FailuresLeaveTheMarkForTheNextStart) {
    m_app.m_sampleSourceFolder = m_temp.Path() / "not-installed";
    EXPECT_FALSE(m_app.CopySampleData());
    m_app.m_sampleSourceFolder = Source();
    m_app.m_sampleFolder.clear();  // no home folder
    EXPECT_FALSE(m_app.CopySampleData());
    EXPECT_EQ(SampleVersion(), 0u);
    // Shows that no value was written at all, which the default of 0 in the line above cannot
    // tell.
    EXPECT_FALSE(m_store.ReadValue(kSettingsKey, u"SampleVersion").has_value());
}

// Twelve names of 30 characters with their separators add 372 characters to the source path, well
// past 260, while each single name stays short enough for common file systems.
TEST_F(SampleCopy, PathsLongerThanTheOldLimitAreCopiedWhole) {
    fs::path deep = Source();
    for (int i = 0; i < 12; ++i) {
        deep /= std::string(30, static_cast<char>('a' + i));
    }
    Write(deep / "Long.ovm", "long");
    ASSERT_TRUE(m_app.CopySampleData());
    EXPECT_EQ(Read(Samples() / deep.lexically_relative(Source()) / "Long.ovm"), "long");
}

// Names differing only in case count as the same folder, and "." is resolved before comparing. A
// destination inside the source is refused because the copy could meet its own output. These
// refusals come before anything is created, as the exists checks show.
TEST(CopyFolderTree, RefusesTheSameFolderAndFoldersInsideTheSource) {
    TempFolder temp;
    fs::path source = temp.Path() / "Samples";
    Write(source / "x.ovm", "x");
    EXPECT_FALSE(CBrodalineAppBase::CopyFolderTree(source, temp.Path() / "SAMPLES"));
    EXPECT_FALSE(fs::exists(temp.Path() / "SAMPLES"));
    EXPECT_FALSE(CBrodalineAppBase::CopyFolderTree(source, source / "."));
    EXPECT_FALSE(CBrodalineAppBase::CopyFolderTree(source, source / "Copy"));
    EXPECT_FALSE(fs::exists(source / "Copy"));
    EXPECT_FALSE(CBrodalineAppBase::CopyFolderTree(source, ""));
    EXPECT_FALSE(CBrodalineAppBase::CopyFolderTree("", source));
    EXPECT_FALSE(CBrodalineAppBase::CopyFolderTree(temp.Path() / "none", temp.Path() / "dest"));
    // A destination that is a file cannot take the tree.
    Write(temp.Path() / "file", "f");
    EXPECT_FALSE(CBrodalineAppBase::CopyFolderTree(source, temp.Path() / "file"));
    // The same source copies well to a proper destination, so the refusals above came from the
    // arguments and not from the tree.
    EXPECT_TRUE(CBrodalineAppBase::CopyFolderTree(source, temp.Path() / "dest"));
}

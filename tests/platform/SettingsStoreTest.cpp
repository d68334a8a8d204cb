/*
 * Checks the settings store in memory and its file-backed form: keys and names compared without
 * regard to case, values that keep their type, and a text file saved when something changes. Most
 * file tests write through one FileSettingsStore and read back through a second one, so that what
 * they compare has passed through the file. The last tests put something unreadable where the
 * settings belong, then follow State, the first write and KeptAs to see that the old content is
 * moved to a ".bak" name or left alone, never replaced.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileIO.h"
#include "platform/FileSettingsStore.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempFolder.h"

using platform::FileSettingsStore;
using platform::MemorySettingsStore;
using platform::SettingType;
using platform::SettingValue;

namespace {

// A file that cannot be read gives the same empty text as an empty file, so a comparison proves
// something only when the expected text is not empty.
std::string ReadText(const std::filesystem::path& file) {
    auto bytes = platform::ReadWholeFile(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

} // namespace

TEST(SettingsStore, KeysAndNamesIgnoreCaseAndStraySeparators) {
    MemorySettingsStore store;
    ASSERT_TRUE(store.WriteDword(u"software\\Orvane\\Brodaline\\settings", u"GridInterval", 150));
    EXPECT_EQ(store.ReadDword(u"SOFTWARE\\orvane\\BRODALINE\\Settings", u"gridinterval"), 150u);
    // Leading, doubled and trailing separators are dropped before the lookup, so this names the
    // same key as the line above.
    EXPECT_EQ(store.ReadDword(u"\\software\\\\Orvane\\Brodaline\\settings\\", u"GRIDINTERVAL"), 150u);
    // Writing a value creates its key's parents; the first spelling of a key is kept.
    EXPECT_TRUE(store.KeyExists(u"Software\\Orvane"));
    // The map is indexed by the lower-case path, while the entry's own path keeps the spelling of
    // the first write.
    EXPECT_EQ(store.Keys().at(u"software\\orvane\\brodaline\\settings").path,
              u"software\\Orvane\\Brodaline\\settings");
    // Keys match by whole parts: "Brod" is only the beginning of a key's name.
    EXPECT_FALSE(store.KeyExists(u"software\\Orvane\\Brod"));
    EXPECT_FALSE(store.WriteDword(u"\\", u"x", 1));  // no key at all
}

TEST(SettingsStore, AValueOfAnotherTypeReadsAsMissing) {
    MemorySettingsStore store;
    const std::u16string key = u"software\\Orvane\\Brodaline\\settings";
    store.WriteString(key, u"GridInterval", u"100");
    store.WriteValue(key, u"Folder", {SettingType::ExpandString, 0, u"%HOME%"});
    store.WriteDword(key, u"Dword", 3);
    // The text "100" is not converted to a number; the type must match.
    EXPECT_FALSE(store.ReadDword(key, u"GridInterval").has_value());
    // The 100 here is the caller's default, not the stored text.
    EXPECT_EQ(store.ReadDword(key, u"GridInterval", 100), 100u);
    // An ExpandString is not handed out as a plain string, so a caller cannot mistake the
    // unexpanded "%HOME%" for a finished text.
    EXPECT_FALSE(store.ReadString(key, u"Folder").has_value());
    EXPECT_FALSE(store.ReadString(key, u"Dword").has_value());
    EXPECT_EQ(store.ReadString(key, u"gridinterval"), u"100");
    // A value can change type by being written again.
    store.WriteDword(key, u"GridInterval", 50);
    EXPECT_EQ(store.ReadDword(key, u"GridInterval"), 50u);
}

TEST(SettingsStore, CreateKeyTellsWhetherTheKeyIsNewAndOnlyChangesCount) {
    MemorySettingsStore store;
    bool created = false;
    ASSERT_TRUE(store.CreateKey(u"software\\Orvane\\Brodaline", &created));
    EXPECT_TRUE(created);
    ASSERT_TRUE(store.CreateKey(u"Software\\ORVANE\\Brodaline", &created));
    // `created` is still true from the first call, so CreateKey has to set it to false for an
    // existing key, not merely leave it.
    EXPECT_FALSE(created);
    // Taken after the keys exist, so that the differences below come from the value writes alone.
    int changes = store.ChangeCount();
    store.WriteDword(u"software\\Orvane\\Brodaline", u"Language", 1033);
    // The same value under another spelling of its name is no change.
    store.WriteDword(u"software\\Orvane\\Brodaline", u"language", 1033);
    EXPECT_EQ(store.ChangeCount(), changes + 1);
    // The digits are the same but the type is not, so this counts as a change.
    store.WriteString(u"software\\Orvane\\Brodaline", u"Language", u"1033");
    EXPECT_EQ(store.ChangeCount(), changes + 2);
}

TEST(FileSettingsStore, KeepsEveryValueAcrossRuns) {
    TempFolder temp;
    auto file = temp.Path() / "config" / "settings";
    const std::u16string key = u"software\\Orvane\\Brodaline\\settings";
    // Holds what a line-based, quoted format could break on: backslashes, quotes, a line break, a
    // tab, a control character and text outside ASCII.
    const std::u16string awkward = u"C:\\Designs \"new\"\n\x65E5\x672C\t\x01 end";
    {
        FileSettingsStore store(file);
        EXPECT_TRUE(store.WriteDword(u"software\\Orvane\\Brodaline", u"Language", 1041));
        // The largest 32-bit value; reading it through a signed type would spoil it.
        EXPECT_TRUE(store.WriteDword(key, u"GridInterval", 4294967295u));
        EXPECT_TRUE(store.WriteString(key, u"STX DesignFolder", awkward));
        // The name has an equals sign and quotes of its own, so the reader must find the end of
        // the quoted name before it looks for the "=" that separates name and value.
        EXPECT_TRUE(store.WriteValue(key, u"=odd \"name\"", {SettingType::ExpandString, 0, u"x"}));
        // A key without values must be written too, or it would be gone in the next run.
        EXPECT_TRUE(store.CreateKey(u"software\\Orvane\\Empty", nullptr));
    }
    FileSettingsStore again(file);
    EXPECT_EQ(again.ReadDword(u"software\\orvane\\brodaline", u"language"), 1041u);
    EXPECT_EQ(again.ReadDword(key, u"GridInterval"), 4294967295u);
    EXPECT_EQ(again.ReadString(key, u"stx designfolder"), awkward);
    EXPECT_EQ(again.ReadValue(key, u"=odd \"name\""), (SettingValue{SettingType::ExpandString, 0, u"x"}));
    EXPECT_TRUE(again.KeyExists(u"software\\Orvane\\Empty"));
    // Writing out what was read gives the same text again, so a load followed by a save neither
    // loses nor reorders anything.
    EXPECT_EQ(FileSettingsStore::Serialize(again), ReadText(file));
}

// A path whose bytes are not UTF-8 is written as byte escapes and reads back as its own bytes
// (the look-alike in UTF-8 stays apart); a plain path is written as it always was, and the
// escapes read as the bytes they name.
TEST(FileSettingsStore, TextsKeepTheBytesOfPathsThatAreNotUtf8) {
    TempFolder temp;
    const auto file = temp.Path() / "settings";
    const std::u16string key = u"software\\Orvane\\Brodaline\\Recent File List";
    // The byte F6 followed by "n" is not valid UTF-8. The look-alike holds a real U+FFFD at that
    // place, the character a lossy conversion would put there, so the two paths would become one
    // if the bytes were not kept.
    const std::filesystem::path latin1("/home/ann/r\xF6ngs.ovm+");
    const std::filesystem::path lookAlike("/home/ann/r\xEF\xBF\xBDngs.ovm+");
    const std::filesystem::path plain("/home/ann/R\xC3\xB6ngs \"1\".ovm+");
    {
        FileSettingsStore store(file);
        ASSERT_TRUE(store.WriteString(key, u"File1", platform::PathToEntryText(latin1)));
        ASSERT_TRUE(store.WriteString(key, u"File2", platform::PathToEntryText(lookAlike)));
        ASSERT_TRUE(store.WriteString(key, u"File3", platform::PathToEntryText(plain)));
    }
    const std::string text = ReadText(file);
    // The file holds a backslash, an "x" and two lower-case hex digits as characters, not the byte
    // itself.
    EXPECT_NE(text.find("\"File1\"=sz:\"/home/ann/r\\xf6ngs.ovm+\""), std::string::npos) << text;
    // Valid UTF-8 goes in unescaped; only the quotes get a backslash.
    EXPECT_NE(text.find("\"File3\"=sz:\"/home/ann/R\xC3\xB6ngs \\\"1\\\".ovm+\""), std::string::npos) << text;
    FileSettingsStore again(file);
    for (const auto& [name, path] : {std::pair{u"File1", latin1}, {u"File2", lookAlike}, {u"File3", plain}}) {
        const auto read = again.ReadString(key, name);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(platform::PathFromUtf16(*read), path);
    }
    EXPECT_EQ(FileSettingsStore::Serialize(again), text);
}

// The settings reached through a link to the user's own file: the link stays and the file it
// leads to takes the values, keeping its mode.
TEST(FileSettingsStore, ALinkToTheSettingsStaysAndItsFileIsUpdated) {
    TempFolder temp;
    const auto mine = temp.Path() / "dotfiles" / "brodaline";
    std::filesystem::create_directories(mine.parent_path());
    // Written by hand so that there is a value the store did not set: it must survive the save
    // that adds "New".
    std::ofstream(mine) << "[k]\n\"Kept\"=dword:5\n";
    // A mode narrower than a new file usually gets, so a save that created a fresh file without
    // copying the mode would show.
    ASSERT_EQ(::chmod(mine.c_str(), 0600), 0);
    const auto file = temp.Path() / "config" / "settings";
    std::filesystem::create_directories(file.parent_path());
    // The target is relative to the link's folder, not to the working directory, and the store has
    // to resolve it that way.
    std::filesystem::create_symlink("../dotfiles/brodaline", file);
    {
        FileSettingsStore store(file);
        EXPECT_EQ(store.State(), FileSettingsStore::FileState::Read);
        ASSERT_TRUE(store.WriteDword(u"k", u"New", 7));
    }
    // symlink_status looks at the link itself; a plain status would follow it and could not tell
    // whether the link had been replaced by a file.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(file)));
    std::error_code ec;
    EXPECT_EQ(std::filesystem::read_symlink(file, ec), "../dotfiles/brodaline");
    // Opened by its real path, to show that the values arrived in the target.
    FileSettingsStore again(mine);
    EXPECT_EQ(again.ReadDword(u"k", u"Kept"), 5u);
    EXPECT_EQ(again.ReadDword(u"k", u"New"), 7u);
    struct stat st {};
    ASSERT_EQ(::stat(mine.c_str(), &st), 0);
    // The mask leaves the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(FileSettingsStore, WritesTheFileOnlyWhenSomethingChanged) {
    TempFolder temp;
    auto file = temp.Path() / "settings";
    FileSettingsStore store(file);
    ASSERT_TRUE(store.WriteDword(u"k", u"v", 1));
    // With the file removed behind the store's back, its return shows that a save took place, and
    // its absence that none did.
    std::filesystem::remove(file);
    // Success here means that the value holds, not that anything was written.
    EXPECT_TRUE(store.WriteDword(u"K", u"V", 1));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(store.WriteDword(u"K", u"V", 2));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(FileSettingsStore, SkipsDamagedLinesAndReportsAFailedSave) {
    TempFolder temp;
    auto file = temp.Path() / "settings";
    // Good and Str are the sound values. The others fail in one way each: a value before any key,
    // a number that is not one, a name without its closing quote, text after the closing quote, a
    // number one above the 32-bit range (4294967296), a key line without a name, and a hex escape
    // with one digit. The key line ends in "\r\n", which must not become part of the key.
    std::ofstream(file) << "\"Orphan\"=dword:1\n[a\\b]\r\n\"Good\"=dword:7\n\"Bad\"=dword:x\n"
                           "\"Open=sz:\"x\"\n\"Str\"=sz:\"ok\\\\\"\n\"Tail\"=sz:\"t\" junk\n"
                           "\"Big\"=dword:4294967296\n[]\n\"Hex\"=sz:\"\\x4\"\n";
    FileSettingsStore store(file);
    EXPECT_EQ(store.ReadDword(u"a\\b", u"Good"), 7u);
    // The text ends in an escaped backslash, so the quote after it closes the value and is not
    // itself escaped.
    EXPECT_EQ(store.ReadString(u"a\\b", u"Str"), u"ok\\");
    for (auto name : {u"Orphan", u"Bad", u"Open", u"Tail", u"Big", u"Hex"}) {
        EXPECT_FALSE(store.ReadValue(u"a\\b", name).has_value()) << "accepted a damaged line";
    }
    // A store whose folder cannot be made keeps the value in memory but says the save failed.
    FileSettingsStore blocked(file / "under-a-file" / "settings");
    // A regular file stands where the parent folder should be, so creating the folder fails even
    // for root.
    EXPECT_FALSE(blocked.WriteDword(u"k", u"v", 1));
    EXPECT_EQ(ReadText(file).substr(0, 9), "\"Orphan\"=");  // the old file was left alone
}

namespace {

using State = FileSettingsStore::FileState;

// Runs `check` as a user who is not root (nobody) in a child process when the test runs as
// root, whom no file mode keeps from reading; its result is whether `check` held there.
template <class Check>
bool HoldsForAnOrdinaryUser(Check check) {
    if (::getuid() != 0) {
        return check();
    }
    // Giving up root cannot be undone, so it happens in a child and the test itself keeps its
    // rights. Only the exit status comes back: `check` must return its result, as variables it
    // sets or expectations that fail in the child do not reach the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. If either call fails, `check` is not run and the result is false, so it cannot pass
        // by running as root.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a child ended by a signal and a non-zero exit all count as not held.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// A settings file that cannot be read is never written over: the store starts with no values,
// and its first save moves the file aside (once) and writes the new values in its place.
TEST(FileSettingsStore, AFileThatCannotBeReadIsMovedAsideBeforeTheFirstSave) {
    TempFolder temp;
    const auto file = temp.Path() / "settings";
    const std::u16string key = u"software\\Orvane\\Brodaline\\settings";
    struct Case {
        const char* what;
        // `make` puts the unreadable thing at `file`; `isKept` is later given the ".bak" path and
        // tells whether that same thing arrived there.
        std::function<void()> make;
        std::function<bool(const std::filesystem::path&)> isKept;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const std::filesystem::path& kept) { return std::filesystem::is_fifo(kept); }},
        {"a folder", [&] { std::filesystem::create_directories(file / "inside"); },
         [](const std::filesystem::path& kept) { return std::filesystem::exists(kept / "inside"); }},
        {"over the size limit",
         [&] {
             // Begins with a valid value that the test later looks for, so a store that read the
             // part below the limit would be found out.
             std::ofstream(file) << "[software\\Orvane\\Brodaline\\settings]\n\"GridInterval\"=dword:150\n";
             // One byte over the limit, the smallest size that must be refused.
             hostile::GrowSparse(file, platform::SETTINGS_FILE_MAX_BYTES + 1);
         },
         [](const std::filesystem::path& kept) {
             return std::filesystem::file_size(kept) == platform::SETTINGS_FILE_MAX_BYTES + 1 &&
                    ReadText(kept).starts_with("[software");
         }},
        {"a link to itself", [&] { std::filesystem::create_symlink("settings", file); },
         [](const std::filesystem::path& kept) { return std::filesystem::is_symlink(kept); }},
    };
    for (const Case& c : cases) {
        // Each case needs an empty folder: a "settings.bak" left by the one before would make the
        // expected name already taken.
        std::filesystem::remove_all(temp.Path());
        std::filesystem::create_directories(temp.Path());
        c.make();
        // A FIFO without a writer blocks an ordinary open for reading, so the constructor has to
        // recognise it without waiting, or the test would hang here.
        FileSettingsStore store(file);
        EXPECT_EQ(store.State(), State::Unreadable) << c.what;
        EXPECT_FALSE(store.ReadDword(key, u"GridInterval").has_value()) << c.what;
        EXPECT_TRUE(store.KeptAs().empty()) << c.what << ": nothing moved before a save";
        // This first save moves the old entry aside and then writes a regular file under the name
        // that became free.
        ASSERT_TRUE(store.WriteDword(key, u"GridMode", 1)) << c.what;
        EXPECT_EQ(store.KeptAs(), temp.Path() / "settings.bak") << c.what;
        EXPECT_TRUE(c.isKept(temp.Path() / "settings.bak")) << c.what;
        // By now `file` is the store's own work, so a second save must replace it without another
        // backup.
        ASSERT_TRUE(store.WriteDword(key, u"GridMode", 2)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(temp.Path() / "settings.bak2")) << c.what << ": moved once";
        FileSettingsStore again(file);
        EXPECT_EQ(again.State(), State::Read) << c.what;
        EXPECT_EQ(again.ReadDword(key, u"GridMode"), 2u) << c.what;
    }
}

// A file its user may not read is moved aside at the first save; where it cannot be moved
// (a folder the user may not write), nothing is saved over it.
TEST(FileSettingsStore, AFileTheUserMayNotReadIsNeverWrittenOver) {
    TempFolder temp;
    const auto own = temp.Path() / "own";
    const auto locked = temp.Path() / "locked";
    for (const auto& folder : {own, locked}) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "settings") << "[k]\n\"v\"=dword:7\n";
        // Mode 0 denies reading even to the file's owner, but not to root, hence the change of
        // user below.
        ASSERT_EQ(::chmod((folder / "settings").c_str(), 0), 0);
    }
    // The child runs as user 65534, who must own the folder to rename files in it and must be able
    // to pass through the temporary folder. `locked` still belongs to root, so that user cannot
    // change it.
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown((own / "settings").c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(temp.Path().c_str(), 0755), 0);
    } else {
        // Without root there is no second user, so the folder loses its write permission instead,
        // which blocks both renaming and creating files in it.
        ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    }
    EXPECT_TRUE(HoldsForAnOrdinaryUser([&] {
        // Renaming needs write permission on the folder, not read permission on the file, so a
        // file with mode 0 can still be moved aside.
        FileSettingsStore store(own / "settings");
        return store.State() == State::Unreadable && store.WriteDword(u"k", u"v", 8) &&
               store.KeptAs() == own / "settings.bak" && FileSettingsStore(own / "settings").ReadDword(u"k", u"v") == 8u;
    })) << "a file in the user's own folder";
    EXPECT_TRUE(HoldsForAnOrdinaryUser([&] {
        FileSettingsStore store(locked / "settings");
        // All three must hold: the file is known to be unreadable, the write reports failure, and
        // KeptAs stays empty because nothing was moved.
        return store.State() == State::Unreadable && !store.WriteDword(u"k", u"v", 8) && store.KeptAs().empty();
    })) << "a file in a folder the user may not write";
    EXPECT_EQ(ReadText(locked / "settings"), "[k]\n\"v\"=dword:7\n");
    ::chmod(locked.c_str(), 0755);
}

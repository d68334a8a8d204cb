// The library bindings, the one open-file routine and the single-instance channel.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Brodaline/app/FileDialogs.h"
#include "Brodaline/app/InstanceChannel.h"
#include "Brodaline/app/LibraryBindings.h"
#include "tests/app/ShellFakes.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// `form` names a subfolder: "full" holds libraries that bind, "partial" holds libraries that lack
// an export.
fs::path LibraryFolder(const char* form) {
    return fs::path(BRODALINE_TESTLIBS_DIR) / form;
}

// `Symbol` gives the address of an exported variable, and the value is copied out of it. T has to
// be the variable's real type, because the cast from a void pointer checks nothing.
template <typename T>
T Exported(const platform::DynamicLibrary& library, const char* name) {
    return *static_cast<T*>(library.Symbol(name));
}

} // namespace

TEST(LibraryBindings, BindsEveryExportAndTellsTheLanguage) {
    CLibraryBindings bindings;
    ASSERT_TRUE(bindings.BindTransferLibrary(LibraryFolder("full"), 1041));
    ASSERT_TRUE(bindings.BindPreviewLibrary(LibraryFolder("full"), 1041));
    EXPECT_NE(bindings.Transfer().changeLanguage, nullptr);
    EXPECT_NE(bindings.Transfer().writeSendDialog, nullptr);
    EXPECT_NE(bindings.Preview().peekwellDialog, nullptr);
    // Binding passes the language on to the library, and each module records it in its own
    // variable, so both are read. This has to happen before the release, while the modules can
    // still be reached.
    EXPECT_EQ(Exported<int>(*bindings.Transfer().module, "FakeLastLanguage"), 1041);
    EXPECT_EQ(Exported<int>(*bindings.Preview().module, "FakeLastLanguage"), 1041);
    bindings.Release();
    EXPECT_FALSE(bindings.Transfer().IsBound());
    EXPECT_EQ(bindings.Preview().peekwellDialog, nullptr);
}

TEST(LibraryBindings, ALibraryWithoutOneOfItsExportsIsNotLoaded) {
    CLibraryBindings bindings;
    EXPECT_FALSE(bindings.BindTransferLibrary(LibraryFolder("partial"), 1033));
    EXPECT_FALSE(bindings.BindPreviewLibrary(LibraryFolder("partial"), 1033));
    // One absent export leaves all the function pointers null, including those that could have
    // been found, so a table is never half filled.
    EXPECT_EQ(bindings.Transfer().changeLanguage, nullptr);
    EXPECT_EQ(bindings.Transfer().writeSendDialog, nullptr);
    EXPECT_EQ(bindings.Preview().changeLanguage, nullptr);
    // Bound once per run: a later try does not load it either.
    EXPECT_FALSE(bindings.BindTransferLibrary(LibraryFolder("full"), 1033));
}

TEST(LibraryBindings, AMissingLibraryIsNotLoaded) {
    TempFolder empty;
    CLibraryBindings bindings;
    EXPECT_FALSE(bindings.BindTransferLibrary(empty.Path(), 1033));
    EXPECT_FALSE(bindings.BindPreviewLibrary("relative/folder", 1033));
}

TEST(OpenFileDialog, NeedsAMainWindowAndFallsBackToTheCommonDialog) {
    std::u16string path = u"/start/folder";
    // There is no shell world yet and so no main window: the call cancels and leaves the caller's
    // path as it was.
    EXPECT_EQ(ShowOpenFileDialog(path, OPEN_MODE_LAYOUT, u"A|*.a||", u"Open", nullptr), kOpenDialogCancel);
    EXPECT_EQ(path, u"/start/folder");

    ShellWorld world;
    ScriptedFileDialogs dialogs;
    dialogs.openAnswers.push_back(fs::path("/home/user/Rose.ovm+"));
    EXPECT_EQ(ShowOpenFileDialog(path, OPEN_MODE_PATTERN_BUILTIN, u"S|*.stx||", u"Open", nullptr), kOpenDialogOk);
    EXPECT_EQ(path, u"/home/user/Rose.ovm+");
    ASSERT_EQ(dialogs.openFilters.size(), 1u);
    EXPECT_EQ(dialogs.openFilters[0], u"S|*.stx||");
    // The one scripted answer is used up, so this call is cancelled, and the path keeps the
    // earlier choice.
    EXPECT_EQ(ShowOpenFileDialog(path, OPEN_MODE_LAYOUT, u"A|*.a||", u"Open", nullptr), kOpenDialogCancel);
    EXPECT_EQ(path, u"/home/user/Rose.ovm+");
}

TEST(OpenFileDialog, UsesThePreviewLibraryWhenBound) {
    ShellWorld world;
    ScriptedFileDialogs dialogs;
    ASSERT_TRUE(world.app.m_libraries.BindPreviewLibrary(LibraryFolder("full"), 1033));
    std::u16string path;
    EXPECT_EQ(ShowOpenFileDialog(path, OPEN_MODE_PATTERN, u"S|*.stx||", u"Pick", nullptr), kOpenDialogOk);
    EXPECT_EQ(path, u"/chosen/2.ovm+");
    // This refers to the module the application holds, so all reads through it have to come before
    // the release at the end.
    const platform::DynamicLibrary& module = *world.app.m_libraries.Preview().module;
    EXPECT_EQ(Exported<int>(module, "FakeLastMode"), OPEN_MODE_PATTERN);
    // The title is an array, so the symbol's address is itself the start of the text and is not
    // read through `Exported`, which would copy a single value.
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(module.Symbol("FakeLastTitle"))), u"Pick");
    // No filter was recorded, which shows that the common dialog was not opened as well.
    EXPECT_TRUE(dialogs.openFilters.empty());
    world.app.m_libraries.Release();
}

TEST(InstanceChannel, ASecondStartReachesTheRunningOne) {
    TempFolder temp;
    const fs::path socket = temp.Path() / "instance.sock";
    EXPECT_FALSE(CInstanceChannel::RequestRaise(socket, std::chrono::milliseconds(200)));  // nobody listens

    CInstanceChannel running;
    ASSERT_TRUE(running.Listen(socket));
    EXPECT_GE(running.Descriptor(), 0);
    std::atomic<bool> answered = false;
    // The request waits for an answer, so it runs on its own thread while this one plays the
    // running program and accepts it.
    std::thread second([&] { answered = CInstanceChannel::RequestRaise(socket); });
    bool raised = false;
    // Accepting returns false while no request has come, so it is polled. The limit of 300 tries,
    // 10 ms apart, makes a lost request fail after about three seconds instead of hanging the
    // test.
    for (int i = 0; i < 300 && !raised; ++i) {
        raised = running.AcceptRaiseRequest();
        if (!raised) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // The join comes before the checks because `answered` is set only when the request returns.
    second.join();
    EXPECT_TRUE(raised);
    EXPECT_TRUE(answered);

    // A socket left behind by a run that ended is replaced.
    CInstanceChannel next;
    running.Close();
    // Closing removes the socket file itself, so the next channel finds the path free.
    EXPECT_FALSE(fs::exists(socket));
    ASSERT_TRUE(next.Listen(socket));
}

TEST(InstanceChannel, TheRuntimeFolderIsTheUsersAlone) {
    TempFolder temp;
    const fs::path runtime = temp.Path() / "run";
    fs::create_directories(runtime);
    // The parent folder is opened to everyone on purpose, so the narrow rights checked below must
    // come from the channel's own folder and not from its parent.
    fs::permissions(runtime, fs::perms::all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const fs::path folder = CInstanceChannel::RuntimeFolder();
    // The variable belongs to the whole process, so it is removed as soon as the folder is known
    // and does not reach other tests.
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(folder, runtime / "Brodaline");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(CInstanceChannel::SocketPath(folder), folder / "instance.sock");
    // Without a folder the socket path is empty too, not a bare file name that would land in the
    // working directory.
    EXPECT_TRUE(CInstanceChannel::SocketPath(fs::path()).empty());
}

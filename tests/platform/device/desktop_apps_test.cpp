/*
 * Puts a shell script named xdg-email in place of the mail client and checks what ComposeMail
 * hands to it and how it reports a missing or failing one.
 */
#include "platform/device/desktop_apps.h"

#include <cstdlib>

#include "tests/support/data_folder_test.h"

namespace Platform::Testing {
namespace {

class DesktopAppsTest : public DataFolderTest {
protected:
    // The temporary folder becomes the whole PATH, so a client installed on the machine is never
    // found. Scripts must therefore name tools such as /bin/mv in full.
    DesktopAppsTest() { setenv("PATH", Folder().Path().c_str(), 1); }
    ~DesktopAppsTest() override { setenv("PATH", _path.c_str(), 1); }

    void InstallMailClient(const std::string& script) {
        Files::Write(Folder() / "xdg-email", "#!/bin/sh\n" + script);
        permissions(Folder() / "xdg-email", std::filesystem::perms::owner_all);
    }

private:
    // Initialized before the constructor's body changes PATH, so it holds the value to restore.
    std::string _path = std::getenv("PATH");
};

TEST_F(DesktopAppsTest, MailReachesTheClientWordForWord) {
    // The arguments are written to a draft and then renamed, so the file the test waits for is
    // complete once it exists.
    InstallMailClient(R"(printf '%s|' "$@" > "$0.draft"; /bin/mv "$0.draft" "$0.arguments")");
    EXPECT_TRUE(DesktopApps().ComposeMail({"a@example.com", "$(id)", "two\nlines; '", {{"../save.data", {1, 2}}}}));

    RunUntil([this] { return exists(Folder() / "xdg-email.arguments"); }, 1e5);
    const auto attachment = Folder() / "mail/save.data";
    EXPECT_EQ(Files::ReadText(Folder() / "xdg-email.arguments"),
              "--utf8|--subject|$(id)|--body|two\nlines; '|--attach|" + attachment.string() + "|mailto:a@example.com|");
    EXPECT_EQ(Files::ReadBytes(attachment), Bytes({1, 2}));
}

TEST_F(DesktopAppsTest, MissingOrRefusingMailClientIsReported) {
    EXPECT_FALSE(DesktopApps().ComposeMail({}));
    InstallMailClient("exit 3");
    EXPECT_FALSE(DesktopApps().ComposeMail({}));
}

}  // namespace
}  // namespace Platform::Testing

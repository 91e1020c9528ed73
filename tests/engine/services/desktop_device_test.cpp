/*
 * Checks the desktop device service: passing addresses to an external opener, the locale, the
 * screen saver, the clipboard and the quit request. The tests with a working opener run it as a
 * real child process, pump Update until it has been reaped and read the file it wrote. The screen
 * and clipboard tests need SDL video to be off at the start and shut it down again, because SDL's
 * state is shared by the whole process.
 */
#include "engine/services/desktop_device.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The opener is replaced by a script that writes its argument count and arguments, one a line,
// so a test sees exactly what the opener received.
class DesktopDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    // mkdtemp replaces the X characters in place, so it needs a writable string, and dir_ can be
    // set only after the call.
    std::string pattern = (fs::temp_directory_path() / "fm_opener_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    script_ = dir_ / "opener.sh";
    // The script writes to a .part file and renames it, so the received file appears only when
    // complete. The stream is a temporary and closes at the end of this statement, before anything
    // can run the script.
    std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << Received().string()
                           << ".part'\nmv '" << Received().string() << ".part' '"
                           << Received().string() << "'\n";
    // The file is started as a program, so it needs the execute permission.
    fs::permissions(script_, fs::perms::owner_all);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    Log::SetQuiet(false);
  }

  fs::path Received() const { return dir_ / "received"; }

  static DesktopDevice WithOpener(const fs::path& opener) {
    DesktopDeviceSettings settings;
    settings.opener = opener.string();
    return DesktopDevice(settings);
  }
  DesktopDevice Device() const { return WithOpener(script_); }

  // The frame loop's view: keep updating until the opener has been reaped.
  static void PumpUntilReaped(DesktopDevice& device) {
    // Bounds the wait, so an opener that hangs shows up as a failed check instead of a stuck test.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (device.RunningOpeners() > 0 && std::chrono::steady_clock::now() < give_up) {
      device.Update(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  std::string ReceivedText() const {
    // If the file is missing, the result is an empty string, and the caller's comparison fails.
    std::ifstream in(Received());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
  fs::path script_;
};

TEST_F(DesktopDeviceTest, AddressReachesOpenerAsOneArgument) {
  // Spaces, both kinds of quotes and shell syntax: if a shell read this text, it would be split or
  // altered, and the touch command would leave a file named pwned.
  const std::string url = "https://example.com/a b?q=\"x\"&r='y'; $(touch pwned) `id` | cat";
  DesktopDevice device = Device();
  EXPECT_TRUE(device.OpenUrl(url));
  // Holds even if the script has already finished, because an opener counts as running until an
  // Update reaps it.
  EXPECT_EQ(device.RunningOpeners(), 1u);
  PumpUntilReaped(device);
  EXPECT_EQ(device.RunningOpeners(), 0u);
  // The leading 1 is the script's argument count; an address split at its space would give a
  // larger number.
  EXPECT_EQ(ReceivedText(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(DesktopDeviceTest, StoreLinksOpenTheStoreWebsite) {
  struct Case {
    const char* asked;
    const char* opened;
  };
  // The market addresses become web addresses with their query kept; details moves under apps,
  // search does not. The last two pass unchanged, which also shows that an upper-case scheme is
  // accepted as written.
  for (const Case& c : {
           Case{"market://details?id=com.kesto.Norvane",
                "https://play.google.com/store/apps/details?id=com.kesto.Norvane"},
           Case{"market://search?q=pub:Kesto", "https://play.google.com/store/search?q=pub:Kesto"},
           Case{"mailto:kesto@example.com", "mailto:kesto@example.com"},
           Case{"HTTP://example.com/", "HTTP://example.com/"},
       }) {
    SCOPED_TRACE(c.asked);
    // Without this, the file from the previous case could pass for this one's result.
    fs::remove(Received());
    DesktopDevice device = Device();
    device.OpenUrl(c.asked);
    PumpUntilReaped(device);
    EXPECT_EQ(ReceivedText(), std::string("1\n") + c.opened + "\n");
  }
}

TEST_F(DesktopDeviceTest, UnsafeAddressesAreRefused) {
  // Other schemes, an option-like text, an empty address and one without a scheme. The last has an
  // accepted scheme and is refused for its line break.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "no scheme",
                          "smb://host/share", "https://example.com/\nsecond line"}) {
    SCOPED_TRACE(url);
    DesktopDevice device = Device();
    const int warnings = Log::WarningCount();
    EXPECT_FALSE(device.OpenUrl(url));
    EXPECT_EQ(device.RunningOpeners(), 0u);
    EXPECT_EQ(Log::WarningCount(), warnings + 1);
  }
  // Checked after the loop: no case may have run the script.
  EXPECT_FALSE(fs::exists(Received()));
}

TEST_F(DesktopDeviceTest, RecordsWhatItIsAskedRefusedAddressesToo) {
  DesktopDevice device = Device();
  device.OpenUrl("file:///etc/passwd");
  device.OpenUrl("https://example.com/");
  PumpUntilReaped(device);
  // The list follows what was asked for, in order, whether or not it was opened.
  EXPECT_EQ(device.OpenedUrls(),
            (std::vector<std::string>{"file:///etc/passwd", "https://example.com/"}));
}

TEST_F(DesktopDeviceTest, MissingOpenerIsLogged) {
  DesktopDevice device = WithOpener(dir_ / "no-such-opener");
  const int warnings = Log::WarningCount();
  // A failed start is known before OpenUrl returns. The pumping that follows must not add a second
  // warning.
  EXPECT_FALSE(device.OpenUrl("https://example.com/")) << "nothing took the address";
  PumpUntilReaped(device);
  EXPECT_EQ(device.RunningOpeners(), 0u);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
}

TEST(DesktopDeviceLocale, OverridesWinOverTheEnvironment) {
  // The values are given in the wrong case on purpose: the region comes back in upper case, the
  // language in lower case.
  DesktopDevice device({.region = "de", .language = "RU", .opener = "xdg-open"});
  EXPECT_EQ(device.Region(), "DE");
  EXPECT_EQ(device.Language(), "ru");
  EXPECT_FALSE(device.IsAppInstalled("com.kesto.Norvane"));
}

TEST(DesktopDeviceScreen, KeepScreenOnWaitsForVideo) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  DesktopDevice device;
  device.SetKeepScreenOn(false);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "must not start video on its own";

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Puts the screen saver in the opposite state, so that only the stored wish, applied by Update,
  // can enable it again.
  SDL_DisableScreenSaver();
  device.Update(1.0f / 60.0f);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the wish made before video applies now";
  // With video running, the wish takes effect at once, without an Update.
  device.SetKeepScreenOn(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

TEST(DesktopDeviceClipboard, CopiesThroughSdlOnceVideoRuns) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  DesktopDevice device;
  Log::SetQuiet(true);
  const int warnings = Log::WarningCount();
  // Without video the text cannot reach SDL, so the call warns but still remembers it.
  device.SetClipboard("before video");
  Log::SetQuiet(false);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_EQ(device.Clipboard(), "before video") << "recorded all the same";

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  device.SetClipboard("PROMO-42");
  // SDL hands out an allocated copy, which the caller has to release with SDL_free.
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "PROMO-42");
  SDL_free(text);
  EXPECT_EQ(device.Clipboard(), "PROMO-42");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

TEST(DesktopDeviceQuit, QuitIsOnlyARequest) {
  DesktopDevice device;
  EXPECT_FALSE(device.QuitRequested());
  // Only sets a flag for the owner of the loop to read; the process carries on.
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
}  // namespace engine

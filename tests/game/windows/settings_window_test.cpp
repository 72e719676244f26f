/*
 * Checks the settings window's controls against what they change: volumes, language, links,
 * sharing, the support mail and the way to the rating. Taps go in through the screen, and the
 * results are read from the sound service, the localization, RecordedApps and the screen stack.
 * Switches and language names slide after a tap and ignore further taps meanwhile, so the tests
 * run the engine for half a second before they use the same control again. The message and rating
 * windows are built alongside, as the settings can open both.
 */
#include "game/scenes/windows/settings_window.h"

#include "framework/client/core/core_config.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/client/storage/save_game_utils.h"
#include "game/scenes/windows/message_window.h"
#include "game/scenes/windows/rate_us_window.h"
#include "game/screens/message/common_window_screen.h"
#include "game/screens/rate_us/rate_us_screen.h"
#include "game/screens/settings/settings_screen.h"
#include "game/services/backend/fake_backend.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "platform/assets/localization.h"
#include "platform/device/device.h"
#include "platform/device/recorded_apps.h"
#include "platform/runtime/engine.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/windows/windows_test.h"

namespace Purrbit::Testing {
namespace {

class SettingsWindowTest : public WindowsTest {
protected:
    // The controller is bound for the rate button, and the two extra windows so that the screens
    // it and the mail button open have a view. Register() closes the list of bindings.
    SettingsWindowTest() {
        SceneContainer().BindInstance(config);
        SceneContainer().Bind<FakeBackend>().As<IBackendService>();
        SceneContainer().Bind<RateUsController>().AsInterfaces();
        Bind<SettingsScreen>(view);
        Bind<CommonWindowScreen>(message);
        Bind<RateUsScreen>(rateUs);
        Register();
    }

    void Open() {
        Await(Screens().ShowAsync<SettingsScreen>());
        RunSeconds(0.5);
    }

    // Comes from the project container, not the scene's, so the volumes belong to a service that
    // outlives the window.
    ISoundService& Sound() { return Project().Resolve<ISoundService>(); }
    static RecordedApps& Apps() { return Engine::Instance<RecordedApps>(); }
    // The knob's place tells the switch's state: right of the middle, above zero, is on and below
    // zero is off. The row's name is used twice, so "Sound" gives
    // Panel/SoundRow/btSound/ui_toggle_knob.
    float KnobX(std::string_view row) const {
        return RectTransform::Of(*view.Object().Find(fmt::format("Panel/{}Row/bt{}/ui_toggle_knob", row, row)))
            .AnchoredPosition()
            .x;
    }
    std::string LanguageShown() const {
        return view.Object().Find("Panel/LanguageRow/Names/txtCurrent")->GetComponent<Label>()->Text();
    }

    const CoreConfig config;
    SettingsView& view = BuildSettingsWindow(Root());
    CommonWindowView& message = BuildMessageWindow(Root());
    RateUsView& rateUs = BuildRateUsWindow(Root());
};

TEST_F(SettingsWindowTest, SwitchesFlipTheVolumesAndIgnoreTapsWhileTheySlide) {
    // Pointers to the service's members let one loop body test both rows.
    const struct {
        const char* row;
        void (ISoundService::*set)(float);
        float (ISoundService::*get)() const;
    } cases[] = {{"Sound", &ISoundService::SetSoundVolume, &ISoundService::SoundVolume},
                 {"Music", &ISoundService::SetMusicVolume, &ISoundService::MusicVolume}};
    for (const auto& [row, set, get] : cases) {
        SCOPED_TRACE(row);
        (Sound().*set)(0.4f);
        // The volume was just set to 0.4, which is neither end of the range, and the switch must
        // still open as on.
        Open();
        EXPECT_GT(KnobX(row), 0) << "on, at once";

        // Two taps in a row. If the second counted, the volume would be back up instead of at 0.
        Click(fmt::format("bt{}", row));
        Click(fmt::format("bt{}", row));
        EXPECT_EQ((Sound().*get)(), 0.0f) << "the second tap came during the slide";
        RunSeconds(0.5);
        EXPECT_LT(KnobX(row), 0);

        Click(fmt::format("bt{}", row));
        // Switching on gives the full volume, not the 0.4 from before it was switched off.
        EXPECT_EQ((Sound().*get)(), 1.0f);
        PressBack();
        EXPECT_FALSE(Screens().IsInStack<SettingsScreen>());
    }
}

TEST_F(SettingsWindowTest, ArrowsWrapThroughTheLanguagesAndIgnoreTapsWhileTheNamesSlide) {
    Open();
    EXPECT_EQ(LanguageShown(), "English");

    // English is the first language, so the left arrow wraps round to Russian, the last. The right
    // arrow would undo that at once, but its tap falls into the slide and is ignored.
    Click("btLeftLanguage");
    Click("btRightLanguage");
    EXPECT_EQ(Localization::CurrentLanguage(), "Russian") << "from the first to the last";
    RunSeconds(0.5);
    EXPECT_EQ(LanguageShown(), "Русский");
    EXPECT_EQ(view.Object().Find("Panel/btShare/Caption")->GetComponent<Label>()->Text(), "Рассказать другу");

    Click("btRightLanguage");
    RunSeconds(0.5);
    EXPECT_EQ(Localization::CurrentLanguage(), "English") << "from the last to the first";
    EXPECT_EQ(LanguageShown(), "English");
}

TEST_F(SettingsWindowTest, LinksAreTheCurrentLanguagesAndShareGivesTheStorePage) {
    Open();
    Click("btTermsOfUse");
    Click("btPrivacyPolicy");
    // The language changes at the tap, before the names have finished sliding, so the next two
    // links are already the Russian ones.
    Click("btRightLanguage");
    Click("btTermsOfUse");
    Click("btPrivacyPolicy");
    Click("btShare");
    EXPECT_THAT(Apps().links,
                ElementsAre(config.licenseUrlEn, config.privacyUrlEn, config.licenseUrlRu, config.privacyUrlRu));
    EXPECT_THAT(Apps().sharedTexts, ElementsAre(config.rateUrlAndroid));
}

TEST_F(SettingsWindowTest, SupportMailTellsOfTheGameAndCarriesTheSave) {
    auto& profile = Project().Resolve<IPlayerProfileService>();
    // Writes the save file that the mail is to carry. Without this the attachment is left out, as
    // the next test shows.
    profile.Save();
    Open();
    Click("btContact");

    ASSERT_THAT(Apps().mails, SizeIs(1));
    const MailMessage& mail = Apps().mails.front();
    EXPECT_EQ(mail.recipient, config.supportEMail);
    EXPECT_EQ(mail.subject, Device::ProductName());
    EXPECT_EQ(mail.body, fmt::format("Version: {}\nPlatform: {}\n", Device::Version(), Device::PlatformName()))
        << "nobody is signed in";
    ASSERT_THAT(mail.attachments, SizeIs(1));
    EXPECT_EQ(mail.attachments[0].fileName, SaveGameUtils::GetFileName());
    // The attachment is the encoded form of the save, so the raw file is encoded the same way
    // before comparing.
    EXPECT_EQ(mail.attachments[0].bytes, SaveGameUtils::GetEncodedData(Files::ReadBytes(profile.GetRawSaveFilePath())));
    // A mail client took the mail, so no message has opened over the settings.
    EXPECT_TRUE(Screens().IsOnTop<SettingsScreen>());
}

TEST_F(SettingsWindowTest, WithoutASaveOrAMailClientTheMailGoesBareAndTheMessageSaysSo) {
    Open();
    Click("btContact");
    ASSERT_THAT(Apps().mails, SizeIs(1));
    EXPECT_THAT(Apps().mails.front().attachments, IsEmpty());
    // The unreadable save is reported in two errors, in this order, yet the mail above still went
    // out.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_THAT(errors, SizeIs(2));
    EXPECT_EQ(errors[0], "Error composing mail message");
    EXPECT_THAT(errors[1], HasSubstr("Cannot read"));

    Apps().hasMailClient = false;
    Click("btContact");
    RunFrames(2);
    // The save is still absent, so the second mail logs errors too. They are taken here unread,
    // since they were checked above.
    TakeErrors();
    EXPECT_TRUE(Screens().IsOnTop<CommonWindowScreen>());
    PressBack();
    EXPECT_EQ(StackText(), "[stack=SettingsScreen,CommonWindowScreen]") << "the message ignores the back key";
}

TEST_F(SettingsWindowTest, RateButtonOpensTheRatingOverTheSettingsEvenAfterAnAnswer) {
    // The second round comes after a star was given and must still open the rating, unlike a call
    // to ShowRateUs(false).
    for (int time = 0; time < 2; ++time) {
        Open();
        Click("btRateUs");
        RunSeconds(0.5);
        EXPECT_EQ(StackText(), "[stack=SettingsScreen,RateUsScreen]");
        Click("btStar5");
        RunSeconds(1);
        EXPECT_EQ(StackText(), "[stack=SettingsScreen]");
        PressBack();
    }
}

TEST_F(SettingsWindowTest, LooksFinishedInEveryLanguage) {
    // The message and the rating have a btClose of their own, so the path names the settings'
    // panel.
    LookInEveryLanguage("Settings", [this] { Open(); }, [this] { Click("Settings/Panel/btClose"); });
}

}  // namespace
}  // namespace Purrbit::Testing

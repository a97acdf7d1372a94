/*
 * Walks through the questions asked on first entry: consent, then age. Until both are answered, no
 * menu button can be reached, no advert call is made and nothing is stored. The answers are then
 * saved together and handed to the advert service before it is initialised, at each later entry
 * too.
 */
#include "services/recording_adverts.hpp"
#include "support/menu_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Consent : public MenuTest {
protected:
    std::vector<std::string> reachableHandlers() const {
        std::vector<std::string> names;
        // Lists the first handler of each button a pointer can reach right now, so an exact match
        // also proves that nothing else is clickable.
        for (const auto& button : reachable<Button>(scene()))
            names.push_back(button.control->onClick.names().at(0));
        return names;
    }

    RecordingAdverts& adverts = replaceService<RecordingAdverts>();
};

TEST_F(Consent, BothQuestionsBlockTheMenuAndTheAnswersPrecedeTheAdvertsAtEveryEntry) {
    store({.volume = true});
    open("menu");
    EXPECT_THAT(reachableHandlers(), ElementsAre("gdprDesagree", "gdprAgree"));
    EXPECT_THAT(adverts.calls, IsEmpty());
    click("gdprAgree");
    EXPECT_THAT(reachableHandlers(), ElementsAre("ageCoppa"));
    EXPECT_EQ(stored(), Data{.volume = true});

    type("12");
    press(Key::enter);
    // Both answers arrive in one save, which starts from a fresh record: volume was true before
    // and is back at its default.
    EXPECT_EQ(stored(), (Data{.gdpr = true, .coppa = true, .niePrvahra = true}));
    // The first round covers the entry with the questions, the second a new entry that relies on
    // the stored answers.
    for (int entry = 0; entry < 2; ++entry) {
        EXPECT_THAT(adverts.takeCalls(),
                    ElementsAre("consent true", "child true", "initialise", "on initialised", "on banner",
                                "on full screen", "on rewarded"));
        EXPECT_TRUE(canClick("playBtn"));
        EXPECT_TRUE(canClick("nextReward"));
        open("menu");
    }
}

TEST_F(Consent, ADoubleTapOnAnAnswerDoesNotSkipTheAgeQuestion) {
    open("menu");
    // The position is kept from before the first tap, so the second lands on the same spot after
    // the question has changed.
    const Vec2 agree = findButton(scene(), "gdprAgree").value();
    tap(agree);
    tap(agree);
    EXPECT_TRUE(canClick("ageCoppa"));
}

TEST_F(Consent, ASaveThatFailsDoesNotShutThePlayerOut) {
    open("menu");
    // A directory occupying the draft's name makes the save fail. That may cost one logged error,
    // but the menu must still open.
    std::filesystem::create_directory(dataFolder.path() / "data.cry.tmp");
    go({"gdprAgree", "ageCoppa"});
    EXPECT_EQ(takeErrors(), 1);
    EXPECT_TRUE(canClick("playBtn"));
}

TEST_F(Consent, AgeTexts) {
    // Ages up to 13 count as a child and 14 as an adult, while an empty text and 0 count as adult.
    // Text that is no whole number, or too large for an int, stores nothing and leaves the
    // question open.
    enum Outcome { adult, child, askedAgain };
    for (const auto& [text, outcome] : std::vector<std::pair<std::string, Outcome>>{
             {"", adult},
             {"0", adult},
             {"14", adult},
             {" +40 ", adult},
             {"2147483647", adult},
             {"13", child},
             {"-1", child},
             {"007", child},
             {"12a", askedAgain},
             {"12345678901", askedAgain},
             {" ", askedAgain},
             {"+-5", askedAgain},
             {"1 2", askedAgain},
             {"9.5", askedAgain},
             {"+", askedAgain},
         }) {
        SCOPED_TRACE(text);
        store({});
        open("menu");
        click("gdprDesagree");
        fillIn(text);
        click("ageCoppa");
        EXPECT_EQ(stored(), (Data{.coppa = outcome == child, .niePrvahra = outcome != askedAgain}));
        EXPECT_EQ(canClick("ageCoppa"), outcome == askedAgain);
        EXPECT_EQ(canClick("nextReward"), outcome != askedAgain);
    }
}

}  // namespace
}  // namespace velarion

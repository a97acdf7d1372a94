/*
 * Checks how a second settings file is laid over the shipped one. The helper writes the given JSON
 * to a temporary file and loads both, so a test needs to state just the overlay and what should
 * come of it.
 */
#include "support/game_test.hpp"

namespace velarion {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class SettingsTest : public GameTest {
protected:
    Settings overlaidWith(const std::string& json) const {
        replaceFile(dataFolder.path() / "mine.json", json);
        return loadSettings(setup.assetFolder / "config.json", dataFolder.path() / "mine.json");
    }
};

TEST_F(SettingsTest, AnOverlayChangesOnlyItsOwnKeys) {
    // The unknown key is ignored, not refused.
    const Settings settings = overlaidWith(R"({"webClock": "http://clock", "fromALaterVersion": 1})");
    EXPECT_EQ(settings.menu.webClock, "http://clock");
    EXPECT_EQ(settings.menu.promoCodes, setup.settings.menu.promoCodes);
}

TEST_F(SettingsTest, AFaultIsNamedAlongWithItsFile) {
    // Nine codes are fixed and the caller appends the rest. One more distinct, non-empty string
    // makes a valid ten; the cases below give nine, a duplicate, an empty code, a number, and
    // eleven.
    const auto codes = [](const std::string& more) {
        return R"({"promoCodes": ["1","2","3","4","5","6","7","8","9")" + more + "]}";
    };
    EXPECT_EQ(overlaidWith(codes(R"(,"X")")).menu.promoCodes.back(), "X");

    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error"},
        {"[]", "object"},
        {R"({"storePage": 3})", "storePage"},
        {codes(""), "promoCodes"},
        {codes(R"(,"9")"), "promoCodes"},
        {codes(R"(,"")"), "promoCodes"},
        {codes(",10"), "promoCodes"},
        {codes(R"(,"X","Y")"), "promoCodes"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { overlaidWith(fault.first); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("mine.json"), HasSubstr(fault.second))));
    }
}

}  // namespace
}  // namespace velarion

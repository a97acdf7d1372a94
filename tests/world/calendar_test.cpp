/*
 * Checks the calendar by itself, counting the frames of its days, and then on a map with the pause
 * and speed buttons. countFrame is told how many frames a step lasts and returns true when a day
 * ends, so halving that number doubles the pace.
 */
#include "world/calendar.hpp"

#include "support/map_test.hpp"

namespace velarion {
namespace {

int framesToNextDay(Calendar& calendar, int framesPerStep = 30) {
    // Starts at 1 so that the frame which ends the day is counted too.
    int frames = 1;
    while (!calendar.countFrame(framesPerStep)) ++frames;
    return frames;
}

TEST(Calendar, TheFirstDayIsShortAndDoubleSpeedHalvesTheRest) {
    Calendar calendar;
    EXPECT_EQ(calendar.text(), "Jan 1 ");
    // At 30 frames a step, the first day has 14 steps and later ones 18, which makes 420 and 540
    // frames. At 15 a step, 18 steps take 270.
    EXPECT_EQ(framesToNextDay(calendar), 420);
    EXPECT_EQ(framesToNextDay(calendar), 540);
    EXPECT_EQ(framesToNextDay(calendar, 15), 270);
    EXPECT_EQ(calendar.text(), "Jan 4 ");
}

TEST(Calendar, MonthsAndYearsTurnAFrameLate) {
    // Each list holds the texts of successive frames, from the one that ends that day. After day
    // 31 the date reads "Jan 32 " for one frame before the month turns. The first year has 366
    // days and shows a Feb 29 that lasts; 59 days into the second, March follows a frame later.
    const std::map<int, std::vector<std::string>> framesOfDay{
        {31, {"Jan 32 ", "Feb 1 "}},  {59, {"Feb 29 ", "Feb 29 "}},           {60, {"Feb 30 ", "Mar 1 "}},
        {121, {"Apr 31 ", "May 1 "}}, {366, {"Dec 32 ", "Dec 1 ", "Jan 1 "}}, {425, {"Feb 29 ", "Mar 1 "}},
    };
    Calendar calendar;
    for (int day = 1; day <= 425; ++day) {
        framesToNextDay(calendar);
        if (!framesOfDay.contains(day)) continue;
        for (const std::string& text : framesOfDay.at(day)) {
            EXPECT_EQ(calendar.text(), text);
            calendar.countFrame(30);
        }
    }
}

using TimeControl = MapTest;

TEST_F(TimeControl, PauseAndSpeedSetTheScaleAndTheCalendarsPace) {
    openMap();
    // click throws for a button that cannot be reached, so the panel has to be shown first.
    manager<addRewards>().TimeControllpanel->setActive(true);
    const struct {
        const char* button;
        float scale;
        int framesPerStep;
    } presses[]{{"SpeedUp", 2, 15}, {"SpeedUp", 1, 30}, {"SpeedUp", 2, 15}, {"Pause", 0, 30},
                {"SpeedUp", 1, 30}, {"Pause", 0, 30},   {"Pause", 1, 30},   {"SpeedUp", 2, 15}};
    // Each press starts from the state the last one left: SpeedUp during a pause returns to normal
    // speed, not to double.
    for (const auto& press : presses) {
        click(press.button);
        EXPECT_EQ(timeScale(), press.scale);
        EXPECT_EQ(manager<timeSystem>().jednaCelaMin, press.framesPerStep);
    }

    ASSERT_TRUE(stepUntil([&] { return airportCount() == 4; }, 3 * framesPerDay));
    EXPECT_EQ(timeScale(), 1) << "a new airport ends double speed";
    // Only the time scale went back; the calendar still counts 15 frames to a step.
    EXPECT_EQ(manager<timeSystem>().jednaCelaMin, 15);

    click("Pause");
    // Two days' worth of frames would move the date on if the pause did not hold it.
    step(2 * framesPerDay);
    EXPECT_THAT(texts(), testing::Contains("Jan 4 "));
}

}  // namespace
}  // namespace velarion

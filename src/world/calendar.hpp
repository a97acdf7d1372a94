// The days of a run. They are counted in frames: 18 steps a day, 30 frames a step.
#pragma once

#include <functional>
#include <string>

#include "engine/label.hpp"

namespace velarion {

class Calendar {
public:
    /// Counts one frame; true when it begins a new day.
    bool countFrame(int framesPerStep);

    /// Such as "Mar 14 ".
    std::string text() const;

private:
    bool advanceHour();
    void turnMonthOrYear();
    int daysInMonth() const;

    int minute = 0;
    int hour = 8;
    bool am = true;
    int day = 1;
    /// 13 for one frame at the turn of the year.
    int month = 1;
    int year = 2020;
};

/// Runs the calendar, shows it on the object named "Calendar", and tells the map of each new day.
class timeSystem : public Component {
public:
    static constexpr int normalFramesPerStep = 30;

    /// Frames per step ("one whole minute").
    int jednaCelaMin = normalFramesPerStep;
    /// Called on a new day, after airport placement has been told and before storms and airports are.
    std::function<void()> onDay;

private:
    void start() override;
    void update() override;
    void tickDay();

    Calendar calendar_;
    Ref<Label> calendarText;
};

/// Something that happens every few days: once on each such day, and never on day 0.
class DayRhythm {
public:
    bool due(int day, int period) {
        if (period == 0 || day % period != 0 || day == lastDay_) return false;
        lastDay_ = day;
        return true;
    }

private:
    int lastDay_ = 0;
};

}  // namespace velarion

#pragma once

#include <functional>

#include "engine/component.hpp"
#include "save/maps.hpp"

namespace velarion {

/// A scene's working copy of the save record ("data sent to Data"). It is reloaded every frame, so a
/// change lasts only if `Save` follows at once. It also keeps the best results up to date.
class _data_posielane_do_data : public Component, public Data {
public:
    struct RunResult {
        int delivered;
        int day;
    };

    /// In a map scene: which map it is, and how the run stands.
    Map map = Map::tutorial;
    std::function<RunResult()> runResult;

    /// In the menu: told the overall best score every frame, and called when it has just risen.
    std::function<void(int)> setPlayerScore;
    std::function<void()> onBestScoreRose;

    /// A failure is thrown, and takes the unsaved changes back.
    void Save();
    /// False, with nothing changed, when there is no record.
    bool Load();
    void delete_data();

private:
    void awake() override;
    void update() override;

    void keepBestResult();
    void zmenilo_sa_bestScore();
};

/// The menu object that carries its one working copy.
inline constexpr std::string_view menuControlTag = "CamControll";
_data_posielane_do_data& menuWorkingCopy();

}  // namespace velarion

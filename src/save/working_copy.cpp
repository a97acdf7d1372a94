/*
 * Keeps a scene's copy of the save record in step with the stored one and raises the best results.
 * `update` reloads before it compares, so both branches judge the run against what is really
 * stored. The menu scene raises the overall score from the maps' results, and other scenes raise
 * the result of their own map.
 */
#include "save/working_copy.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "save/save_file.hpp"

namespace velarion {

void _data_posielane_do_data::Save() {
    try {
        SaveSystem::Save(*this);
    } catch (const std::exception&) {
        // The reload drops the values that could not be written. With no record stored there is
        // nothing to return to, and they stay.
        if (engine().service<SaveFile>().peek()) Load();
        throw;
    }
    log::info("S");
}

bool _data_posielane_do_data::Load() {
    const Data* stored = SaveSystem::Load();
    // The assignment covers just the `Data` part, so `map` and the callbacks survive it.
    if (stored) static_cast<Data&>(*this) = *stored;
    return stored != nullptr;
}

void _data_posielane_do_data::delete_data() {
    engine().service<SaveFile>().remove();
}

void _data_posielane_do_data::awake() {
    if (engine().service<SaveFile>().peek()) {
        Load();
    } else {
        // The current values become the first record, without which `update` would return early.
        Save();
    }
}

void _data_posielane_do_data::update() {
    if (!Load()) return;
    if (scene().name() == menuSceneName) {
        zmenilo_sa_bestScore();
    } else {
        keepBestResult();
    }
}

void _data_posielane_do_data::keepBestResult() {
    const MapInfo& info = mapInfo(map);
    if (!info.best) return;
    const RunResult run = runResult();
    // A tie returns as well, so the day stays the one on which the count was first reached: with
    // 40 stored, 40 changes nothing and 41 replaces both fields.
    if (this->*info.best >= run.delivered) return;
    this->*info.best = run.delivered;
    this->*info.bestDay = run.day;
    // This comes with every delivery of a good run, too often to wait for the disk.
    engine().service<SaveFile>().writeInBackground(*this);
    log::info("S");
}

void _data_posielane_do_data::zmenilo_sa_bestScore() {
    if (!setPlayerScore) return;
    setPlayerScore(bestScore);

    // Starting from the stored score lets it rise but not fall: 50 with map results of 30 and 70
    // becomes 70, with 30 and 40 it stays 50.
    std::int32_t highest = bestScore;
    for (const MapInfo& info : allMaps) {
        if (info.best) highest = std::max(highest, this->*info.best);
    }
    if (highest == bestScore) return;

    bestScore = highest;
    // Saved before it is announced: if this throws, the menu is not told of a rise that was not
    // kept.
    Save();
    log::info("{}", bestScore);
    setPlayerScore(bestScore);
    onBestScoreRose();
}

_data_posielane_do_data& menuWorkingCopy() {
    return engine().scene().tagged(menuControlTag).get<_data_posielane_do_data>();
}

}  // namespace velarion

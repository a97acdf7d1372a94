// What a map's panel shows: its picture, the player's record, and whether it can be played.
#pragma once

#include <optional>

#include "engine/image.hpp"
#include "engine/label.hpp"
#include "menu/record_reader.hpp"
#include "save/maps.hpp"

namespace velarion {

/// What both kinds of lock share. The panel has a child "Image" for the picture.
class MapPanel : public RecordReader {
public:
    static constexpr const char* pictureName = "Image";
    static constexpr Vec2 pictureSize{400, 400};

    Map map = Map::tutorial;
    /// The picture of the open map.
    Sprite mapa;
    Ref<Label> text;
    Ref<Object> btnPlay;

protected:
    void showPicture(const Sprite& sprite) const;
    void showRecord() const;
};

/// A panel that is open, or that opens with a good enough result on another map.
class levelLock : public MapPanel {
public:
    bool locked = false;
    std::optional<Map> requiredMap;
    /// The least "number carried" and "number of days" of the best result there.
    std::int32_t pocet_prepravenych = 0;
    std::int32_t pocet_dni = 0;
    /// "Cage": the picture of a locked panel, also once its requirement is met.
    Sprite klatka;

private:
    void update() override;

    /// The required map's best count, its day, and the map's name.
    std::int32_t data_podla_mapy_prepraveny() const;
    std::int32_t data_podla_mapy_dni() const;
    std::string_view menomapy() const;
    /// "Lock", unless this result meets the requirement.
    void uzamknut(std::int32_t prepraveny, std::int32_t dni);
};

/// A panel whose map is bought with coins.
class levelLockMoneyOpening : public MapPanel {
public:
    /// "Padlock".
    Sprite zamok;
    Ref<Object> btnUnlock;

    /// "Find the state from the data".
    void zistiStavZDat();

private:
    void update() override { zistiStavZDat(); }
};

/// "Texts for maps": marks a label as that map's.
class textyPreMapy : public Component {
public:
    Map map = Map::tutorial;
};

}  // namespace velarion

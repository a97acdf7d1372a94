/*
 * Builds a staged map for filming: ground, six camera shots, eight airports, four lines with a
 * plane each, and the titles, with one director component holding the airports, lines and planes.
 * The order counts, because each plane takes its place, direction and colour from its line, so the
 * lines are made first. Planes begin switched off and the titles begin at zero alpha.
 */
#include "scenes/trailer_scene.hpp"

#include "engine/line.hpp"
#include "menu/fades.hpp"
#include "menu/screens.hpp"
#include "menu/trailer.hpp"
#include "routes/track_layout.hpp"
#include "scenes/map/layers.hpp"
#include "scenes/map/looks.hpp"
#include "scenes/map/map_data.hpp"
#include "scenes/widgets.hpp"

namespace velarion {
namespace {

using enum Shape;

constexpr Vec2 madrid{-11.4f, -3.7f};
constexpr Vec2 london{-7.6f, 3.5f};
constexpr Vec2 paris{-6.4f, 0.2f};
constexpr Vec2 berlin{-1.3f, 3.1f};
constexpr Vec2 rome{-1.8f, -4.3f};
constexpr Vec2 stockholm{-0.6f, 7.7f};
constexpr Vec2 kyiv{6.8f, 1.9f};
constexpr Vec2 bucharest{5.1f, -2.0f};

/// The whole map, each plane's route in turn, and the whole map again under the titles.
constexpr std::array<View, 6> shots{{
    {{-1.5f, 1}, 20},
    {{-6.2f, -1.6f}, 8},
    {{-3.8f, 5.6f}, 8},
    {{0.3f, 1.6f}, 10},
    {{1.6f, -0.4f}, 11},
    {{0, 0}, 24},
}};

Object& addAirport(Scene& scene, Shape shape, Vec2 at, std::initializer_list<Shape> waiting) {
    Object& airport = scene.create("Airport", at).setLayer(layer::airports);
    airport.size = Vec2(looks::airportSize);
    airport.add<Image>(looks::airport(shape));
    Vec2 place{0.9f, -0.6f};
    for (const Shape good : waiting) {
        looks::addGood(airport.addChild("Good", place), good);
        place.x += 0.5f;
    }
    return airport;
}

// Between two stops goes the bend that plainBend picks, so n stops give 2n - 1 points: Madrid,
// Paris, Rome become stop, bend, stop, bend, stop. The list must not be empty, because front() is
// read unchecked.
Object& addLine(Scene& scene, Colour colour, const std::vector<Vec2>& stops) {
    Object& track = scene.create("Track").setLayer(layer::tracks);
    std::vector<Vec2>& points = track.add<Line>(looks::trackWidth, colour).points;
    points.push_back(stops.front());
    for (const Vec2 stop : std::span(stops).subspan(1)) {
        points.push_back(plainBend(points.back(), stop));
        points.push_back(stop);
    }
    return track;
}

/// It waits, switched off, at the start of its line.
Object& addPlane(Scene& scene, Object& track) {
    const Line& line = track.get<Line>();
    Object& plane = scene.create("Plane", line.points.front()).setLayer(layer::planes);
    plane.setActive(false);
    // Point 1 is the first bend, not the next stop, so the plane faces along the line's first
    // stretch. The line needs at least two stops, as at() throws on a shorter one.
    plane.turnTowards(line.points.at(1), 1);
    looks::addPlane(plane, line.colour, 1.3f);
    // An empty image, through which rim and body fade as one.
    widgets::fadeTogether(plane.add<Image>());

    auto& flight = plane.add<trailer_fly>();
    flight.lr1 = track;
    flight.speed = 2.5f;
    return plane;
}

void addTitles(Scene& scene, fade& titles) {
    Object& screen = scene.createOnScreen("Titles");
    Object& veil = screen.addChild("Veil", {}, widgets::largerThanAnyWindow);
    // The veil is made first, so it lies under the icon and the texts. Its 0.65 sits in the
    // sprite's own colour, apart from the image's alpha, which is set to 0 with the others below.
    titles.img = veil.add<Image>(Sprite::box(0, theme::ground.withAlpha(0.65f)));
    titles.img2 = widgets::picture(screen, "icon", {0, 130}, Vec2(200));
    titles.txt = widgets::label(screen, "Velarion", {0, -60}, {900, 150}, {.size = 124});
    titles.txt2 = widgets::label(screen, theme::motto, {0, -156}, {900, 44}, {.size = 32});
    titles.img->colour.a = titles.img2->colour.a = titles.txt->colour.a = titles.txt2->colour.a = 0;
    titles.NOonstart = true;
}

}  // namespace

void buildTrailerScene(Scene& scene, const std::filesystem::path& assetFolder) {
    addGround(scene, loadMapData(assetFolder, Map::europa));
    scene.camera.blendSeconds = 1.6f;
    for (int number = 1; const View& shot : shots) {
        // Only the first shot, the whole map, starts with the shown priority; the other five get
        // the left one. Shots are numbered 1 to 6 in list order.
        const int priority = number == 1 ? shownPriority : leftPriority;
        scene.create("Shot", shot.centre).setTag(shotTag(number++)).add<VirtualCamera>(priority, shot.height);
    }

    auto& director = scene.create("Director").add<trailer_manager>();
    director.letisko = {
        addAirport(scene, trojuholnik, madrid, {kruh, stvorec}),
        addAirport(scene, stvorec, london, {kruh, trojuholnik, sestuholnik}),
        addAirport(scene, kruh, paris, {}),
        addAirport(scene, sestuholnik, berlin, {}),
        addAirport(scene, kosostvorec, rome, {stvorec, kriz}),
        addAirport(scene, polkruh, stockholm, {trojuholnik}),
        addAirport(scene, kriz, kyiv, {sestuholnik, kruh}),
        addAirport(scene, stvrtkruh, bucharest, {kosostvorec, polkruh, stvorec}),
    };
    director.trat = {
        addLine(scene, theme::blue, {madrid, paris, rome}),
        addLine(scene, theme::yellow, {stockholm, london}),
        addLine(scene, theme::red, {paris, berlin, kyiv}),
        addLine(scene, theme::green, {rome, bucharest, kyiv}),
    };
    director.Modre_lietadlo = addPlane(scene, *director.trat[0]);
    director.Zlte_lietadlo = addPlane(scene, *director.trat[1]);
    director.Cervene_lietadlo = addPlane(scene, *director.trat[2]);
    director.Zelene_lietadlo = addPlane(scene, *director.trat[3]);
    addTitles(scene, director.object().add<fade>());
}

}  // namespace velarion

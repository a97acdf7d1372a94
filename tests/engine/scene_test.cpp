/*
 * Pins down the order in which a scene runs its components, and the rules for destruction, tags,
 * routines, parenting, loading, probes and cameras. Most tests attach components that write their
 * steps to a journal shared through the fixture, then run one frame and compare the journal with
 * the expected order. Others change the clock or the objects between frames and look at the result
 * directly.
 */
#include "engine/collider.hpp"
#include "support/game_test.hpp"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Notes each of its steps, and then runs `onUpdate`.
class Witness : public Component {
public:
    explicit Witness(Journal& journal) : journal_(journal) {}

    std::function<void()> onUpdate = [] {};

    // The count goes up on the component whose `tick` was called, whichever component runs the
    // routine. The loop has no end of its own, so it stops only when the scene drops it.
    Routine tick(float seconds) {
        for (;;) {
            co_await waitSeconds(seconds);
            ++ticks;
        }
    }
    int ticks = 0;

private:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        onUpdate();
    }
    void note(const std::string& step) { journal_.push_back(object().name() + " " + step); }

    Journal& journal_;
};

class SceneTest : public GameTest {
protected:
    SceneTest() {
        open("empty", [](Scene&) {});
    }

    Witness& witness(const std::string& name) { return scene().create(name).add<Witness>(journal); }
    // The journal is emptied first, so the result holds the steps of this one frame.
    Journal nextFrame() {
        journal.clear();
        step();
        return journal;
    }

    Journal journal;
};

TEST_F(SceneTest, AllWakeBeforeAnyStartsAndOnlyEnablingRepeats) {
    Object& a = witness("a").object();
    witness("b");
    // Waking and enabling go object by object, but starting is a separate pass after all of them.
    // A component may therefore rely in its start on the others being awake.
    EXPECT_THAT(nextFrame(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start",
                                         "a update", "b update"));

    a.setActive(false);
    EXPECT_THAT(nextFrame(), ElementsAre("b update"));
    a.setActive(true);
    // Switching the object on again repeats neither awake nor start.
    EXPECT_THAT(nextFrame(), ElementsAre("a enable", "a update", "b update"));
}

TEST_F(SceneTest, WhatAnUpdateCreatesStartsInThatFrameAndUpdatesInTheNext) {
    Witness& parent = witness("a");
    // This frame gets the parent's own first steps out of the way before it begins to create
    // objects.
    step();
    parent.onUpdate = [&] { witness("b"); };
    // There is no "b update" here: the new object has been started but has missed this frame's
    // updates.
    EXPECT_THAT(nextFrame(), ElementsAre("a update", "b awake", "b enable", "b start"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    Witness& killer = witness("killer");
    const Ref<Object> victim = scene().create("victim").setTag("prey");
    const Ref<Witness> child = victim->addChild("child").add<Witness>(journal);
    step();

    // Destroying the victim twice, and its child separately as well, must have the same effect as
    // destroying it once. The child still updates, since nothing is removed until the frame ends.
    killer.onUpdate = [&] {
        victim->destroy();
        victim->destroy();
        child->object().destroy();
    };
    EXPECT_THAT(nextFrame(), ElementsAre("killer update", "child update"));
    EXPECT_FALSE(victim);
    EXPECT_FALSE(child);
    EXPECT_THAT(scene().allTagged("prey"), IsEmpty());

    // Using the empty handle now ends the killer's step, and nobody else's.
    witness("bystander");
    EXPECT_THAT(nextFrame(), testing::Contains("bystander update"));
    // `onUpdate` still refers to the victim, so it fails at its first line and is counted as one
    // error.
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(SceneTest, TagSearchesSeeActiveObjectsInCreationOrder) {
    Object& parent = scene().create("parent");
    Object& first = parent.addChild("first");
    Object& second = scene().create("second").setTag("t");
    // The tag is given after the other object already has it, so the last check can pass only if
    // creation order decides, not tagging order. An inactive parent hides its child from the
    // search.
    first.setTag("t");

    parent.setActive(false);
    EXPECT_EQ(scene().findTagged("t"), &second);
    parent.setActive(true);
    EXPECT_EQ(scene().findTagged("t"), &first);
}

TEST_F(SceneTest, RoutinesWaitInScaledTimeAndEndWithTheirObject) {
    Witness& owner = witness("owner");
    Witness& doomed = witness("doomed");
    // At sixty frames a second, 29 frames are 0.483 seconds and 30 are 0.5, so the wait ends on
    // the thirtieth.
    owner.startRoutine(owner.tick(0.49f));
    // This routine adds to the owner's count too, and with no wait it would do so in the very next
    // frame if it had survived.
    doomed.startRoutine(owner.tick(0));
    doomed.object().setActive(false);
    doomed.object().setActive(true);
    step(29);
    EXPECT_EQ(owner.ticks, 0) << "being switched off, however briefly, ends a routine";
    step();
    EXPECT_EQ(owner.ticks, 1);

    // At scale 0 the owner's own wait stands still. The one extra tick comes from the zero wait,
    // which needs no time to pass and runs before the destroyed object is removed.
    game.clock.timeScale = 0;
    doomed.startRoutine(owner.tick(0));
    doomed.object().destroy();
    step(100);
    EXPECT_EQ(owner.ticks, 2) << "only the doomed object's last frame";

    game.clock.timeScale = 2;
    // Fifteen frames at double speed are again 0.5 seconds.
    step(15);
    EXPECT_EQ(owner.ticks, 3);
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    Object& parent = scene().create("parent", {10, 0});
    parent.localRotation = rotationZ(90);
    parent.localScale = {2, 2};
    Object& child = scene().create("child", {10, 4});
    child.setParent(parent);
    EXPECT_LT(glm::distance(child.xy(), Vec2(10, 4)), 1e-5f);
    // The child is (0, 4) away from its parent. Turning that back by 90 degrees gives (4, 0), and
    // dividing by the scale of 2 gives (2, 0).
    EXPECT_LT(glm::distance(Vec2(child.localPosition), Vec2(2, 0)), 1e-5f);
}

TEST_F(SceneTest, ALoadAtOnceOvertakesOneInTheBackground) {
    game.addScene("slow", [](Scene&) {});
    game.addScene("quick", [](Scene&) {});
    const Ref<Object> old = scene().create("old");
    // An unknown name fails at the call itself, before any frame runs.
    EXPECT_THROW(game.loadScene("nowhere"), MissingReference);

    game.loadSceneInBackground("slow");
    step();
    // A background load leaves the current scene alive for now, which is the gap the second load
    // uses.
    EXPECT_TRUE(old);
    game.loadScene("quick");
    step(10);
    EXPECT_EQ(scene().name(), "quick");
    EXPECT_FALSE(old);
}

TEST_F(SceneTest, ProbesTryMasksInTurnAndRespectHoles) {
    constexpr ProbeMask ground = 1;
    constexpr ProbeMask road = 2;
    constexpr ProbeMask town = 4;
    const PolygonCollider::Rings squareWithHole{{{-9, -9}, {9, -9}, {9, 9}, {-9, 9}},
                                                {{4, 4}, {4, 6}, {6, 6}, {6, 4}}};
    scene().create("ground").add<PolygonCollider>(ground, squareWithHole);
    auto& edge = scene().create("road").add<EdgeCollider>(road);
    // The repeated point makes a segment of zero length, for which the distance must still be a
    // number.
    edge.points = {{-5, 0}, {2, 0}, {2, 0}};
    edge.edgeRadius = 0.25f;
    scene().create("town", {2, 0}).add<CircleCollider>(town, 1.0f);
    scene().create("gone", {0, 5}).add<CircleCollider>(town, 1.0f).object().setActive(false);

    // At (1.5, 0) all three shapes match and the first mask in the list wins. The road is 0.25
    // thick and rounded at its ends, so (-5.2, 0) hits and (0, 0.3) does not. The inactive town at
    // (0, 5) is passed over, and (5, 5) falls in the hole.
    const std::pair<Vec2, std::string> cases[] = {
        {{1.5f, 0}, "town"}, {{0, 0.2f}, "road"}, {{-5.2f, 0}, "road"}, {{0, 0.3f}, "ground"},
        {{0, 5}, "ground"},  {{0, 4}, "ground"},  {{5, 5}, ""},         {{-10, 0}, ""},
    };
    for (const auto& [point, expected] : cases) {
        const Object* found = scene().probes.at(point, {town, road, ground});
        EXPECT_EQ(found ? found->name() : "", expected) << point.x << ", " << point.y;
    }
}

TEST_F(SceneTest, TheShotRaisedLastWinsATieAndTheBlendIgnoresAPause) {
    auto& left = scene().create("left", {-10, 0}).add<VirtualCamera>(1, 20.0f);
    auto& right = scene().create("right", {10, 0}).add<VirtualCamera>(0, 10.0f);
    const CameraRig& rig = scene().camera;
    step();
    EXPECT_EQ(rig.view(), (View{{-10, 0}, 20}));

    game.clock.timeScale = 0;
    right.setPriority(1);
    step(15);
    EXPECT_EQ(rig.live(), &right);
    EXPECT_GT(rig.view().centre.x, -10);
    // A steady move over sixty frames would have reached -5 after fifteen, so staying short of it
    // shows the slow start.
    EXPECT_LT(rig.view().centre.x, -5) << "a blend starts gently";
    step(46);
    EXPECT_EQ(rig.view(), (View{{10, 0}, 10}));

    left.setPriority(1);
    step();
    EXPECT_EQ(rig.live(), &right) << "an unchanged priority is no raise";
    // Lowering the priority first makes the next line a real raise, which then wins the tie.
    left.setPriority(0);
    left.setPriority(1);
    step();
    EXPECT_EQ(rig.live(), &left);
}

}  // namespace
}  // namespace velarion

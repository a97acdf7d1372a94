#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/host.hpp"
#include "engine/input.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/viewport.hpp"

namespace velarion {

/// Something that outlives scenes, such as the save file or a platform service.
class Service {
public:
    virtual ~Service() = default;

    /// Runs before the scene's step: the place to notice outside changes and deliver events.
    virtual void beginFrame() {}
};

/// The frame loop and all that it keeps between scenes. One exists at a time; `engine()` is that one.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine(Host& host, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock clock;
    Random random;
    Input input;
    Viewport viewport;

    Host& host() const { return host_; }

    template <class T, class... Args>
    T& install(Args&&... args) {
        return static_cast<T&>(*services_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The service installed last that is a T. Throws MissingReference when there is none.
    template <class T>
    T& service() const {
        for (std::size_t i = services_.size(); i > 0; --i) {
            if (auto* match = dynamic_cast<T*>(services_[i - 1].get())) return *match;
        }
        throw MissingReference(std::string("no such service: ") + typeid(T).name());
    }

    void addScene(std::string name, SceneBuilder builder);
    std::vector<std::string> sceneNames() const;
    Scene& scene() const { return *scene_; }

    /// Builds the scene and runs its first frame. Not for use during a step. A failure to build is
    /// thrown, here and from the `step` that changes scenes.
    void open(const std::string& name);
    /// Changes scenes when this frame ends. The first request of a frame wins.
    void loadScene(const std::string& name) { request(name, 0); }
    /// Lets the old scene run a few frames more before the change.
    void loadSceneInBackground(const std::string& name) { request(name, backgroundLoadFrames); }

    void step();

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

private:
    static constexpr int backgroundLoadFrames = 3;

    struct SceneRequest {
        std::string name;
        std::int64_t dueFrame;
    };

    const SceneBuilder& builder(const std::string& name) const;
    void request(const std::string& name, int delayFrames);
    void runFrame();

    Host& host_;
    std::vector<std::unique_ptr<Service>> services_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_ = std::make_unique<Scene>("");
    std::optional<SceneRequest> request_;
    bool quitting_ = false;
};

Engine& engine();

/// The scaled length of this frame, in seconds.
inline float deltaTime() {
    return engine().clock.deltaTime();
}

/// Changes scenes after that much scaled time.
Routine loadSceneAfter(float seconds, std::string name);

/// The point of the world under the pointer.
Vec2 pointerInWorld();

}  // namespace velarion

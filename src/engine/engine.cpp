/*
 * Runs the frame loop and changes scenes between frames. A step takes input, advances the clock,
 * runs the services and then the scene, and only afterwards opens a requested scene that is due,
 * so a request never destroys a scene in the middle of its own step. Opening a scene also runs its
 * first frame.
 */
#include "engine/engine.hpp"

#include "engine/log.hpp"

namespace velarion {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Host& host, std::uint64_t seed) : random(seed), host_(host) {
    if (current) throw std::logic_error("only one engine can run at a time");
    current = this;
}

Engine::~Engine() {
    // Components and services may still use the engine while they go.
    scene_.reset();
    // Goes after the scene, whose components may still call services, and before current is
    // cleared, since services may call engine().
    services_.clear();
    current = nullptr;
}

void Engine::addScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    names.reserve(builders_.size());
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

void Engine::open(const std::string& name) {
    // Looked up before the old scene is replaced, so an unknown name throws and leaves the current
    // scene in place.
    const SceneBuilder& build = builder(name);
    log::info("Scene \"{}\"", name);
    scene_ = std::make_unique<Scene>(name);
    request_.reset();
    clock.markSceneLoad();
    build(*scene_);
    scene_->camera.advance();
    // The press or key that led here must not act again in the new scene's first frame. Events
    // still queued are kept.
    input.clearFrame();
    runFrame();
}

void Engine::step() {
    input.beginFrame();
    runFrame();
    // The name is copied because open() resets request_ while still holding a reference to its
    // argument.
    if (request_ && clock.frame() >= request_->dueFrame) open(std::string(request_->name));
}

const Engine::SceneBuilder& Engine::builder(const std::string& name) const {
    const auto entry = builders_.find(name);
    if (entry == builders_.end()) throw MissingReference(fmt::format("unknown scene \"{}\"", name));
    return entry->second;
}

void Engine::request(const std::string& name, int delayFrames) {
    builder(name);  // An unknown name fails the caller's step, not the frame loop.
    const std::int64_t due = clock.frame() + delayFrames;
    // The earliest due frame wins and a tie keeps the older request. A background request made in
    // frame 10 is due in 13; a plain one in frame 11 is due at once and replaces it.
    if (!request_ || due < request_->dueFrame) request_ = {name, due};
}

void Engine::runFrame() {
    clock.beginFrame();
    for (const auto& service : services_) log::guarded([&] { service->beginFrame(); });
    scene_->step();
}

Engine& engine() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

Routine loadSceneAfter(float seconds, std::string name) {
    co_await waitSeconds(seconds);
    engine().loadScene(name);
}

Vec2 pointerInWorld() {
    return engine().scene().camera.pixelsToWorld(engine().input.pointerPixel());
}

}  // namespace velarion

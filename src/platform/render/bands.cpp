/*
 * The calling thread and its helpers draw indices from one atomic counter until the parts run out,
 * so a part is painted exactly once but in no fixed order. `paint` must therefore bear being
 * called from several threads at once.
 */
#include "platform/render/bands.hpp"

#include <atomic>
#include <future>
#include <thread>

namespace velarion {

void paintParts(std::span<const Rect> parts, const std::function<void(const Rect&)>& paint) {
    constexpr int pixelsWorthAThread = 300'000;
    static const int mostThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    int pixels = 0;
    for (const Rect& part : parts) pixels += part.size().x * part.size().y;

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < parts.size(); i = next++) paint(parts[i]);
    };
    // With eight threads allowed, 900,000 pixels get three helpers; below 300,000 the caller works
    // alone.
    std::vector<std::future<void>> others(std::min(pixels / pixelsWorthAThread, mostThreads - 1));
    for (auto& other : others) other = std::async(std::launch::async | std::launch::deferred, work);
    work();
    // Waits for the helper and rethrows what it threw.
    for (auto& other : others) other.get();
}

}  // namespace velarion

#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/Coverage.h"
#include "platform/render/Texture.h"

namespace lake {

/// The work of getting one texture's pixels ready. Whichever thread comes first does it.
class DecodeJob {
public:
    struct Result {
        Bitmap bitmap;
        Coverage coverage;
    };

    DecodeJob(std::shared_ptr<const Texture> texture, Resolution resolution)
        : _texture(std::move(texture)), _resolution(resolution) {}

    /// Does the work, or waits for the thread that is at it.
    Result& Finish();
    /// True when `Finish` would not wait.
    [[nodiscard]] bool IsDone() const { return _isDone.load(std::memory_order_acquire); }

private:
    std::shared_ptr<const Texture> _texture;
    Resolution _resolution;
    std::once_flag _done;
    std::atomic<bool> _isDone = false;
    Result _result;
};

/// Finishes jobs on threads of its own.
class PageDecoder {
public:
    PageDecoder();

    /// A job that has been dropped by the time of its turn is skipped.
    void Add(std::weak_ptr<DecodeJob> job);
    /// It goes before every job that was only added.
    void AddDue(std::weak_ptr<DecodeJob> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _added;
    std::deque<std::weak_ptr<DecodeJob>> _due;
    std::deque<std::weak_ptr<DecodeJob>> _jobs;
    std::vector<std::jthread> _workers;
};

}  // namespace lake

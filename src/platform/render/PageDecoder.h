#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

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

    DecodeJob(std::shared_ptr<const Texture> texture, Resolution resolution, bool grey)
        : _texture(std::move(texture)), _resolution(resolution), _grey(grey) {}

    /// Does the work, or waits for the thread that is at it.
    Result& Finish();

private:
    std::shared_ptr<const Texture> _texture;
    Resolution _resolution;
    bool _grey;
    std::once_flag _done;
    Result _result;
};

/// Finishes jobs on a thread of its own, one at a time so that only one page is ever unpacked at its full size.
class PageDecoder {
public:
    /// A job that has been dropped by the time of its turn is skipped.
    void Add(std::weak_ptr<DecodeJob> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _added;
    std::deque<std::weak_ptr<DecodeJob>> _jobs;
    std::jthread _worker{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace lake

/*
 * Decodes textures on worker threads, taking due jobs before the others, while any thread that
 * needs a result sooner can call `Finish` itself; the work is done once either way.
 */
#include "platform/render/atlas/PageDecoder.h"

namespace lake {

DecodeJob::Result& DecodeJob::Finish() {
    std::call_once(_done, [this] {
        _result.bitmap = _texture->Read(_resolution);
        _result.coverage = Coverage(_result.bitmap);
        // Set after the result is written, so that whoever sees it through `IsDone` also sees the
        // result.
        _isDone.store(true, std::memory_order_release);
    });
    return _result;
}

PageDecoder::PageDecoder() {
    constexpr int kWorkers = 3;
    // The workers are declared last in the class, so they are joined before the mutex and the
    // queues go.
    for (int i = 0; i < kWorkers; ++i) _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void PageDecoder::Add(std::weak_ptr<DecodeJob> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _added.notify_one();
}

void PageDecoder::AddDue(std::weak_ptr<DecodeJob> job) {
    const std::lock_guard lock(_mutex);
    _due.push_back(std::move(job));
    _added.notify_one();
}

void PageDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_added.wait(lock, stop, [this] { return !_due.empty() || !_jobs.empty(); }) && !stop.stop_requested()) {
        auto& queue = _due.empty() ? _jobs : _due;
        // Null if the job was dropped; otherwise this keeps it alive until it is decoded.
        const std::shared_ptr<DecodeJob> job = queue.front().lock();
        queue.pop_front();
        // Decoding is slow, so others may add and take jobs meanwhile.
        lock.unlock();
        if (job) job->Finish();
        lock.lock();
    }
}

}  // namespace lake

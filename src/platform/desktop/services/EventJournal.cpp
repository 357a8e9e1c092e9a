/*
 * Records analytics and social events as JSON lines in a local file. The two service classes turn
 * their calls into an event name with fields and pass them to EventJournal::Write, which adds the
 * time, appends the line and starts a new file when the limit would be passed. Both hold the
 * journal through a shared pointer, so they can write to the same one and it lives as long as
 * either needs it.
 */
#include "platform/desktop/services/EventJournal.h"

#include <cstdio>
#include <utility>

#include "platform/base/Log.h"
#include "platform/services/CallQueue.h"

namespace lake {
namespace {

// The map is sorted, so names are added in alphabetical order whatever order the caller filled it
// in.
template <class Value>
Json ToObject(const std::map<std::string, Value>& values) {
    Json object = Json::Object();
    for (const auto& [name, value] : values) object.Set(name, value);
    return object;
}

class JournalAnalytics final : public Analytics {
public:
    explicit JournalAnalytics(std::shared_ptr<EventJournal> journal) : _journal(std::move(journal)) {}

    // The secret key is deliberately unnamed and stays out of the journal.
    void Start(std::string_view applicationId, std::string_view /*secretKey*/) override {
        _journal->Write("start", {{"applicationId", applicationId}});
    }

    void EnablePushMessages() override { _journal->Write("push_enabled"); }

    void SetUserLevel(int level) override { _journal->Write("user_level", {{"level", level}}); }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        _journal->Write("user_property", {{"name", name}, {"value", value}});
    }

    void SetUserProperty(std::string_view name, int64_t value) override {
        _journal->Write("user_property", {{"name", name}, {"value", value}});
    }

    void CustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override {
        _journal->Write("custom", {{"name", name}, {"parameters", ToObject(parameters)}});
    }

    void Purchase(const VirtualPurchase& purchase) override {
        _journal->Write("purchase", {{"id", purchase.id},
                                     {"type", purchase.type},
                                     {"amount", purchase.amount},
                                     {"price", purchase.price},
                                     {"currency", purchase.currency}});
    }

    void TutorialStep(int step) override { _journal->Write("tutorial", {{"step", step}}); }

    void StartProgression(std::string_view name) override { _journal->Write("progression_start", {{"name", name}}); }

    void EndProgression(std::string_view name, bool success, const std::map<std::string, int>& spent) override {
        _journal->Write("progression_end", {{"name", name}, {"success", success}, {"spent", ToObject(spent)}});
    }

private:
    std::shared_ptr<EventJournal> _journal;
};

class JournalSocial final : public Social {
public:
    explicit JournalSocial(std::shared_ptr<EventJournal> journal) : _journal(std::move(journal)) {}

    bool IsInitialized() const override { return _initialized; }

    // Nothing happens until the next Poll, so the callback never runs inside this call. The flag
    // is set first, so that a callback asking IsInitialized gets true. An empty callback is
    // allowed.
    void Initialize(std::function<void()> onInitialized) override {
        _calls.Add([this, onInitialized] {
            _initialized = true;
            if (onInitialized) onInitialized();
        });
    }

    void ReportActivation() override { _journal->Write("social_activation"); }

    void Poll() override { _calls.Run(); }

private:
    std::shared_ptr<EventJournal> _journal;
    CallQueue _calls;
    bool _initialized = false;
};

}  // namespace

EventJournal::EventJournal(const std::string& folder, WallClock& clock)
    : _path(folder + "/events.jsonl"), _oldPath(folder + "/events.old.jsonl"), _clock(clock) {
    Open();
}

void EventJournal::Write(std::string_view event, std::initializer_list<Json::Member> fields) {
    Json record = Json::Object({{"time", _clock.Now()}, {"event", event}});
    for (const auto& [name, value] : fields) record.Set(name, value);
    const std::string line = record.ToText() + '\n';

    // The size is checked before writing, so a line never straddles two files. With 524,200 bytes
    // written, a line of 100 would make 524,300, over the limit of 524,288, and goes to a new
    // file; one of 88 just fits.
    if (_file && _file.tellp() + std::ssize(line) > kMaxFileSize) {
        _file.close();
        // The rename replaces the older file, so at most two are kept. The file is reopened only
        // after the rename succeeds; otherwise the stream stays closed and the write below fails.
        if (std::rename(_path.c_str(), _oldPath.c_str()) == 0) Open();
    }
    // Flushing each line hands it to the system at once, so a later crash of the game does not
    // lose it.
    _file << line << std::flush;
    // The exchange runs only after a failure, so the warning appears once per journal and not with
    // each event.
    if (!_file && !std::exchange(_failureLogged, true)) LogWarning("Could not write " + _path);
}

void EventJournal::Open() {
    // Appending keeps the events of earlier runs. Starting at the end makes tellp give the
    // existing size, which Write needs for its limit.
    _file.open(_path, std::ios::app | std::ios::ate);
}

std::unique_ptr<Analytics> MakeJournalAnalytics(std::shared_ptr<EventJournal> journal) {
    return std::make_unique<JournalAnalytics>(std::move(journal));
}

std::unique_ptr<Social> MakeJournalSocial(std::shared_ptr<EventJournal> journal) {
    return std::make_unique<JournalSocial>(std::move(journal));
}

}  // namespace lake

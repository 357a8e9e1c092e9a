#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Json.h"
#include "platform/services/Analytics.h"
#include "platform/services/Social.h"
#include "platform/services/WallClock.h"

namespace lake {

/// "events.jsonl" in the data folder: one JSON line an event, each with its "time" and "event". A full file becomes
/// "events.old.jsonl", in place of the one before.
class EventJournal {
public:
    static constexpr int kMaxFileSize = 512 * 1024;

    EventJournal(const std::string& folder, WallClock& clock);

    void Write(std::string_view event, std::initializer_list<Json::Member> fields = {});

private:
    void Open();

    std::string _path;
    std::string _oldPath;
    WallClock& _clock;
    std::ofstream _file;
    bool _failureLogged = false;
};

// On the desktop nothing leaves the machine: these two only write to the journal.

std::unique_ptr<Analytics> MakeJournalAnalytics(std::shared_ptr<EventJournal> journal);
std::unique_ptr<Social> MakeJournalSocial(std::shared_ptr<EventJournal> journal);

}  // namespace lake

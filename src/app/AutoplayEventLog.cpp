/*
 * Appends the events from index written_ onward to the file, flushing once after each batch of new
 * ones.
 */
#include "app/AutoplayEventLog.h"

AutoplayEventLog::AutoplayEventLog(const std::string& path) : out_(path) {}

void AutoplayEventLog::WriteNew(const std::vector<AutoplayEvent>& events) {
    if (written_ == events.size())
        return;
    for (; written_ < events.size(); ++written_)
        out_ << events[written_].ToJsonLine() << '\n';
    out_.flush();
}

#include "platform/store/PreferenceCheckpointer.h"

#include <sqlite3.h>

#include "platform/application/BackgroundWork.h"

namespace {
// SQLite's own automatic checkpoint size.
constexpr int kCheckpointPages = 1000;
// A log that commits outgrow this much (only runs faster than real time do) is restarted with the
// commits held off for the little that is left to copy.
constexpr int kRestartPages = 4 * kCheckpointPages;
constexpr int kRestartWaitMs = 200;
}  // namespace

std::unique_ptr<PreferenceCheckpointer> PreferenceCheckpointer::Attach(sqlite3* db, const std::string& path) {
    if (!BackgroundWork::kThreadsAvailable)
        return nullptr;
    sqlite3* own = nullptr;
    // The connection finds the log only once it has read the file; the save is always in WAL mode.
    if (sqlite3_open_v2(path.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(own, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(own);
        return nullptr;
    }
    sqlite3_busy_timeout(own, kRestartWaitMs);
    return std::unique_ptr<PreferenceCheckpointer>(new PreferenceCheckpointer(db, own));
}

PreferenceCheckpointer::PreferenceCheckpointer(sqlite3* db, sqlite3* own) : db_(db), own_(own) {
    thread_ = std::thread([this] { Run(); });
    // Replaces SQLite's automatic checkpoint, which is a commit hook of its own.
    sqlite3_wal_hook(db_, &PreferenceCheckpointer::OnCommit, this);
}

PreferenceCheckpointer::~PreferenceCheckpointer() {
    sqlite3_wal_autocheckpoint(db_, kCheckpointPages);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close_v2(own_);
}

int PreferenceCheckpointer::OnCommit(void* self, sqlite3*, const char*, int logPages) {
    if (logPages >= kCheckpointPages)
        static_cast<PreferenceCheckpointer*>(self)->Request();
    return SQLITE_OK;
}

void PreferenceCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void PreferenceCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_)
            return;
        requested_ = false;
        lock.unlock();
        CatchUp();
        lock.lock();
    }
}

void PreferenceCheckpointer::CatchUp() {
    // Passive passes copy the log without waiting for anyone, so commits go on meanwhile; the next
    // commit after a pass that copied everything starts the log over from its beginning.
    int logPages = 0;
    int copiedPages = 0;
    do {
        if (sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages) !=
            SQLITE_OK)
            return;
    } while (copiedPages < logPages && logPages < kRestartPages && !stopping_);
    if (logPages >= kRestartPages && !stopping_)
        sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
}

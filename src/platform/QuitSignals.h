#pragma once
// Turns SIGINT and SIGTERM into a request to end the program. Both signals are blocked in
// the thread that makes it and in every thread started after it (so make it first) and
// are taken by sigwait on a thread of its own: no handler ever interrupts a library. On a
// signal it runs the request (which asks the user-interface thread to end the program
// and wakes it); should the process still be there after the grace time (the thread sits
// in a modal message box), it ends the process itself with end, the same way. Without a
// request set yet it ends at once.

#include "platform/Clock.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> end, Millis graceMs = 150);
    // Stops the watcher and gives the thread its signal mask back.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    void setRequest(std::function<void()> request);

private:
    struct Mask;
    void watch();

    std::function<void()> end_;
    Millis graceMs_;
    std::unique_ptr<Mask> mask_;
    std::mutex mutex_;
    std::function<void()> request_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace platform

#include "platform/QuitSignals.h"

#include <chrono>
#include <csignal>
#include <pthread.h>

namespace platform {

struct QuitSignals::Mask {
    sigset_t quit;
    sigset_t before;
};

QuitSignals::QuitSignals(std::function<void()> end, Millis graceMs)
    : end_(std::move(end)), graceMs_(graceMs), mask_(std::make_unique<Mask>()) {
    sigemptyset(&mask_->quit);
    sigaddset(&mask_->quit, SIGINT);
    sigaddset(&mask_->quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &mask_->quit, &mask_->before);
    thread_ = std::thread([this] { watch(); });
}

QuitSignals::~QuitSignals() {
    stopping_ = true;
    // Every thread blocks the quit signals, so this only wakes the watcher from its sigwait.
    pthread_kill(thread_.native_handle(), SIGTERM); // NOLINT(bugprone-bad-signal-to-kill-thread)
    thread_.join();
    // A signal that came meanwhile stays pending for this thread; drop it before unblocking.
    timespec none{};
    while (sigtimedwait(&mask_->quit, nullptr, &none) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &mask_->before, nullptr);
}

void QuitSignals::setRequest(std::function<void()> request) {
    std::lock_guard lock(mutex_);
    request_ = std::move(request);
}

void QuitSignals::watch() {
    int signal = 0;
    while (sigwait(&mask_->quit, &signal) != 0) {
    }
    if (stopping_) return;
    std::function<void()> request;
    {
        std::lock_guard lock(mutex_);
        request = request_;
    }
    if (request) {
        request();
        // The user-interface thread ends the process in this time unless it cannot.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs_);
        while (!stopping_ && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (stopping_) return;
    }
    end_();
}

} // namespace platform

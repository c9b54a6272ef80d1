#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// The font system's start (reading the font configuration and listing the
// installed fonts) is the larger part of the splash's first paint. It runs on
// a worker thread while the data store loads, and is waited for before the
// screens are created or a message box shows. Every function of the font
// database is thread-safe (one lock): should the splash paint before the
// worker is done, its text waits for it.
//
// The thread can be started before the application object exists, so that
// starting it costs nothing later; it does its work only after begin(), once
// the application exists and the font substitutions are in place. Destroyed
// without begin(), it ends without touching a font.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void begin();
    bool done() const { return m_done.load(std::memory_order_acquire); }
    // Returns once the work is done (at once if it never began).
    void wait();

private:
    enum class Order { None, Begin, Cancel };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_ordered;
    Order m_order = Order::None;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

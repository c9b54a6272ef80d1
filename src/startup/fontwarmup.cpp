#include "startup/fontwarmup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

FontWarmUp::FontWarmUp()
    : m_thread([this] { run(); })
{
}

FontWarmUp::~FontWarmUp()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_order == Order::None)
            m_order = Order::Cancel;
    }
    m_ordered.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::begin()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_order != Order::None)
            return;
        m_order = Order::Begin;
    }
    m_ordered.notify_one();
}

void FontWarmUp::wait()
{
    bool begun;
    {
        std::lock_guard lock(m_mutex);
        begun = m_order == Order::Begin;
    }
    if (begun && m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::run()
{
    {
        std::unique_lock lock(m_mutex);
        m_ordered.wait(lock, [this] { return m_order != Order::None; });
        if (m_order == Order::Cancel)
            return;
    }
    QFontDatabase::families();
    // The first text of the screens is Arial: resolving it once here fills
    // the shared list of its stand-in fonts.
    QFontMetrics(QFont(QStringLiteral("Arial"))).height();
    m_done.store(true, std::memory_order_release);
}

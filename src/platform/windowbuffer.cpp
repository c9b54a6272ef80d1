#include "platform/windowbuffer.h"

#include <QBackingStore>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

class BufferRelease : public QObject
{
public:
    explicit BufferRelease(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the hiding is over: a window hidden and shown again at once
        // (raised, moved between screens) keeps its buffer.
        if (watched == m_window && event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, [this] { release(); });
        return false;
    }

private:
    void release()
    {
        if (m_window->isVisible())
            return;
        // The window's drawing resizes the buffer back to the window's size
        // (and paints it whole) when it is next shown.
        if (QBackingStore *store = m_window->backingStore(); store && !store->size().isEmpty())
            store->resize(QSize(0, 0));
    }

    QWidget *m_window;
};

} // namespace

void releaseBufferWhenHidden(QWidget *window)
{
    static const char *const marked = "tramvelReleasesBuffer";
    if (!window || !window->isWindow() || window->property(marked).toBool())
        return;
    window->setProperty(marked, true);
    new BufferRelease(window);
}

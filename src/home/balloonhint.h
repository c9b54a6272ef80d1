#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QApplication;

// The balloon in which every hint of the guide appears: a rounded body with a
// small pointer at its top left, framed in two greys. One window is reused
// for all hints; its shape is set at the first paint after each activation.
class TMonHint : public QWidget
{
    Q_OBJECT
public:
    explicit TMonHint(QWidget *parent = nullptr);

    // Size of the balloon for `hint`: the text wrapped at 200 pixels whatever
    // `maxWidth` asks, grown by 10 pixels to the right and 30 at the bottom.
    QRect CalcHintRect(int maxWidth, const QString &hint) const;
    // Shows `hint` in `rect` (global coordinates).
    void ActivateHint(const QRect &rect, const QString &hint);

    QString hintText() const { return m_text; }
    bool regionPending() const { return m_regionPending; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    bool m_regionPending = false;
};

// Replaces Qt's tooltips for the whole application by TMonHint balloons,
// shown after the application's hint pause (HintSettings) while the pointer
// rests on a widget with a tooltip.
class BalloonHints : public QObject
{
    Q_OBJECT
public:
    explicit BalloonHints(QObject *parent = nullptr);
    ~BalloonHints() override;

    static BalloonHints *install(QApplication &app);
    TMonHint *window() const { return m_window; }
    // Shows the hint of `widget` at global point `at` (used by the pause timer).
    void showHintFor(QWidget *widget, const QPoint &at);
    void hideHint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pointerOver(QWidget *widget);

    TMonHint *m_window;
    QPointer<QWidget> m_current;
    bool m_dismissed = false;
    QTimer m_pause;
    QTimer m_hide;
};

#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <QTextLayout>

// A one-line label for running text: each new text is the last one turned
// by a character or more (the first ones moved to the end). The line is laid
// out once, twice over, and a turn only moves it: no new layout, and nothing
// but the label's own rectangle is repainted. A text that is not a turn of
// the last one is laid out anew. It draws what a plain label would.
//
// Over see-through panels a turn would also repaint every panel beneath the
// label. With a still backdrop the label takes what lies beneath it from the
// window the first time it is painted (after each show, move or resize) and
// from then on paints that itself, as an opaque widget: a turn repaints the
// label alone. For labels whose background does not change while shown.
class MarqueeLabel : public QLabel
{
public:
    explicit MarqueeLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
    }

    void setStillBackdrop(bool still);
    bool holdsBackdrop() const { return !m_backdrop.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // How many characters `shown` is `m_base` turned by; -1 when it is not.
    int turnOf(const QString &shown) const;
    void layOut(const QString &base);
    void takeBackdrop();
    void forgetBackdrop();

    QString m_base;
    QTextLayout m_line; // m_base twice over
    int m_turn = 0;
    bool m_laidOut = false;
    bool m_stillBackdrop = false;
    QImage m_backdrop;
};

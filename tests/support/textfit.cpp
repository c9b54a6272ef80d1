#include "support/textfit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QtMath>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTextDocument>

namespace {

// Blanks at the end of a row are not seen.
QString shownText(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// A row's own font, else its view's.
template<typename Item>
QFont rowFont(const Item *item, const QWidget *view)
{
    const QVariant own = item->data(Qt::FontRole);
    return own.isValid() ? own.template value<QFont>() : view->font();
}

// One pixel of rounding is allowed everywhere.
constexpr int Slack = 1;

QString path(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
    }
    return names.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : names.join(QLatin1Char('/'));
}

// The part of `widget` its parents leave visible, in its own coordinates.
QRect shownRect(const QWidget *widget, const QWidget *window)
{
    QRect shown = widget->rect();
    QPoint offset(0, 0);   // widget origin in the coordinates of `w`
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        offset += w->pos();
        const QWidget *parent = w->parentWidget();
        if (!parent)
            break;
        shown &= parent->rect().translated(-offset);
    }
    return shown;
}

// The contents rectangle cut to what the parents show.
QRect usableRect(const QWidget *widget, const QRect &contents, const QWidget *window)
{
    return contents & shownRect(widget, window);
}

QString plainCaption(QString text)
{
    // A single '&' marks a shortcut and is not drawn; "&&" draws one.
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

void checkLabel(const QLabel *label, const QWidget *window, QList<TextOverflow> &out)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty() || !label->pixmap().isNull())
        return;
    QRect contents = label->contentsRect();
    const int margin = label->margin();
    contents.adjust(margin, margin, -margin, -margin);
    if (label->indent() > 0)
        contents.adjust(label->indent(), 0, 0, 0);
    const QRect usable = usableRect(label, contents, window);
    const QString name = path(label, window);
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap()) {
            doc.setTextWidth(usable.width());
            const int need = qCeil(doc.size().height());
            if (need > usable.height() + Slack || qCeil(doc.idealWidth()) > usable.width() + Slack)
                out.append({name, doc.toPlainText(), need, usable.height(), true});
        } else {
            const int need = qCeil(doc.idealWidth());
            if (need > usable.width() + Slack)
                out.append({name, doc.toPlainText(), need, usable.width(), false});
        }
        return;
    }
    const QFontMetrics fm(label->font());
    if (label->wordWrap()) {
        const QRect need = fm.boundingRect(QRect(0, 0, usable.width(), 100000),
                                           int(label->alignment()) | Qt::TextWordWrap, text);
        if (need.height() > usable.height() + Slack)
            out.append({name, text, need.height(), usable.height(), true});
        else if (need.width() > usable.width() + Slack)
            out.append({name, text, need.width(), usable.width(), false});
        return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int need = fm.horizontalAdvance(line);
        if (need > usable.width() + Slack) {
            out.append({name, line, need, usable.width(), false});
            return;
        }
    }
}

void checkButton(const QAbstractButton *button, const QWidget *window, QList<TextOverflow> &out)
{
    const QString text = plainCaption(button->text());
    if (text.trimmed().isEmpty())
        return;
    QRect contents = button->contentsRect();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    }
    const QRect usable = usableRect(button, contents, window);
    int need = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        need = qMax(need, QFontMetrics(button->font()).horizontalAdvance(line));
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    if (need > usable.width() + Slack)
        out.append({path(button, window), text, need, usable.width(), false});
}

void checkList(const QListWidget *list, const QWidget *window, QList<TextOverflow> &out)
{
    // A list that draws its rows itself may lay out their blanks its own way.
    const bool ownDrawing = qstrcmp(list->itemDelegate()->metaObject()->className(), "QStyledItemDelegate") != 0;
    const QWidget *viewport = list->viewport();
    const QRect shown = usableRect(viewport, viewport->rect(), window);
    // The text of a row starts after the style's margin and ends before it.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        if (item->isHidden() || item->text().trimmed().isEmpty())
            continue;
        const QRect rect = list->visualItemRect(item);
        const QString text = ownDrawing ? shownText(item->text()).trimmed() : shownText(item->text());
        const QFontMetrics fm(rowFont(item, list));
        int need = fm.horizontalAdvance(text) + 2 * margin;
        if (!item->icon().isNull())
            need += list->iconSize().width() + margin;
        const int available = qMin(rect.right(), shown.right()) - qMax(rect.left(), shown.left()) + 1;
        if (list->wordWrap()) {
            const int height = fm.boundingRect(QRect(0, 0, available - 2 * margin, 100000), Qt::TextWordWrap, text).height();
            if (height > rect.height() + Slack)
                out.append({path(list, window) + QStringLiteral("[%1]").arg(row), text, height, rect.height(), true});
            continue;
        }
        if (need > available + Slack) {
            out.append({path(list, window) + QStringLiteral("[%1]").arg(row), text, need, available, false});
        }
    }
}

void checkTable(const QTableWidget *table, const QWidget *window, QList<TextOverflow> &out)
{
    if (table->wordWrap() && table->verticalHeader()->sectionResizeMode(0) == QHeaderView::ResizeToContents)
        return;
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QRect shown = usableRect(table->viewport(), table->viewport()->rect(), window);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            if (!item || item->text().trimmed().isEmpty() || table->isColumnHidden(column))
                continue;
            const QRect rect = table->visualItemRect(item);
            const QString text = shownText(item->text());
            const int need = QFontMetrics(rowFont(item, table)).horizontalAdvance(text) + 2 * margin;
            const int available = qMin(rect.right(), shown.right()) - qMax(rect.left(), shown.left()) + 1;
            if (need > available + Slack)
                out.append({path(table, window) + QStringLiteral("[%1,%2]").arg(row).arg(column), text,
                            need, available, false});
        }
    }
}

} // namespace

QString TextOverflow::describe() const
{
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4 px (%5)")
        .arg(component, text)
        .arg(needed)
        .arg(available)
        .arg(height ? QStringLiteral("height") : QStringLiteral("width"));
}

QList<TextOverflow> findTextOverflows(QWidget *window)
{
    QList<TextOverflow> out;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        if (shownRect(widget, window).isEmpty())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, window, out);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, window, out);
        else if (const auto *table = qobject_cast<const QTableWidget *>(widget))
            checkTable(table, window, out);
        else if (const auto *list = qobject_cast<const QListWidget *>(widget))
            checkList(list, window, out);
    }
    return out;
}

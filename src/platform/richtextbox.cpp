#include "platform/richtextbox.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setBoxFont(m_family, m_pointSize);
}

void RichTextBox::clearBox()
{
    clear();
    m_empty = true;
}

void RichTextBox::setBoxFont(const QString &family, int pointSize)
{
    m_family = family;
    m_pointSize = qMax(1, pointSize);
    QFont font(m_family);
    font.setPointSize(m_pointSize);
    document()->setDefaultFont(font);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies({m_family});
    format.setFontPointSize(m_pointSize);
    cursor.mergeCharFormat(format);
}

void RichTextBox::addParagraph(const RichParagraph &paragraph)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!m_empty)
        cursor.insertBlock();
    m_empty = false;

    if (paragraph.bulleted) {
        // A bullet after a bullet continues its list (the new block is
        // already in it); otherwise a new list starts.
        if (!cursor.block().textList()) {
            QTextListFormat list;
            list.setStyle(QTextListFormat::ListDisc);
            list.setIndent(1);
            cursor.createList(list);
        }
    } else if (QTextList *list = cursor.block().textList()) {
        // A plain paragraph leaves the list.
        list->remove(cursor.block());
        QTextBlockFormat block = cursor.blockFormat();
        block.setIndent(0);
        cursor.setBlockFormat(block);
    }

    QTextCharFormat format;
    format.setFontFamilies({m_family});
    format.setFontPointSize(m_pointSize);
    format.setForeground(paragraph.colour);
    format.setFontWeight(paragraph.bold ? QFont::Bold : QFont::Normal);
    cursor.setBlockCharFormat(format);
    cursor.insertText(paragraph.text, format);
}

void RichTextBox::setPage(const RichPage &page)
{
    clearBox();
    for (const RichParagraph &paragraph : page)
        addParagraph(paragraph);
}

int RichTextBox::colourWordOccurrences(const QString &word)
{
    if (word.isEmpty())
        return 0;
    int found = 0;
    QTextCursor at(document());
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    for (;;) {
        at = document()->find(word, at, QTextDocument::FindWholeWords);
        if (at.isNull())
            break;
        at.mergeCharFormat(red);
        ++found;
    }
    return found;
}

void RichTextBox::caretToStart()
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    ensureCursorVisible();
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

QStringList RichTextBox::shownLines() const
{
    QStringList lines;
    if (m_empty)
        return lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

QTextCharFormat RichTextBox::charFormatAt(int position) const
{
    QTextCursor cursor(document());
    cursor.setPosition(qBound(0, position + 1, document()->characterCount() - 1));
    return cursor.charFormat();
}

QColor RichTextBox::colourAt(int position) const
{
    return charFormatAt(position).foreground().color();
}

bool RichTextBox::boldAt(int position) const
{
    return charFormatAt(position).fontWeight() >= QFont::Bold;
}

bool RichTextBox::bulletedAt(int paragraph) const
{
    const QTextBlock block = document()->findBlockByNumber(paragraph);
    return block.isValid() && block.textList() != nullptr;
}

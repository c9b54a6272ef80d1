#pragma once

#include "platform/richtext.h"

#include <QStringList>
#include <QTextEdit>

// A read-only box of formatted paragraphs: plain or bulleted (a plain
// paragraph after a bullet leaves the list), each in its own colour and
// weight, in one font family and size for the whole box. Its document()
// prints itself (PrintService::printDocument) under a title.
class RichTextBox : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    void clearBox();
    // The family and point size of every paragraph, those already written too.
    void setBoxFont(const QString &family, int pointSize);
    void addParagraph(const RichParagraph &paragraph);
    void setPage(const RichPage &page);

    // Colours red every occurrence of `word` that stands as a whole word, in
    // any case (accented letters are letters). Returns how many were found.
    int colourWordOccurrences(const QString &word);

    // The caret to the start of the text, scrolled into view.
    void caretToStart();

    // The paragraphs as shown, as plain text (bullets are list marks, not
    // characters of the text).
    QStringList shownLines() const;
    // The text colour and weight of the characters at `position` of the
    // plain text.
    QColor colourAt(int position) const;
    bool boldAt(int position) const;
    bool bulletedAt(int paragraph) const;

private:
    QTextCharFormat charFormatAt(int position) const;

    QString m_family = QStringLiteral("Verdana");
    int m_pointSize = 9;
    bool m_empty = true;
};

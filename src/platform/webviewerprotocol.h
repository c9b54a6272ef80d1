#pragma once

// The lines the guide and its web viewer (the tramvel_web program) exchange
// over the viewer's standard input and output: one message a line, a word
// and then its fields, each field percent-encoded UTF-8, so that no field
// holds a space or a line break.
//
// Guide to viewer:  navigate <url> | notice <text> | timeout <ms> | focus
//                   (the end of the input ends the viewer)
// Viewer to guide:  window <native window id>   (once, when it can be embedded)
//                   state <0|1 notice shown> <address> <title>

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace webviewer {

inline QByteArray field(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

inline QString text(const QByteArray &field)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field));
}

// A message: the word, then each field encoded, and the end of the line.
inline QByteArray message(const char *word, const QStringList &fields = {})
{
    QByteArray line(word);
    for (const QString &f : fields)
        line += ' ' + field(f);
    return line + '\n';
}

// A received line split into the word and its decoded fields; the word is
// empty for a line that is not a message.
struct Message
{
    QByteArray word;
    QStringList fields;
};

inline Message parse(QByteArray line)
{
    Message m;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const QByteArrayList parts = line.split(' ');
    if (parts.isEmpty() || parts.first().isEmpty())
        return m;
    m.word = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        m.fields.append(text(parts.at(i)));
    return m;
}

} // namespace webviewer

#include "store/messagesink.h"

#include <cstdio>

MessageSink::~MessageSink() = default;

void RecordingMessageSink::showMessage(const QString &text)
{
    messages.append(text);
}

void reportMessage(MessageSink &sink, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
    sink.showMessage(text);
}

#pragma once

#include <QString>
#include <QStringList>

// Where the store's loaders show their messages ("Faltan ficheros", "mal 31",
// ...). The guide puts them in a message box; tests record them.
class MessageSink
{
public:
    virtual ~MessageSink();
    virtual void showMessage(const QString &text) = 0;
};

// Keeps every message in order.
class RecordingMessageSink : public MessageSink
{
public:
    void showMessage(const QString &text) override;
    QStringList messages;
};

// Writes the message to standard error, then shows it through the sink.
void reportMessage(MessageSink &sink, const QString &text);

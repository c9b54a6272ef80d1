#pragma once

#include "platform/filedialogs.h"

class QWidget;

// The platform's save dialog.
class QtFileDialogs : public FileDialogs
{
public:
    explicit QtFileDialogs(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }
    QString getSaveFileName(const QString &fileName, const QString &defaultSuffix) override;

private:
    QWidget *m_parent;
};

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The modal questions every screen asks, behind one seam so that logic and
// tests never open a real window. The real implementation is the dialog
// TForm4 (home/yesnodialog.h) plus message boxes.
namespace dialogresult {
constexpr int Yes = 6;    // ShadowSi, Enter
constexpr int Cancel = 2; // ShadowNo, Escape, the close box
} // namespace dialogresult

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // The yes/no dialog with a plain question. Only dialogresult::Yes is yes.
    virtual int askYesNo(const QString &question) = 0;
    // The same dialog with its name box shown and pre-filled with `name`;
    // `name` receives what the box holds when the dialog closes.
    virtual int askWithName(const QString &question, QString &name) = 0;
    // A message box with Yes and No and the question icon.
    virtual bool confirm(const QString &caption, const QString &text) = 0;
    // A message box with OK.
    virtual void inform(const QString &text) = 0;
};

constexpr int PupilNameMaxLength = 45;

// Asks for a name until the pupil gives a non-empty one (returned as typed,
// cut to 45 characters) or answers no (nullopt).
std::optional<QString> askPupilName(Dialogs &dialogs, const QString &question, const QString &prefill = QString());

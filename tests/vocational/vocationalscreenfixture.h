#pragma once

// What the vocational screen tests stand a screen on: a ScreenFixture (whose
// places state the screen reaches through its context), the screen itself once made, and the
// questions the tests ask of it (which of the named components show, the rows
// of a list, a timer by name). A test's own fixture derives from it, sets the
// flags it needs and hands the screen made to show():
//
//     struct Screen : VocationalScreenFixture<TForm3> {
//         explicit Screen(DataStore &store) : VocationalScreenFixture(store, Watched)
//         { show(std::make_unique<TForm3>(context, &print)); }
//     };
//
// vocationalgrab: the grabs of the main states on the installed guide.

#include "support/screenfixture.h"

#include "print/listprint.h"
#include "print/paintersurface.h"
#include "store/messagesink.h"
#include "store/screenprep.h"
#include "store/storeloader.h"
#include "store/textsource.h"
#include "vocational/placesmodel.h"

#include <QDir>
#include <QListWidget>
#include <QPrinter>
#include <QTimer>

#include <memory>

template <typename Form> struct VocationalScreenFixture : ScreenFixture
{
    explicit VocationalScreenFixture(DataStore &store, QStringList watched = {})
        : ScreenFixture(store)
        , watched(std::move(watched))
    {
    }

    void show(std::unique_ptr<Form> made)
    {
        form = std::move(made);
        form->show();
    }

    // Which of `names` (the watched components unless given) are visible.
    QStringList shown(const QStringList &names) const
    {
        QStringList out;
        for (const QString &name : names)
            if (QWidget *w = form->component(name); w && w->isVisible())
                out << name;
        return out;
    }
    QStringList shown() const { return shown(watched); }

    static QStringList rows(const QListWidget *list)
    {
        QStringList out;
        for (int r = 0; list && r < list->count(); ++r)
            out << list->item(r)->text();
        return out;
    }
    QStringList rows(const QString &list) const { return rows(qobject_cast<QListWidget *>(form->component(list))); }

    QTimer *timer(const QString &name) const { return form->template findChild<QTimer *>(name); }

    QStringList watched; // the components whose visibility the views are told apart by
    std::unique_ptr<Form> form;
};

namespace vocationalgrab {

// Where pictures go (TRAMVEL_GRAB_DIR); empty when none are wanted.
inline QString folder()
{
    return qEnvironmentVariable("TRAMVEL_GRAB_DIR");
}

// A picture of `widget` as <folder>/<name>.png; nothing without a folder.
inline void save(QWidget &widget, const QString &name)
{
    if (const QString out = folder(); !out.isEmpty())
        widget.grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The installed guide's store (TRAMVEL_INSTALL_DIR) with what the degrees and
// higher screens load, and with `itineraries` the higher screen's tables
// prepared and the itineraries' data too; null when either variable is not set.
inline std::unique_ptr<DataStore> installedStore(bool itineraries = false)
{
    const QString install = qEnvironmentVariable("TRAMVEL_INSTALL_DIR");
    if (folder().isEmpty() || install.isEmpty())
        return nullptr;
    auto store = std::make_unique<DataStore>();
    DataStore &s = *store;
    RecordingMessageSink sink;
    const QDir dir(install);
    initialiseStore(s, sink, dir);
    loadDegreesScreenData(s, sink, dir);
    prepareDegreesScreenTables(s);
    loadHigherTrainingScreenData(s, sink, dir);
    if (itineraries) {
        prepareHigherTrainingScreenTables(s);
        loadItinerariesScreenData(s, sink, dir);
        prepareItinerariesScreenTables(s);
    }
    return store;
}

// `job` as <folder>/<file>.pdf, printed as the print dialog prints it.
inline void printPdf(const PrintJob &job, const DataStore &store, const QString &centre, const QString &file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder() + QLatin1Char('/') + file + QStringLiteral(".pdf"));
    PainterSurface surface(printer);
    printJob(surface, job, PrintHeaderInfo{store.GirlBitmap, TextSource(store)(175), centre});
}

} // namespace vocationalgrab

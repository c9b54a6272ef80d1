#include "itineraries/esoquizscreen.h"

#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "platform/navigationstate.h"
#include "platform/qtfiledialogs.h"
#include "platform/svgstrip.h"
#include "screenkit/menuart.h"
#include "screenkit/screenkit.h"
#include "screenkit/screennames.h"
#include "store/datastore.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
constexpr int ResultRowHeight = 20;
constexpr int TextIndent = 24;
constexpr int IconRole = Qt::UserRole;
constexpr int IconFromRole = Qt::UserRole + 1;
constexpr int IconToRole = Qt::UserRole + 2;

// Report rows (0-based) that carry icons: the first route, the six best
// itineraries and the interests' best.
constexpr int FirstRouteRow = 9;
constexpr int FirstRankedRow = 16;
constexpr int RankedRows = 6;
constexpr int InterestRow = 24;

// Courier New at a size in points, in pixels at 96 pixels per inch.
QFont courierPixels(int points)
{
    QFont font(u"Courier New"_s);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(qMax(1, points * 96 / 72));
    return font;
}

// The rows' font at the given size, set a pixel smaller at a time while the
// widest row would run past the list's right edge (the report's dashed rule
// is the longest row).
QFont fittingFont(const QListWidget *list, const QStringList &lines, int points)
{
    const bool scrolls = lines.size() * ResultRowHeight > list->height() - 2 * list->frameWidth();
    const int room = list->width() - 2 * list->frameWidth() - TextIndent
                     - (scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0);
    QFont font = courierPixels(points);
    for (int pixels = font.pixelSize(); pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest <= room)
            break;
    }
    return font;
}

class ResultRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->fillRect(option.rect, option.palette.base());
        const QString text = index.data().toString();
        painter->setFont(option.font);
        painter->setPen(text.startsWith(u"  "_s) ? Maroon : option.palette.text().color());
        painter->drawText(option.rect.adjusted(TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        const QImage icon = index.data(IconRole).value<QImage>();
        if (!icon.isNull()) {
            const int from = index.data(IconFromRole).toInt();
            const int to = index.data(IconToRole).toInt();
            painter->drawImage(QRect(from, option.rect.top(), to - from, option.rect.height()), icon);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width() + TextIndent, ResultRowHeight);
    }
};

void setCell(QTableWidget *grid, int row, int column, const QString &text)
{
    QTableWidgetItem *item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

} // namespace

namespace esoquizscreen {

ResultsList::ResultsList(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new ResultRowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void ResultsList::setRowIcon(int row, const QImage &icon, int from, int to)
{
    if (QListWidgetItem *it = item(row)) {
        it->setData(IconRole, icon);
        it->setData(IconFromRole, from);
        it->setData(IconToRole, to);
    }
}

void ResultsList::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (verticalScrollBar()->value() != 0)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Maroon, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(QPoint(0, 20), QPoint(width() - 22, 140)), 15, 15);
}

} // namespace esoquizscreen

EsoQuiz &TForm2::quiz()
{
    return *quizParts().model;
}

TForm2::Quiz &TForm2::quizParts()
{
    if (!m_quiz)
        buildQuestionnaire();
    return *m_quiz;
}

void TForm2::buildQuestionnaire()
{
    ensureBuilt();
    m_quiz = std::make_unique<Quiz>();
    Quiz &q = *m_quiz;
    const itineraries::ExtraTexts &extra = m_model->extraTexts();
    q.model = std::make_unique<EsoQuiz>(m_store, extra.RouteName, extra.ReportText,
                                        m_store);
    q.files = m_files;
    if (!q.files) {
        q.ownFiles = std::make_unique<QtFileDialogs>(this);
        q.files = q.ownFiles.get();
    }

    // The answer grid: question, answer, stars, under a green header row.
    q.Gcuestio = make<QTableWidget>(u"Gcuestio"_s, PanelCuestio);
    q.Gcuestio->setGeometry(12, 10, 550, 511);
    q.Gcuestio->setFont(screenkit::arialPixels(11));
    q.Gcuestio->setColumnCount(3);
    const int widths[] = {335, 95, 35};
    for (int c = 0; c < 3; ++c)
        q.Gcuestio->setColumnWidth(c, widths[c]);
    q.Gcuestio->setHorizontalHeaderLabels({text(52), text(37), u"Not"_s});
    // The question column takes what the answer columns leave.
    q.Gcuestio->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    q.Gcuestio->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    q.Gcuestio->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    q.Gcuestio->horizontalHeader()->setStyleSheet(
        u"QHeaderView::section { background-color: %1; border: 1px solid gray; padding-left: 2px; }"_s.arg(
            Green.name()));
    q.Gcuestio->verticalHeader()->hide();
    q.Gcuestio->setSelectionBehavior(QAbstractItemView::SelectRows);
    q.Gcuestio->setSelectionMode(QAbstractItemView::SingleSelection);
    q.Gcuestio->setEditTriggers(QAbstractItemView::NoEditTriggers);
    q.Gcuestio->setWordWrap(false);
    q.Gcuestio->setTextElideMode(Qt::ElideNone);
    q.Gcuestio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    q.Gcuestio->viewport()->setCursor(Qt::PointingHandCursor);
    screenkit::setColours(q.Gcuestio, colours::Form, QColor());
    q.Gcuestio->installEventFilter(this);
    connect(q.Gcuestio, &QTableWidget::cellPressed, this, [this](int row, int) { answerRow(row); });

    // The results list.
    q.ListresCues = new esoquizscreen::ResultsList(PanelCuestio);
    q.ListresCues->setObjectName(u"ListresCues"_s);
    m_components.insert(q.ListresCues->objectName(), q.ListresCues);
    q.ListresCues->setGeometry(23, 14, 525, 515);
    screenkit::setColours(q.ListresCues, colours::Form, QColor(Qt::black));
    q.ListresCues->viewport()->installEventFilter(this);
    connect(q.ListresCues, &QListWidget::clicked, this, [this](const QModelIndex &index) { showStudies(index.row()); });
    q.ListresCues->hide();

    // The buttons under them.
    const auto quizButton = [this](const QString &name, int left, int width, void (TForm2::*slot)()) {
        QPushButton *b = button(name, PanelCuestio, QRect(left, 536, width, 36), QString());
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, slot);
        b->hide();
        return b;
    };
    q.BotResCues = quizButton(u"BotResCues"_s, 27, 137, &TForm2::BotResCuesClick);
    q.AcabarCues = quizButton(u"AcabarCues"_s, 187, 80, &TForm2::acabarCuesClick);
    q.ImpResul = quizButton(u"ImpResul"_s, 289, 120, &TForm2::ImpResulClick);
    q.grabar = quizButton(u"grabar"_s, 432, 121, &TForm2::grabarClick);
    q.BotContinuar = quizButton(u"BotContinuar"_s, 0, 38, &TForm2::BotContinuarClick);
    q.BotContinuar->resize(38, 38);
    q.BotContinuar->setIcon(QIcon(QPixmap::fromImage(
        svgstrip::render(u":/itineraries/continuar.svg"_s, QSize(32, 32)))));
    q.BotContinuar->setIconSize(QSize(32, 32));

    // The studies panel (made with the screen) answers from now on.
    q.ListCar = qobject_cast<QListWidget *>(component(u"ListCar"_s));
    q.BotCerrar = qobject_cast<QPushButton *>(component(u"BotCerrar"_s));
    q.BotImpTit = qobject_cast<QPushButton *>(component(u"BotImpTit"_s));
    q.ListCar->setWordWrap(true);
    q.ListCar->setResizeMode(QListView::Adjust);
    q.ListCar->viewport()->installEventFilter(this);
    connect(q.BotCerrar, &QPushButton::released, PanelCar, &QWidget::hide);
    connect(q.BotImpTit, &QPushButton::released, this, &TForm2::BotImpTitMouseUp);
}

void TForm2::BotCuestio1Click()
{
    enterQuestionnaire(false);
}

void TForm2::BotCuestio3Click()
{
    enterQuestionnaire(true);
}

void TForm2::BotCuestio2Click()
{
    m_flags->PupilName.clear();
    m_flags->QuestionnaireMode = true;
    if (m_context.navigator) {
        m_context.navigator->hideScreen(screens::Itineraries);
        m_context.navigator->showScreen(screens::Intermediate);
    }
}

void TForm2::enterQuestionnaire(bool shortMode)
{
    Quiz &q = quizParts();
    takeOpenerState();
    m_model->questionnaireEntry();
    q.model->start(shortMode);
    FillQuestionGrid();
    after();
}

void TForm2::FillQuestionGrid(int filledTop)
{
    Quiz &q = *m_quiz;
    q.ListresCues->hide();
    PanelCuestio->show();
    PanelCuestio->raise();
    q.Gcuestio->show();
    q.BotResCues->show();
    q.BotResCues->setText(text(45));
    q.grabar->setText(text(20));
    q.BotCerrar->setText(text(13));
    q.BotImpTit->setText(text(274));
    q.AcabarCues->setText(text(222));
    q.AcabarCues->show();
    q.BotContinuar->hide();
    q.showingResults = false;

    int top = filledTop;
    if (top < 1) {
        EsoQuiz::Restart answer = EsoQuiz::Restart::NotAsked;
        if (q.model->asksRestart()) {
            const bool yes = m_context.dialogs && m_context.dialogs->askYesNo(text(329)) == dialogresult::Yes;
            answer = yes ? EsoQuiz::Restart::Yes : EsoQuiz::Restart::No;
            if (yes)
                m_flags->PupilName.clear();
        }
        top = q.model->FillQuestionGrid(answer);
    }
    m_model->ShowItineraryHelp(q.model->gridHelpCase());
    showGrid(top);
    if (!m_flags->FromAssistant)
        q.Gcuestio->setFocus();
}

void TForm2::showGrid(int top)
{
    const Quiz &q = *m_quiz;
    const EsoQuiz &quiz = *q.model;
    const int count = quiz.gridCount();
    q.Gcuestio->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const int question = row + 1;
        const bool shown = quiz.answered(question);
        setCell(q.Gcuestio, row, 0, quiz.questionText(question));
        setCell(q.Gcuestio, row, 1, shown ? quiz.answerLabel(question) : QString());
        setCell(q.Gcuestio, row, 2, shown ? quiz.answerStars(question) : QString());
    }
    if (top >= 1 && top <= count) {
        q.Gcuestio->setCurrentCell(top - 1, 0);
        q.Gcuestio->scrollToItem(q.Gcuestio->item(top - 1, 0), QAbstractItemView::PositionAtTop);
    }
}

void TForm2::answerRow(int row)
{
    const Quiz &q = *m_quiz;
    const int question = row + 1;
    if (question < 1 || question > q.model->gridCount())
        return;
    q.model->answer(question);
    setCell(q.Gcuestio, row, 1, q.model->answerLabel(question));
    setCell(q.Gcuestio, row, 2, q.model->answerStars(question));
}

void TForm2::BotResCuesClick()
{
    Quiz &q = quizParts();
    takeOpenerState();
    if (q.showingResults) {
        PanelCar->hide();
        m_model->view.LabelAviso = false;
        q.Gcuestio->show();
        q.ListresCues->hide();
        q.BotResCues->setText(text(45));
        q.grabar->hide();
        q.ImpResul->hide();
        q.showingResults = false;
        after();
        return;
    }
    EsoQuiz &quiz = *q.model;
    if (!quiz.shortMode())
        m_model->ShowItineraryHelp(32);
    q.showingResults = true;
    PanelCar->hide();
    m_model->view.PanelMenu = false;
    q.Gcuestio->hide();
    q.ListresCues->show();
    q.BotResCues->setText(text(328));
    q.ImpResul->setText(text(273));
    if (quiz.shortMode()) {
        const EsoQuiz::Verdict verdict = quiz.shortResults();
        q.BotContinuar->move(q.AcabarCues->x() + q.AcabarCues->width() + 10, q.AcabarCues->y() - 4);
        q.BotContinuar->show();
        showResultLines(verdict.lines, 13);
    } else {
        q.grabar->show();
        q.ImpResul->show();
        showResultLines(quiz.fullResults(), 11);
    }
    after();
}

void TForm2::showResultLines(const QStringList &lines, int points)
{
    const Quiz &q = *m_quiz;
    const EsoQuiz &quiz = *q.model;
    esoquizscreen::ResultsList *list = q.ListresCues;
    list->clear();
    list->addItems(lines);
    list->setFont(fittingFont(list, lines, m_settings.FontSizeOffset + points));
    list->scrollToTop();
    if (quiz.shortMode())
        return;
    const ImageStrip &icons = menuart::icons();
    const auto icon = [&](int itinerary) { return icons.frame(esoquiz::ItineraryIconIndex(itinerary)); };
    list->setRowIcon(FirstRouteRow, icon(quiz.firstRouteItinerary()), 50, 75);
    for (int rank = 0; rank < RankedRows && rank < quiz.sortIndex().size(); ++rank)
        list->setRowIcon(FirstRankedRow + rank, icon(quiz.sortIndex().at(rank)), 0, 20);
    const int interestTop = quiz.interestIconItinerary();
    list->setRowIcon(InterestRow, icon(interestTop > 0 ? interestTop : quiz.firstRouteItinerary()), 0, 20);
}

void TForm2::hoverResults(int y)
{
    const Quiz &q = *m_quiz;
    if (q.model->shortMode() || !q.showingResults)
        return;
    const int topRow = qMax(0, q.ListresCues->indexAt(QPoint(1, 1)).row());
    const int from = (FirstRankedRow - topRow) * ResultRowHeight;
    const bool over = y >= from && y <= from + RankedRows * ResultRowHeight;
    if (over)
        LabelAviso->move(LabelAviso->x(), y + 17);
    if (over != m_model->view.LabelAviso) {
        m_model->view.LabelAviso = over;
        render();
    }
}

void TForm2::showStudies(int row)
{
    Quiz &q = *m_quiz;
    const int rank = row - FirstRankedRow;
    if (q.model->shortMode() || !q.showingResults || rank < 0 || rank >= RankedRows
        || rank >= q.model->sortIndex().size())
        return;
    q.studies = q.model->studyLines(q.model->sortIndex().at(rank));
    q.ListCar->clear();
    q.ListCar->addItems(q.studies);
    PanelCar->show();
    PanelCar->raise();
}

void TForm2::BotImpTitMouseUp()
{
    const Quiz &q = quizParts();
    if (!q.studies.isEmpty())
        q.model->printStudies(*m_print, q.studies);
}

void TForm2::ImpResulClick()
{
    const Quiz &q = quizParts();
    if (m_context.dialogs)
        q.model->printReport(*m_context.dialogs, *m_print, m_flags->PupilName);
}

void TForm2::grabarClick()
{
    const Quiz &q = quizParts();
    if (!m_context.dialogs)
        return;
    if (q.model->saveReport(*m_context.dialogs, *q.files, m_flags->PupilName) != EsoQuiz::Outcome::Saved)
        return;
    PanelCar->hide();
    q.ListCar->clear();
    q.ListCar->addItems(q.model->reportFileLines(m_flags->PupilName));
    m_model->ShowItineraryHelp(20);
    after();
}

void TForm2::BotContinuarClick()
{
    Quiz &q = quizParts();
    takeOpenerState();
    q.BotContinuar->hide();
    if (q.model->continueAfterShort()) {
        FillQuestionGrid(q.model->shortCount() + 1);
    } else {
        CloseQuestionnaire();
        m_flags->QuestionnaireMode = true;
        if (m_context.navigator)
            m_context.navigator->showScreen(screens::Intermediate);
    }
    after();
}

void TForm2::acabarCuesClick()
{
    quizParts();
    takeOpenerState();
    const bool left = CloseQuestionnaire();
    if (m_flags->FromAssistant && !left && m_context.navigator) {
        m_context.navigator->hideScreen(screens::Itineraries);
        m_context.navigator->showScreen(screens::Assistant);
    }
    after();
}

// Returns true when it left for the assistant.
bool TForm2::CloseQuestionnaire()
{
    Quiz &q = *m_quiz;
    q.model->close();
    m_model->questionnaireClosed();
    m_model->view.LabelAviso = false;
    for (QWidget *w : {static_cast<QWidget *>(q.BotContinuar), static_cast<QWidget *>(PanelCar),
                       static_cast<QWidget *>(PanelCuestio), static_cast<QWidget *>(q.ListresCues),
                       static_cast<QWidget *>(q.BotResCues), static_cast<QWidget *>(q.AcabarCues),
                       static_cast<QWidget *>(q.ImpResul), static_cast<QWidget *>(q.grabar)})
        w->hide();
    q.showingResults = false;
    if (m_flags->FromAssistant && q.model->passedShort() && m_context.navigator) {
        m_context.navigator->hideScreen(screens::Itineraries);
        m_context.navigator->showScreen(screens::Assistant);
        return true;
    }
    return false;
}

bool TForm2::quizEscape()
{
    if (!m_quiz)
        return false;
    if (PanelCar->isVisibleTo(this)) {
        PanelCar->hide();
        return true;
    }
    if (m_quiz->AcabarCues->isVisibleTo(this)) {
        acabarCuesClick();
        return true;
    }
    return false;
}

bool TForm2::quizEvent(QObject *watched, QEvent *event)
{
    const Quiz &q = *m_quiz;
    const QEvent::Type type = event->type();
    if (watched == q.Gcuestio && type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            answerRow(q.Gcuestio->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            keyPressEvent(key);
            return true;
        }
        return false;
    }
    if (watched == q.ListresCues->viewport() && type == QEvent::MouseMove)
        hoverResults(static_cast<QMouseEvent *>(event)->position().toPoint().y());
    else if (watched == q.ListCar->viewport() && type == QEvent::MouseButtonRelease)
        PanelCar->hide();
    return false;
}

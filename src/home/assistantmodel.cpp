#include "home/assistantmodel.h"

#include "platform/textfile.h"
#include "screenkit/screennames.h"
#include "store/datastore.h"
#include "store/guidesettings.h"
#include "store/textsource.h"

using namespace Qt::StringLiterals;

int assistantTimerInterval(AssistantTimer timer)
{
    switch (timer) {
    case AssistantTimer::Intro:
        return 70;
    case AssistantTimer::Start:
        return 50;
    default:
        return 100;
    }
}

QString joinAssistantLines(const QStringList &lines)
{
    return lines.join(QChar(13));
}

namespace {

QStringList textLines(const TextSource &text, std::initializer_list<int> numbers)
{
    QStringList lines;
    for (int n : numbers)
        lines.append(n > 0 ? text(n) : QString());
    return lines;
}

QStringList textRange(const TextSource &text, int first, int last)
{
    QStringList lines;
    for (int n = first; n <= last; ++n)
        lines.append(text(n));
    return lines;
}

} // namespace

AssistantModel::AssistantModel(int textBoxLeft, int textBoxHeight)
    : TextBoxLeft(textBoxLeft)
    , TextBoxHeight(textBoxHeight)
{
    // Design places and visibility.
    PInicio = {200, 152, true};
    Textoinicio = {2, 35, true};

    SidePieces &eso = sides[Eso];
    eso.panel = {0, 0, false};
    eso.board = {BoardLeft, BoardTop, false};
    eso.box = {360, 264, false};
    eso.text = {2, 52, false};
    eso.captions = {AssistantPiece{240, 264, false}, AssistantPiece{240, 132, false}, AssistantPiece{240, 8, false}};
    eso.arrows = {AssistantPiece{440, 416, false}, AssistantPiece{440, 272, false}, AssistantPiece{440, 136, false}};
    eso.heli = {277, 506, false};

    SidePieces &bachi = sides[Bachi];
    bachi.panel = {0, 0, false};
    bachi.board = {BoardLeft, BoardTop, false};
    bachi.box = {360, 264, false};
    bachi.text = {1, 55, false};
    bachi.captions = {AssistantPiece{240, 264, false}, AssistantPiece{240, 144, false}, AssistantPiece{240, 16, false}};
    bachi.arrows = {AssistantPiece{444, 400, false}, AssistantPiece{444, 280, false}, AssistantPiece{444, 120, false}};
    bachi.heli = {117, 461, false};

    PanelDiversifi = {345, 0, false};
    PanelFP2 = {345, -100, false};
}

void AssistantModel::StopAssistantTimers()
{
    m_running.fill(false);
    EsoStartPending = false;
    BachiStartPending = false;
}

void AssistantModel::activate(const TextSource &text)
{
    AssistantTexts[19] = joinAssistantLines(textLines(text, {457, 0, 458, 459, 460, 0, 461, 462, 463, 464, 465}));
    AssistantTexts[1] = joinAssistantLines(textLines(text, {498, 499}));
    AssistantTexts[2] = text(492);
    AssistantTexts[3] = joinAssistantLines(textLines(text, {485, 486}));
    AssistantTexts[10] = AssistantTexts[1];
    AssistantTexts[11] = AssistantTexts[2];
    AssistantTexts[12] = text(484);
    AssistantTexts[6] = joinAssistantLines(textRange(text, 494, 497));
    AssistantTexts[8] = joinAssistantLines(textRange(text, 504, 508));
    AssistantTexts[9] = joinAssistantLines(textLines(text, {509, 510}));

    hints.insert(QStringLiteral("Image6"), AssistantTexts[12]);
    hints.insert(QStringLiteral("Image4"), joinAssistantLines(textRange(text, 466, 471)));
    hints.insert(QStringLiteral("BtGM"), AssistantTexts[6]);
    hints.insert(QStringLiteral("Biti"), AssistantTexts[8]);
    hints.insert(QStringLiteral("BitiB"), AssistantTexts[8]);
    hints.insert(QStringLiteral("BcBachi"), AssistantTexts[9]);
    hints.insert(QStringLiteral("BConsejoAsis"), text(557));
    hints.insert(QStringLiteral("BFpTitGsAsis"), joinAssistantLines(textRange(text, 472, 475)));
    hints.insert(QStringLiteral("BiCar"), joinAssistantLines(textRange(text, 476, 479)));

    PanelFP2.visible = false;
    PanelDiversifi.visible = false;

    if (StartPanelPending) {
        PInicio.visible = true;
        AssistantStage = 9;
        AssistantStep = 6;
        start(AssistantTimer::Intro);
    }
}

void AssistantModel::choose(Side side)
{
    const Side other = side == Eso ? Bachi : Eso;
    sides[side].panel.visible = true;
    sides[other].panel.visible = false;
    PInicio.visible = false;

    StopAssistantTimers();
    StartPanelPending = false;
    (side == Eso ? EsoStartPending : BachiStartPending) = true;

    sides[side].box.visible = true;
    start(AssistantTimer::Start);
}

bool AssistantModel::clickArrow(int number)
{
    struct Flight
    {
        int number;
        int stepIndex;
        int dx;
        int dy;
    };
    static const Flight flights[] = {
        {2, 2, 4, 0},
        {3, 1, 4, 0},
        {4, 0, 4, 2},
        {6, 2, 4, 0},
        {7, 1, 4, 2},
        {8, 0, 4, 2},
    };
    const Flight *flight = nullptr;
    for (const Flight &f : flights)
        if (f.number == number)
            flight = &f;
    if (!flight)
        return false;

    StopAssistantTimers();
    AssistantStage = number;

    const Side side = number <= 4 ? Eso : Bachi;
    SidePieces &pieces = sides[side];
    const AssistantPiece &board = pieces.board;
    int top = 0;
    switch (number) {
    case 2:
        top = board.top;
        break;
    case 3:
        top = board.top + BoardHeight / 2;
        break;
    // The lowest flights start high enough to land inside the panel, below
    // their option buttons rather than on them.
    case 4:
        top = board.top + BoardHeight - 55;
        break;
    case 6:
    case 8:
        top = pieces.arrows[flight->stepIndex].top + 10;
        break;
    default:
        top = pieces.arrows[flight->stepIndex].top;
        break;
    }
    pieces.heli.left = BoardWidth;
    pieces.heli.top = top;
    FlightDx = flight->dx;
    FlightDy = flight->dy;

    stop(side == Eso ? AssistantTimer::EsoSteps : AssistantTimer::BachiSteps);
    start(side == Eso ? AssistantTimer::EsoFlight : AssistantTimer::BachiFlight);
    for (AssistantPiece &arrow : pieces.arrows)
        arrow.visible = true;
    return true;
}

void AssistantModel::tickIntro()
{
    if (AssistantStep == 6) {
        IntroCaption = AssistantTexts[19];
        ScrollIntroText();
    } else {
        stop(AssistantTimer::Intro);
        AssistantStep = 0;
    }
}

void AssistantModel::ScrollIntroText()
{
    ++TextTickCount;
    Textoinicio.top -= ScrollStep;
    if (Textoinicio.top <= 0) {
        TextTickCount = 0;
        if (-Textoinicio.top >= IntroLabelHeight)
            Textoinicio.top = TextBoxHeight;
    }
}

void AssistantModel::tickStart()
{
    for (Side side : {Eso, Bachi}) {
        bool &pending = side == Eso ? EsoStartPending : BachiStartPending;
        if (!pending)
            continue;
        SidePieces &pieces = sides[side];
        pieces.board.visible = true;
        if (pieces.box.left < TextBoxLeft) {
            stop(AssistantTimer::Start);
            pieces.text.visible = true;
            start(side == Eso ? AssistantTimer::EsoSteps : AssistantTimer::BachiSteps);
            AssistantStep = 1;
            pending = false;
            return;
        }
        pieces.box.left -= 2 * ScrollStep;
    }
}

void AssistantModel::tickSteps(Side side)
{
    SidePieces &pieces = sides[side];
    if (AssistantStep < 1 || AssistantStep > 3) {
        stop(side == Eso ? AssistantTimer::EsoSteps : AssistantTimer::BachiSteps);
        AssistantStep = 0;
        pieces.box.visible = false;
        return;
    }
    const int index = AssistantStep - 1;
    if (AssistantStep == 1)
        pieces.textCaption = AssistantTexts[side == Eso ? 1 : 10];
    ScrollStepText(pieces, pieces.arrows[index], side == Eso ? 4 : 14);
    pieces.box.left = pieces.captions[index].left;
    pieces.box.top = pieces.captions[index].top;
    pieces.captions[index].visible = true;
}

void AssistantModel::ScrollStepText(SidePieces &side, AssistantPiece &arrow, int last)
{
    ++TextTickCount;
    if (TextTickCount > StepRestTicks)
        side.text.top -= ScrollStep;
    if (TextTickCount % 3 == 0)
        arrow.visible = !arrow.visible;
    if (side.text.top < 0) {
        arrow.visible = true;
        TextTickCount = 0;
        side.text.top = TextBoxHeight;
        ++AssistantStep;
        const int offset = last <= 10 ? 0 : 9;
        const int lastStep = last <= 10 ? last : last - 10;
        if (AssistantStep <= lastStep)
            side.textCaption = AssistantTexts[offset + AssistantStep];
    }
}

void AssistantModel::tickFlight(Side side)
{
    AssistantPiece &heli = sides[side].heli;
    ++FlightTickCount;
    heli.visible = true;
    heli.left += FlightDx;
    heli.top += FlightDy;
    if (FlightTickCount >= FlightTicks) {
        stop(side == Eso ? AssistantTimer::EsoFlight : AssistantTimer::BachiFlight);
        RevealAssistantOptions();
        FlightTickCount = 0;
    }
}

void AssistantModel::tick(AssistantTimer timer)
{
    switch (timer) {
    case AssistantTimer::Intro:
        tickIntro();
        break;
    case AssistantTimer::Start:
        tickStart();
        break;
    case AssistantTimer::EsoSteps:
        tickSteps(Eso);
        break;
    case AssistantTimer::BachiSteps:
        tickSteps(Bachi);
        break;
    case AssistantTimer::EsoFlight:
        tickFlight(Eso);
        break;
    case AssistantTimer::BachiFlight:
        tickFlight(Bachi);
        break;
    }
}

void AssistantModel::RevealAssistantOptions()
{
    for (const QString &button : optionsOfStage(AssistantStage))
        if (!shownOptions.contains(button))
            shownOptions.append(button);
}

QStringList AssistantModel::optionsOfStage(int stage)
{
    switch (stage) {
    case 2:
        return {QStringLiteral("BGarantia"), QStringLiteral("BDejar"), QStringLiteral("BotDiversi")};
    case 3:
        return {QStringLiteral("BtGM"), QStringLiteral("Biti"), QStringLiteral("CatTit")};
    case 4:
        return {QStringLiteral("BcBachi"), QStringLiteral("BotProfe")};
    case 6:
        return {QStringLiteral("BotFP"), QStringLiteral("BotFP2")};
    case 7:
        return {QStringLiteral("BFpTitGsAsis"), QStringLiteral("BiCar"), QStringLiteral("CatTitB"),
            QStringLiteral("BitiB")};
    case 8:
        return {QStringLiteral("BConsejoAsis"), QStringLiteral("BotProfeB")};
    default:
        return {};
    }
}

namespace {

// The captions the catalogue does not hold, in each language: the two door
// signs of the start panel (the stage names in capitals, abbreviated to fit
// the sign) and the two FP options. In `higherFp` "%1" stands for the
// catalogue's word for university.
struct FixedCaptions
{
    Language language;
    QString esoSign;
    QString bachilleratoSign;
    QString higherFp;
    QString middleToHigherFp;
};

const FixedCaptions &fixedCaptionsFor(Language language)
{
    static const std::array<FixedCaptions, 4> table = {{
        {Language::Spanish, u"ESO"_s, u"BACHILL."_s, u"FP superior a %1"_s, u"FP medio a FP superior"_s},
        {Language::Valencian, u"ESO"_s, u"BATXILL."_s, u"FP superior a %1"_s, u"FP mitjà a FP superior"_s},
        {Language::Galician, u"ESO"_s, u"BACHAR."_s, u"FP superior a %1"_s, u"FP medio a FP superior"_s},
        {Language::Basque, u"DBH"_s, u"BATXIL."_s, u"Goi LHtik Unibertsitatera"_s, u"Erdi LHtik Goi LHra"_s},
    }};
    // The Spanish files (RegionalSpanish too) take the Spanish captions.
    for (const FixedCaptions &captions : table)
        if (captions.language == language)
            return captions;
    return table.front();
}

} // namespace

QHash<QString, QString> AssistantModel::creationCaptions(const TextSource &text, Language language)
{
    const FixedCaptions &fixed = fixedCaptionsFor(language);
    QHash<QString, QString> c;
    c.insert(QStringLiteral("BConsejoAsis"), text(52));
    c.insert(QStringLiteral("BotCerrar"), text(13));
    c.insert(QStringLiteral("BotCerrar2"), text(13));
    c.insert(QStringLiteral("Biti"), text(21));
    c.insert(QStringLiteral("BitiB"), text(21));
    c.insert(QStringLiteral("BcBachi"), text(600));
    c.insert(QStringLiteral("BDejar"), text(587) + QLatin1Char(' ') + text(588));
    c.insert(QStringLiteral("BGarantia"), text(172));
    c.insert(QStringLiteral("L41"), text(601));
    c.insert(QStringLiteral("BtGM"), text(113));
    c.insert(QStringLiteral("BFpTitGsAsis"), text(47));
    c.insert(QStringLiteral("Lb1"), text(602));
    c.insert(QStringLiteral("BotRetroAsis"), text(82));
    c.insert(QStringLiteral("BotDiversi"), text(555));
    c.insert(QStringLiteral("BiCar"), text(46));
    c.insert(QStringLiteral("BotProfe"), text(623));
    c.insert(QStringLiteral("BotProfeB"), text(623));
    c.insert(QStringLiteral("CatTit"), text(103));
    c.insert(QStringLiteral("CatTitB"), text(103));
    c.insert(QStringLiteral("BotBachi"), text(33));
    c.insert(QStringLiteral("BotEso"), text(12));
    c.insert(QStringLiteral("LabelCentro"), text(493));
    c.insert(QStringLiteral("LabelCentroB"), text(493));
    // Plain words, not the guide's internal abbreviations of the two FP grades.
    c.insert(QStringLiteral("BotFP"), QString(fixed.higherFp).replace(u"%1"_s, text(46)));
    c.insert(QStringLiteral("BotFP2"), fixed.middleToHigherFp);
    c.insert(QStringLiteral("Panel2"), fixed.esoSign);
    c.insert(QStringLiteral("Panel3"), fixed.bachilleratoSign);
    return c;
}

QHash<QString, QString> AssistantModel::creationHints(const TextSource &text)
{
    const QHash<QString, QString> c = creationCaptions(text);
    QHash<QString, QString> h;
    h.insert(QStringLiteral("BotProfe"), text(641));
    h.insert(QStringLiteral("BotProfeB"), text(641));
    h.insert(QStringLiteral("CatTit"), text(224));
    h.insert(QStringLiteral("CatTitB"), text(224));
    h.insert(QStringLiteral("BotFP"), text(320));
    h.insert(QStringLiteral("Image2"), joinAssistantLines({c.value(QStringLiteral("BDejar")), text(172), text(555)}));
    h.insert(QStringLiteral("Image3"), joinAssistantLines({text(21), text(113), c.value(QStringLiteral("CatTit"))}));
    h.insert(QStringLiteral("Image7"),
        joinAssistantLines({c.value(QStringLiteral("BiCar")), c.value(QStringLiteral("BFpTitGsAsis")),
            c.value(QStringLiteral("BitiB")), c.value(QStringLiteral("CatTitB"))}));
    h.insert(QStringLiteral("Image8"), c.value(QStringLiteral("BConsejoAsis")));
    return h;
}

namespace {

// `lines` as a list table keeps them: each cut to its width, none past its
// last slot.
QStringList storeListLines(const QStringList &lines)
{
    TextTable list;
    QStringList stored;
    for (const QString &line : lines) {
        const int slot = int(stored.size()) + 1;
        if (!list.set(slot, line))
            break;
        stored.append(list.at(slot));
    }
    return stored;
}

// The text (columns 3 to the list width) of every information line whose
// key (columns 1-2) is `key`, in file order.
QStringList infoLines(const DataStore &store, QStringView key)
{
    QStringList lines;
    for (int k = 1; k <= store.InfoTextCount; ++k) {
        const QString line = store.InfoTexts.at(k);
        if (textfile::columns(line, 1, 2) == key)
            lines.append(textfile::columns(line, 3, GuideSettings::ListWidth));
    }
    return lines;
}

} // namespace

QStringList buildDiversityList(const DataStore &store)
{
    return storeListLines(infoLines(store, u"34"));
}

QStringList buildGsPathList(const DataStore &store)
{
    const TextSource text(store);
    QStringList lines;
    for (int n = 711; n <= 715; ++n)
        lines.append(text(n));
    return storeListLines(lines);
}

QStringList buildGmToGsList(const DataStore &store)
{
    const TextSource text(store);
    QStringList lines{text(480), text(481), text(482), QString(), text(483)};
    lines.append(infoLines(store, u"19"));
    return storeListLines(lines);
}

namespace {

menu::OpeningStep openingStep(
    menu::OpeningStep::Kind kind, QLatin1String screen, const char *name = "", bool value = true)
{
    return menu::OpeningStep{kind, QString(screen), QString::fromLatin1(name), value};
}

} // namespace

QList<menu::OpeningStep> assistantOption(const QString &button)
{
    using S = menu::OpeningStep;
    const menu::OpeningStep hide = openingStep(S::Hide, screens::Assistant);
    const auto is = [&button](std::initializer_list<const char *> names) {
        for (const char *name : names)
            if (button == QLatin1String(name))
                return true;
        return false;
    };
    if (is({"BGarantia"}))
        return {hide, openingStep(S::SetFlag, {}, "TitlesMode", true), openingStep(S::SetFlag, {}, "PlacesMode", false),
            openingStep(S::SetVisible, screens::InitialTraining, "ListSelFp"),
            openingStep(S::SetVisible, screens::InitialTraining, "PanelAyuda"),
            openingStep(S::SetVisible, screens::InitialTraining, "BotLug"),
            openingStep(S::SetVisible, screens::InitialTraining, "BotRetrocederFP"),
            openingStep(S::Show, screens::InitialTraining)};
    if (is({"BDejar"}))
        return {hide, openingStep(S::Show, screens::Certificates)};
    if (is({"BotProfe", "BotProfeB"}))
        return {hide, openingStep(S::Call, screens::Professions, "BotCuestioClick"),
            openingStep(S::Show, screens::Professions)};
    if (is({"CatTit", "CatTitB"}))
        return {hide, openingStep(S::Show, screens::Catalogue)};
    if (is({"BtGM"}))
        return {hide, openingStep(S::SetFlag, {}, "QuestionnaireMode", false),
            openingStep(S::SetFlag, {}, "HeliIntroPending", true),
            openingStep(S::StartTimer, screens::Intermediate, "heli", true),
            openingStep(S::Show, screens::Intermediate)};
    if (is({"BcBachi"}))
        return {hide, openingStep(S::SetVisible, screens::Itineraries, "botCuestio", true),
            openingStep(S::Show, screens::Itineraries)};
    if (is({"Biti", "BitiB"}))
        return {hide, openingStep(S::Show, screens::Itineraries),
            openingStep(S::Call, screens::Itineraries, "BotItinerariosClick")};
    if (is({"BiCar"}))
        return {hide, openingStep(S::Call, screens::Degrees, "botinformacionClick"),
            openingStep(S::Show, screens::Degrees)};
    if (is({"BFpTitGsAsis"}))
        return {hide, openingStep(S::SetVisible, screens::HigherTraining, "PanelFP", true),
            openingStep(S::Show, screens::HigherTraining)};
    if (is({"BConsejoAsis"}))
        return {hide, openingStep(S::Show, screens::Counsel)};
    return {};
}

QList<menu::OpeningStep> assistantBack(bool animationMode)
{
    using S = menu::OpeningStep;
    return {openingStep(S::SetFlag, {}, "FromAssistant", false), openingStep(S::Hide, screens::Assistant),
        openingStep(S::Show, animationMode ? screens::Maze : screens::Menu)};
}

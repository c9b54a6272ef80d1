#include "home/mazemodel.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The maze's fixed parts: the pace and geometry helpers, the layout of the
// fixed sprites, the doors and the walls.

namespace maze {

int roundEven(double v)
{
    // nearbyint follows the current rounding mode; the default is to nearest even.
    return int(std::nearbyint(v));
}

SpeedClass speedClassFor(int mhz)
{
    if (mhz <= 0)
        return {0.18, 28, 25};
    if (mhz < 400)
        return {0.25, 66, 5};
    if (mhz < 600)
        return {0.23, 45, 8};
    if (mhz < 800)
        return {0.21, 33, 15};
    if (mhz < 1000)
        return {0.20, 28, 20};
    if (mhz < 3000)
        return {0.18, 28, 25};
    return {0.17, 22, 30};
}

int clickAngle(int dx, int dy, int previous)
{
    if (dy == 0)
        return previous;
    return std::abs(roundEven(std::atan(double(dx) / double(dy)) * 57.0));
}

QList<QRect> zoomOutSteps(int transitionClass)
{
    int divisor = 1;
    if (transitionClass >= 1 && transitionClass <= 30)
        divisor = 5;
    else if (transitionClass >= 31 && transitionClass <= 50)
        divisor = 10;
    const int growX = std::max(1, 65 / divisor);
    const int growY = std::max(1, 50 / divisor);
    QList<QRect> steps;
    int width = 1, height = 1;
    while (width < 1024) {
        steps.append(QRect(0, 768 - height, width, height));
        width += growX;
        height += growY;
    }
    return steps;
}

QPoint signTextAnchor(double signX, double signY, QSize signSize, int pupilX, int pupilY, QSize textSize)
{
    return {roundEven(signX) + signSize.width() / 2 - pupilX - textSize.width() / 2 + 476,
        roundEven(signY) + signSize.height() / 2 - pupilY - textSize.height() / 2 + 300};
}

const QList<LayoutEntry> &layoutTable()
{
    static const QList<LayoutEntry> table = {
        {"paredUp2", 2, 0, 68, -1462},
        {"paredUp2", 2, 0, 68, -939},
        {"paredUp2", 2, 0, -1125, -939},
        {"paredUp2", 2, 0, -1382, -939},
        {"paredUp2", 2, 0, 1261, -939},
        {"paredUp2", 2, 0, 1518, -939},
        {"paredEx", 2, 0, -1125, -1462},
        {"paredEx", 2, 0, 1250, -1462},
        {"lateral1", 2, 5, 130, -1462},
        {"lateral1", 2, 5, 1457, -1462},
        {"lateral1", 2, 5, -1279, -1462},
        {"lateral1", 2, 5, -1529, -939},
        {"lateral1", 2, 5, -770, -939},
        {"lateral1", 2, 5, 990, -939},
        {"lateral1", 2, 5, -400, -416},
        {"lateral1", 2, 5, 400, -416},
        {"lateral2", 2, 4, 130, -1183},
        {"lateral2", 2, 5, 1457, -1183},
        {"lateral2", 2, -1, -1279, -1183},
        {"lateral2", 2, -1, -1529, -660},
        {"lateral2", 2, -1, -770, -660},
        {"lateral2", 2, -1, 990, -660},
        {"lateral2", 2, -1, -400, -137},
        {"lateral2", 2, -1, 400, -137},
        {"paredUp", 2, 4, -868, -1462},
        {"paredUp", 2, 4, 325, -1462},
        {"paredUp", 2, 4, 325, -939},
        {"paredUp", 2, 4, -868, -939},
        {"paredUp", 2, 4, -400, -416},
        {"pared", 2, 0, -868, -1332},
        {"pared", 2, 0, 325, -1332},
        {"pared", 2, 0, -868, -809},
        {"pared", 2, 0, 325, -809},
        {"pared", 2, 0, -400, -286},
        {"paredUp2", 2, 1, 68, -939},
        {"lateralPaso", 2, 4, 68, -939},
        {"paredEx", 2, 3, -1171, -416},
        {"paredEx", 2, 3, -657, -416},
        {"paredEx", 2, 3, -914, -416},
        {"paredEx", 2, 3, 536, -416},
        {"paredEx", 2, 3, 793, -416},
        {"paredEx", 2, 3, 1050, -416},
        {"paredEx", 2, 3, 1307, -416},
        {"paredEx", 2, 3, 1564, -416},
        {"paredEx", 2, 4, 772, 107},
        {"paredEx", 2, 4, 515, 107},
        {"paredEx", 2, 4, 258, 107},
        {"paredEx", 2, 4, 1, 107},
        {"paredEx", 2, 4, -256, 107},
        {"paredEx", 2, 4, -513, 107},
        {"paredEx", 2, 4, -770, 107},
        {"paredEx", 2, 4, -1027, 107},
        {"paredEx", 2, 4, -1284, 107},
        {"puertaB", 2, 2, -165, -808},
        {"puertaB", 2, 2, 100, -808},
        {"puertaB", 2, 2, 365, -808},
        {"faraon1", 2, 2, -1020, -780},
        {"faraon2", 2, 2, 1280, -780},
        {"faraon1", 2, 4, -580, -270},
        {"faraon2", 2, 4, 630, -270},
        {"puertab", 2, 2, -823, -1331},
        {"puertab", 2, 2, -486, -1331},
        {"puertab", 2, 2, -142, -1331},
        {"puertab", 2, 2, 372, -1331},
        {"puertab", 2, 2, 707, -1331},
        {"puertab", 2, 2, 1051, -1331},
        {"rotulos", 2, 6, 2, -1207},
        {"rotulo2", 2, 7, 1090, -990},
        {"rotulo1", 2, 5, -340, 70},
        {"rotulo1", 2, 5, 855, -700},
        {"rotulo2", 2, 5, 380, 70},
        {"tabla1", 2, 5, 5, -340},
        {"tabla1", 2, 5, -230, -835},
        {"tabla1", 2, 5, 50, -835},
        {"tabla1", 2, 5, 325, -835},
        {"tabla1", 2, 5, -525, -850},
        {"tabla1", 2, 5, 667, -850},
        {"tabla1", 2, 5, -858, -1370},
        {"tabla1", 2, 5, -521, -1370},
        {"tabla1", 2, 5, -177, -1370},
        {"tabla1", 2, 5, 337, -1370},
        {"tabla1", 2, 5, 672, -1370},
        {"tabla1", 2, 5, 1016, -1370},
        {"rotulo2", 2, 6, -610, -700},
        {"rotulos", 2, 5, -160, -470},
        {"lupa", 1, 3, -200, -1127},
        {"zoomC", 2, 3, -200, -1127},
        {"diana", 1, 5, -200, -1127},
        {"puertaS", 1, -1, -200, -1187},
        {"bocadillo", 2, 8, 1030, -1376},
        {"zoom", 2, 3, -1700, -1700},
    };
    return table;
}

const std::array<DoorInfo, DoorCount> &doorTable()
{
    static const std::array<DoorInfo, DoorCount> table = {{
        {Door::Counsel, true, -165, -808, 8},
        {Door::EsoQuestionnaire, true, 365, -808, 9},
        {Door::Professions, true, 100, -808, 7},
        {Door::Degrees, false, -823, -1331, 1},
        {Door::Catalogue, false, -486, -1331, 2},
        {Door::HigherFp, false, -142, -1331, 3},
        {Door::Itineraries, false, 372, -1331, 4},
        {Door::IntermediateFp, false, 707, -1331, 5},
        {Door::InitialFp, false, 1051, -1331, 6},
    }};
    return table;
}

const std::vector<Wall> &wallTable()
{
    constexpr double Open = std::numeric_limits<double>::infinity();
    constexpr Span All{-Open, Open};
    static const std::vector<Wall> table = {
        {"A1", true, false, All, {{{-Open, -546}}}, Heading::Left},
        {"A2", true, true, {-Open, -897}, {{{-13, Open}}}, Heading::Right},
        {"A3", true, true, {-663, -200}, {{{-Open, -313}}}, Heading::Left},
        {"A4", true, true, {-549, -200}, {{{580, Open}}}, Heading::Right},
        {"A5 down", true, false, {-317, -200}, {{{-Open, -3}, {60, Open}}}, Heading::Down},
        {"A5 up", true, false, {-199, -124}, {{{-Open, -3}, {60, Open}}}, Heading::Up},
        {"A6 down", true, false, {-666, -549}, {{{-Open, -330}, {551, Open}, {-247, 468}}}, Heading::Down},
        {"A6 up", true, false, {-548, -473}, {{{-Open, -330}, {551, Open}, {-247, 468}}}, Heading::Up},
        {"A7 down", true, false, {-Open, -898}, {{All}}, Heading::Down},
        {"A7 up", true, false, {-897, -822}, {{All}}, Heading::Up},
        {"B1 left", false, false, {-313, -127}, {{{-Open, 0}}}, Heading::Left},
        {"B1 right", false, false, {-313, -127}, {{{57, Open}}}, Heading::Right},
        {"B2 right at -254", false, false, {-662, -499}, {{{-254, -241}}}, Heading::Right},
        {"B2 left at 484", false, false, {-662, -499}, {{{471, 484}}}, Heading::Left},
        {"B2 right at 548", false, false, {-662, -499}, {{{548, Open}}}, Heading::Right},
        {"B3", false, false, {-1011, -825}, {{{-454, -441}}}, Heading::Right},
        {"B4 left", false, false, {-200, Open}, {{{-Open, -153}}}, Heading::Left},
        {"B4 right", false, false, {-200, Open}, {{{227, Open}}}, Heading::Right},
        {"B5", false, false, {53, Open}, {{All}}, Heading::Down, false},
    };
    return table;
}

} // namespace maze

#pragma once

#include "itineraries/esoquizmodel.h"
#include "itineraryfixture.h"

#include <QList>
#include <QMap>

#include <array>

// Questions 1..35: yes/no of kind 4 (7 points each); 36..40: five-step
// scales of kind 8 (20 points). Itinerary t is "Itinerary t"; areas list
// nothing unless a test says so.
struct QuizFixture : ItineraryFixture
{
    std::array<quint8, ItineraryItemLists::Bytes> lists{};

    QuizFixture(int questions = 40)
    {
        for (int q = 1; q <= questions; ++q)
            store.Questions.set(
                q, q <= 35 ? QStringLiteral("42Academic %1").arg(q) : QStringLiteral("85Interest %1").arg(q));
        store.QuestionCount = questions;
        for (int t = 1; t <= 20; ++t)
            store.ItineraryTexts.set(t, padded(QStringLiteral("Itinerary %1").arg(t), 54));
        store.ItineraryTextCount = 20;
        store.AreaQuestionLists.setBytes(reinterpret_cast<const char *>(lists.data()));
    }
    void setList(int entry, const QList<int> &questions)
    {
        const size_t at = size_t(entry - 1) * ItineraryItemLists::ListBytes;
        lists[at] = quint8(questions.size());
        for (int k = 0; k < questions.size(); ++k)
            lists[at + 1 + size_t(k)] = quint8(questions.at(k));
        store.AreaQuestionLists.setBytes(reinterpret_cast<const char *>(lists.data()));
    }
    EsoQuiz quiz()
    {
        std::array<QString, 8> routes;
        for (int k = 1; k <= 7; ++k)
            routes[size_t(k)] = padded(QStringLiteral("Route %1").arg(k), 35);
        QMap<int, QString> report;
        for (int k = 30; k <= 52; ++k)
            report.insert(k, QStringLiteral("r%1").arg(k));
        return EsoQuiz(store, routes, report, text());
    }
};

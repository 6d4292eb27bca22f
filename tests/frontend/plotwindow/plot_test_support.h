// Helpers of the plot window tests: a graph with known curves and answers
// to modal dialogs.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "results/GraphPlot.h"

namespace tarne::test {

// `lines` curves of `points` points: X = 10 * point + line, Y = point.
inline void Fill(TGraphPlot& g, int lines, int points = 11) {
    g.SetLineCount(lines);
    g.SetPointCount(points);
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < points; ++j) g.Point(i, j) = {10.0L * j + i, 1.0L * j};
}

// Answers the next modal dialog of type D once it shows.
template <typename D>
void AnswerNext(std::function<void(D&)> answer) {
    QTimer::singleShot(10, [answer] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog) {
            AnswerNext<D>(answer);
            return;
        }
        answer(*dialog);
    });
}

}  // namespace tarne::test

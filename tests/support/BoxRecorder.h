#pragma once
// Stands in for the modal boxes while it lives: records each request and answers with a
// chosen button.

#include "BoxStandIn.h"
#include "QtPrinters.h"

#include <functional>
#include <vector>

class BoxRecorder final : public BoxStandIn {
public:
    // `answer` is the index of the button to press; -1 closes the box without one.
    explicit BoxRecorder(int answer = 0) : answer_(answer) {}

    void Answer(int answer) { answer_ = answer; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const BoxRequest& b : boxes)
            texts << b.text;
        return texts;
    }

    int Present(const BoxRequest& request) override
    {
        boxes.push_back(request);
        if (WhileShown)
            WhileShown(request);
        return answer_;
    }

    std::vector<BoxRequest> boxes;
    // Runs while a box is up, after it is recorded, as a cashier acts before answering it.
    std::function<void(const BoxRequest&)> WhileShown;

private:
    int answer_;
};

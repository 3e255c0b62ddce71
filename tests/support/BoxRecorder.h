#pragma once
// Stands in for the modal boxes: records each request and answers with a chosen button.

#include "MessageBoxes.h"
#include "QtPrinters.h"

#include <vector>

class BoxRecorder {
public:
    // `answer` is the index of the button to press; -1 closes the box without one.
    explicit BoxRecorder(int answer = 0)
        : answer_(answer), previous_(SetBoxPresenter([this](const BoxRequest& r) {
              boxes.push_back(r);
              return answer_;
          }))
    {
    }
    ~BoxRecorder() { SetBoxPresenter(previous_); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    void Answer(int answer) { answer_ = answer; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const BoxRequest& b : boxes)
            texts << b.text;
        return texts;
    }

    std::vector<BoxRequest> boxes;

private:
    int answer_;
    BoxPresenter previous_;
};

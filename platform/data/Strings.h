#pragma once
// A list of text lines, such as a query's command text.

#include <QString>
#include <QStringList>

#include <functional>

class TStrings {
public:
    // Runs before each change and may raise to refuse it.
    std::function<void()> OnChanging;

    int Count() const { return static_cast<int>(lines_.size()); }
    const QString& operator[](int index) const { return lines_.at(index); }

    // Clearing an empty list is no change.
    void Clear();
    void Add(const QString& line);
    // Every line followed by a line break.
    QString Text() const;

private:
    void Changing() const;

    QStringList lines_;
};

#pragma once
// Those who asked to hear of something, in the order they asked, each one once.

#include <algorithm>
#include <vector>

template <class Observer>
class ObserverList {
public:
    void Add(Observer* observer)
    {
        if (!Contains(observer))
            observers_.push_back(observer);
    }
    void Remove(Observer* observer)
    {
        observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
    }
    bool Contains(Observer* observer) const
    {
        return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
    }

    // The one added last; nothing when the list is empty.
    Observer* Newest() const { return observers_.empty() ? nullptr : observers_.back(); }

    // Tells each one in its order. One that leaves while the others are told is not told
    // any more, and one that arrives meanwhile is told the next time.
    template <class Call>
    void ForEach(Call call) const
    {
        const std::vector<Observer*> observers = observers_;
        for (Observer* observer : observers) {
            if (Contains(observer))
                call(observer);
        }
    }

private:
    std::vector<Observer*> observers_;
};

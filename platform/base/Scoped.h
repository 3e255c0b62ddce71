#pragma once
// An object that counts for as long as it lives: constructing an object of a class derived
// from Scoped<Kind> adds it to the living ones of its kind, destroying it takes it off. The
// parts of the layer that offer such a kind ask who is living: the newest stand-in that
// takes their place, or every listener to tell.

#include "ObserverList.h"

template <class Kind>
class Scoped {
public:
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

    // The one constructed last of those living; nothing when none lives.
    static Kind* Newest() { return static_cast<Kind*>(living_.Newest()); }

    // Tells each one living, the oldest first.
    template <class Call>
    static void ForEach(Call call)
    {
        living_.ForEach([&](Scoped* scoped) { call(static_cast<Kind*>(scoped)); });
    }

protected:
    Scoped() { living_.Add(this); }
    ~Scoped() { living_.Remove(this); }

private:
    static inline ObserverList<Scoped> living_;
};

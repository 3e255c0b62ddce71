#pragma once
// A stand-in for the program's modal boxes: while one lives, ShowBox hands every request to
// it (to the newest when there are several) instead of showing a box. The program makes
// none; tests and probes make one that records the boxes and answers them.

#include "MessageBoxes.h"
#include "Scoped.h"

class BoxStandIn : public Scoped<BoxStandIn> {
public:
    // The index of the button pressed, or -1 for a box closed without one.
    virtual int Present(const BoxRequest& request) = 0;

protected:
    ~BoxStandIn() = default;
};

// The program's own box, a QMessageBox, for a stand-in that lets a request through.
int ShowQMessageBox(const BoxRequest& request);

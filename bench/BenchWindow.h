#pragma once
// The receipt window as the program builds it, in a temporary program folder with a real
// data.mdb, for the in-process figures. Its boxes are recorded, never shown.

#include "BoxRecorder.h"
#include "DataFiles.h"
#include "ProgramFileStandIn.h"

#include <QStringList>

class TFormMain;

class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    QString DataFile() const;

    // `count` sale lines in the table, as a cashier's earlier posts left them, and the
    // window's query reloaded on them.
    void FillSaleLines(int count);

    // The texts of the boxes shown since the last call.
    QStringList TakeBoxes();

    static void ProcessEvents();

    TFormMain* form = nullptr;

private:
    DataFolder folder_;
    ProgramFileStandIn programFile_;
    BoxRecorder boxes_;
};

// The window and the private CUPS scheduler that the in-process figures share; made on first
// use, gone with ReleaseShared, which must run before the application object goes.
class PrivateCups;
BenchWindow& SharedWindow();
PrivateCups& SharedCups();
void ReleaseShared();

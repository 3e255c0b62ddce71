#pragma once
// The real program in a folder of its own, started on the test's X server from another
// working folder, with data.mdb when the test makes one.

#include "DataFiles.h"
#include "Spawn.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// How long a test waits for what it expects of a window or a program.
constexpr int kWait = 10000;

class ProgramUnderX : public ::testing::Test {
protected:
    ProgramUnderX();

    void Start();
    // The program's shown window whose title matches `pattern`, once there is one; 0 when
    // none came.
    unsigned long WaitForWindow(const QString& pattern);
    // The main window is up, with the focus in the date field.
    bool WaitForMainWindow();
    std::vector<QString> StoredNames();

    DataFolder folder;
    DataFolder elsewhere;
    std::unique_ptr<RunningProgram> program;
};

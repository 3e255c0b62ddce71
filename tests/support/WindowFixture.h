#pragma once
// The receipt window as the program builds it, standing in a temporary program folder with a
// real data.mdb, its boxes recorded instead of shown.

#include "BoxRecorder.h"
#include "DataFiles.h"
#include "ProgramFileStandIn.h"
#include "UnitMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

class TApplication;

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    // The program file stands in `folder` (a subfolder of the temporary folder when given).
    void PlaceProgramIn(const QString& subfolder);
    QString ProgramFolder() const { return programFolder_; }
    QString DataFile() const { return programFolder_ + "/data.mdb"; }

    // data.mdb beside the program: the default schema, then the fixtures of tests/fixtures/data.
    void MakeDataFile(const std::vector<const char*>& fixtures = {});
    void MakeDataFileFrom(const std::string& sql);

    // Creates the form and shows it, as the program's entry does.
    void StartWindow();
    // Waiting window events, as the message loop would run them.
    static void ProcessEvents();

    // The item names in data.mdb, as another program reads them.
    std::vector<QString> StoredNames();

    DataFolder folder;
    BoxRecorder boxes;
    TFormMain* form = nullptr;

private:
    QString programFolder_;
    std::optional<ProgramFileStandIn> programFile_;
    std::unique_ptr<TApplication> application_;
};

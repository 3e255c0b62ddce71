#pragma once
// A connection and a query on the sale-line table of a real data file, as the window
// holds them.

#include "ADODB.h"
#include "DataFiles.h"

#include <gtest/gtest.h>

#include <vector>

class SaleLinesFixture : public ::testing::Test {
protected:
    SaleLinesFixture();

    // A new data file with the default schema and the fixtures, and the query open on it.
    void OpenOn(const std::vector<const char*>& fixtures = {"five_sale_lines.sql"});
    // Close, set the text, open: as the window reloads its sale lines.
    void Reload();

    QString Text(const char* fieldName) const;
    void Set(const char* fieldName, const char* text);
    // The item names from the first row to the end, walked with First and Next.
    std::vector<QString> Walk();
    // The item names in the file, as another program reads them.
    std::vector<QString> FileNames();

    DataFolder folder;
    QString file;
    TADOConnection connection;
    TADOQuery query;
};

std::vector<QString> Names(std::initializer_list<const char*> names);

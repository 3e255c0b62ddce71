/*
 * Ties a connection and a query together and lets a test work on the rows of a new data file.
 * OpenOn makes the file, points the connection at it and calls Reload, so it has to come before
 * the other methods. Text and Set act on the query's current row, while FileNames reads the file
 * through a second connection.
 */
#include "SaleLinesFixture.h"

SaleLinesFixture::SaleLinesFixture()
{
    connection.setObjectName(QStringLiteral("ADOConnection1"));
    query.setObjectName(QStringLiteral("ADOQuery1"));
    query.SetConnection(&connection);
}

void SaleLinesFixture::OpenOn(const std::vector<const char*>& fixtures)
{
    file = folder.MakeSaleLines(fixtures);
    connection.SetConnectionString(ConnectionStringFor(file));
    Reload();
}

void SaleLinesFixture::Reload()
{
    query.Close();
    // The statement is a list of lines; without Clear a second Reload would add another select to
    // the first.
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("select * from xiaoshou"));
    query.Open();
}

QString SaleLinesFixture::Text(const char* fieldName) const
{
    return query.FieldByName(QString::fromUtf8(fieldName))->AsString();
}

void SaleLinesFixture::Set(const char* fieldName, const char* text)
{
    query.FieldByName(QString::fromUtf8(fieldName))->SetText(QString::fromUtf8(text));
}

std::vector<QString> SaleLinesFixture::Walk()
{
    std::vector<QString> names;
    // The walk leaves the query at its end, so a test that needs a row afterwards has to call
    // First again.
    query.First();
    while (!query.Eof()) {
        names.push_back(Text("品名"));
        query.Next();
    }
    return names;
}

std::vector<QString> SaleLinesFixture::FileNames()
{
    return OtherCopy(file).Column("SELECT \"品名\" FROM xiaoshou ORDER BY rowid");
}

std::vector<QString> Names(std::initializer_list<const char*> names)
{
    std::vector<QString> result;
    for (const char* name : names)
        result.push_back(QString::fromUtf8(name));
    return result;
}

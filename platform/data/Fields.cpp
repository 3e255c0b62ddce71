/*
 * Turns the dataset's cells into text and typed text back into typed values. A field holds no
 * value itself: it keeps a column index and goes to its dataset for each read and write. Writing
 * text runs through SetAsString, then the field type's ValueFromText, then the dataset.
 * CreateField picks the field type once, from the column's declared type.
 */
#include "Fields.h"

#include "DataSet.h"
#include "DatabaseError.h"
#include "NumberText.h"

#include <QRegularExpression>

namespace {

[[noreturn]] void NotValid(const QString& text, const char* kind, const QString& fieldName)
{
    DatabaseError("'" + text.toStdString() + "' is not a valid " + kind + " value for field '" +
                  fieldName.toStdString() + "'");
}

int DeclaredSize(const QString& declaredType)
{
    // Takes the first number after an opening parenthesis: "VARCHAR(40)" gives 40 and "CHAR( 10,
    // 2)" gives 10. A number too large for int gives 0, which means no limit.
    static const QRegularExpression size(QStringLiteral("\\(\\s*(\\d+)"));
    const QRegularExpressionMatch match = size.match(declaredType);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}

TField::TField(TDataSet* dataSet, int index, const QString& fieldName)
    : dataSet_(dataSet), index_(index), fieldName_(fieldName)
{
}

bool TField::CanModify() const
{
    return dataSet_->CanModify();
}

QVariant TField::Value() const
{
    return dataSet_->FieldValue(index_);
}

QString TField::AsString() const
{
    return ValueText(Value());
}

void TField::SetAsString(const QString& text)
{
    // The conversion runs before the dataset is called, so a text that is refused leaves the
    // record as it was. Empty text skips the conversion, which the number fields would refuse.
    dataSet_->SetFieldValue(index_, text.isEmpty() ? QVariant() : ValueFromText(text));
}

void TField::Clear()
{
    dataSet_->SetFieldValue(index_, QVariant());
}

TStringField::TStringField(TDataSet* dataSet, int index, const QString& fieldName, int size)
    : TField(dataSet, index, fieldName), size_(size)
{
}

QVariant TStringField::ValueFromText(const QString& text) const
{
    return text;
}

QVariant TIntegerField::ValueFromText(const QString& text) const
{
    if (auto number = ParseInteger(text))
        return QVariant(*number);
    NotValid(text, "integer", FieldName());
}

QVariant TFloatField::ValueFromText(const QString& text) const
{
    if (auto number = ParseFloat(text))
        return QVariant(*number);
    NotValid(text, "floating point", FieldName());
}

std::unique_ptr<TField> CreateField(TDataSet* dataSet, int index, const ColumnInfo& column)
{
    const QString type = column.declaredType.toUpper();
    // The order of the tests decides when several match: "FLOATING POINT" contains "INT" and
    // becomes an integer field, although it also contains "FLOA".
    if (type.contains(QLatin1StringView("INT")))
        return std::make_unique<TIntegerField>(dataSet, index, column.name);
    for (const char* floating : {"REAL", "FLOA", "DOUB"}) {
        if (type.contains(QLatin1StringView(floating)))
            return std::make_unique<TFloatField>(dataSet, index, column.name);
    }
    for (const char* text : {"CHAR", "TEXT", "CLOB"}) {
        if (type.contains(QLatin1StringView(text)))
            return std::make_unique<TStringField>(dataSet, index, column.name, DeclaredSize(type));
    }
    // "DECIMAL(10,2)" ends here, as text without a size.
    return std::make_unique<TStringField>(dataSet, index, column.name, 0);
}

TField* TFields::Find(const QString& fieldName) const
{
    for (const auto& field : fields_) {
        // When two columns share a name, the one added first is found.
        if (field->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return field.get();
    }
    return nullptr;
}

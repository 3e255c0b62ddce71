#pragma once
// The fields of a dataset: one per column, named after it, typed from the column's declared
// type, reading and writing the dataset's current record as text.

#include "RowSet.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class TDataSet;

enum class TFieldType { ftString, ftInteger, ftFloat };

class TField {
public:
    TField(TDataSet* dataSet, int index, const QString& fieldName);
    virtual ~TField() = default;
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    int Index() const { return index_; }
    const QString& FieldName() const { return fieldName_; }
    virtual TFieldType DataType() const = 0;
    // The most characters a text may hold; 0 for no limit.
    virtual int Size() const { return 0; }
    // Numbers stand to the right, texts to the left.
    virtual Qt::Alignment Alignment() const { return Qt::AlignLeft; }
    bool CanModify() const;

    // The current record's value; null when the dataset holds no record.
    QVariant Value() const;
    bool IsNull() const { return Value().isNull(); }
    QString AsString() const;
    QString Text() const { return AsString(); }

    // An empty text sets null. A text the field's type cannot take raises EDatabaseError,
    // as does a dataset that is not editing or inserting.
    void SetAsString(const QString& text);
    void SetText(const QString& text) { SetAsString(text); }
    void Clear();

    // The value that `text` stands for in this field, or a conversion error.
    virtual QVariant ValueFromText(const QString& text) const = 0;

private:
    TDataSet* dataSet_;
    int index_;
    QString fieldName_;
};

class TStringField : public TField {
public:
    TStringField(TDataSet* dataSet, int index, const QString& fieldName, int size);
    TFieldType DataType() const override { return TFieldType::ftString; }
    int Size() const override { return size_; }
    // Takes any text; the size is for the editors to honour.
    QVariant ValueFromText(const QString& text) const override;

private:
    int size_;
};

class TIntegerField : public TField {
public:
    using TField::TField;
    TFieldType DataType() const override { return TFieldType::ftInteger; }
    Qt::Alignment Alignment() const override { return Qt::AlignRight; }
    QVariant ValueFromText(const QString& text) const override;
};

class TFloatField : public TField {
public:
    using TField::TField;
    TFieldType DataType() const override { return TFieldType::ftFloat; }
    Qt::Alignment Alignment() const override { return Qt::AlignRight; }
    QVariant ValueFromText(const QString& text) const override;
};

// The field for a column, by its declared type: whole numbers ("INT" in it), floating-point
// numbers ("REAL", "FLOA", "DOUB"), text ("CHAR", "TEXT", "CLOB", with its size in
// parentheses if given), and text without a size for any other or no type.
std::unique_ptr<TField> CreateField(TDataSet* dataSet, int index, const ColumnInfo& column);

class TFields {
public:
    int Count() const { return static_cast<int>(fields_.size()); }
    TField* operator[](int index) const { return fields_.at(index).get(); }
    // Names compare without regard to case; nothing when no field has the name.
    TField* Find(const QString& fieldName) const;

    void Add(std::unique_ptr<TField> field) { fields_.push_back(std::move(field)); }
    void Clear() { fields_.clear(); }

private:
    std::vector<std::unique_ptr<TField>> fields_;
};

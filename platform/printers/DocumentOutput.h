#pragma once
// Where a print document is written: passes every write on to the document's device and
// remembers whether one of them was not taken whole (a full disk, a device that refuses
// writes), since the PDF writer does not say.

#include <QIODevice>

class DocumentOutput : public QIODevice {
public:
    // `document` must be open for writing.
    explicit DocumentOutput(QIODevice& document);

    bool Whole() const { return whole_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& document_;
    bool whole_ = true;
};

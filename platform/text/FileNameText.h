#pragma once
// File names as the kernel gives them, held in 16-bit text without loss: valid UTF-8 reads
// as its characters, and each byte of a sequence that is not valid UTF-8 (a folder named in
// GBK on a UTF-8 system) as one lone surrogate U+DC80 to U+DCFF, which turns back into that
// byte. Qt's own file name decoding would make such bytes U+FFFD and lose them.

#include <QByteArray>
#include <QString>

QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);

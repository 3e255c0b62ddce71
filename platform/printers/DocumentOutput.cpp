/*
 * Forwards each write to another device and keeps note of failure.
 */
#include "DocumentOutput.h"

DocumentOutput::DocumentOutput(QIODevice& document) : document_(document)
{
    open(QIODevice::WriteOnly);
}

qint64 DocumentOutput::readData(char*, qint64)
{
    return -1;
}

qint64 DocumentOutput::writeData(const char* data, qint64 size)
{
    const qint64 written = document_.write(data, size);
    // Covers an error's -1 as well; later successes never reset the flag.
    if (written != size)
        whole_ = false;
    return written;
}

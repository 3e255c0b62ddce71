/*
 * Throws in every case, so callers need no return afterwards; a null or unnamed component adds no
 * prefix.
 */
#include "DatabaseError.h"

#include <QObject>

void DatabaseError(const std::string& message, const QObject* component)
{
    if (component && !component->objectName().isEmpty())
        throw EDatabaseError(component->objectName().toStdString() + ": " + message);
    throw EDatabaseError(message);
}

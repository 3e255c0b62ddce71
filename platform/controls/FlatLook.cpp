/*
 * Asks Qt for the application state anew on each call.
 */
#include "FlatLook.h"

#include <QGuiApplication>

bool ProgramIsActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

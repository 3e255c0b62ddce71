#include "Guard.h"

#include "Application.h"
#include "Exceptions.h"

#include <QApplication>
#include <QWidget>

bool Guarded(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        Application->HandleException(e);
    }
    return false;
}

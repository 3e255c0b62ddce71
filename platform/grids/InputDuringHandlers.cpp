/*
 * Swallows the input events sent to a widget as long as HandlerRunning() is true, and lets
 * everything through otherwise.
 */
#include "InputDuringHandlers.h"

#include "Guard.h"

#include <QEvent>
#include <QWidget>

namespace {

// Wheel, mouse move and paint events are left out, so they still reach the part.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

class InputHold : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!HandlerRunning() || !IsInput(event->type()))
            return false;
        // Taken, so that it travels on to no control around the part either.
        event->accept();
        return true;
    }
};

} // namespace

void HoldInputDuringHandlers(QWidget* part)
{
    // The part owns its filter, so the two are destroyed together.
    part->installEventFilter(new InputHold(part));
}

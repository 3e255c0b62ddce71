/*
 * Processes the application's waiting events; does nothing while Application is null.
 */
#include "AbortProcedure.h"

#include "Application.h"

void AbortProcedure()
{
    if (Application)
        Application->ProcessMessages();
}

/*
 * Starts the application, creates the receipt window in FormMain and runs it.
 */
#include "Application.h"
#include "UnitMain.h"

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(FormMain);
        Application->Run();
    });
}

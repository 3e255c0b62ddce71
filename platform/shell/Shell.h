#pragma once
// Opening a file or an address with the program the desktop has for it.

class QWidget;

constexpr int SW_SHOWNORMAL = 1;

// Opens `file` (a web address opens in the default browser) without waiting for the
// program that opens it. Returns a value above 32 when the request was handed on.
int ShellExecuteA(QWidget* owner, const char* operation, const char* file, const char* parameters,
                  const char* directory, int showCommand);

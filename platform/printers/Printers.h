#pragma once
// What code that prints uses: the printer object, text files bound to it and their
// statements, and the failures they raise.

#include "Printer.h"
#include "PrinterErrors.h"
#include "TextFile.h"

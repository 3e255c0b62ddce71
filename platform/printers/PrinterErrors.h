#pragma once
// The failures of the printer and of text files bound to it.

#include "Exceptions.h"

// The printer cannot be opened or the printing system refused the job.
TESSIVO_EXCEPTION_CLASS(EPrinter, Exception);
// A text file statement recorded an I/O error: "I/O error %d".
TESSIVO_EXCEPTION_CLASS(EInOutError, Exception);

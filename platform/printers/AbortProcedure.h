#pragma once
// The job's abort procedure: while the printing system works on a job (a page break, the
// job handed on, the scheduler waited for), the window keeps answering: a second print meets
// the printing flag, a close request is taken.

void AbortProcedure();

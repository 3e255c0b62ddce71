#pragma once
// Window events that a running handler lets through (the printer's abort procedure, at each
// page break of a receipt) arrive in the middle of that handler's work, which may be a walk
// over the very rows the grid shows. Until the handler is done, the grid's parts take no
// keys, characters, clicks or drops, so nothing moves or edits the rows under the walk.
// Painting and scrolling go on, and so does every other control of the window.

class QWidget;

// Holds back the input that reaches `part` while a handler runs.
void HoldInputDuringHandlers(QWidget* part);

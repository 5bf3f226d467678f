#pragma once

class QWidget;

// Places a window, laid out at its own size, in the middle of the screen's
// work area, whatever window is active; the dialog then keeps that place
// when it is shown.
void CentreOnScreen(QWidget& window);

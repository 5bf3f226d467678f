#pragma once

class QSpinBox;
class QWidget;

// The preferences' page "일반": how often "Kestrin News" shows at start
// (-1 never, 0 at every start, 1 to 30 days). Returns the page; its spin box
// `seNoticeInterval` is found by name.
QWidget* NewGeneralPage(QSpinBox*& noticeInterval);

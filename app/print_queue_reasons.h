#pragma once

#include <QString>

struct PrintQueueState;

// What `state` reports about a print queue, in Korean: each reason the
// print system gives, in words (one this program does not know, by a
// general text and its keyword), then the print system's own message.
// Empty when it reports nothing.
QString QueueReasonText(const PrintQueueState& state);

/*
 * Splits guide step captions at a grave accent and flattens menu captions for the caption panel.
 */
#include "step_text.h"

StepLines SplitStepText(const QString& text)
{
    const qsizetype accent = text.indexOf(u'`');
    if (accent < 0)
        return {QString(), text.trimmed()};
    return {text.left(accent).trimmed(), text.mid(accent + 1).trimmed()};
}

QString CurrentMenuText(const QString& caption)
{
    QString text = caption;
    // Only the first of each is removed: "a\r\nb\r\nc" becomes "ab\r\nc".
    const qsizetype returnAt = text.indexOf(u'\r');
    if (returnAt >= 0)
        text.remove(returnAt, 1);
    const qsizetype feedAt = text.indexOf(u'\n');
    if (feedAt >= 0)
        text.remove(feedAt, 1);
    return text;
}
